/*
 * Checks how script text becomes CScriptLine objects and which messages the user sees on the way.
 * ParseChecked classifies one line into an opcode, an argument shape and up to three arguments.
 * Compile applies this to a whole text, replaces failed lines with error lines, follows block
 * comments and checks that If, For, Next and End balance. The command table supplies names,
 * opcodes and shapes for the quoted commands. A FakeScriptHost collects the messages, so a test
 * can tell an error that is stored from one that is shown.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "script/command_table.h"
#include "script/script.h"
#include "script/script_text.h"
#include "tests/script/fake_script_host.h"

namespace {

// These texts are compared exactly, including line breaks and blanks before them.
const char kForNoTo[] = "Expecting 'To'\nFormat is (example): For i=1 To 5";
const char kForFormat[] = "Incorrect command format\nFormat is (example): For i=1 To 5";
const char kIfNoLeft[] = "If command - missing left bracket.\nFormat is (example): If (i=1) Then";
const char kIfNoRight[] = "If command - missing right bracket.\nFormat is (example): If (i=1) Then";
const char kIfFormat[] = "Incorrect command format\nFormat is (example): If (i=1) Then";
const char kMoreIf[] = "Expected 'End' \nYou have more 'If' than 'End' commands.";
const char kMoreEnd[] = "Expected 'If' \nYou have more 'End' than 'If' commands.";
const char kMoreFor[] = "Expected 'Next' \nYou have more 'For' than 'Next' commands.";
const char kMoreNext[] = "Expected 'For' \nYou have more 'Next' than 'For' commands.";
const char kNoQuote[] = "Missing ' \" ' before first argument: Command(\"Object\"...";
const char kNoClosingQuote[] = "Missing ' \" ' after the first argument: Command(\"Object\"...";
const char kNoSecond[] = "This command needs another argument\n Command(\"ObjName\",\"Argument\")";

// A failed line reports in one of two ways: through m_strError, which the caller may show, or
// through a message the classifier shows at once, leaving m_strError empty.
struct LineCase {
  const char* text;
  bool ok;
  int opcode;  // the kind the classifier took the line for
  // Tells how many quoted arguments the command reads: 0, 1 or 2. Lines that are no table command
  // have 0 here and keep their text in the second and third argument.
  int shape;
  const char* arg1;
  const char* arg2;
  const char* arg3;
  const char* error;    // m_strError
  const char* message;  // shown by the classifier itself, or null
};

}  // namespace

TEST(ScriptCompiler, ClassifiesLines) {
  // A command name must touch its bracket, so "Hide (" is unknown. Surplus arguments are dropped,
  // and a second argument runs to the last quote, which lets it hold quotes and commas. "For" and
  // "To" depend on case: "for i=1 To 5" is taken for an assignment because of its "=" and fails
  // there. "If x=1 Then" goes the same way, while "If x Then" has no "=" and gets the bracket
  // message. A failed line keeps the opcode of the kind it was taken for.
  const LineCase cases[] = {
      {"FirstPage()", true, 7, 0, "", "", "", "", nullptr},
      {"FirstPage(\"ignored\")", true, 7, 0, "", "", "", "", nullptr},
      {"FirstPage", false, 0, 0, "", "", "", "Unknown function ", nullptr},
      {"Hide (\"a\")", false, 0, 0, "", "", "", "Unknown function hide ", nullptr},
      {"hide(\"Box\")", true, 0, 1, "Box", "", "", "", nullptr},
      {"  HIDE(\"Box\")  ", true, 0, 1, "Box", "", "", "", nullptr},
      {"Hide(\"A\",\"B\")", true, 0, 1, "A", "", "", "", nullptr},
      {"Message(\"A\",\"b,\"c\")", true, 30, 2, "A", "b,\"c", "", "", nullptr},
      {"Message( \" A \" , \" b \" )", true, 30, 2, " A ", " b ", "", "", nullptr},
      {"Hide(Box)", false, 0, 1, "", "", "", kNoQuote, nullptr},
      {"Hide(\"Box)", false, 0, 1, "", "", "", kNoClosingQuote, nullptr},
      {"Message(\"A\")", false, 30, 2, "A", "", "", kNoSecond, nullptr},
      {"Message(\"A\",\"B)", false, 30, 2, "A", "", "", kNoSecond, nullptr},
      {"For i=1 To 5", true, 102, 0, "", "i=1", "5", "", nullptr},
      {"For   i = 1   To  n+1 ", true, 102, 0, "", "i = 1", "n+1", "", nullptr},
      {"for i=1 To 5", false, 99, 0, "", "", "", "",
       "Syntax Error - Operand missing \nfor i=1 T ?????"},
      {"For i=1 to 5", false, 102, 0, "", "", "", "", kForNoTo},
      {"For i=1To 5", false, 102, 0, "", "", "", "", kForFormat},
      {"For i=1 To 10 Step 2", false, 102, 0, "", "", "", "",
       "Syntax Error - Operand missing \n10 S ?????"},
      {"For i=(1 To 5", false, 102, 0, "", "", "", "",
       "Unmatched braces '()'  Expected ')'\ni=(1 ?????"},
      {"Next", false, 0, 0, "", "", "", "Unknown function ", nullptr},
      {"Next i", true, 103, 0, "", "i", "", "", nullptr},
      {"Next   j  ", true, 103, 0, "", "j", "", "", nullptr},
      {"x = (a+b)*2", true, 99, 0, "", "x = (a+b)*2", "", "", nullptr},
      {"a$='x'+b$", true, 99, 0, "", "a$='x'+b$", "", "", nullptr},
      {"=1", false, 0, 0, "", "", "", "Unknown function ", nullptr},
      {"If (x=1) Then", true, 100, 0, "", "x=1", "", "", nullptr},
      {"if(x>1)", true, 100, 0, "", "x>1", "", "", nullptr},
      {"IF (a$='y') then whatever", true, 100, 0, "", "a$='y'", "", "", nullptr},
      {"If x=1 Then", false, 99, 0, "", "", "", "",
       "Syntax Error - Operand missing \nIf x=1 T ?????"},
      {"If x Then", false, 100, 0, "", "", "", "", kIfNoLeft},
      {"If (x Then", false, 100, 0, "", "", "", "", kIfNoRight},
      {"If (x=) Then", false, 100, 0, "", "", "", "", kIfFormat},
      {"If (x=)", false, 100, 0, "", "", "", "", "Syntax Error \nx= ?????"},
      {"If (1 2x)", false, 100, 0, "", "", "", "", "Syntax Error - Operand missing \n1 2x ?????"},
      {"If (x=Then)", true, 100, 0, "", "x=Then", "", "", nullptr},
      {"x(1)=2", false, 0, 0, "", "", "", "Unknown function x", nullptr},
      {"End If", false, 0, 0, "", "", "", "Unknown function ", nullptr},
      {"endif", false, 0, 0, "", "", "", "Unknown function ", nullptr},
      {"END", true, 101, 0, "", "", "", "", nullptr},
      {"eLsE", true, 104, 0, "", "", "", "", nullptr},
      {"end;", false, 0, 0, "", "", "", "Unknown function ", nullptr},
      {"** note", true, 200, 0, "", "** note", "", "", nullptr},
      {"/* note */", true, 105, 0, "", "/* note */", "", "", nullptr},
      {"", false, 0, 0, "", "", "", "", nullptr},
  };
  // A new host and line for every row keep messages and arguments of one row out of the next.
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.text);
    FakeScriptHost host;
    CScriptLine line;
    // Reporting is off, so whatever reaches the host was shown by the classifier itself.
    EXPECT_EQ(line.ParseChecked(c.text, FALSE, host) != 0, c.ok);
    EXPECT_EQ(line.m_nOpcode, c.opcode);
    EXPECT_EQ(line.m_nArgShape, c.shape);
    EXPECT_EQ(line.m_strArg1, c.arg1);
    EXPECT_EQ(line.m_strArg2, c.arg2);
    EXPECT_EQ(line.m_strArg3, c.arg3);
    EXPECT_EQ(line.m_strError, c.error);
    if (c.message) {
      EXPECT_EQ(host.messages, std::vector<std::string>{c.message});
    } else {
      EXPECT_TRUE(host.messages.empty());
    }
  }
}

