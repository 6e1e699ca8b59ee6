/*
 * Edits and paints one line of text, held as two parallel strings, the text and a '*' mask, which
 * every edit changes together. The input handlers change the strings, caret and anchor at once,
 * but leave anything that depends on character widths to Draw, which has the device context. They
 * pass it two requests: m_nPendingScroll names the last editing action, and a caret of -1 asks to
 * be placed at the press point. Draw first settles the visible run or the field's width, then the
 * caret, and paints last.
 */
#include "objects/edit_field.h"

#include <algorithm>

#include "platform/clipboard.h"
#include "platform/drawing/dc.h"
#include "platform/key_state.h"
#include "platform/window.h"

namespace {

// Signed, so that it compares correctly with a caret of -1.
int Length(const std::string& s) { return int(s.size()); }

// Indexes beyond the text are held at its ends, as the string operations do.
size_t Clamp(int index, const std::string& s) { return size_t(std::clamp(index, 0, Length(s))); }

// A negative count means the rest of the string. The start is clamped first because substr throws
// when it lies beyond the end.
std::string Mid(const std::string& s, int start, int count = -1) {
  size_t from = Clamp(start, s);
  return count < 0 ? s.substr(from) : s.substr(from, size_t(std::max(count, 0)));
}

// The characters from 'from' up to 'to' (to excluded); empty when to is not beyond from.
std::string Between(const std::string& s, int from, int to) { return Mid(s, from, to - from); }

}  // namespace

CEditField::CEditField(CPageObject& owner) : CEditField(owner, SystemClipboard()) {}

// Owner and clipboard are held by pointer, so both must outlive the field.
CEditField::CEditField(CPageObject& owner, CClipboard& clipboard, TextWidth width)
    : m_pObject(&owner), m_pClipboard(&clipboard), m_width(std::move(width)) {}

// One '*' per byte keeps an index valid for both strings.
void CEditField::SetText(const std::string& text) {
  m_strText = text;
  m_strMask.assign(text.size(), '*');
}

void CEditField::SetSettings(const EditFieldSettings& s) {
  m_clrText = s.text;
  m_clrBack = s.back;
  m_clrBorder = s.border;
  m_bFillBack = s.fillBack;
  m_nBorderStyle = s.borderStyle;
  m_nInputType = s.inputType;
  m_bFixedWidth = s.fixedWidth;
  m_bScroll = s.scroll;
  m_bPassword = s.password;
  m_bClipboard = s.clipboard;
}

// Every measurement in the field goes through here, so a supplied m_width replaces the DC's font
// throughout.
int CEditField::Width(CDC& dc, const std::string& s) const {
  if (s.empty()) return 0;
  return m_width ? m_width(s) : dc.GetTextExtent(s).cx;
}

std::string CEditField::RunThatFits(CDC& dc, const std::string& s, int start, int width) const {
  std::string rest = Mid(s, start);
  if (rest.size() == 1) return rest;
  size_t n = rest.size();
  while (n > 0 && Width(dc, rest.substr(0, n)) > width) --n;
  return rest.substr(0, n);
}

int CEditField::ClientWidth(CEditFieldHost& main) {
  RECT client{};
  main.Window().GetClientRect(&client);
  return client.right;
}

void CEditField::Invalidate(CEditFieldHost& main, const RECT& rect) { main.Window().InvalidateRect(&rect, TRUE); }

// The right edge of a field without fixed width is only known after the next Draw, so everything
// the text may grow into is repainted.
void CEditField::InvalidateToClientRight(CEditFieldHost& main) {
  Invalidate(main, RECT{m_rect.left, m_rect.top, ClientWidth(main), m_rect.bottom});
}

// The ids 1, 2 and 3 are the same numbers that ClipboardCommand takes for copy, paste and cut.
void CEditField::SetClipboardHotKeys(CEditFieldHost& main, BOOL registerKeys) {
  main.SetHotKey(registerKeys, 1, MOD_CONTROL, 'C');
  main.SetHotKey(registerKeys, 2, MOD_CONTROL, 'V');
  main.SetHotKey(registerKeys, 3, MOD_CONTROL, 'X');
}

// Clamping means resize can only shorten the strings, never pad them with null characters.
void CEditField::CutTo(int n) {
  m_strText.resize(Clamp(n, m_strText));
  m_strMask.resize(Clamp(n, m_strMask));
}

