/*
 * Replaces path macros in a text with folder values kept in a table. The first Expand fills the
 * table, and so does the next one after Invalidate. The free functions at the end share one
 * instance bound to the application object.
 */
#include "player/path_macros.h"

#include "platform/application.h"
#include "player/player_app.h"

namespace {

// The position of "<File>" in m_macros. This and the fixed indices in Refresh must follow any
// change in the table's order.
constexpr size_t kFileMacro = 3;

std::string TrimBlanks(const std::string& text) {
  const char* blanks = " \t\r\n";
  const size_t first = text.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted value, so a value that contains the macro itself cannot
  // loop forever.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

std::string ValueOf(const std::function<std::string()>& source) { return source ? source() : ""; }

}  // namespace

CPathMacros::CPathMacros(PathMacroSources sources) : m_sources(std::move(sources)) {}

void CPathMacros::Refresh() {
  const std::string exe = ValueOf(m_sources.executablePath);
  const size_t slash = exe.find_last_of("/\\");
  // "/opt/qel/player" gives "/opt/qel"; a path without a separator gives an empty value.
  m_macros[0].second = slash == std::string::npos ? "" : exe.substr(0, slash);
  // Native paths have no drive: "<SrcDrive>\x" is "/x".
  m_macros[1].second = "";
  m_macros[2].second = ValueOf(m_sources.cdFolder);
  m_macros[4].second = ValueOf(m_sources.embeddedFolder);
  m_macros[5].second = ValueOf(m_sources.windowsFolder);
  m_macros[6].second = ValueOf(m_sources.systemFolder);
  m_macros[7].second = ValueOf(m_sources.tempFolder);
  m_bRefresh = false;
}

std::string CPathMacros::Expand(const std::string& text) {
  if (m_bRefresh) Refresh();
  m_macros[kFileMacro].second = ValueOf(m_sources.lastFile);
  const std::string trimmed = TrimBlanks(text);
  std::string result = text;
  for (size_t i = 0; i < m_macros.size(); ++i) {
    const std::string macro = m_macros[i].first;
    // The search uses the text as it was passed in, so a macro that only an inserted value brings
    // along does not count as found.
    const size_t at = trimmed.find(macro);
    if (at == std::string::npos) continue;
    if (i == kFileMacro) return m_macros[i].second;
    const size_t next = at + macro.size();
    const bool separatorFollows = next < trimmed.size() && (trimmed[next] == '\\' || trimmed[next] == '/');
    // With "/tmp" as value, "<Temp>a.txt" becomes "/tmp/a.txt" and "<Temp>\a.txt" becomes
    // "/tmp\a.txt".
    ReplaceAll(result, macro, separatorFollows ? m_macros[i].second : m_macros[i].second + "/");
  }
  return result;
}

namespace {

CPathMacros& PlayerMacros() {
  // The sources read theApp when they are called, so a folder changed later shows only after
  // InvalidatePathMacros.
  static CPathMacros macros(PathMacroSources{
      [] { return GetModuleFileName(); },
      [] { return theApp.m_strCDDrive; },
      [] { return theApp.m_strEmbeddedDir; },
      [] { return theApp.m_strWindowsDir; },
      [] { return theApp.m_strSystemDir; },
      [] { return theApp.m_strTempDir; },
      [] { return theApp.m_strFile; },
  });
  return macros;
}

}  // namespace

std::string ExpandPath(const std::string& text) { return PlayerMacros().Expand(text); }

void InvalidatePathMacros() { PlayerMacros().Invalidate(); }
