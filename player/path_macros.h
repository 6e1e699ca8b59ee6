// The path macros ("<SrcDir>", "<CD>", "<File>" ...) that every file name of a document or a script
// passes through. Values are native folders without a trailing separator.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <utility>

// Where the macros' values come from.
struct PathMacroSources {
  std::function<std::string()> executablePath;  // the running executable, full path
  std::function<std::string()> cdFolder;
  std::function<std::string()> embeddedFolder;
  std::function<std::string()> windowsFolder;
  std::function<std::string()> systemFolder;
  std::function<std::string()> tempFolder;
  std::function<std::string()> lastFile;  // the last path chosen in a file dialog, read at every use
};

class CPathMacros {
 public:
  explicit CPathMacros(PathMacroSources sources);

  // A macro in the text (exact letter case, its first occurrence found in the text without its outer
  // blanks) is replaced everywhere by its value and a "/", or by its value alone when a "\" or "/"
  // follows that first occurrence. A text with "<File>" is the last chosen file alone.
  std::string Expand(const std::string& text);
  // The next Expand reads every value again ("<File>" is read at every call anyway).
  void Invalidate() { m_bRefresh = true; }

 private:
  void Refresh();

  PathMacroSources m_sources;
  bool m_bRefresh = true;
  // In search order.
  std::array<std::pair<const char*, std::string>, 8> m_macros{{{"<SrcDir>", ""},
                                                              {"<SrcDrive>", ""},
                                                              {"<CD>", ""},
                                                              {"<File>", ""},
                                                              {"<Embedded>", ""},
                                                              {"<Windows>", ""},
                                                              {"<System>", ""},
                                                              {"<Temp>", ""}}};
};

// The player's macros: the executable's folder and the application object's folders and file.
std::string ExpandPath(const std::string& text);
void InvalidatePathMacros();
