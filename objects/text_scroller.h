// The layout of a Paragraph object: its text cut into words, wrapped into lines that fit the box,
// the lines that fit its height drawn with one of four alignments, and a 15-pixel scroll bar of its
// own right of the box when they do not all fit.
#pragma once
#include <string>
#include <vector>

#include "document/object_parts.h"
#include "platform/drawing/gdi_types.h"

class CDC;

class CTextScroller : public CTextScrollerPart {
 public:
  static constexpr int kBarWidth = 15;

  // Blanks and tabs collapse to one blank, and blanks after a line break vanish; every word keeps
  // its trailing blank.
  void SetText(const std::string& text) override;
  // 1 centre, 2 right; 3 (justified) draws as left.
  void SetAlign(int align) override { m_nAlign = align; }
  void SetOrigin(int x, int y) override;
  // A negative size becomes 0; a changed size wraps the words anew at the next drawing.
  void SetWidth(int width) override;
  void SetHeight(int height) override;
  // In the DC's font; style 1 draws the bar flat.
  void Draw(CDC& dc, int style) override;
  void PageUp() override;
  void PageDown() override;
  // The line a point of the track stands for (y from the box's top); 0 while the track is empty.
  int LineAt(int y) override;

  const std::vector<std::string>& Words() const { return m_words; }
  const std::vector<std::string>& Lines() const { return m_lines; }
  BOOL HasBar() const { return m_bHasBar; }

 protected:
  // How the scroller measures and draws text; tests put in their own.
  virtual SIZE Measure(CDC& dc, const std::string& text);
  virtual void DrawLine(CDC& dc, int x, int y, const std::string& line);

 private:
  void Wrap(CDC& dc);
  void BreakWord(CDC& dc, std::string text, int width);
  void DrawBar(CDC& dc, int style, int pageLines);

  int m_nAlign = 0;
  BOOL m_bHasBar = FALSE;
  int m_nPageLines = 0;
  int m_nTotalLines = 0;
  std::vector<std::string> m_words;
  std::vector<std::string> m_lines;
  std::string m_strText;
  int m_nX = 0;
  int m_nY = 0;
  int m_nWidth = 0;
  int m_nHeight = 0;
};

// Paragraph objects get this layout.
void InstallTextScrollerFactory();
