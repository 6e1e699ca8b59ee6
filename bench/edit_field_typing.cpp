// Typing 10,000 characters at the end of a scrolling field, each followed by its paint, against
// 10,000 TextOuts of the field's visible text; the field is to stay within 3 times that.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/page_object.h"
#include "objects/edit_field.h"
#include "offscreen_toolkit.h"
#include "platform/clipboard.h"
#include "platform/drawing/dc.h"
#include "platform/window.h"

namespace {

constexpr int kCharacters = 10000;
constexpr RECT kField{10, 5, 210, 25};

class Host : public CEditFieldHost {
 public:
  Host() { m_window.Create(nullptr, RECT{0, 0, 400, 40}); }
  CWnd& Window() override { return m_window; }
  void SetHotKey(BOOL, int, UINT, UINT) override {}
  void OnInputFieldChanged(CPageObject&) override {}

 private:
  CWnd m_window;
};

struct Canvas {
  CDC dc;
  CBitmap bitmap;
  Canvas() {
    dc.CreateCompatibleDC(nullptr);
    CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
    bitmap.CreateCompatibleBitmap(&screen, 400, 40);
    dc.SelectObject(bitmap);
    dc.SetBkMode(TRANSPARENT);
  }
};

void BM_TypeIntoScrollingField(benchmark::State& state) {
  NeedToolkit();
  Host host;
  Canvas canvas;
  CPageObject object;
  EditFieldSettings settings;
  settings.scroll = TRUE;
  for (auto _ : state) {
    CEditField field(object, SystemClipboard());
    field.SetSettings(settings);
    field.SetRect(kField);
    field.SelectAll(host);
    for (int i = 0; i < kCharacters; ++i) {
      field.OnChar(host, UINT('a' + i % 26));
      field.Draw(canvas.dc);
    }
    benchmark::DoNotOptimize(field.GetFirstVisible());
  }
}
BENCHMARK(BM_TypeIntoScrollingField)->Unit(benchmark::kMillisecond);

void BM_TextOutOfTheVisibleText(benchmark::State& state) {
  NeedToolkit();
  Canvas canvas;
  std::string visible;
  for (int i = 0; canvas.dc.GetTextExtent(visible + 'm').cx <= kField.right - kField.left - 4; ++i) visible += char('a' + i % 26);
  for (auto _ : state) {
    for (int i = 0; i < kCharacters; ++i) canvas.dc.TextOut(kField.left + 2, kField.top, visible);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_TextOutOfTheVisibleText)->Unit(benchmark::kMillisecond);

}  // namespace
