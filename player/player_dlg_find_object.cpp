// Finding objects by the names that scripts and system variables give.
#include <string>

#include "platform/decimal.h"
#include "player/player_dlg.h"
#include "script/script_text.h"

namespace {

// "Btn[i]" becomes "Btn3" with i = 3: the text between the first "[" and the last "]" is a
// numeric variable's name or a number; what follows "]" is dropped.
std::string WithIndexEvaluated(const std::string& name, const CExprEvaluator& evaluator) {
  const size_t open = name.find('[');
  const size_t close = name.rfind(']');
  // A missing bracket, or a "]" that comes before the first "[", leaves the name as it was.
  if (open == std::string::npos || close == std::string::npos || close < open) return name;
  const std::string inside = name.substr(open + 1, close - open - 1);
  double value = 0;
  // A variable takes precedence over a number; "Btn[2.7]", with no variable called "2.7", reads
  // 2.7 and becomes "Btn2".
  if (!evaluator.GetNumberVariable(inside, value)) value = ReadDecimal(inside);
  return name.substr(0, open) + std::to_string(DoubleToInt(value));
}

CPageObject* FindIn(const CPage* page, const std::string& name, bool ignoreCase) {
  return page ? page->FindObject(name, ignoreCase) : nullptr;
}

}  // namespace

std::string CPlayerDlg::ResolveArgument(const std::string& text) const {
  if (text.find('$', 1) == std::string::npos) return text;
  std::string value;
  // Trimming serves the lookup only: when no variable matches, the text comes back with its
  // blanks.
  return m_evaluator.GetStringVariable(TrimScriptText(text), value) ? value : text;
}

// The index is evaluated before the variable lookup, so with i = 3 the name "N$[i]" becomes "N$3",
// and a string variable of that name then supplies the object's name.
CPageObject* CPlayerDlg::FindObjectByName(const std::string& written, bool evaluateIndex) {
  std::string name = evaluateIndex ? WithIndexEvaluated(written, m_evaluator) : written;
  name = ResolveArgument(name);
  const CPage* layer = m_pages.m_pMasterLayer.get();
  const CPage* master = m_pages.m_pMasterPage.get();
  static const std::string kLayerPrefix = "Master Layer::";
  static const std::string kMasterPrefix = "Master Page::";
  // The prefix may stand anywhere, and what precedes it is ignored. When there is no master layer,
  // the name falls through to the rules below, where "Master Layer" is taken for a page name.
  if (size_t at = name.find(kLayerPrefix); at != std::string::npos && layer)
    return FindIn(layer, name.substr(at + kLayerPrefix.size()), false);
  if (size_t at = name.find(kMasterPrefix); at != std::string::npos && master)
    return FindIn(master, name.substr(at + kMasterPrefix.size()), false);
  if (name.find("CBK_") != std::string::npos) {
    // The order decides between objects of the same name: the master layer wins over the master
    // page, and that over the current page.
    for (const CPage* page : {layer, master, static_cast<const CPage*>(m_pages.GetCurrentPage())})
      if (CPageObject* object = FindIn(page, name, false)) return object;
    return nullptr;
  }
  if (size_t at = name.find("::", 1); at != std::string::npos) {
    const std::string pageName = AsciiLower(name.substr(0, at));
    // The first page with a matching name settles the result, even when it lacks the object;
    // "Intro::Logo" searches page "intro" for "Logo", here ignoring case in the object's name too.
    for (const auto& page : m_pages.m_pPages)
      if (AsciiLower(page->m_strName) == pageName) return FindIn(page.get(), name.substr(at + 2), true);
    return nullptr;
  }
  return FindIn(m_pages.GetCurrentPage(), name, false);
}
