// MoveTo: the object moves to x,y in steps (100 unless given), evenly, slowing down toward the
// target ("EASYTO") or speeding up from the start ("EASYFROM"). Between the steps messages are
// handled, so timers, input and other scripts run meanwhile.
#include <cmath>
#include <string>
#include <vector>

#include "document/page.h"
#include "document/page_object.h"
#include "platform/decimal.h"
#include "platform/message_loop.h"
#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

enum class Easing { kEven, kTo, kFrom };

constexpr double kQuarterTurn = 1.570796327;
constexpr DWORD kStepMs = 5;  // a step lasts longer than this

Easing EasingOf(const std::string& word) {
  const std::string mode = AsciiUpper(TrimScriptText(word));
  if (mode == "EASYTO") return Easing::kTo;
  if (mode == "EASYFROM") return Easing::kFrom;
  return Easing::kEven;
}

// How far step i of steps has come, in steps.
double Progress(Easing easing, int i, int steps) {
  const double angle = i * (kQuarterTurn / steps);
  switch (easing) {
    case Easing::kTo: return std::trunc(std::sin(angle) * steps);
    case Easing::kFrom: return std::trunc(steps - std::cos(angle) * steps);
    case Easing::kEven: break;
  }
  return i;
}

class CMove {
 public:
  CMove(CScriptRun& run, CPageObject& object) : m_run(run), m_window(run.Window()), m_object(object), m_wait(m_window) {}

  // The move always takes place on the page that is current at the time.
  void To(int x, int y) {
    if (CPage* page = m_window.m_pages.GetCurrentPage())
      page->MoveObjectTo(&m_object, x, y, FALSE, m_window.PageInput());
    m_run.AddObjectArea(m_object);
  }
  // More than kStepMs pass while messages are handled, then they are handled once more. False
  // when the run ends (scripts stopped, the wait cut short) or the object went meanwhile.
  bool Wait() {
    const DWORD start = GetTickCount();
    for (;;) {
      if (!Pump()) return false;
      const DWORD elapsed = GetTickCount() - start;
      if (elapsed > kStepMs) break;
      m_wait.Idle(kStepMs + 1 - elapsed);
    }
    return Pump() && m_window.FindObjectByName(m_run.m_strArg1) == &m_object;
  }
  void Repaint() {
    RECT r = m_run.Repaint();
    m_window.ScriptWnd().InvalidateRect(&r, TRUE);
  }

 private:
  bool Pump() {
    if (!m_window.m_bAbortScripts && m_wait.Pump()) return true;
    m_run.End();
    return false;
  }

  CScriptRun& m_run;
  CScriptWindow& m_window;
  CPageObject& m_object;
  CScriptWait m_wait;
};

// Steps of 0 are 100; fewer than 1 jump to the target. An object deleted during the move ends it
// where it is, and the script goes on.
void MoveTo(CScriptRun& run) {
  CPageObject* object = run.m_pObject;
  if (!object || run.Line().m_strArg2.empty()) return;
  const std::vector<std::string> parts = SplitByComma(4, run.ResolvedArg2());
  if (parts.size() < 2) return;
  const int targetX = run.Integer(parts[0]);
  const int targetY = run.Integer(parts[1]);
  int steps = 100;
  if (parts.size() >= 3 && (steps = run.Integer(parts[2])) == 0) steps = 100;
  const Easing easing = parts.size() >= 4 ? EasingOf(parts[3]) : Easing::kEven;

  const double startX = object->m_rect.left, startY = object->m_rect.top;
  const double stepX = (targetX - startX) / steps, stepY = (targetY - startY) / steps;
  run.AddObjectArea(*object);
  CMove move(run, *object);
  for (int i = 1; i <= steps; ++i) {
    const double k = Progress(easing, i, steps);
    move.To(DoubleToInt(startX + k * stepX), DoubleToInt(startY + k * stepY));
    if (!move.Wait()) return;
    move.Repaint();
  }
  move.To(targetX, targetY);
  move.Repaint();
}

const CCommandGroup kMoveToCommands({
    {85, MoveTo},
});

}  // namespace