TEST(ScriptCompiler, ReportedLineErrorsAreShownWithTheLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"bogus(\"x\")", "Unknown function bogus\nbogus(\"x\")"},
      {"Hide(Box)", "Missing ' \" ' before first argument: Command(\"Object\"...\nHide(Box)"},
      {"Message(\"A\")", "This command needs another argument\n Command(\"ObjName\",\"Argument\")\nMessage(\"A\")"},
  };
  // With reporting on, the stored error is shown followed by a line break and the line as written.
  for (const auto& [text, message] : cases) {
    FakeScriptHost host;
    CScriptLine line;
    EXPECT_FALSE(line.ParseChecked(text, TRUE, host));
    EXPECT_EQ(host.messages, std::vector<std::string>{message}) << text;
  }
  // The classifier's own messages are shown once, with or without reporting.
  FakeScriptHost host;
  CScriptLine line;
  EXPECT_FALSE(line.ParseChecked("If x Then", TRUE, host));
  EXPECT_EQ(host.messages, std::vector<std::string>{kIfNoLeft});
}

// Checking a line evaluates its expression, so functions that act on the outside must do nothing
// during the check and variables it creates must not outlast it.
TEST(ScriptCompiler, SyntaxChecksChangeNothingOutside) {
  FakeScriptHost host;
  CScriptLine line;
  EXPECT_TRUE(line.ParseChecked("n=strtofile('/tmp/qel-script-never-written.txt','x','0','0')", FALSE, host));
  EXPECT_TRUE(line.ParseChecked("For i=1 To i+5", FALSE, host));  // i exists only inside the check
  EXPECT_TRUE(host.messages.empty());
  // Proves the write was skipped, provided no file of that name was there beforehand.
  EXPECT_FALSE(std::ifstream("/tmp/qel-script-never-written.txt").good());
}

