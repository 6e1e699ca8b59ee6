/*
 * Turns the text arguments of the line being executed into numbers, colours and compiled scripts,
 * by way of the window's evaluator and variables. m_pLine must be set before an argument is
 * resolved. The areas that commands change gather in one rectangle, and End marks the run as
 * finished. A wait compares the window's abort count with the one it took when it began.
 */
#include "script/interpreter/script_run.h"

#include <algorithm>

#include "document/page_object.h"
#include "platform/decimal.h"
#include "platform/message_box.h"
#include "platform/message_loop.h"
#include "platform/rect_ops.h"
#include "script/script_host.h"
#include "script/script_line.h"
#include "script/script_text.h"

int CScriptRun::Integer(const std::string& text) { return DoubleToInt(Number(text)); }

double CScriptRun::Number(const std::string& text) { return m_window.m_evaluator.Evaluate(text); }

std::string CScriptRun::ResolvedArg2() const { return m_window.ResolveArgument(m_pLine->m_strArg2); }

std::vector<std::string> CScriptRun::PictureArguments() const {
  std::string text = TrimScriptTextLeft(ResolvedArg2());
  if (text == "CBK_SelColor") m_window.m_evaluator.GetStringVariable("CBK_SelColor", text);
  return SplitByComma(3, text);
}

// Unlike PictureArguments, this puts in the chosen colour before resolving and matches only the
// beginning, so whatever follows the name is dropped.
std::vector<std::string> CScriptRun::ColourParameterParts(std::string value) const {
  if (value.starts_with("CBK_SelColor")) {
    value.clear();
    m_window.m_evaluator.GetStringVariable("CBK_SelColor", value);
  }
  return SplitByComma(3, m_window.ResolveArgument(value));
}

// A missing part is evaluated as empty text, which gives -1 and so the byte 255: "10,20" has a
// blue of 255.
COLORREF CScriptRun::Colour(const std::vector<std::string>& parts) {
  auto part = [&](size_t n) { return Integer(n < parts.size() ? parts[n] : std::string()); };
  return RGB(part(0), part(1), part(2));
}

// Other spellings such as "True" count as no, and so does an empty text.
bool CScriptRun::IsYes(const std::string& text) {
  const std::vector<std::string> parts = SplitByComma(1, text);
  const std::string first = parts.empty() ? "" : parts[0];
  return first == "true" || first == "TRUE" || first == "1";
}

namespace {

// Compile errors go to the window's message boxes.
class CMessageBoxSink : public CScriptMessageSink {
 public:
  explicit CMessageBoxSink(CScriptWindow& window) : m_window(window) {}
  void ShowMessage(const std::string& text) override { m_window.ScriptMessageBox(text, MB_OK); }

 private:
  CScriptWindow& m_window;
};

}  // namespace

// Errors in For, If and assignment lines reach the sink even when report is off.
BOOL CScriptRun::Compile(CScript& script, const std::string& text, BOOL report) {
  CMessageBoxSink sink(m_window);
  return script.Compile(text, report, sink);
}

// The growth applies to the whole union, so each further object widens the earlier areas by a
// pixel again.
void CScriptRun::AddObjectArea(const CPageObject& object) {
  AddRepaint(object.GetFullRect());
  GrowRepaint();
}

// Coordinates far outside any window are held at +-2^30, so that the union's width stays an int.
void CScriptRun::AddRepaint(const RECT& area) {
  static constexpr LONG kFar = 1 << 30;
  auto held = [](LONG v) { return std::clamp(v, -kFar, kFar); };
  const RECT rect{held(area.left), held(area.top), held(area.right), held(area.bottom)};
  // UnionRect ignores an empty rectangle, so the zero start value does not pull the area to the
  // corner.
  UnionRect(&m_repaint, &m_repaint, &rect);
}

void CScriptRun::GrowRepaint() { m_repaint = Inflated(m_repaint, 1); }

void CScriptRun::End() {
  m_window.m_bScriptRunning = 0;
  m_ended = true;
}

bool CScriptWait::Pump() {
  const bool goOn = m_window.PumpMessages();
  // Compared after pumping, so an abort raised by a message just dispatched counts at once.
  return goOn && m_window.m_nWaitAborts == m_nAborts;
}

void CScriptWait::Idle(DWORD ms) { WaitForMessages(ms); }
