// DeleteObject and the lifetime of what scripts hold: the object stays until the window handles
// the deletion, twice is once, and scripts that delete the object they run on, move it or switch
// the page or the document afterwards run on sound memory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "document/page_object_types.h"
#include "object_commands_fixture.h"
#include "platform/message_loop.h"

namespace {

using DeleteObject = ObjectCommandsTest;

std::vector<std::string> Names(const CPage& page) {
  std::vector<std::string> names;
  for (const auto& o : page.m_objects) names.push_back(o->m_strName);
  return names;
}

TEST_F(DeleteObject, TheObjectGoesWhenTheWindowHandlesTheMessage) {
  Run("DeleteObject(\"Box\")\na=isvisible('Box')\nPause(\"20\")\nb=isvisible('Box')");
  EXPECT_EQ(Number("a"), 1);
  EXPECT_EQ(Number("b"), -1);
  EXPECT_EQ(Names(PageNamed("One")), std::vector<std::string>{"Gone"});
  // After a script that does not wait, at the next pump.
  Run("DeleteObject(\"Gone\")\nc=isvisible('Gone')");
  EXPECT_EQ(Number("c"), 0);
  EXPECT_EQ(Names(PageNamed("One")).size(), 1u);
  PumpWaitingMessages();
  EXPECT_TRUE(PageNamed("One").m_objects.empty());
}

TEST_F(DeleteObject, WhereTheObjectLies) {
  struct Case {
    const char* script;
    const char* page;  // whose list loses the object
    std::vector<std::string> left;
  } cases[] = {
      {"DeleteObject(\"Two::Box\")", "Two", {"Gone"}},
      {"DeleteObject(\"Box\")\nDeleteObject(\"Box\")", "One", {"Gone"}},  // twice is once
      {"DeleteObject(\"Nothing\")", "One", {"Box", "Gone"}},
      {"DeleteObject(\"n$\")", "Three", {"Box"}},
      // The page switch comes first; the object still leaves page One.
      {"DeleteObject(\"Box\")\nNextPage()", "One", {"Gone"}},
  };
  m_dlg.m_evaluator.SetStringVariable("n$", "Three::Gone");
  for (const Case& c : cases) {
    Reload();
    Run(c.script);
    PumpWaitingMessages();
    EXPECT_EQ(Names(PageNamed(c.page)), c.left) << c.script;
    for (const char* other : {"One", "Two", "Three"}) {
      if (std::string(other) != c.page) {
        EXPECT_EQ(Names(PageNamed(other)).size(), 2u) << c.script << " " << other;
      }
    }
  }
}

// A "CBK_" object is found on the master layer; it leaves the master layer, not the current page.
TEST_F(DeleteObject, AMasterLayerObject) {
  CPage& layer = *m_dlg.m_pages.m_pMasterLayer;
  layer.m_objects.push_back(std::make_unique<CPageObject>());
  layer.m_objects.back()->m_strName = "CBK_Note";
  Run("DeleteObject(\"CBK_Note\")\nPause(\"20\")");
  EXPECT_TRUE(layer.m_objects.empty());
  EXPECT_EQ(Names(PageNamed("One")).size(), 2u);
}

// A group goes alone: its members stay, shown as they were.
TEST_F(DeleteObject, AGroupLeavesItsMembers) {
  CPage& one = PageNamed("One");
  one.m_objects.push_back(std::make_unique<CPageObject>());
  one.m_objects.back()->m_nType = OBJ_GROUP;
  one.m_objects.back()->m_strName = "Both";
  one.m_objects.back()->m_astrMembers = {"Box", "Gone"};
  Run("DeleteObject(\"Both\")\nPause(\"20\")");
  EXPECT_EQ(Names(one), (std::vector<std::string>{"Box", "Gone"}));
  EXPECT_FALSE(On("One", "Box").m_bHidden);
}

// The page forgets the object it had under the pointer and pressed.
TEST_F(DeleteObject, TheObjectUnderThePointer) {
  CPage& one = PageNamed("One");
  CPageObject* box = one.FindObject("Box", false);
  one.m_pHoverObject = one.m_pMouseDownObject = one.m_pHoverShown = box;
  Run("DeleteObject(\"Box\")\nPause(\"20\")");
  EXPECT_EQ(one.m_pHoverObject, nullptr);
  EXPECT_EQ(one.m_pMouseDownObject, nullptr);
  EXPECT_EQ(one.m_pHoverShown, nullptr);
  m_dlg.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(20, 30));
}

// The click script of the object it deletes ends at its next line; the lines it runs stay alive.
TEST_F(DeleteObject, AScriptThatDeletesItsOwnObject) {
  Click("Box", "DeleteObject(\"Box\")\nPause(\"20\")\nafter=1");
  EXPECT_EQ(Number("after"), -999);
  EXPECT_EQ(Names(PageNamed("One")), std::vector<std::string>{"Gone"});
}

// The move ends where the object went; the script goes on.
TEST_F(DeleteObject, ThenMoveTo) {
  EXPECT_TRUE(Run("DeleteObject(\"Box\")\nMoveTo(\"Box\",\"100,100,5\")\nafter=1"));
  EXPECT_EQ(Number("after"), 1);
  EXPECT_EQ(Names(PageNamed("One")), std::vector<std::string>{"Gone"});
}

// A deletion still pending when the document is replaced has nothing to delete.
TEST_F(DeleteObject, BeforeADocumentSwitch) {
  Run("DeleteObject(\"Box\")\nDeleteObject(\"Two::Gone\")");
  Reload();
  PumpWaitingMessages();
  for (const char* page : {"One", "Two"}) EXPECT_EQ(Names(PageNamed(page)), (std::vector<std::string>{"Box", "Gone"}));
}

}  // namespace
