// SysCommand: the main window's size, place, centring and keep-above state, and copying a file.
#include <string>

#include "platform/directory_path.h"
#include "platform/file_copy.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

// The parameters cut at the first comma that is not their first character.
struct Parts {
  std::string first;
  std::string second;
};
Parts CutParameters(const std::string& text) {
  const size_t comma = text.empty() ? std::string::npos : text.find(',', 1);
  if (comma == std::string::npos) return {text, ""};
  return {text.substr(0, comma), text.substr(comma + 1)};
}

// The client area takes the given size; the frame keeps its own. Below 1 keeps the outer size.
void ResizeWindow(CScriptRun& run, const Parts& parts) {
  const int width = parts.first.empty() ? 0 : run.Integer(parts.first);
  const int height = parts.second.empty() ? 0 : run.Integer(parts.second);
  CWnd& wnd = run.Window().ScriptWnd();
  RECT outer, client;
  wnd.GetWindowRect(&outer);
  wnd.GetClientRect(&client);
  const int cx = width < 1 ? outer.Width() : width + outer.Width() - client.Width();
  const int cy = height < 1 ? outer.Height() : height + outer.Height() - client.Height();
  wnd.SetWindowPos(nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER);
  wnd.Invalidate(TRUE);
}

// The script's placement wins over one the window deferred to its modal loop.
void MoveWindowTo(CScriptRun& run, const Parts& parts) {
  CScriptWindow& w = run.Window();
  w.DiscardPendingWindowPos();
  const int x = run.Integer(parts.first);
  const int y = run.Integer(parts.second);
  w.ScriptWnd().SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  w.ScriptWnd().Invalidate(TRUE);
}

void KeepAbove(CScriptRun& run, const CWnd& insertAfter) {
  run.Window().ScriptWnd().SetWindowPos(&insertAfter, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// A destination without a folder part names no folder to make (its "parent" would be the file).
void CopyFileOver(CScriptRun& run, const Parts& parts) {
  CScriptWindow& w = run.Window();
  const std::string source = w.ExpandPath(w.ResolveArgument(parts.first));
  const std::string destination = w.ExpandPath(w.ResolveArgument(parts.second));
  const std::string folder = GetParentPath(destination);
  if (!folder.empty() && folder != destination) CreateDirectoryPath(folder);
  if (!CopyFileReplacing(source, destination)) w.ScriptMessageBox("Can't copy\n" + destination, MB_OK);
}

void SysCommand(CScriptRun& run) {
  const CScriptLine& line = run.Line();
  if (line.m_strArg1.empty()) return;
  const std::string action = AsciiLower(line.m_strArg1);
  const Parts parts = CutParameters(line.m_strArg2);
  CScriptWindow& w = run.Window();
  if (action == "resizewindow") {
    ResizeWindow(run, parts);
  } else if (action == "movewindow") {
    MoveWindowTo(run, parts);
  } else if (action == "centerwindow") {
    w.DiscardPendingWindowPos();
    w.ScriptWnd().CenterWindow();
  } else if (action == "alwaysontop") {
    KeepAbove(run, CWnd::wndTopMost);
  } else if (action == "notalwaysontop") {
    KeepAbove(run, CWnd::wndNoTopMost);
  } else if (action == "copyfile") {
    CopyFileOver(run, parts);
  }
}

const CCommandGroup kSystemCommands({
    {82, SysCommand},
});

}  // namespace