namespace {

std::vector<int> Opcodes(const CScript& script) {
  std::vector<int> out;
  for (const auto& line : script.m_pLines) out.push_back(line->m_nOpcode);
  return out;
}

// Opcodes are the same with and without reporting; only the messages differ, so there is one
// opcode list and two message lists.
struct CompileCase {
  const char* text;
  bool ok;
  std::vector<int> opcodes;
  std::vector<std::string> reportedMessages;  // with the report flag; silent compiles show only
                                              // the classifier's own messages
  std::vector<std::string> silentMessages;
};

}  // namespace

TEST(ScriptCompiler, CompilesTextsWithBalanceMessages) {
  const CompileCase cases[] = {
      {"", true, {}, {}, {}},
      {"\n\n  \r\n", true, {}, {}, {}},
      {"Hide(\"a\")\nShow(\"b\")", true, {0, 1}, {}, {}},
      {"If (a=1) Then\nHide(\"x\")\nElse\nShow(\"x\")\nEnd", true, {100, 0, 104, 1, 101}, {}, {}},
      {"For i=1 To 3\nHide(\"x\")\nNext i", true, {102, 0, 103}, {}, {}},
      {"For i=1 To 3\nNext i", true, {102, 103}, {}, {}},  // an empty body is the interpreter's
      {"Else\nShow(\"x\")", true, {104, 1}, {}, {}},      // Else alone is no balance error
      {"If (a=1) Then\nHide(\"x\")", false, {100, 0}, {kMoreIf}, {}},
      {"End", false, {101}, {kMoreEnd}, {}},
      {"For i=1 To 3\nHide(\"x\")", false, {102, 0}, {kMoreFor}, {}},
      {"Next i", false, {103}, {kMoreNext}, {}},
      {"If (a=1) Then\nFor i=1 To 3", false, {100, 102}, {kMoreIf}, {}},
      {"If (a=1) Then\nbogus\nEnd", false, {100, 200, 101}, {"Unknown function \nbogus"}, {}},
      {"For i=1 To 5)\nNext i", false, {200, 103},
       {"Unmatched braces '()'  : You have more ')' braces than '('\n5) ?????"},
       {"Unmatched braces '()'  : You have more ')' braces than '('\n5) ?????"}},
      {"If (=) Then\nEnd", false, {200, 101}, {kIfFormat}, {kIfFormat}},
      {"Hide(\"a\")\nbogus(\"x\")\nShow(\"b\")", false, {0, 200, 1}, {"Unknown function bogus\nbogus(\"x\")"}, {}},
      {"/* note */\nHide(\"a\")\nstill */ here\n*/\nShow(\"b\")", true, {105, 106, 106, 107, 1}, {}, {}},
      {"/*\nIf (x) Then\nnot a command\n*/", true, {105, 106, 106, 107}, {}, {}},
      {"Hide(\"a\")\n/* never closed", true, {0, 105}, {}, {}},
      {"/* a */ x */\nHide(\"a\")", true, {105, 106}, {}, {}},
  };
  for (const CompileCase& c : cases) {
    SCOPED_TRACE(c.text);
    for (bool report : {true, false}) {
      FakeScriptHost host;
      CScript script;
      // Puts in a leftover line first, to prove that Compile empties the script before adding its
      // own lines.
      script.AddLine(std::make_shared<CScriptLine>());
      EXPECT_EQ(script.Compile(c.text, report, host) != 0, c.ok) << report;
      EXPECT_EQ(Opcodes(script), c.opcodes) << report;
      EXPECT_EQ(host.messages, report ? c.reportedMessages : c.silentMessages) << report;
    }
  }
}

