// SetProjectParam: the background picture, colour or layout of the current page ("PAGEBG"), the
// master page ("MASTERPAGEBG") or the backdrop window behind the main window (any other target),
// and whether the page shows the master page's background. Target and keywords are matched with
// letter case significant; the main window is repainted whole afterwards.
#include <string>
#include <utility>
#include <vector>

#include "document/page.h"
#include "platform/window.h"
#include "script/interpreter/command_branches.h"
#include "script/interpreter/script_run.h"
#include "script/script_line.h"
#include "script/script_text.h"

namespace {

enum class Target { kPage, kMasterPage, kBackdrop };

void SetImage(CScriptWindow& w, Target target, CPage* page, const std::string& value, bool fullScreen) {
  const std::string path = w.ExpandPath(TrimScriptText(value));
  if (target == Target::kBackdrop) {
    if (fullScreen) w.LoadBackdropImage(path);
  } else if (page) {
    if (path.empty())
      page->m_bHasBackground = FALSE;
    else
      page->LoadBackgroundImage(path);
  }
}

void SetColour(CScriptRun& run, Target target, CPage* page, std::string value) {
  const std::vector<std::string> parts = run.ColourParameterParts(std::move(value));
  if (parts.empty()) return;
  const COLORREF colour = run.Colour(parts);
  if (target == Target::kBackdrop)
    run.Window().SetBackdropColour(colour);
  else if (page)
    page->m_clrBackground = colour;
}

// "STRETCH" is the backdrop's alone: a page's picture is never stretched.
void SetDisplay(CScriptWindow& w, Target target, CPage* page, const std::string& value) {
  const std::vector<std::string> parts = SplitByComma(1, w.ResolveArgument(value));
  const std::string word = parts.empty() ? "" : AsciiUpper(parts[0]);
  const int mode = word == "NORMAL" ? 0 : word == "TILE" ? 1 : word == "STRETCH" ? 2 : -1;
  if (mode < 0) return;
  if (target == Target::kBackdrop)
    w.SetBackdropPictureMode(mode);
  else if (page && mode < 2)
    page->m_bTile = mode == 1;
}

void SetProjectParam(CScriptRun& run) {
  CScriptWindow& w = run.Window();
  const std::string& written = run.Line().m_strArg1;
  const Target target = written == "PAGEBG" ? Target::kPage : written == "MASTERPAGEBG" ? Target::kMasterPage : Target::kBackdrop;
  CPage* page = target == Target::kPage ? w.m_pages.GetCurrentPage()
                : target == Target::kMasterPage ? w.m_pages.m_pMasterPage.get()
                                                 : nullptr;
  const std::string text = run.ResolvedArg2();
  const size_t equals = text.find('=');
  if (equals != std::string::npos) {
    const std::string value = w.ResolveArgument(TrimScriptTextLeft(text.substr(equals + 1)));
    if (text.starts_with("IMAGE"))
      SetImage(w, target, page, value, written == "FULLSCREENBG");
    else if (text.starts_with("COLOR"))
      SetColour(run, target, page, value);
    else if (text.starts_with("DISPLAY"))
      SetDisplay(w, target, page, value);
    else if (text.starts_with("FROMMASTER") && target == Target::kPage && page)
      page->m_bMasterBackground = CScriptRun::IsYes(value);
  }
  w.ScriptWnd().Invalidate(TRUE);
}

const CCommandGroup kProjectParamCommands({
    {246, SetProjectParam},
});

}  // namespace
