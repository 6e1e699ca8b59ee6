// One run of a script as its command branches see it: the line being executed with its resolved
// first argument, the page and object it names, the run's repaint rectangle, and the conventions
// that every branch follows (numbers from arguments, ending the run, waiting).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "script/interpreter/script_window.h"

class CPage;
class CPageObject;
class CScriptEngine;
class CScriptLine;

class CScriptRun {
 public:
  CScriptRun(CScriptEngine& engine, CScriptWindow& window) : m_engine(engine), m_window(window) {}

  CScriptEngine& Engine() { return m_engine; }
  CScriptWindow& Window() { return m_window; }
  const CScriptLine& Line() const { return *m_pLine; }

  // A number from an argument: evaluated in assignment mode (so "x=3" assigns), errors not shown,
  // truncated toward zero; an empty text gives -1.
  int Integer(const std::string& text);
  double Number(const std::string& text);
  // The second argument through ResolveArgument.
  std::string ResolvedArg2() const;
  // What the picture commands take: the resolved second argument trimmed at its left, the colour
  // last chosen for the exact text "CBK_SelColor", split at commas into at most three parts.
  std::vector<std::string> PictureArguments() const;
  // What the parameter commands take for a colour: a value that begins with "CBK_SelColor" stands
  // for the colour last chosen; the value resolved and split at commas into at most three parts.
  std::vector<std::string> ColourParameterParts(std::string value) const;

  // Three comma parts red, green, blue: each a number as above, its low byte taken.
  COLORREF Colour(const std::vector<std::string>& parts);
  // Yes when the first comma part is exactly "true", "TRUE" or "1".
  static bool IsYes(const std::string& text);
  // Compiles the text into the script, its compile errors shown when report is set.
  BOOL Compile(CScript& script, const std::string& text, BOOL report);

  // A command changed what is drawn there (client coordinates).
  void AddRepaint(const RECT& rect);
  // The object's area: its rectangle with its scroll bars, the repaint rectangle then grown by 1
  // pixel.
  void AddObjectArea(const CPageObject& object);
  const RECT& Repaint() const { return m_repaint; }
  // Refresh grows the rectangle by 1 pixel on every side; the growth stays.
  void GrowRepaint();

  // The command ends the run: result 0, no repaint, the running flag cleared.
  void End();
  bool Ended() const { return m_ended; }

  // The line being executed: its first argument resolved, the page named before "::" (null: the
  // current page), the object it names (null when there is none).
  const CScriptLine* m_pLine = nullptr;
  std::string m_strArg1;
  CPage* m_pNamedPage = nullptr;
  CPageObject* m_pObject = nullptr;

 private:
  CScriptEngine& m_engine;
  CScriptWindow& m_window;
  RECT m_repaint{};
  bool m_ended = false;
};

// Waits that pump messages: a wait ends when the pump says so, and when any abort happened since
// it began, even one that a wait begun later (in a nested script) has seen.
class CScriptWait {
 public:
  explicit CScriptWait(CScriptWindow& window) : m_window(window), m_nAborts(window.m_nWaitAborts) {}
  // One pump; false when the waiting run must end.
  bool Pump();
  // Blocks until a message arrives or ms have passed (no spinning).
  void Idle(DWORD ms);

 private:
  CScriptWindow& m_window;
  uint64_t m_nAborts;
};