TEST(ScriptCompiler, FailedLinesAreKeptAsErrorLines) {
  FakeScriptHost host;
  CScript script;
  EXPECT_FALSE(script.Compile("Hide(\"a\")\r\nbogus(\"x\")\r\nIf (a=1) Then", FALSE, host));
  ASSERT_EQ(script.m_pLines.size(), 3u);
  // The failed text is kept behind a marker. Since it starts with "**" like a remark, the line
  // takes the same opcode as one and the script keeps its line positions.
  EXPECT_EQ(script.m_pLines[1]->m_strArg2, "** Error bogus(\"x\")");
  // The If was never closed, so the depth left after compiling is 1.
  EXPECT_EQ(script.m_nIfDepth, 1);
  for (const auto& line : script.m_pLines) EXPECT_EQ(line->m_bInComment, 0);
}

TEST(ScriptCompiler, LineFeedAndCarriageReturnTextsCompileAlike) {
  const char* lf = "x=1\n\n   \n\tHide(\"a\")\nIf (x=1) Then\nEnd\n";
  const char* crlf = "x=1\r\n\r\n   \r\n\tHide(\"a\")\r\nIf (x=1) Then\r\nEnd\r\n";
  FakeScriptHost host;
  CScript a, b;
  ASSERT_TRUE(a.Compile(lf, TRUE, host));
  ASSERT_TRUE(b.Compile(crlf, TRUE, host));
  // Seven source lines give four, because empty and blank ones produce no entry. The tab before
  // Hide is trimmed away.
  ASSERT_EQ(a.m_pLines.size(), 4u);
  ASSERT_EQ(b.m_pLines.size(), 4u);
  for (size_t i = 0; i < a.m_pLines.size(); ++i) {
    EXPECT_EQ(a.m_pLines[i]->m_nOpcode, b.m_pLines[i]->m_nOpcode);
    EXPECT_EQ(a.m_pLines[i]->m_strArg1, b.m_pLines[i]->m_strArg1);
    EXPECT_EQ(a.m_pLines[i]->m_strArg2, b.m_pLines[i]->m_strArg2);
  }
  // Only a carriage return before a line feed ends a line; one inside a line stays in it.
  CScript inner;
  ASSERT_TRUE(inner.Compile("Message(\"a\r\",\"b\rc\")\nShow(\"x\")", TRUE, host));
  ASSERT_EQ(inner.m_pLines.size(), 2u);
  EXPECT_EQ(inner.m_pLines[0]->m_strArg1, "a\r");
  EXPECT_EQ(inner.m_pLines[0]->m_strArg2, "b\rc");
  EXPECT_TRUE(host.messages.empty());
}

