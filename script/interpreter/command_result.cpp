/*
 * Stores a command's result in the evaluator first and then, if an object of the same name exists,
 * makes the value its text and has its rectangle repainted. The variable is set even when no
 * object is found.
 */
#include "script/interpreter/command_result.h"

#include "document/page_object.h"
#include "platform/window.h"
#include "script/interpreter/script_run.h"
#include "script/interpreter/script_window.h"

namespace {

void ShowInObject(CScriptRun& run, const std::string& name, const std::string& text) {
  CPageObject* object = run.Window().FindObjectByName(name);
  if (!object) return;
  object->m_strContent = text;
  // The old rectangle is added before RecalcTextBounds can change it; otherwise the area that the
  // former text covered could stay unpainted.
  run.AddRepaint(object->m_rect);
  if (object->RecalcTextBounds()) run.AddRepaint(object->m_rect);
}

}  // namespace

void PublishResult(CScriptRun& run, const std::string& name, uint32_t value) {
  CScriptWindow& w = run.Window();
  w.m_evaluator.SetNumberVariable(name, static_cast<double>(value));
  CPageObject* object = w.FindObjectByName(name);
  if (!object) return;
  object->m_strContent = std::to_string(value);
  w.ScriptWnd().InvalidateRect(&object->m_rect, TRUE);
}

void PublishResult(CScriptRun& run, const std::string& name, int value) {
  run.Window().m_evaluator.SetNumberVariable(name, value);
  ShowInObject(run, name, std::to_string(value));
}

void PublishResult(CScriptRun& run, const std::string& name, const std::string& text) {
  run.Window().m_evaluator.SetStringVariable(name, text);
  ShowInObject(run, name, text);
}
