// Printing: an object's text, the page as the window shows it, and the part of the page under an
// object, each through the print dialog.
#include <string>

#include "document/page_object.h"
#include "platform/drawing/gdi_objects.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"

namespace {

constexpr int kWholeWidth = 100;

// Percent of the sheet's width; 100 unless the argument gives another.
int Percent(CScriptRun& run, const std::string& argument) {
  return argument.empty() ? kWholeWidth : run.Integer(argument);
}

void PrintText(CScriptRun& run) {
  const CPageObject* object = run.m_pObject;
  if (!object) return;
  if (run.Line().m_strArg2 != "FONT_FROM_OBJECT") {
    run.Window().PrintText(object->m_strContent, nullptr);
    return;
  }
  CFont font;
  font.CreateFontIndirect(&object->m_logFont);
  run.Window().PrintText(object->m_strContent, &font);
}

void PrintPage(CScriptRun& run) { run.Window().PrintPage(Percent(run, run.Line().m_strArg1), 0, 0, 0, 0); }

void PrintRect(CScriptRun& run) {
  const CPageObject* object = run.m_pObject;
  if (!object) return;
  const RECT r = object->m_rect;
  run.Window().PrintPage(Percent(run, run.Line().m_strArg2), r.left, r.top, r.right, r.bottom);
}

const CCommandGroup kPrintingCommands({
    {50, PrintText},
    {52, PrintPage},
    {53, PrintRect},
});

}  // namespace
