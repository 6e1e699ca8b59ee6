// The one-line text field of an Input object: its text (and a parallel mask of '*' for password
// fields), caret, selection and first visible character; typing filtered by the input type, the
// editing keys, the mouse, the clipboard, and its drawing on the page. There is no edit control:
// the player draws the field itself.
#pragma once
#include <functional>
#include <string>

#include "document/object_parts.h"

class CClipboard;

class CEditField : public CEditFieldPart {
 public:
  // The width of a run of text in the drawing DC's font; empty: GetTextExtent of that DC.
  using TextWidth = std::function<int(const std::string&)>;

  explicit CEditField(CPageObject& owner);
  CEditField(CPageObject& owner, CClipboard& clipboard, TextWidth width = {});

  void SetText(const std::string& text) override;
  std::string GetText() const override { return m_strText; }
  void SetSettings(const EditFieldSettings& settings) override;
  void SetRect(const RECT& rect) override { m_rect = rect; }
  RECT GetRect() const override { return m_rect; }
  void SetOwner(CEditFieldHost* owner) override { m_pOwnerWnd = owner; }
  void Draw(CDC& dc) override;

  void OnLButtonDown(CEditFieldHost& main, int x, int y, BOOL keepSelection) override;
  void OnMouseMove(CEditFieldHost& main, int x, int y, UINT keys) override;
  BOOL OnChar(CEditFieldHost& main, UINT ch) override;
  BOOL OnKeyDown(BYTE* edit, CEditFieldHost& main, UINT vk) override;
  void DeleteRange(int from, int to) override;
  void SelectAll(CEditFieldHost& main) override;
  void KillFocus(CEditFieldHost& main) override;
  void ClipboardCommand(CEditFieldHost& main, int command) override;
  BOOL IsFocused() const override { return m_bFocused; }
  void EndTracking() override { m_bTracking = FALSE; }

  int GetCaret() const { return m_nCaret; }
  int GetAnchor() const { return m_nAnchor; }
  int GetFirstVisible() const { return m_nFirstVisible; }
  const std::string& GetMask() const { return m_strMask; }
  BOOL HasSelection() const { return m_nCaret != m_nAnchor; }
  BOOL ClipboardAllowed() const { return m_bClipboard; }
  BOOL IsPassword() const { return m_bPassword; }

 private:
  int Width(CDC& dc, const std::string& s) const;
  // The longest run of s from start that fits in width (a last single character is taken whole).
  std::string RunThatFits(CDC& dc, const std::string& s, int start, int width) const;
  void Scroll(CDC& dc, const std::string& shown, std::string* drawn);
  void PlaceCaret(CDC& dc, const std::string& shown);
  void DrawBorder(CDC& dc);
  void CutTo(int n);
  void Invalidate(CEditFieldHost& main, const RECT& rect);
  void InvalidateToClientRight(CEditFieldHost& main);
  static int ClientWidth(CEditFieldHost& main);
  void SetClipboardHotKeys(CEditFieldHost& main, BOOL registerKeys);

  CEditFieldHost* m_pOwnerWnd = nullptr;
  CPageObject* m_pObject;
  CClipboard* m_pClipboard;
  TextWidth m_width;
  std::string m_strText;
  std::string m_strMask;
  int m_nCaret = 0;
  int m_nAnchor = 0;
  int m_nFirstVisible = 0;
  int m_nPendingScroll = 0;  // 1 typed, 2 Left, 3 Right, 4 Home, 5 End, 6 deleted, 7 pasted
  BOOL m_bTracking = FALSE;
  BOOL m_bFocused = FALSE;
  POINT m_ptPress{};
  POINT m_ptPointer{};
  RECT m_rect{};
  COLORREF m_clrText = 0;
  COLORREF m_clrBack = 0xFFFFFF;
  COLORREF m_clrBorder = 0;
  BOOL m_bFillBack = FALSE;
  int m_nBorderStyle = 3;
  int m_nInputType = 0;
  BOOL m_bFixedWidth = TRUE;
  BOOL m_bScroll = FALSE;
  BOOL m_bPassword = FALSE;
  BOOL m_bClipboard = FALSE;
};

// Installs the field as the edit-field part of Input objects.
void InstallEditFieldFactory();
