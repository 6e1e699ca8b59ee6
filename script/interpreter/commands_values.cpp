// Texts into objects and variables: DisplayValue and LoadText.
#include <string>
#include <utility>

#include "document/object_parts.h"
#include "document/page_object.h"
#include "document/page_object_types.h"
#include "platform/decimal.h"
#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/interpreter/variable_arguments.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

// An Input object's variables follow its text: the string variable, and the numeric one of the
// integer and number fields.
void PublishInputText(CScriptWindow& w, const CPageObject& object, const std::string& text) {
  if (!object.m_strActionTarget.empty()) w.m_evaluator.SetStringVariable(object.m_strActionTarget, text);
  if (object.m_strActionOptions.empty()) return;
  if (object.m_nExtra3 == 1) w.m_evaluator.SetNumberVariable(object.m_strActionOptions, ReadInt(text));
  if (object.m_nExtra3 == 2) w.m_evaluator.SetNumberVariable(object.m_strActionOptions, ReadDecimal(text));
}

void DisplayValue(CScriptRun& run) {
  CPageObject* object = run.m_pObject;
  if (!object) return;
  CScriptWindow& w = run.Window();
  std::string text;
  if (!NamedStringVariable(w.m_evaluator, run.Line().m_strArg2, text))
    text = FormatWholeOrG12(run.Number(run.Line().m_strArg2));
  object->m_strContent = text;
  if (object->m_pEditField) {
    object->m_pEditField->SetText(text);
    PublishInputText(w, *object, text);
  }
  RECT area = object->m_rect;
  area.right = SumClamped(area.right, 200);
  w.ScriptWnd().InvalidateRect(&area, TRUE);
}

// A drive path: ":\" as the second and third characters; "/" counts as "\" and a path that begins
// with "/" is one too.
bool IsDrivePath(const std::string& path) {
  if (!path.empty() && path[0] == '/') return true;
  return path.size() >= 3 && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

// "<List>n" the song list's entry n; "<List+>n" appends it as a new line to the object's text.
std::string SongListText(CScriptRun& run, const std::string& path) {
  const bool append = path.starts_with("<List+>");
  const std::string number = path.substr(append ? 7 : 6);
  std::string entry;
  if (!run.Window().GetSongListEntry(run.Integer(number), entry)) return "";
  if (!append) return entry;
  return (run.m_pObject ? run.m_pObject->m_strContent : std::string()) + "\r\n" + entry;
}

void LoadText(CScriptRun& run) {
  CPageObject* object = run.m_pObject;
  const CScriptLine& line = run.Line();
  if ((!object && line.m_strArg1.empty()) || line.m_strArg2.empty()) return;
  CScriptWindow& w = run.Window();
  std::string source = line.m_strArg2;
  const bool file = source.starts_with("FILE:");
  const bool plain = !file && source.starts_with("STRING:");
  if (file) source.erase(0, 5);
  if (plain) source.erase(0, 7);
  std::string text = w.ResolveArgument(source);
  const std::string path = w.ExpandPath(text);
  if (!plain && (file || IsDrivePath(path))) {
    if (w.ScriptFileExists(path)) text = w.ReadTextFile(path);
  } else if (path.starts_with("<List>") || path.starts_with("<List+>")) {
    text = SongListText(run, path);
  }
  if (!object) {
    w.m_evaluator.SetStringVariable(w.m_evaluator.NormalizeArrayName(line.m_strArg1), std::move(text));
    return;
  }
  object->m_strContent = text;
  if (object->m_nType == OBJ_PARAGRAPH) object->m_pTextScroller.reset();
  if (object->m_nType == OBJ_INPUT) {
    object->m_pEditField.reset();
    PublishInputText(w, *object, text);
  }
  run.AddRepaint(object->m_rect);
  if (object->RecalcTextBounds()) run.AddRepaint(object->m_rect);
}

const CCommandGroup kValueCommands({
    {29, DisplayValue},
    {79, LoadText},
});

}  // namespace
