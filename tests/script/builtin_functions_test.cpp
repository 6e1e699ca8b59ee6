/*
 * Runs script expressions through CExprEvaluator and compares the number or text they give, and
 * the error text where one is due. Window, system and object values come from a FakeScriptHost,
 * which also collects the messages shown to the user. The file functions work on real files in a
 * test folder that scripts reach through the macro <Dir>. Variables, files and collected messages
 * last for a whole test, so later checks in a test often build on earlier calls. One test leaves
 * the evaluator without a host, to show what still works then.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>

#include "script/expr_evaluator.h"
#include "support/fifo_trap.h"
#include "support/polling.h"
#include "support/standalone_copy.h"
#include "tests/script/evaluation_cases.h"
#include "tests/script/fake_script_host.h"

namespace fs = std::filesystem;

namespace {

// Host and evaluator are new for each test; SetUp must connect them, since without an owner the
// functions that ask the host only give 0 or empty text.
class BuiltinFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    ev.SetOwner(&host);
    // The three lists differ in how they end and what they hold: a$ closes its last item with a
    // comma, b$ does not, and c$ has an empty item in the middle.
    ev.SetStringVariable("a$", "a,b,c,");
    ev.SetStringVariable("b$", "a,b,c");
    ev.SetStringVariable("c$", "a,,b,");
    ev.SetStringVariable("n$[1]", "x;y;");
    ev.SetStringVariable("w$", "hello");
    ev.SetStringVariable("box$", "Box");
    ev.SetNumberVariable("num", 4);
    ev.SetNumberVariable("i", 2);
  }

  // The leading :: is needed: inside the class the plain name finds this one-argument member and
  // hides the free function.
  void ExpectNumbers(const std::vector<NumberCase>& cases) { ::ExpectNumbers(ev, cases); }
  void ExpectTexts(const std::vector<TextCase>& cases) { ::ExpectTexts(ev, cases); }

  // Declared before the evaluator, so it is destroyed after it and the owner pointer never
  // outlives the host.
  FakeScriptHost host;
  CExprEvaluator ev;
};

// The leading blank belongs to the message, as the comparison is with the whole text.
const char kWrongCount[] = " Wrong number of parameters.";

}  // namespace

// Function names match in any letter case, and surplus arguments are ignored: pubx(1,2)+1 is 100 +
// 1. Without parentheses pubx is no call and gives 0, with no error.
TEST_F(BuiltinFunctions, WindowAndSystemValues) {
  ExpectNumbers({
      {"mousex()", 12, nullptr},        {"MouseY()", 34, nullptr},
      {"mouselbutton()", 0, nullptr},   {"mouserbutton()", 1, nullptr},
      {"mousembutton()", 0, nullptr},   {"pubwidth()", 800, nullptr},
      {"pubheight()", 600, nullptr},    {"clientwidth()", 792, nullptr},
      {"clientheight()", 570, nullptr}, {"pubx()", 100, nullptr},
      {"puby()", 50, nullptr},          {"screenwidth()", 1920, nullptr},
      {"screenheight()", 1080, nullptr}, {"workareawidth()", 1920, nullptr},
      {"workareaheight()", 1040, nullptr}, {"isminimized()", 0, nullptr},
      {"screencolors()", 32, nullptr},  {"usingwinnt()", 1, nullptr},
      {"procfreq()", 2400, nullptr},    {"pubx(1,2)+1", 101, nullptr},
      {"pubx", 0, nullptr},             {"pubx(", 0, " Expecting )"},
  });
}

// int and abs both cut off the fraction, so abs(-2.7) is 2. val reads the leading number and takes
// d as an exponent: '1d2' is 100. A blank before a quoted argument makes its quotes part of the
// text, so len( 'ab') counts 4. Positions start at 1, and 0 means not found.
TEST_F(BuiltinFunctions, NumericFunctionsOfExpressionsAndTexts) {
  ExpectNumbers({
      {"int(-2.7)", -2, nullptr},
      {"INT(2.9)*2", 4, nullptr},
      {"abs(-2.7)", 2, nullptr},
      {"abs(0-num*2)", 8, nullptr},
      {"int(1", 1, "Unmatched braces '()'  Expected ')'"},
      {"val('12.5kg')", 12.5, nullptr},
      {"val('x')", 0, nullptr},
      {"val('1d2')+1", 101, nullptr},
      {"val(w$)", 0, nullptr},
      {"val('3'", 3, " Expecting: ')'"},
      {"ord('A')", 65, nullptr},
      {"ord('\xE9')", 233, nullptr},
      {"ord('')", 0, nullptr},
      {"ord(w$)", 104, nullptr},
      {"len('ab')", 2, nullptr},
      {"len( 'ab')", 4, nullptr},
      {"len(w$)", 5, nullptr},
      {"len(abc)", 3, nullptr},
      {"len(num)", 0, nullptr},
      {"len()", 0, kWrongCount},
      {"len('ab'", 0, " Expecting )"},
      {"len('ab)", 3, " Expecting '"},
      {"pos('lo','hello')", 4, nullptr},
      {"pos('','hello')", 0, nullptr},
      {"pos('z',w$)", 0, nullptr},
      {"pos('b', 'abc')", 3, nullptr},  // the blank keeps the quotes on the second argument
      {"pos()", 0, kWrongCount},
      {"pos('a')", 0, " Expecting '"},  // the only piece runs to the ")"
  });
}

// getarraynum counts separators, not items: "a,b,c," gives 3 but "a,b,c" only 2. An empty
// separator matches before each of the 6 characters of a$ and at the end, hence 7. '0x2C' is the
// character code of the comma.
TEST_F(BuiltinFunctions, Lists) {
  ExpectNumbers({
      {"getarraynum(a$,',')", 3, nullptr},
      {"getarraynum(b$,'0x2C')", 2, nullptr},
      {"getarraynum(n$[1],';')", 2, nullptr},
      {"getarraynum(plain,',')", 0, nullptr},
      {"getarraynum(a$,'')", 7, nullptr},  // every position and the end match an empty separator
  });
  // Items count from 1, and an item is found only if a separator follows it: item 3 is "c" in a$
  // but empty in b$. An index out of range or an unknown variable gives empty text without an
  // error.
  ExpectTexts({
      {"getarrayitem(a$,'0x2C',2)", "b", nullptr},
      {"getarrayitem(a$,'0x2C',3)", "c", nullptr},
      {"getarrayitem(a$,'0x2C',1)", "a", nullptr},
      {"getarrayitem(a$,'0x2C',4)", "", nullptr},
      {"getarrayitem(a$,'0x2C',0)", "", nullptr},
      {"getarrayitem(b$,'0x2C',3)", "", nullptr},
      {"getarrayitem(c$,'0x2C',3)", "", nullptr},
      {"getarrayitem(n$[1],';',2)", "y", nullptr},
      {"getarrayitem(plain,'0x2C',1)", "", nullptr},
      {"getarrayitem(undefined$,'0x2C',1)", "", nullptr},
      // The comma inside the quotes splits the arguments: the separator reads empty and the
      // index argument keeps its opening quote.
      {"getarrayitem(a$,',',2)", "", " Expecting '"},
  });
}

// An object can be named by quoted text, a bare word or a string variable. A missing object gives
// 0 for its position but -1 for isvisible, which keeps it apart from a hidden one.
TEST_F(BuiltinFunctions, Objects) {
  ExpectNumbers({
      {"objectx('Box')", 10, nullptr},           {"objecty(Box)", 20, nullptr},
      {"objectwidth(box$)", 100, nullptr},       {"objectheight('Box')", 50, nullptr},
      {"objectx('None')", 0, nullptr},           {"isvisible('Box')", 1, nullptr},
      {"isvisible('None')", -1, nullptr},        {"imagescrollx('Box')", 5, nullptr},
      {"imagescrolly('Box')", 6, nullptr},       {"imagewidth('Box')", 640, nullptr},
      {"imageheight('Box')", 480, nullptr},      {"scrollbarsize('Box')", 17, nullptr},
      {"getimageopacity('Box')", 75, nullptr},   {"getvideoparam('Movie','LOOP')", 1, nullptr},
      {"getvideoparam('Movie','mute')", 0, nullptr},
  });
  // The 0 for 'mute' alone would not prove that the host was asked; the name it recorded does.
  EXPECT_EQ(host.lastVideoParam, "mute");
}

// Positions start at 1, and arguments are not computed: i+1 would be 3 and give "ll", but the
// result "he" starts at the beginning. strset swaps one character for a whole text, so "hello"
// with 'LL' at 3 is "he" + "LL" + "lo". strchange does not search its own output again: 'aaaa'
// becomes "aa", not "a". A dot in a folder name starts no extension, and low leaves bytes beyond
// ASCII alone.
TEST_F(BuiltinFunctions, StringFunctions) {
  ExpectTexts({
      {"char(2.5)", "2.5", nullptr},
      {"char(3)", "3", nullptr},
      {"char(num)", "4", nullptr},
      {"char(1e20)", "1e+20", nullptr},
      {"chr(65)", "A", nullptr},
      {"winver()", "5.01.2600", nullptr},
      {"extractdrive('C:\\dir\\a.txt')", "C:", nullptr},
      {"extractdir('C:\\dir\\a.txt')", "\\dir\\", nullptr},
      {"extractname('C:\\dir\\a.txt')", "a", nullptr},
      {"extractext('C:\\dir\\a.txt')", ".txt", nullptr},
      {"extractdir('/home/ann/x.tar.gz')", "/home/ann/", nullptr},
      {"extractname('/home/ann/x.tar.gz')", "x.tar", nullptr},
      {"extractext('/home/ann.d/x')", "", nullptr},
      {"extractext('')", "", nullptr},
      {"low('AbC\xC9')", "abc\xC9", nullptr},
      {"upp('AbC')", "ABC", nullptr},
      {"strcopy('hello',2,3)", "ell", nullptr},
      {"strcopy('hello',0,2)", "he", nullptr},
      {"strcopy('hello',4,10)", "lo", nullptr},
      {"strcopy('hello',9,1)", "", nullptr},
      {"strcopy(w$, i+1, 2)", "he", nullptr},  // no argument is an expression
      {"strcopy(w$,i,2)", "el", nullptr},
      {"strdel('hello',2,10)", "h", nullptr},
      {"strdel('hello',0,2)", "llo", nullptr},
      {"strdel('hello',2,2)", "hlo", nullptr},
      {"strins('hello','XX',3)", "heXXllo", nullptr},
      {"strins('hello','XX',0)", "XXhello", nullptr},
      {"strins('hello','XX',99)", "helloXX", nullptr},
      {"strins('','XX',1)", "", nullptr},
      {"strchange('aaa','a','b')", "bbb", nullptr},
      {"strchange('aaaa','aa','a')", "aa", nullptr},
      {"strchange('abc','','x')", "abc", nullptr},
      {"strget('hello',9)", "", nullptr},
      {"strget('hello',1)", "h", nullptr},
      {"strset('hello',1,'J')", "Jello", nullptr},
      {"strset('hello',3,'LL')", "heLLlo", nullptr},
      {"strset('hello',0,'J')", "Jhello", nullptr},
      {"strset('hello',6,'!')", "hello!", nullptr},
      {"strset('hello',3,'')", "", nullptr},
      {"strofchar('ab',3)", "ababab", nullptr},
      {"strofchar('ab',0)", "", nullptr},
      {"strofchar('',5)", "", nullptr},
      {"strofchar('abcdefghij',2000000000)", "", nullptr},  // would need 20 GB
      {"getmemory()", "4096/1000", nullptr},
      {"proctype()", "Test CPU", nullptr},
      {"strcopy('a',1)", "", kWrongCount},
      {"low('a')+upp('b')+'c'", "aBc", nullptr},
      {"nosuch('x')", "", "Syntax error "},
  });
  // Only the low 16 bits of the build value are shown: 0x0565 is 1381.
  host.windowsMajor = 4;
  host.windowsBuild = 0x04000565;
  host.currentScript = "Button1";
  // Macros are expanded before the path is split, and the backslash after the macro counts as the
  // end of the folder part.
  host.macros = {{"<Temp>", "/tmp/q"}};
  ExpectTexts({
      {"winver()", "4.01.1381", nullptr},
      {"currentobject()", "Button1", nullptr},
      {"extractext('<Temp>\\a.txt')", ".txt", nullptr},
      {"extractdir('<Temp>\\a.txt')", "/tmp/q\\", nullptr},
  });
}

// An evaluator without an owner can check a script without running its effects: functions that
// need the host give 0 or empty text and no error, while pure text functions such as low and
// strcopy still compute.
TEST(BuiltinFunctionsWithoutWindow, GiveZeroOrEmptyAndActOnNothing) {
  CExprEvaluator checker;
  for (const char* expression :
       {"mousex()", "pubwidth()", "screencolors()", "len('abc')", "pos('a','a')", "objectx('Box')",
        "isvisible('Box')", "getarraynum(a$,',')", "nol('/etc/hostname')", "procfreq()"}) {
    EXPECT_EQ(checker.Evaluate(expression), 0) << expression;
    EXPECT_FALSE(checker.HasError()) << expression;
  }
  fs::path file = fs::temp_directory_path() / "qel-script-checker-must-not-write.txt";
  // A file left by an earlier run would otherwise make the check below fail.
  fs::remove(file);
  EXPECT_EQ(checker.Evaluate("strtofile('" + file.string() + "','x','0','0')"), 0);
  EXPECT_FALSE(fs::exists(file));
  struct Case {
    const char* expression;
    const char* text;
  };
  // Evaluate returns a number, so each text result is assigned to s$ and read back from there.
  for (const Case& c : {Case{"s$=char(3)", ""}, Case{"s$=currentobject()", ""},
                        Case{"s$=low('AB')", "ab"}, Case{"s$=strcopy('hello',2,3)", "ell"}}) {
    checker.Evaluate(c.expression);
    std::string text;
    checker.GetStringVariable("s$", text);
    EXPECT_EQ(text, c.text) << c.expression;
  }
}

namespace {

// Adds a folder of its own to each test, so the file counts below see only what that test made.
class FileBuiltins : public BuiltinFunctions {
 protected:
  // The base SetUp has to be called by hand, or the evaluator would have no owner. The assignment
  // replaces the whole macro table, leaving <Dir> as its only entry.
  void SetUp() override {
    BuiltinFunctions::SetUp();
    host.macros = {{"<Dir>", dir.string()}};
  }

  void Write(const std::string& name, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before a script opens it. Binary mode keeps the line breaks as given.
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
  std::string Read(const std::string& name) { return FileText(dir / name); }
  // Counts the entries directly in the folder, which is how the tests notice a leftover temporary
  // file.
  size_t FileCount() { return static_cast<size_t>(std::distance(fs::directory_iterator(dir), {})); }

  // Must stay before dir, which is initialised from its path.
  CTestFolder m_folder;
  const fs::path dir{m_folder.Path()};
};

}  // namespace

// The third argument chooses appending and the fourth a line break before the appended text; both
// take '1' or 'true' in any case. When the file is replaced, the line break flag has no effect, so
// the second call leaves just "b".
TEST_F(FileBuiltins, StrToFileReplacesOrAppends) {
  ExpectNumbers({{"strtofile('<Dir>\\out.txt','first','0','0')", 1, nullptr}});
  EXPECT_EQ(Read("out.txt"), "first");
  ExpectNumbers({{"strtofile('<Dir>/out.txt','b','0','1')", 1, nullptr}});
  EXPECT_EQ(Read("out.txt"), "b");
  ExpectNumbers({{"strtofile('<Dir>/out.txt',w$,'1','1')", 1, nullptr}});
  EXPECT_EQ(Read("out.txt"), "b\r\nhello");
  ExpectNumbers({{"strtofile('<Dir>/out.txt','!','TRUE','0')", 1, nullptr}});
  EXPECT_EQ(Read("out.txt"), "b\r\nhello!");
  ExpectNumbers({{"strtofile('<Dir>/new.txt','x','true','1')", 1, nullptr}});
  EXPECT_EQ(Read("new.txt"), "x");  // no line break before the text of an empty file
  EXPECT_EQ(FileCount(), 2u);       // no temporary file is left behind
  EXPECT_TRUE(host.messages.empty());

  ExpectNumbers({{"strtofile('<Dir>/missing/out.txt','x','0','0')", 0, nullptr}});
  ExpectNumbers({{"strtofile('<Dir>/missing/out.txt','x','1','0')", 0, nullptr}});
  ExpectNumbers({{"strtofile('','x','0','0')", 0, nullptr}});
  // Each of the three failures gives one message. The check is an ASSERT because the lines below
  // index into the list. The path in the message is the one after macro expansion.
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[0], "Couldn't create the file!" + dir.string() + "/missing/out.txt");
  EXPECT_EQ(host.messages[2], "Couldn't create the file!");
  EXPECT_EQ(FileCount(), 2u);
}

// A replacement created as a new file would get default permissions, so the old mode has to be
// carried over. The mask 07777 removes the file type bits from st_mode before the comparison.
TEST_F(FileBuiltins, StrToFileKeepsTheModeOfTheFileItReplaces) {
  Write("mode.txt", "old");
  ASSERT_EQ(chmod((dir / "mode.txt").c_str(), 0640), 0);
  ExpectNumbers({{"strtofile('<Dir>/mode.txt','new','0','0')", 1, nullptr}});
  struct stat st;
  ASSERT_EQ(stat((dir / "mode.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(Read("mode.txt"), "new");
}

// Both ways of writing are tried, since appending opens the existing file and replacing puts a new
// one in its place. Neither may change the target, and the link itself must remain a link.
TEST_F(FileBuiltins, WritesNeverFollowSymbolicLinks) {
  Write("target.txt", "kept");
  fs::create_symlink(dir / "target.txt", dir / "link.txt");
  ExpectNumbers({{"strtofile('<Dir>/link.txt','x','1','0')", 0, nullptr}});
  EXPECT_EQ(Read("target.txt"), "kept");
  ExpectNumbers({{"strtofile('<Dir>/link.txt','x','0','0')", 0, nullptr}});
  EXPECT_EQ(Read("target.txt"), "kept");
  EXPECT_TRUE(fs::is_symlink(dir / "link.txt"));
}

// Only a regular file of the user that the user may write is replaced: a read-only file is not
// written, a device stays a device; a name as long as a folder allows still takes its file.
TEST_F(FileBuiltins, StrToFileReplacesOnlyTheUsersOwnWritableFiles) {
  // Mode bits do not normally stop root, so when the test runs as root the refusal cannot be left
  // to the system's own permission check.
  Write("locked.txt", "old");
  ASSERT_EQ(chmod((dir / "locked.txt").c_str(), 0444), 0);
  ExpectNumbers({{"strtofile('<Dir>/locked.txt','new','0','0')", 0, nullptr},
                 {"strtoline('<Dir>/locked.txt','new',1,'0')", 0, nullptr}});
  EXPECT_EQ(Read("locked.txt"), "old");
  ASSERT_FALSE(host.messages.empty());
  EXPECT_EQ(host.messages[0], "Couldn't create the file!" + dir.string() + "/locked.txt");

  // A null device of the test's own (making one needs root).
  if (mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    ExpectNumbers({{"strtofile('<Dir>/null','x','0','0')", 1, nullptr}});
    EXPECT_TRUE(fs::is_character_file(dir / "null"));
    // Removed so that the count below finds just two files, locked.txt and the one with the long
    // name.
    fs::remove(dir / "null");
  }

  // File names are usually limited to 255 bytes, so a temporary name made by adding more than 5
  // characters to this one would fail. The second call covers replacing the file once it exists.
  const std::string longName(250, 'n');
  EXPECT_EQ(ev.Evaluate("strtofile('<Dir>/" + longName + "','x','0','0')"), 1);
  EXPECT_EQ(ev.Evaluate("strtofile('<Dir>/" + longName + "','y','0','0')"), 1);
  EXPECT_EQ(Read(longName), "y");
  EXPECT_EQ(FileCount(), 2u);

  // The skip leaves the test here, after the checks that need no special rights have run.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
  Write("theirs.txt", "old");
  ASSERT_EQ(chown((dir / "theirs.txt").c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod((dir / "theirs.txt").c_str(), 0666), 0);
  ExpectNumbers({{"strtofile('<Dir>/theirs.txt','new','0','0')", 1, nullptr}});
  struct stat st;
  ASSERT_EQ(stat((dir / "theirs.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);  // written where it is, not replaced by a file of this user
  EXPECT_EQ(Read("theirs.txt"), "new");
}

// The file is stored as Sub/Data.TXT, and no script call spells it that way. The single entry
// counted at the end shows that the insertion went into that file and did not create a second one
// in another case.
TEST_F(FileBuiltins, WindowsPathsFindFilesInAnyLetterCase) {
  fs::create_directory(dir / "Sub");
  Write("Sub/Data.TXT", "one\r\ntwo");
  ExpectNumbers({{"nol('<Dir>\\sub\\data.txt')", 2, nullptr},
                 {"strtoline('<Dir>\\SUB\\data.txt','zero',1,'0')", 1, nullptr}});
  ExpectTexts({{"strfromfile('<Dir>\\sub\\DATA.txt',1,-1)", "zero\r\none\r\ntwo", nullptr}});
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "Sub"), {}), 1);
}

// The result is the number of CR LF pairs plus one, so an empty file has 1 line and "a\r\n" has 2.
// A lone LF does not end a line. 0 is left to mean that the file could not be read.
TEST_F(FileBuiltins, NolCountsCrLfPairs) {
  Write("two.txt", "a\r\nb");
  Write("empty.txt", "");
  Write("lf.txt", "a\nb\n");
  Write("end.txt", "a\r\n");
  ExpectNumbers({
      {"nol('<Dir>\\two.txt')", 2, nullptr},
      {"nol('<Dir>/empty.txt')", 1, nullptr},
      {"nol('<Dir>/lf.txt')", 1, nullptr},
      {"nol('<Dir>/end.txt')", 2, nullptr},
      {"nol('<Dir>/none.txt')", 0, nullptr},
      {"nol('')", 0, nullptr},
  });
}

// Line numbers start at 1; the last argument chooses replacing the line over inserting before it.
// A number that names no line, such as 0, 3 of 2 or 1.5, leaves the file as it was and still
// returns 1, so a script cannot tell from the result that nothing was inserted.
TEST_F(FileBuiltins, StrToLineInsertsAndReplacesThroughATemporaryFile) {
  struct Case {
    const char* before;
    const char* expression;
    const char* after;
  };
  const Case cases[] = {
      {"a\r\nb", "strtoline('<Dir>\\f.txt','new',1,'0')", "new\r\na\r\nb"},
      {"a\r\nb", "strtoline('<Dir>/f.txt','new',2,'0')", "a\r\nnew\r\nb"},
      {"a\r\nb\r\n", "strtoline('<Dir>/f.txt','X',1,'1')", "X\r\nb\r\n"},
      {"a\r\nb", "strtoline('<Dir>/f.txt','X',2,'true')", "a\r\nX"},
      {"a\r\nb", "strtoline('<Dir>/f.txt','X',3,'0')", "a\r\nb"},
      {"a\r\nb", "strtoline('<Dir>/f.txt','X',0,'0')", "a\r\nb"},
      {"a\r\nb", "strtoline('<Dir>/f.txt','X',1.5,'0')", "a\r\nb"},
      {"a\nb\r\nc", "strtoline('<Dir>/f.txt','X',2,'1')", "a\nb\r\nX"},
      {"", "strtoline('<Dir>/f.txt','X',1,'0')", "X\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    Write("f.txt", c.before);
    EXPECT_EQ(ev.Evaluate(c.expression), 1);
    EXPECT_EQ(Read("f.txt"), c.after);
    // Only f.txt may remain, so the temporary file is gone even when the text did not change.
    EXPECT_EQ(FileCount(), 1u);
  }
  // Unlike strtofile, this function does not create a missing file, and it fails without a message
  // to the user.
  EXPECT_EQ(ev.Evaluate("strtoline('<Dir>/none.txt','X',1,'0')"), 0);
  EXPECT_FALSE(fs::exists(dir / "none.txt"));
  EXPECT_EQ(FileCount(), 1u);
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(FileBuiltins, StrFromFileReadsLines) {
  Write("r.txt", "l1\r\nl2\r\nl3\nx");
  ExpectTexts({
      {"strfromfile('<Dir>\\r.txt',1,1)", "l1", nullptr},
      {"strfromfile('<Dir>/r.txt',1,2)", "l1\r\nl2", nullptr},
      {"strfromfile('<Dir>/r.txt',2,-1)", "l2\r\nl3\nx", nullptr},
      {"strfromfile('<Dir>/r.txt',0,-1)", "l1\r\nl2\r\nl3\nx", nullptr},
      {"strfromfile('<Dir>/r.txt',3,5)", "l3\nx", nullptr},
      {"strfromfile('<Dir>/r.txt',0,1)", "", nullptr},
      {"strfromfile('<Dir>/r.txt',9,1)", "", nullptr},
      {"strfromfile('<Dir>/r.txt',1,0)", "", nullptr},
      {"strfromfile('<Dir>/none.txt',1,1)", "", nullptr},
      {"strfromfile('',1,1)", "", nullptr},
  });
}

// A FIFO named by a script reads as a missing file and is not written, without blocking the script.
TEST_F(FileBuiltins, AFifoReadsAsMissingAndIsNotAppendedTo) {
  CFifoTrap fifo((dir / "pipe").string());
  ASSERT_TRUE(fifo.Made());
  // Opening a FIFO normally waits for the other end, so each call is timed as well as checked for
  // its result.
  auto quick = [&](const std::function<void()>& call) { EXPECT_LT(TimeOf(call), std::chrono::seconds(2)); };
  quick([&] { ExpectNumbers({{"nol('<Dir>/pipe')", 0, nullptr}}); });
  quick([&] { ExpectTexts({{"strfromfile('<Dir>/pipe',1,-1)", "", nullptr}}); });
  quick([&] { ExpectNumbers({{"strtofile('<Dir>/pipe','x','1','0')", 0, nullptr}}); });
  quick([&] { ExpectNumbers({{"strtoline('<Dir>/pipe','x',1,'0')", 0, nullptr}}); });
  // The write calls must not have put a regular file in its place either.
  EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
}