// The ends may come in either order and lie outside the text: (5, 2) on "abcdefg" leaves "abfg".
// Caret and anchor are not touched; the caller must set them.
void CEditField::DeleteRange(int from, int to) {
  int lo = std::min(from, to), hi = std::max(from, to);
  size_t a = Clamp(lo, m_strText), b = Clamp(hi, m_strText);
  m_strText.erase(a, b - a);
  size_t ma = Clamp(lo, m_strMask), mb = Clamp(hi, m_strMask);
  m_strMask.erase(ma, mb - ma);
}

void CEditField::OnLButtonDown(CEditFieldHost& main, int x, int y, BOOL keepSelection) {
  // Equal points mean "no drag yet" to PlaceCaret. Without this a kept selection would be
  // stretched to an old pointer position at the next Draw.
  m_ptPress = m_ptPointer = POINT{x, y};
  if (x < m_rect.left || x >= m_rect.right || y < m_rect.top || y >= m_rect.bottom) {
    m_bTracking = FALSE;
    if (m_bFocused) {
      m_bFocused = FALSE;
      Invalidate(main, m_rect);
    }
    return;
  }
  if (!(keepSelection && HasSelection())) m_nCaret = m_nAnchor = -1;  // placed by the next Draw
  m_bFocused = TRUE;
  Invalidate(main, m_rect);
  SetClipboardHotKeys(main, TRUE);
  m_bTracking = TRUE;
}

void CEditField::OnMouseMove(CEditFieldHost& main, int x, int y, UINT keys) {
  if (!m_bTracking) return;
  // A move without the left button means that the button was released unnoticed, so the drag ends
  // here.
  if (!(keys & MK_LBUTTON)) {
    m_bTracking = FALSE;
    return;
  }
  if (!m_bFocused) return;
  // Only the point is stored; the next Draw turns it into a caret index.
  m_ptPointer = POINT{x, y};
  Invalidate(main, m_rect);
}

void CEditField::SelectAll(CEditFieldHost& main) {
  m_nCaret = 0;
  m_nAnchor = Length(m_strText);
  // With equal points a Draw during tracking leaves the caret alone and the selection whole.
  m_ptPress = m_ptPointer = POINT{-1, -1};
  m_bFocused = TRUE;
  Invalidate(main, m_rect);
  SetClipboardHotKeys(main, TRUE);
}

void CEditField::KillFocus(CEditFieldHost& main) {
  m_bTracking = FALSE;
  // The hot keys are released only by a field that had the focus, so a repeated call does not
  // release them again.
  if (!m_bFocused) return;
  m_bFocused = FALSE;
  Invalidate(main, m_rect);
  SetClipboardHotKeys(main, FALSE);
}

BOOL CEditField::OnChar(CEditFieldHost& main, UINT ch) {
  m_bTracking = FALSE;
  // A growing field takes no more characters once its right edge is within 10 pixels of the
  // window's: in a client area 400 wide, typing stops when right exceeds 390.
  if (!m_bFixedWidth && m_rect.right > ClientWidth(main) - 10) return FALSE;
  if (!m_bFocused) return FALSE;
  bool digit = ch >= '0' && ch <= '9';
  // The filter looks at single characters, not at the number they form, so "--1" passes.
  if (m_nInputType == 1 && !(digit || ch == '-')) return FALSE;
  if (m_nInputType == 2 && !(digit || ch == '-' || ch == '.' || ch == 'e')) return FALSE;
  // Control characters insert nothing but count as handled; Backspace, for one, has done its work
  // in OnKeyDown.
  if (ch < 32 || ch > 255) return TRUE;

  // A caret still waiting for its placement by the press counts where the text ends allow.
  m_nCaret = int(Clamp(m_nCaret, m_strText));
  m_nAnchor = int(Clamp(m_nAnchor, m_strText));
  if (HasSelection()) {
    int lo = std::min(m_nCaret, m_nAnchor);
    DeleteRange(m_nCaret, m_nAnchor);
    m_nCaret = m_nAnchor = lo;
    // Scroll moves the view only to the right after typing, so a view that begins beyond the caret
    // has to be brought back here.
    if (m_nFirstVisible > m_nCaret) m_nFirstVisible = m_nCaret;
  }
  // Both inserts use the old caret, which moves on afterwards: 'x' at 2 in "abcd" gives "abxcd"
  // and caret 3.
  m_strText.insert(Clamp(m_nCaret, m_strText), 1, char(ch));
  m_strMask.insert(Clamp(m_nCaret, m_strMask), 1, '*');
  m_nAnchor = ++m_nCaret;
  m_nPendingScroll = m_bScroll ? 1 : 0;
  if (m_bFixedWidth) Invalidate(main, m_rect);
  else InvalidateToClientRight(main);
  return TRUE;
}

