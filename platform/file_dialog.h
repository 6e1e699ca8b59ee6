// The common file dialogs and the folder chooser, shown with the toolkit's own (not the desktop's)
// dialogs, modal in the layer's loop: timers, posted messages and paint go on while they are open.
// Paths are player paths (Windows-1252); a chosen path that Windows-1252 cannot hold counts as
// Cancel.
#pragma once
#include <string>

class CWnd;

struct FileDialogRequest {
  bool save = false;
  // "description|pattern;pattern|...||": each description with its patterns becomes one choice
  // of file type; the patterns match ignoring letter case.
  std::string filter;
  std::string defaultExtension;  // added to a name typed without one; "" none
  std::string initialName;
  bool overwritePrompt = false;  // save: ask before replacing a file
};

struct FileDialogResult {
  std::string path;     // the full path chosen
  int filterIndex = 0;  // the file type chosen, from 1
};

// Open takes existing files only. True on OK.
bool RunFileDialog(CWnd* owner, const FileDialogRequest& request, FileDialogResult& result);

// Chooses a folder within root ("" anywhere, starting at the user's home folder), with the title
// as caption. False on Cancel, when the root is no folder and for a folder outside the root.
bool RunFolderDialog(CWnd* owner, const std::string& title, const std::string& root, std::string& folder);
