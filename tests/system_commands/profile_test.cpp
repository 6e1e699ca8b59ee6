// SaveVariable and LoadVariable: values kept in the user's profile, in the document's section.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "player/player_app.h"
#include "support/message_log.h"
#include "support/scoped_env.h"
#include "support/standalone_copy.h"
#include "support/test_process.h"
#include "system_commands_fixture.h"

namespace {

// The stored form of a compiled script text, as a document carries it.
std::vector<StoredScriptLine> Stored(const std::string& text) {
  // Each compiled line is copied into a StoredScriptLine by position, so the order of the values
  // in the braces has to match the order of that struct's fields.
  CSilentSink sink;
  CScript script;
  script.Compile(text, FALSE, sink);
  std::vector<StoredScriptLine> lines;
  for (const auto& line : script.m_pLines)
    lines.push_back({line->m_nOpcode, line->m_strArg1, line->m_strArg2, line->m_strArg3, line->m_strArg4,
                     line->m_nValue, line->m_nArgShape, line->m_dValue});
  return lines;
}

// A player process on a document whose page runs the script when it opens; it ends itself.
void RunPlayer(const CTestFolder& folder, const std::string& script, const std::string& log) {
  // The script is compiled into page One of a document, the document is joined to a copy of the
  // player, and the copy is run to its end. Calls that pass the same folder share one profile,
  // which is how a second run can see what the first one saved.
  TestDocument doc = TestDocument::Simple("Profiles", 100, 80, RGB(1, 2, 3));
  // Both runs use this same section name. With a different name in the second run its loads would
  // look in another section.
  doc.profileSection = "Show";
  // ExitTimer comes after the script's own lines and makes the player end by itself. Without it
  // the wait below would run into its limit of 30 seconds.
  doc.pageManager.pages[0].openScript = Stored(script + "\nExitTimer(\"10\")");
  const std::string exe = MakeStandaloneCopy(folder.File("show"), WritePlainDocument(doc));
  // The offscreen platform needs no display. The configuration folder lies inside the test's
  // folder, so the profile outlives the process but stays apart from the real user's, and messages
  // go to the log file instead of to boxes that would wait for an answer.
  CTestProcess player(exe, {}, {"QT_QPA_PLATFORM=offscreen", "TMPDIR=" + folder.Path(),
                                "XDG_CONFIG_HOME=" + folder.File("config"), "QELPLAYER_MESSAGE_LOG=" + log});
  // A failed ASSERT leaves RunPlayer but not the test that called it, so the test still goes on to
  // its next step.
  ASSERT_TRUE(player.WaitForExit(30000));
  EXPECT_EQ(player.ExitCode(), 0) << player.Output();
}

TEST(ProfileAcrossProcesses, ValuesSavedByOnePlayerAreReadByTheNext) {
  CTestFolder folder;
  const std::string log = folder.File("messages.log");
  // The second argument is an expression: s$ is saved as Ann and 2+3 as 5. The empty name is the
  // case to watch, as its value is read back below under the name "Default".
  RunPlayer(folder, "s$='Ann'\nSaveVariable(\"Name\",\"s$\")\nSaveVariable(\"Count\",\"2+3\")\n"
                    "SaveVariable(\"\",\"7.9\")",
            log);
  // Numbers come back whole, so 7.9 arrives as 7. A name that was not saved gives 0 in z and
  // empties z$, although z$ held a text before. Ann loaded into the numeric i gives 0.
  RunPlayer(folder, "LoadVariable(\"Name\",\"n$\")\nMessage(\"n\",\"n$\")\n"
                    "LoadVariable(\"Count\",\"c\")\nMessage(\"c\",\"c\")\n"
                    "LoadVariable(\"Default\",\"d\")\nMessage(\"d\",\"d\")\n"
                    "LoadVariable(\"Never\",\"z\")\nMessage(\"z\",\"z\")\n"
                    "z$='was set'\nLoadVariable(\"Never\",\"z$\")\nMessage(\"z$\",\"z$\")\n"
                    "LoadVariable(\"Name\",\"i\")\nMessage(\"i\",\"i\")",
            log);
  // Both runs write to the same log, but the first script shows no message, so the six entries are
  // those of the second run in script order.
  EXPECT_EQ(ReadMessageTexts(log), (std::vector<std::string>{"n\nAnn", "c\nc : 5 ", "d\nd : 7 ", "z\nz : 0 ", "\n", "i\ni : 0 "}));
}

// m_folder has to stay declared before m_configHome: members are built in the order of
// declaration, and the second takes its path from the first.
class ProfileCommands : public SystemCommandsTest {
 protected:
  void SetUp() override {
    SystemCommandsTest::SetUp();
    // Key, profile name and section are set after the base class has opened the document and
    // before a test runs its first command.
    theApp.SetRegistryKey("Brightquill");
    theApp.m_pszProfileName = "Qel Player test";
    m_dlg.m_strProfileSection = "Show";
  }
  CTestFolder m_folder;
  // The profile lives in the test's own folder.
  ScopedEnv m_configHome{"XDG_CONFIG_HOME", m_folder.Path().c_str()};
};

TEST_F(ProfileCommands, KeysWithTheFilesOwnSyntaxReadBackExactly) {
  // Equals signs, brackets, line feeds and semicolons have a meaning in a profile file, and "%41"
  // already looks like an escaped character. The last key tests length alone.
  const std::vector<std::string> keys = {"a=b", "[Section]", "x]y[", "line\nfeed", "semi;colon", "%41",
                                         std::string(100000, 'k')};
  for (size_t i = 0; i < keys.size(); ++i) {
    SCOPED_TRACE(i);
    m_dlg.m_evaluator.SetStringVariable("key$", keys[i]);
    // The index makes each value different, so two keys that fell together would show in the check
    // after the loop. The value itself also holds an equals sign, a line feed and a bracketed
    // line.
    m_dlg.m_evaluator.SetStringVariable("value$", "v=" + std::to_string(i) + "\n[x]");
    Run("SaveVariable(\"key$\",\"value$\")\nLoadVariable(\"key$\",\"back$\")");
    EXPECT_EQ(Text("back$"), "v=" + std::to_string(i) + "\n[x]");
  }
  // A key differs from the others: nothing else was overwritten.
  m_dlg.m_evaluator.SetStringVariable("key$", "a=b");
  // By now six other keys have been saved after "a=b", and its value must still be the one with
  // index 0.
  Run("LoadVariable(\"key$\",\"back$\")");
  EXPECT_EQ(Text("back$"), "v=0\n[x]");
}

TEST_F(ProfileCommands, LongValuesRoundTripAndArrayTargetsAreNormalised) {
  m_dlg.m_evaluator.SetStringVariable("big$", std::string(100000, 'v'));
  m_dlg.m_evaluator.SetNumberVariable("i", 3);
  // With i at 3, a$[i] and b[i]$ are stored as a$[3] and b$[3]: the index is evaluated and the $
  // moves in front of the bracket.
  Run("SaveVariable(\"Big\",\"big$\")\nLoadVariable(\"Big\",\"a$[i]\")\nLoadVariable(\"Big\",\"b[i]$\")");
  EXPECT_EQ(Text("a$[3]"), std::string(100000, 'v'));
  EXPECT_EQ(Text("b$[3]"), std::string(100000, 'v'));
  Run("SaveVariable(\"Big\",\"\")\nLoadVariable(\"Big\",\"\")");  // an empty second argument: nothing
  EXPECT_EQ(Text("a$[3]"), std::string(100000, 'v'));
}

}  // namespace