TEST(ScriptCommandTable, HasTheCommandsWithTheirOpcodesAndShapes) {
  // The total follows from the two opcode ranges below: 0 to 98 gives 99 commands and 201 to 258
  // gives 58. The numbers between them are left for lines that are not table commands, such as 99
  // for assignments and 100 to 107 for control lines and block comments.
  ASSERT_EQ(ScriptCommandCount, 157u);
  std::set<std::string> names;
  std::set<int> opcodes;
  for (size_t i = 0; i < ScriptCommandCount; ++i) {
    names.insert(AsciiLower(ScriptCommandTable[i].name));
    opcodes.insert(ScriptCommandTable[i].opcode);
    EXPECT_GE(ScriptCommandTable[i].argShape, 0);
    EXPECT_LE(ScriptCommandTable[i].argShape, 2);
  }
  EXPECT_EQ(names.size(), 157u);  // unique ignoring case
  std::set<int> expected;
  for (int op = 0; op <= 98; ++op) expected.insert(op);
  for (int op = 201; op <= 258; ++op) expected.insert(op);
  // With as many table entries as numbers in the two ranges, equal sets also prove that no opcode
  // is used twice.
  EXPECT_EQ(opcodes, expected);

  struct Known {
    const char* name;
    int opcode;
    int shape;
  };
  for (const Known& k : {Known{"Hide", 0, 1}, Known{"FirstPage", 7, 0}, Known{"VideoLoad", 223, 2},
                         Known{"MCICommand", 39, 1}, Known{"SetObjectParam", 244, 2},
                         Known{"Return", 31, 0}, Known{"Break", 239, 0}, Known{"Pause", 86, 1},
                         Known{"AudioVisualizationType", 201, 2}, Known{"CreateParagraph", 258, 2},
                         Known{"FlashGetFrame", 98, 2}, Known{"ColorPicker", 238, 0}}) {
    // The lookup expects a lower-case name and returns the entry with its own spelling. The null
    // check has to stop the test before the entry is read.
    const ScriptCommandEntry* e = FindScriptCommand(AsciiLower(k.name));
    ASSERT_NE(e, nullptr) << k.name;
    EXPECT_STREQ(e->name, k.name);
    EXPECT_EQ(e->opcode, k.opcode) << k.name;
    EXPECT_EQ(e->argShape, k.shape) << k.name;
  }
  // Counts names that begin with "Create"; rfind with position 0 matches at the start and nowhere
  // else.
  int creates = 0;
  for (size_t i = 0; i < ScriptCommandCount; ++i)
    creates += std::string(ScriptCommandTable[i].name).rfind("Create", 0) == 0;
  EXPECT_EQ(creates, 9);
}

TEST(ScriptCommandTable, EveryCommandCompilesInAnyCase) {
  FakeScriptHost host;
  for (size_t i = 0; i < ScriptCommandCount; ++i) {
    const ScriptCommandEntry& e = ScriptCommandTable[i];
    SCOPED_TRACE(e.name);
    // Both arguments are given to every command whatever its shape, so this also shows that those
    // taking fewer accept the extra ones and leave the unused fields empty.
    for (const std::string& name : {std::string(e.name), AsciiUpper(e.name), AsciiLower(e.name)}) {
      CScript script;
      // Reporting is on and one host serves all commands, so a complaint about any of them would
      // show up in the final check.
      ASSERT_TRUE(script.Compile(name + "(\"One\",\"Two\")", TRUE, host));
      ASSERT_EQ(script.m_pLines.size(), 1u);
      const CScriptLine& line = *script.m_pLines[0];
      EXPECT_EQ(line.m_nOpcode, e.opcode);
      EXPECT_EQ(line.m_nArgShape, e.argShape);
      EXPECT_EQ(line.m_strArg1, e.argShape >= 1 ? "One" : "");
      EXPECT_EQ(line.m_strArg2, e.argShape == 2 ? "Two" : "");
    }
  }
  EXPECT_TRUE(host.messages.empty());
}
