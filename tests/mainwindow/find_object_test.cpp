// Objects found by the names scripts give: bracketed indexes, the master page and layer, "CBK_"
// names, other pages ignoring case, string variables standing for names.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>

#include "player/player_dlg.h"

namespace {

class FindObject : public testing::Test {
 protected:
  FindObject() {
    Add(*m_dlg.m_pages.m_pMasterLayer, "CBK_Time");
    Add(*m_dlg.m_pages.m_pMasterLayer, "Shared");
    Add(*m_dlg.m_pages.m_pMasterPage, "CBK_Time");
    Add(*m_dlg.m_pages.m_pMasterPage, "Shared");
    Add(*m_dlg.m_pages.m_pMasterPage, "CBK_Only");
    CPage& one = AddPage("Page1");
    for (const char* name : {"Btn3", "Obj2", "CBK_Time", "CBK_Page", "Shared", "Box"}) Add(one, name);
    Add(one, "Obj" + std::to_string(INT_MIN));
    CPage& two = AddPage("Page2");
    Add(two, "Obj");
    Add(two, "obj");
    m_dlg.m_pages.m_pCurrentPage = &one;
  }
  CPage& AddPage(const std::string& name) {
    m_dlg.m_pages.m_pPages.push_back(std::make_unique<CPage>());
    m_dlg.m_pages.m_pPages.back()->m_strName = name;
    return *m_dlg.m_pages.m_pPages.back();
  }
  void Add(CPage& page, const std::string& name) {
    page.m_objects.push_back(std::make_unique<CPageObject>());
    page.m_objects.back()->m_strName = name;
  }
  // Where the object found lies, as "page/index", or "none".
  std::string Where(const std::string& name, bool evaluateIndex = true) {
    CPageObject* found = m_dlg.FindObjectByName(name, evaluateIndex);
    if (!found) return "none";
    std::vector<const CPage*> pages = {m_dlg.m_pages.m_pMasterLayer.get(), m_dlg.m_pages.m_pMasterPage.get()};
    for (const auto& p : m_dlg.m_pages.m_pPages) pages.push_back(p.get());
    const char* labels[] = {"layer", "master", "Page1", "Page2"};
    for (size_t i = 0; i < pages.size(); ++i)
      for (size_t j = 0; j < pages[i]->m_objects.size(); ++j)
        if (pages[i]->m_objects[j].get() == found) return std::string(labels[i]) + "/" + std::to_string(j);
    return "elsewhere";
  }
  CPlayerDlg m_dlg;
};

TEST_F(FindObject, NamesAsATable) {
  m_dlg.m_evaluator.SetNumberVariable("i", 3);
  m_dlg.m_evaluator.SetStringVariable("n$", "Box");
  m_dlg.m_evaluator.SetStringVariable("p$", "page2::OBJ");
  struct Case {
    const char* name;
    const char* where;
  } cases[] = {
      {"Btn[i]", "Page1/0"},            // the variable's value
      {"Obj[2.9]", "Page1/1"},          // a number, truncated
      {"Obj[2]tail", "Page1/1"},        // what follows "]" is dropped
      {"Obj[1e300]", "Page1/6"},        // out of range: the truncation helper's INT_MIN
      {"CBK_Time", "layer/0"},          // "CBK_": master layer first
      {"CBK_Only", "master/2"},         // then the master page
      {"CBK_Page", "Page1/3"},          // then the current page
      {"cbk_time", "none"},             // exact case outside "::" names
      {"Shared", "Page1/4"},            // a plain name: the current page only
      {"Master Page::Shared", "master/1"},
      {"Master Layer::Shared", "layer/1"},
      {"Master Layer::shared", "none"},  // exact case there
      {"PAGE2::OBJ", "Page2/0"},        // page and object ignoring case, the first of that name
      {"Page3::Obj", "none"},
      {"::Box", "none"},                // "::" must come after the first character
      {"n$", "Page1/5"},                // a string variable stands for the name
      {" n$ ", "Page1/5"},
      {"p$", "Page2/0"},
      {"m$", "none"},
  };
  for (const Case& c : cases) EXPECT_EQ(Where(c.name), c.where) << c.name;
}

TEST_F(FindObject, BracketsStayAsWrittenWithoutEvaluation) {
  Add(*m_dlg.m_pages.m_pPages[0], "M[0,2]");
  m_dlg.m_evaluator.SetNumberVariable("i", 3);
  EXPECT_EQ(Where("M[0,2]", false), "Page1/7");
  EXPECT_EQ(Where("Btn[i]", false), "none");
}

TEST(ResolveArgument, OnlyDefinedStringVariablesAreReplaced) {
  CPlayerDlg dlg;
  dlg.m_evaluator.SetStringVariable("a$", "text");
  dlg.m_evaluator.SetStringVariable("$", "dollar");
  EXPECT_EQ(dlg.ResolveArgument("a$"), "text");
  EXPECT_EQ(dlg.ResolveArgument("  a$\t"), "text");
  EXPECT_EQ(dlg.ResolveArgument(" b$ "), " b$ ");  // undefined: unchanged, blanks kept
  EXPECT_EQ(dlg.ResolveArgument("$"), "$");        // "$" only as the first character
  EXPECT_EQ(dlg.ResolveArgument("abc"), "abc");
  EXPECT_EQ(dlg.ResolveArgument(""), "");
}

}  // namespace
