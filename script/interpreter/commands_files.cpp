// Files of scripts: FileExist, FileString, SearchForFiles and InstallFont.
#include <string>

#include "platform/wait_cursor.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

// Checks for files, fills the song list from a folder and installs fonts on behalf of scripts. The
// commands prepare their arguments and leave the work to the script window; FileExist alone stores
// its result here, as 1 or 0.
void FileExist(CScriptRun& run) {
  const CScriptLine& line = run.Line();
  // With either argument missing, the variable keeps its old value.
  if (line.m_strArg1.empty() || line.m_strArg2.empty()) return;
  CScriptWindow& w = run.Window();
  const BOOL exists = w.ScriptFileExists(w.ExpandPath(run.m_strArg1));
  w.m_evaluator.SetNumberVariable(line.m_strArg2, exists ? 1 : 0);
}

void FileString(CScriptRun& run) { run.Window().TestLastFilePath(run.m_strArg1, run.Line().m_strArg2); }

void SearchForFiles(CScriptRun& run) {
  CWaitCursor wait;
  CScriptWindow& w = run.Window();
  std::string folder = TrimScriptText(run.m_strArg1);
  // Blanks alone count as no folder; the default is a macro, which ExpandPath handles below like
  // one from the script.
  if (folder.empty()) folder = "<SrcDir>";
  std::string extensions = TrimScriptText(run.ResolvedArg2());
  if (extensions.empty()) extensions = "mpg,mp1,mp2,ogg,wma,asf";
  w.FillSongListFromFolder(w.ExpandPath(folder), extensions);
}

void InstallFont(CScriptRun& run) {
  if (run.Line().m_strArg1.empty()) return;
  CScriptWindow& w = run.Window();
  w.InstallFont(w.ExpandPath(run.m_strArg1));
}

const CCommandGroup kFileCommands({
    {41, FileString},
    {51, InstallFont},
    {71, FileExist},
    {80, SearchForFiles},
});

}  // namespace
