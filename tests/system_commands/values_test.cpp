// DisplayValue, LoadText, FileExist and FileString on the pages of a written document.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "document/page_object_types.h"
#include "objects/edit_field.h"
#include "support/message_log.h"
#include "support/standalone_copy.h"
#include "system_commands_fixture.h"

namespace {

using ValueCommands = SystemCommandsTest;

// An Input object on page One with a text-field engine, bound to name$ and the numeric n.
CPageObject& AddInput(CPage& page, int inputType) {
  // The object is on the heap before the edit field is built on it, so moving the pointer into the
  // page leaves its address, and the reference returned here, unchanged. The reference ends when
  // the page drops the object.
  auto input = std::make_unique<CPageObject>();
  input->m_nType = OBJ_INPUT;
  input->m_strName = "Field";
  input->m_rect = RECT{10, 140, 200, 160};
  // The text goes to the variable named here, and the number to the one named in
  // m_strActionOptions.
  input->m_strActionTarget = "name$";
  input->m_strActionOptions = "n";
  // The type decides what reaches the numeric variable: with 3.5 shown, type 0 leaves n alone,
  // type 1 gives 3 and type 2 gives 3.5.
  input->m_nExtra3 = inputType;
  input->m_pEditField = std::make_unique<CEditField>(*input);
  page.m_objects.push_back(std::move(input));
  return *page.m_objects.back();
}

TEST_F(ValueCommands, DisplayValueWritesWholeNumbersPlainlyAndOthersWithTwelveDigits) {
  // 1/3 is cut to twelve digits, 6/2 shows no decimal point, and 1e20 takes the exponent form. A
  // string variable is shown as its text.
  struct Case {
    const char* value;
    const char* text;
  } cases[] = {{"1/3", "0.333333333333"}, {"6/2", "3"}, {"1e20", "1e+20"}, {"s$", "Ann"}, {"-2.5", "-2.5"}};
  m_dlg.m_evaluator.SetStringVariable("s$", "Ann");
  for (const Case& c : cases) {
    Run(std::string("DisplayValue(\"Label\",\"") + c.value + "\")");
    EXPECT_EQ(On("One", "Label").m_strContent, c.text) << c.value;
  }
  // The label still holds the text of the table's last row, which is what the next check relies
  // on.
  Run("DisplayValue(\"Nothing\",\"5\")");  // no object: nothing at all
  EXPECT_EQ(On("One", "Label").m_strContent, "-2.5");
}

TEST_F(ValueCommands, DisplayValueKeepsAnInputsFieldAndVariablesInStep) {
  for (int type : {0, 1, 2}) {
    SCOPED_TRACE(type);
    CPage& page = PageNamed("One");
    CPageObject& input = AddInput(page, type);
    // -7 is a value that 7/2 cannot produce, so it shows whether the command wrote to n at all.
    m_dlg.m_evaluator.SetNumberVariable("n", -7);
    Run("DisplayValue(\"Field\",\"7/2\")");
    EXPECT_EQ(input.m_strContent, "3.5");
    EXPECT_EQ(input.m_pEditField->GetText(), "3.5");
    EXPECT_EQ(Text("name$"), "3.5");
    // Type 1 cuts the fraction off instead of rounding: 3.5 becomes 3, not 4.
    EXPECT_EQ(Number("n"), type == 0 ? -7 : type == 1 ? 3 : 3.5);
    // Each pass adds an object called "Field". Taking it away again keeps the next pass from
    // finding this one by name.
    page.m_objects.pop_back();
  }
}

class LoadTextTest : public SystemCommandsTest {
 protected:
  void SetUp() override {
    SystemCommandsTest::SetUp();
    m_dlg.m_songList = {"first.mp3", "second.mp3"};
    // The sixth byte is zero, so a load that stops there gives "Hi", a line break and "x", and
    // drops the "z".
    WriteTestFile(m_folder.File("notes.txt"), {'H', 'i', '\r', '\n', 'x', 0, 'z'});
  }
  std::string LoadInto(const std::string& target, const std::string& source) {
    Run("LoadText(\"" + target + "\",\"" + source + "\")");
    std::string text = "<none>";
    if (CPageObject* object = m_dlg.FindObjectByName(target)) return object->m_strContent;
    m_dlg.m_evaluator.GetStringVariable(target, text);
    return text;
  }
  CTestFolder m_folder;
};

TEST_F(LoadTextTest, SourcesAsATable) {
  const std::string notes = m_folder.File("notes.txt");
  const std::string missing = m_folder.File("missing.txt");
  m_dlg.m_evaluator.SetStringVariable("p$", notes);
  m_dlg.m_evaluator.SetStringVariable("q$", "plain words");
  // The rows run in order in one window. List entries count from 1, so with two songs 2 is the
  // last and both 0 and 3 give an empty text. The "<List+>" row comes first among those for t$,
  // while that variable is still unset.
  struct Case {
    std::string target, source, text;
  } cases[] = {
      {"Label", "FILE:" + notes, "Hi\r\nx"},          // up to the first zero byte
      {"Label", notes, "Hi\r\nx"},                    // a path from "/" is a drive path
      {"Label", "FILE:p$", "Hi\r\nx"},                // the source resolved
      {"Label", "FILE:" + missing, missing},          // missing: the source itself
      {"Label", "STRING:" + notes, notes},            // plain text, never a file
      {"Label", "words", "words"},
      {"Label", "<List>2", "second.mp3"},
      {"Label", "<List>3", ""},                       // outside the list
      {"Label", "<List>0", ""},
      {"t$", "<List+>1", "\r\nfirst.mp3"},            // without an object: a new line and the entry
      {"t$", "p$", "Hi\r\nx"},                        // a resolved drive path: the file
      {"t$", "q$", "plain words"},                    // anything else: the resolved source
  };
  for (const Case& c : cases) EXPECT_EQ(LoadInto(c.target, c.source), c.text) << c.source;
}

TEST_F(LoadTextTest, ListPlusAppendsToTheObjectsText) {
  // The second load builds on the result of the first, so the text grows from "Songs" to three
  // lines and the order of the two calls matters.
  On("One", "Label").m_strContent = "Songs";
  EXPECT_EQ(LoadInto("Label", "<List+>2"), "Songs\r\nsecond.mp3");
  EXPECT_EQ(LoadInto("Label", "<List+>1"), "Songs\r\nsecond.mp3\r\nfirst.mp3");
}

TEST_F(LoadTextTest, ArrayTargetsAreNormalised) {
  m_dlg.m_evaluator.SetNumberVariable("i", 2);
  // Both ways of writing a string array element lead to the same form, and a fractional index is
  // cut: 4.7 addresses element 4.
  Run("LoadText(\"a$[i]\",\"one\")\nLoadText(\"b[i]$\",\"two\")\nLoadText(\"c$[4.7]\",\"three\")");
  EXPECT_EQ(Text("a$[2]"), "one");
  EXPECT_EQ(Text("b$[2]"), "two");
  EXPECT_EQ(Text("c$[4]"), "three");
}

TEST_F(LoadTextTest, AnInputLosesItsFieldAndPublishesItsText) {
  CPageObject& input = AddInput(PageNamed("One"), 1);
  EXPECT_EQ(LoadInto("Field", "42 apples"), "42 apples");
  EXPECT_EQ(input.m_pEditField, nullptr);  // made again when next drawn
  EXPECT_EQ(Text("name$"), "42 apples");
  // The numeric variable takes the number at the start of the text, so "42 apples" gives 42.
  EXPECT_EQ(Number("n"), 42);
}

TEST_F(LoadTextTest, HostileSourcesBlockNothing) {
  CMessageLogCapture log;
  const std::string big = m_folder.File("big.txt");
  // 2u << 20 is 2,097,152 bytes, which is more than a load accepts: the target ends up empty and
  // one message is shown.
  WriteTestFile(big, std::vector<uint8_t>(2u << 20, 'a'));
  EXPECT_EQ(LoadInto("t$", "FILE:" + big), "");
  ASSERT_EQ(log.Texts().size(), 1u);
  EXPECT_EQ(log.Texts()[0], "The file is too large to open.");
  // Emptied here so that the last check speaks for the pipe and the folder alone.
  log.Clear();
  const std::string fifo = m_folder.File("pipe");
  // Opening a pipe for reading normally waits until somebody opens it for writing. Nobody does
  // here, so a plain open would hang the test.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  EXPECT_EQ(LoadInto("t$", "FILE:" + fifo), "");  // never opened for a blocking read
  EXPECT_EQ(LoadInto("t$", "FILE:" + m_folder.Path()), "");
  // Unlike the file that is too large, a pipe or a folder gives an empty text without a message.
  EXPECT_TRUE(log.Texts().empty());
}

TEST_F(ValueCommands, FileExistTestsThePathWithItsMacrosExpanded) {
  CTestFolder folder;
  WriteTestFile(folder.File("here.txt"), {'x'});
  m_dlg.m_evaluator.SetStringVariable("f$", folder.File("here.txt"));
  // The path may be a string variable or the path itself. The second argument names the variable
  // that receives 1 or 0.
  Run("FileExist(\"f$\",\"yes\")\nFileExist(\"" + folder.File("gone.txt") + "\",\"no\")");
  EXPECT_EQ(Number("yes"), 1);
  EXPECT_EQ(Number("no"), 0);
  // <SrcDir> stands for the folder of the running executable, so this holds as long as the test
  // program keeps this name.
  Run("FileExist(\"<SrcDir>/test_system_commands\",\"macro\")");  // this test program
  EXPECT_EQ(Number("macro"), 1);
  Run("FileExist(\"\",\"empty\")");
  // An empty path leaves the variable unset instead of giving 0, and -999 is what Number returns
  // for that.
  EXPECT_EQ(Number("empty"), -999);  // not set
}

}  // namespace
