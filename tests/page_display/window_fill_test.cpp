// The running player's paint: with its page modules the main window leaves the page colour to the
// page background they draw, as it does without them, unless the client area reaches beyond the page.
#include <gtest/gtest.h>

#include "platform/archive.h"
#include "platform/drawing/dc.h"
#include "player/player_dlg.h"
#include "player/player_modules.h"
#include "support/document_writer.h"

namespace {

constexpr COLORREF kPageColour = RGB(20, 140, 60);
constexpr COLORREF kPicture = RGB(200, 10, 10);

// The player's own modules, noting what the composing bitmap holds when they are asked to draw.
class CSamplingModules : public CPlayerModules {
 public:
  using CPlayerModules::CPlayerModules;
  void DrawPages(CDC& dc, BOOL noBackground) override {
    under = dc.GetPixel(5, 5);
    CPlayerModules::DrawPages(dc, noBackground);
  }
  COLORREF under = CLR_INVALID;
};

class WindowFill : public testing::TestWithParam<bool> {
 protected:
  void Load(bool picture) {
    TestDocument doc = TestDocument::Simple("Fill", 40, 30, kPageColour);
    if (picture) {
      doc.pageManager.pages[0].hasBackground = true;
      doc.pageManager.pages[0].background = TestPicture::Solid(40, 30, kPicture);
    }
    std::vector<uint8_t> bytes = WritePlainDocument(doc);
    CArchive ar(bytes.data(), bytes.size(), "");
    m_dlg.Serialize(ar);
    ASSERT_FALSE(m_dlg.m_bLoadError);
    m_dlg.SetModules(&m_modules);
  }
  // The first DrawPage (a new composing bitmap, black) into a new colour bitmap of w x h: the
  // colour at (x, y).
  COLORREF Paint(int w, int h, int x, int y) {
    CDC target;
    target.CreateCompatibleDC(nullptr);
    CScreenDC screen;  // a colour bitmap: a memory DC would make a monochrome one
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, w, h);
    target.SelectObject(bitmap);
    m_dlg.DrawPage(target);
    return target.GetPixel(x, y);
  }
  ~WindowFill() override { m_dlg.SetModules(nullptr); }

  CPlayerDlg m_dlg;
  CSamplingModules m_modules{m_dlg};
};

}  // namespace

// A picture of the page's size, or the page colour alone: either way the modules' background
// covers the page.
TEST_P(WindowFill, TheModulesDrawTheBackgroundOnNoColourFilledWithinThePage) {
  const bool picture = GetParam();
  Load(picture);
  m_dlg.m_rcClient = RECT{0, 0, 40, 30};
  EXPECT_EQ(Paint(40, 30, 39, 29), picture ? kPicture : kPageColour);
  EXPECT_EQ(m_modules.under, RGB(0, 0, 0)) << "the colour was filled under the background";
}

TEST_P(WindowFill, AClientAreaBeyondThePageIsFilledFirst) {
  Load(GetParam());
  m_dlg.m_rcClient = RECT{0, 0, 60, 50};
  EXPECT_EQ(Paint(60, 50, 55, 45), kPageColour);
  EXPECT_EQ(m_modules.under, kPageColour);
}

INSTANTIATE_TEST_SUITE_P(Background, WindowFill, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Picture" : "Colour"; });