// The result tells whether the field had the focus, *edit whether the key was one of the editing
// keys below.
BOOL CEditField::OnKeyDown(BYTE* edit, CEditFieldHost& main, UINT vk) {
  m_bTracking = FALSE;
  *edit = 0;
  if (!m_bFocused) return FALSE;
  m_nPendingScroll = 0;
  *edit = 1;
  const bool shift = GetKeyState(VK_SHIFT) < 0;
  const int length = Length(m_strText);
  auto deleteSelection = [&] {
    int lo = std::min(m_nCaret, m_nAnchor);
    DeleteRange(m_nCaret, m_nAnchor);
    m_nCaret = m_nAnchor = lo;
  };
  int scroll = 0;
  switch (vk) {
    case VK_BACK:
      if (HasSelection()) {
        deleteSelection();
      } else if (m_nCaret > 0) {
        // The caret steps back first, so the range that starts at it is the character before the
        // old caret: with caret 3 in "abcd", 'c' goes and the caret is 2.
        m_nAnchor = --m_nCaret;
        DeleteRange(m_nCaret, m_nCaret + 1);
      }
      scroll = 6;
      break;
    case VK_END:
      m_nCaret = m_nAnchor = length;
      scroll = 5;
      break;
    case VK_HOME:
      m_nCaret = m_nAnchor = 0;
      scroll = 4;
      break;
    case VK_LEFT:
      if (m_nCaret > 0) --m_nCaret;
      // With Shift the anchor stays behind, which is what extends the selection.
      if (!shift) m_nAnchor = m_nCaret;
      scroll = 2;
      break;
    case VK_RIGHT:
      if (m_nCaret < length) ++m_nCaret;
      if (!shift) m_nAnchor = m_nCaret;
      scroll = 3;
      break;
    case VK_DELETE:
      if (HasSelection()) deleteSelection();
      else if (m_nCaret >= 0 && m_nCaret < length) DeleteRange(m_nCaret, m_nCaret + 1);
      scroll = 6;
      break;
    default:
      *edit = 0;
      break;
  }
  // Without scrolling the action stays 0, as set above.
  if (m_bScroll) m_nPendingScroll = scroll;
  Invalidate(main, m_rect);
  return TRUE;
}

void CEditField::ClipboardCommand(CEditFieldHost& main, int command) {
  if (!m_bClipboard) return;
  // A password field keeps its text off the clipboard, as the standard edit control does.
  if (m_bPassword && (command == 1 || command == 3)) return;
  if (command < 1 || command > 3) return;
  // The replace and erase calls below need 0 <= lo <= hi <= length, while the caret may still be
  // -1.
  int lo = int(Clamp(std::min(m_nCaret, m_nAnchor), m_strText));
  int hi = int(Clamp(std::max(m_nCaret, m_nAnchor), m_strText));
  CClipboard& board = *m_pClipboard;
  if (!board.Open(&main.Window())) return;
  bool changed = false;
  if (command == 1 || command == 3) {
    // The text is deleted only after the clipboard has taken it, so a failed cut leaves the field
    // as it was.
    if (board.Empty() && board.SetText(Between(m_strText, lo, hi)) && command == 3) {
      DeleteRange(lo, hi);
      Invalidate(main, m_rect);
      m_nCaret = m_nAnchor = lo;
      changed = true;
    }
  } else {
    std::string pasted;
    if (board.HasText() && board.GetText(&pasted)) {
      // "xy" pasted over characters 1 and 2 of "abcd" gives "axyd" and caret 3; without a
      // selection this is a plain insertion.
      m_strText.replace(size_t(lo), size_t(hi - lo), pasted);
      m_strMask.replace(Clamp(lo, m_strMask), Clamp(hi, m_strMask) - Clamp(lo, m_strMask), pasted.size(), '*');
      m_nCaret = m_nAnchor = lo + Length(pasted);
      // Set even without scrolling, because in a field without fixed width Draw takes 7 as the
      // sign to cut the text at the window's edge.
      m_nPendingScroll = 7;
      InvalidateToClientRight(main);
      changed = true;
    }
  }
  // Closed before the change script runs, so that the script can use the clipboard itself.
  board.Close();
  if (changed) main.OnInputFieldChanged(*m_pObject);
}

