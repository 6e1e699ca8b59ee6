// A field on a fake main window and a fake clipboard, measuring 7 pixels a character.
#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "document/page_object.h"
#include "drawing/canvas.h"
#include "objects/edit_field.h"
#include "platform/clipboard.h"
#include "platform/key_state.h"
#include "platform/window.h"

// Follows the rule of one opener at a time: changing or reading the text fails unless the
// clipboard is open, while HasText answers at any time. No value in text means an empty clipboard;
// an empty string counts as text.
class FakeClipboard : public CClipboard {
 public:
  std::optional<std::string> text;
  bool open = false;
  // Counts successful opens only, so a refused Open leaves it unchanged.
  int opens = 0;

  BOOL Open(CWnd*) override {
    if (open) return FALSE;
    open = true;
    ++opens;
    return TRUE;
  }
  // Answers TRUE only if the clipboard was open, and leaves it closed either way.
  BOOL Close() override { return std::exchange(open, false) ? TRUE : FALSE; }
  BOOL Empty() override {
    if (!open) return FALSE;
    text.reset();
    return TRUE;
  }
  BOOL SetText(const std::string& t) override {
    if (!open) return FALSE;
    text = t;
    return TRUE;
  }
  BOOL GetText(std::string* t) const override {
    if (!open || !text) return FALSE;
    *t = *text;
    return TRUE;
  }
  BOOL HasText() const override { return text.has_value(); }
};

class FakeHost : public CEditFieldHost {
 public:
  explicit FakeHost(int clientWidth = 200) { window.Create(nullptr, RECT{0, 0, clientWidth, 100}); }
  CWnd& Window() override { return window; }
  void SetHotKey(BOOL reg, int id, UINT, UINT) override { hotKeys.push_back(reg ? id : -id); }
  void OnInputFieldChanged(CPageObject& object) override { ++changes; }

  CWnd window;
  std::vector<int> hotKeys;  // registered ids, negative when unregistered
  int changes = 0;
};

inline int SevenPixels(const std::string& s) { return 7 * int(s.size()); }

// The field is built from object and clipboard, so both must stay declared before it.
struct FieldOnPage {
  CPageObject object;
  FakeClipboard clipboard;
  FakeHost host;
  CEditField field{object, clipboard, SevenPixels};
  Canvas canvas{220, 30};

  // The default rectangle is 60 pixels wide; less 4 pixels of margin, that shows 8 characters.
  explicit FieldOnPage(const EditFieldSettings& settings, RECT rect = {10, 5, 70, 20}) {
    field.SetSettings(settings);
    field.SetRect(rect);
    field.SetOwner(&host);
    canvas.dc.SetBkMode(TRANSPARENT);  // as the object's drawing sets it
  }
  void Draw() { field.Draw(canvas.dc); }
  void Type(const std::string& text) {
    // No paint happens between characters, so limits applied at the paint wait for the next Draw.
    for (unsigned char c : text) field.OnChar(host, c);
  }
  BOOL Key(UINT vk, bool shift = false) {
    RecordKeyState(VK_SHIFT, shift);
    BYTE edit = 0;
    BOOL handled = field.OnKeyDown(&edit, host, vk);
    // Shift is released again so that it does not affect later keys.
    RecordKeyState(VK_SHIFT, false);
    return handled;
  }
  // Draws after the key, as the paint that follows it does.
  void KeyAndPaint(UINT vk, bool shift = false) {
    Key(vk, shift);
    Draw();
  }
};