// Moves the first visible index as the last action requires and puts the text from there into
// *drawn. The action is then cleared, so a later repaint leaves the view in place.
void CEditField::Scroll(CDC& dc, const std::string& shown, std::string* drawn) {
  const int W = m_rect.right - m_rect.left - 4;
  const int c = m_nCaret;
  int& f = m_nFirstVisible;
  switch (m_nPendingScroll) {
    // With 10-pixel characters, W 50, f 0 and caret 6, the run to the caret is 60 wide, so f
    // becomes 1.
    case 1:
      while (f < c && Width(dc, Between(shown, f, c)) > W) ++f;
      *drawn = Mid(shown, f);
      break;
    case 2:
      if (c < f && c >= 0) --f;
      *drawn = RunThatFits(dc, shown, f, W);
      break;
    case 3:
      if (Width(dc, Between(shown, f, c)) > W) ++f;
      *drawn = RunThatFits(dc, shown, f, W);
      break;
    case 4:
      f = 0;
      *drawn = shown;
      break;
    // k becomes the length of the longest tail that fits: of 8 characters 10 pixels wide, 5 fit
    // into W 50, so f is 3.
    case 5: {
      int k = Length(shown);
      while (k > 0 && Width(dc, shown.substr(shown.size() - size_t(k))) > W) --k;
      f = Length(shown) - k;
      *drawn = Mid(shown, f);
      break;
    }
    case 6:
      // Keeps one character left of the caret in view: caret 3 with f 4 gives f 2. For caret 0
      // this yields -1, which the next line raises to 0.
      if (c < f) f = c - 1;
      f = std::max(f, 0);
      *drawn = Mid(shown, f);
      break;
    case 7:
      f = 0;
      // A paste can move the caret far, so the view is found afresh by walking back from it. With
      // 10-pixel characters, W 50 and caret 9, the run from 3 is 60 wide, so f is 4.
      for (int i = c - 1; i >= 0; --i) {
        if (Width(dc, Between(shown, i, c)) > W) {
          f = i + 1;
          break;
        }
      }
      *drawn = Mid(shown, f);
      break;
    default:
      *drawn = Mid(shown, f);
      break;
  }
  m_nPendingScroll = 0;
}

void CEditField::PlaceCaret(CDC& dc, const std::string& shown) {
  const int f = m_nFirstVisible, length = Length(shown);
  const int left = m_rect.left + 2;
  // A fresh press sets caret and anchor together; a point beyond the text leaves both at its end.
  if (m_nCaret == -1) {
    int caret = length;
    for (int n = 0; f + n <= length; ++n) {
      int boundary = left + Width(dc, Mid(shown, f, n));
      if (boundary < m_ptPress.x) continue;
      caret = f + n;
      if (n > 0) {
        int before = left + Width(dc, Mid(shown, f, n - 1));
        // The nearer side of the character wins: for one from x 20 to 30, a press at 23 goes
        // before it and one at 27 after it.
        if (m_ptPress.x < before + (boundary - before) / 2) caret = f + n - 1;
      }
      caret = std::max(caret, f);
      break;
    }
    m_nCaret = m_nAnchor = caret;
  } else if (m_ptPointer.x != m_ptPress.x || m_ptPointer.y != m_ptPress.y) {
    // In a drag the anchor stays and the caret takes the first boundary at or beyond the pointer,
    // without rounding to the nearer side.
    for (int n = 0; f + n <= length; ++n) {
      if (left + Width(dc, Mid(shown, f, n)) >= m_ptPointer.x) {
        m_nCaret = f + n;
        break;
      }
    }
  }
}

void CEditField::DrawBorder(CDC& dc) {
  const RECT& R = m_rect;
  if (m_nBorderStyle == 0) {
    CPen pen;
    if (!pen.CreatePen(PS_SOLID, 1, m_clrBorder)) return;
    CPen old = dc.SelectObject(pen);
    dc.MoveTo(R.left, R.bottom - 1);
    dc.LineTo(R.left, R.top);
    dc.LineTo(R.right - 1, R.top);
    dc.LineTo(R.right - 1, R.bottom - 1);
    dc.LineTo(R.left, R.bottom - 1);
    dc.SelectObject(old);
    return;
  }
  if (m_nBorderStyle != 1 && m_nBorderStyle != 2) return;
  CPen white, light, grey, dark;
  // All pens are made before the first line, so a failure gives no border instead of half of one.
  if (!white.CreatePen(PS_SOLID, 1, 0xFFFFFF) || !light.CreatePen(PS_SOLID, 1, 0xE0E0E0) ||
      !grey.CreatePen(PS_SOLID, 1, 0x808080) || !dark.CreatePen(PS_SOLID, 1, 0x404040))
    return;
  // Both styles share one path of lines; only the order of the colours makes the edge look raised
  // or sunken.
  const bool raised = m_nBorderStyle == 1;
  const CPen& a = raised ? light : dark;
  const CPen& b = raised ? grey : light;
  const CPen& c = raised ? white : grey;
  const CPen& d = raised ? dark : white;
  RECT inner{R.left + 1, R.top + 1, R.right - 1, R.bottom - 1};
  CPen old = dc.SelectObject(a);
  dc.MoveTo(inner.left, inner.bottom - 1);
  dc.LineTo(inner.left, inner.top);
  dc.LineTo(inner.right - 1, inner.top);
  dc.SelectObject(b);
  dc.LineTo(inner.right - 1, inner.bottom - 1);
  // LineTo leaves out its end pixel, so running on to R.left completes the inner bottom edge and
  // ends where the outer left edge begins.
  dc.LineTo(R.left, R.bottom - 2);
  dc.SelectObject(c);
  dc.LineTo(R.left, R.top);
  dc.LineTo(R.right - 1, R.top);
  dc.SelectObject(d);
  dc.LineTo(R.right - 1, R.bottom - 1);
  dc.LineTo(R.left, R.bottom - 1);
  dc.SelectObject(old);
}

void CEditField::Draw(CDC& dc) {
  const std::string* shown = m_bPassword ? &m_strMask : &m_strText;
  std::string drawn = *shown;
  const int W = m_rect.right - m_rect.left - 4;

  if (m_bFixedWidth && !m_bScroll) {
    if (Width(dc, drawn) > W) {
      int n = Length(drawn);
      while (n > 0 && Width(dc, drawn.substr(0, size_t(n))) > W) --n;
      CutTo(n);  // the field's length is bounded by its width
      // CutTo has shortened the string behind shown, so the copy is taken again.
      drawn = *shown;
      if (m_nCaret > n) m_nCaret = m_nAnchor = n;
    }
  } else if (m_bFixedWidth) {
    Scroll(dc, *shown, &drawn);
  } else {
    // OnChar stops typing near the window's edge, but a paste can pass it in one step.
    if (m_pOwnerWnd && (m_nPendingScroll == 7 || m_bPassword)) {
      const int limit = ClientWidth(*m_pOwnerWnd) - 10;
      for (int n = 1; n <= Length(drawn); ++n) {
        // The first character beyond the limit is kept. With left 10, 10-pixel characters and a
        // client width of 100, the limit is 90 and n stops at 8 (94), which also makes OnChar
        // refuse more.
        if (m_rect.left + 4 + Width(dc, drawn.substr(0, size_t(n))) > limit) {
          CutTo(n);
          drawn = *shown;
          m_nCaret = m_nAnchor = n;
          break;
        }
      }
    }
    m_rect.right = m_rect.left + Width(dc, drawn) + 4;
  }

  // Must follow the scrolling and cutting, since it counts from the final first visible character,
  // and precede the highlight that shows its result.
  if (m_bTracking) PlaceCaret(dc, *shown);
  if (m_bFillBack) dc.FillSolidRect(m_rect, m_clrBack);
  DrawBorder(dc);

  RECT inner{m_rect.left + 2, m_rect.top + 2, m_rect.right - 2, m_rect.bottom - 2};
  if (m_bPassword) drawn.assign(drawn.size(), '*');
  dc.SetTextColor(m_clrText);
  dc.SetTextAlign(TA_LEFT | TA_TOP);
  dc.ExtTextOut(m_rect.left + 2, m_rect.top, ETO_CLIPPED, &inner, drawn);

  if (m_bFocused) {
    // Positions are relative to the view and held inside it, so a selection that runs out of sight
    // is inverted up to the edge.
    int x1 = Width(dc, drawn.substr(0, size_t(std::clamp(m_nCaret - m_nFirstVisible, 0, Length(drawn)))));
    int x2 = Width(dc, drawn.substr(0, size_t(std::clamp(m_nAnchor - m_nFirstVisible, 0, Length(drawn)))));
    // One inversion serves for both caret and selection: when they coincide the width is 1, a thin
    // bar.
    dc.PatBlt(m_rect.left + 2 + x1, m_rect.top + 2, x2 - x1 + 1, m_rect.bottom - m_rect.top - 4, PATINVERT);
  }
}

void InstallEditFieldFactory() {
  SetEditFieldFactory([](CPageObject& owner) -> std::unique_ptr<CEditFieldPart> {
    return std::make_unique<CEditField>(owner);
  });
}
