/*
 * Pins the numbers, texts, error messages and stored variables that CExprEvaluator gives for
 * script expressions. The table tests run their rows through one evaluator with ExpectNumbers or
 * ExpectTexts, so a variable set by one row is visible to later rows and the row order matters.
 * Evaluate takes "=" after a variable name as an assignment, while EvaluateCondition compares.
 * Tests that need macros, songs or message boxes attach a FakeScriptHost with SetOwner before
 * evaluating. The random test depends on a generator shared by the whole process, so it seeds that
 * generator after its first evaluator exists.
 */
#include "script/expr_evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/random15.h"
#include "tests/script/evaluation_cases.h"
#include "tests/script/fake_script_host.h"

namespace {

// ExpectNumbers compares infinite values with plain equality, because the tolerance of
// EXPECT_DOUBLE_EQ would also take the largest finite double for infinity.
const double kInf = std::numeric_limits<double>::infinity();
// Expected when a $ variable is given a number, a double-quoted text or a name that yields no
// text, and when a condition puts "==" between texts. The match is exact, down to the leading
// blank.
const char* const kMixError =
    " Error:You are trying to mix string and non-string variables.\nTo convert a numeric variable "
    "to the string use CHAR(variable)\nTo assign a constant string use: string$='abcdef' not "
    "string$=\"abcdef\"";

}  // namespace

// A minus with nothing before it subtracts from an operand of 0, and precedence then applies as
// usual. So "3--2" is 3-0-2 = 1, "2*-3" is 2*0-3 = -3, "4/-2" is 4/0-2 = -2 because division by
// zero gives 0, and "2^-1" is 2^0-1 = 0.
TEST(ExprEvaluator, PrecedenceAndTheAbsentUnaryMinus) {
  CExprEvaluator ev;
  // Exponents are cut to whole numbers: 2^0.5 is 2^0 = 1 and 2^2.9 is 2^2 = 4. A second "^" is not
  // chained; the value stays at 2^3 = 8 and an error is recorded.
  ExpectNumbers(ev, {
                      {"1+2*3", 7, nullptr},
                      {"(1+2)*3", 9, nullptr},
                      {"2^3", 8, nullptr},
                      {"2^3^2", 8, "Syntax error "},
                      {"10/0", 0, nullptr},
                      {"7/2", 3.5, nullptr},
                      {"-5", -5, nullptr},
                      {"3--2", 1, nullptr},
                      {"2*-3", -3, nullptr},
                      {"4/-2", -2, nullptr},
                      {"-2^2", -4, nullptr},
                      {"2^-1", 0, nullptr},
                      {"2^0.5", 1, nullptr},
                      {"2^2.9", 4, nullptr},
                      {"8-2-1", 5, nullptr},
                      {"8/2/2", 2, nullptr},
                  });
}

// Equality has a tolerance, so a difference of 1e-11 still counts as equal and one of 1e-7 does
// not. "<>" has no such tolerance, which is why the first two rows both give 1.
TEST(ExprEvaluator, ComparisonsAndLogic) {
  CExprEvaluator ev;
  // Operators of this group run from left to right without ranks among themselves: "3 > 2 > 1" is
  // 1 > 1 = 0, and "4 | 1 & 1" is 5 & 1 = 1. Bit operators drop fractions first, so 1.9 counts as
  // 1. "True" is just an unset variable and reads as 0.
  ExpectNumbers(ev, {
                      {"1=1.00000000001", 1, nullptr},
                      {"1<>1.00000000001", 1, nullptr},
                      {"1==1.0000001", 0, nullptr},
                      {"0.1+0.2=0.3", 1, nullptr},
                      {"1 < 2 = 1", 1, nullptr},
                      {"3 > 2 > 1", 0, nullptr},
                      {"2 <= 2", 1, nullptr},
                      {"2 =< 1", 0, nullptr},
                      {"2 >= 3", 0, nullptr},
                      {"2 => 2", 1, nullptr},
                      {"1 >< 2", 1, nullptr},
                      {"7 << 1", 7, nullptr},
                      {"7 >> 9", 7, nullptr},
                      {"3 & 5", 1, nullptr},
                      {"2 & 1", 0, nullptr},
                      {"1.9 | 0", 1, nullptr},
                      {"4 | 1 & 1", 1, nullptr},
                      {"TRUE+TRUE", 2, nullptr},
                      {"FALSE", 0, nullptr},
                      {"True", 0, nullptr},
                  });
}

TEST(ExprEvaluator, NumberLiterals) {
  CExprEvaluator ev;
  // Blanks inside a number are skipped, so "1 000" is 1000. D works as an exponent letter like E,
  // but a plus sign ends the number: "1e+3" is 1+3 = 4. A second point and what follows it add
  // nothing to the value, while a letter or bracket right after a number is an error that keeps
  // the number read so far.
  ExpectNumbers(ev, {
                      {"1 000 + 1", 1001, nullptr},
                      {"1e3", 1000, nullptr},
                      {"1e-3", 0.001, nullptr},
                      {"1E-5", 1e-5, nullptr},
                      {"1e+3", 4, nullptr},
                      {"2d2", 200, nullptr},
                      {"2D-1", 0.2, nullptr},
                      {"1.2.3", 1.2, nullptr},
                      {".5", -1, "Syntax Error "},
                      {"2x", 2, "Syntax Error - Operand missing "},
                      {"3(4)", 3, "Syntax Error - Operand missing "},
                      {"1 2x", 12, "Syntax Error - Operand missing "},
                  });
}

TEST(ExprEvaluator, OverflowIsClampedAboveOnly) {
  CExprEvaluator ev;
  // The limit of 1e301 applies to literals and products that reach positive infinity. Sums may
  // pass it, as 2e301 shows, and a product of negative infinity comes back unchanged and
  // unreported. "-1e400" subtracts the already limited literal from 0.
  ExpectNumbers(ev, {
                      {"1e400", 1e301, "Overflow  "},
                      {"-1e400", -1e301, "Overflow  "},
                      {"(0-1e300)*1e10", -kInf, nullptr},
                      {"1e301+1e301", 2e301, nullptr},
                      {"1e300*1e300", 1e301, "Overflow  "},
                  });
}

TEST(ExprEvaluator, ErrorTextsAndContexts) {
  struct Case {
    const char* expression;
    double value;
    const char* text;
    // Holds the part of the expression read when the error was set, followed by question marks;
    // the "2^3^2" row has the whole expression without them.
    const char* context;
  };
  // A missing operand records an error and counts as -1, and the arithmetic goes on with it:
  // "(1+))" is 1 + -1 = 0, and an empty expression is -1 itself.
  const Case cases[] = {
      {"(1", 1, "Unmatched braces '()'  Expected ')'", "(1 ?????"},
      {"1)", 1, "Unmatched braces '()'  : You have more ')' braces than '('", "1) ?????"},
      {"", -1, "Syntax Error ", " ?????"},
      {"   ", -1, "Syntax Error ", " ?????"},
      {"(1+))", 0, "Syntax Error ", "(1+) ?????"},
      {"2^3^2", 8, "Syntax error ", "2^3^2"},
      {"(1)(2)", 1, "Syntax Error - Operand missing ", "(1)( ?????"},
      {"(1)x", 1, "Syntax Error - Operand missing ", "(1)x ?????"},
      {"a[1", 0, "Unmatched braces '()'  Expected ']'", "a[1 ?????"},
      {"a[1]b", 0, "Syntax Error - Operand missing ", "a[1]b ?????"},
      {"1+*2", 1 + -1 * 2, "Syntax Error ", "1+* ?????"},
  };
  CExprEvaluator ev;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    EXPECT_DOUBLE_EQ(ev.Evaluate(c.expression), c.value);
    EXPECT_TRUE(ev.HasError());
    EXPECT_EQ(ev.GetErrorText(), c.text);
    EXPECT_EQ(ev.GetErrorContext(), c.context);
  }
  // The context stays until the next error sets it; the text is cleared by every evaluation.
  EXPECT_EQ(ev.Evaluate("1+1"), 2);
  EXPECT_FALSE(ev.HasError());
  EXPECT_EQ(ev.GetErrorText(), "");
  EXPECT_EQ(ev.GetErrorContext(), "1+* ?????");
}

// The products are built in the same order as the evaluator's and compared bit for bit, so
// replacing the multiplication with a library power function would fail here.
TEST(ExprEvaluator, PowerIsRepeatedMultiplicationAndAlwaysEnds) {
  CExprEvaluator ev;
  double product = 1;
  for (int i = 0; i < 10; ++i) product *= 1.1;
  EXPECT_EQ(ev.Evaluate("1.1^10"), product);  // the same rounding as ten multiplications
  product = 1;
  for (int i = 0; i < 3000; ++i) product *= 1.0001;
  EXPECT_EQ(ev.Evaluate("1.0001^3000"), product);
  // Ten million factors still multiply: pow would differ by more than a comparison tolerates.
  product = 1;
  for (int i = 0; i < 10000000; ++i) product *= 1.000001;
  EXPECT_EQ(ev.Evaluate("1.000001^10000000"), product);
  // Huge exponents must give what plain multiplication would, sign included: -1 to an even power
  // is 1, to 1000000001 it is -1. A base of -2 overflows to positive infinity for an even
  // exponent, which is limited and reported, and to negative infinity for an odd one, which is
  // not.
  ExpectNumbers(ev, {
                      {"1^1e9", 1, nullptr},
                      {"(0-1)^1e9", 1, nullptr},
                      {"(0-1)^1000000001", -1, nullptr},
                      {"0.5^1e400", 0, nullptr},
                      {"2^1e9", 1e301, "Overflow  "},
                      {"2^1e400", 1e301, "Overflow  "},
                      {"(0-2)^1e9", 1e301, "Overflow  "},
                      {"(0-2)^(1e9+1)", -kInf, nullptr},
                      {"0^5", 0, nullptr},
                  });
  // The expected value is about e^10. Rounding 1.00000001 to a double is off by up to about 1e-16,
  // which a billion factors raise to about 1e-7, so the relative tolerance of 1e-6 leaves room for
  // it.
  double slow = ev.Evaluate("1.00000001^1e9");
  EXPECT_NEAR(slow, std::exp(1e9 * std::log1p(1e-8)), slow * 1e-6);
}

// Input that nests by brackets, by chained assignments or by array indexes must end in a recorded
// error instead of exhausting the stack.
TEST(ExprEvaluator, NestingIsBounded) {
  CExprEvaluator ev;
  std::string deep(200, '(');
  deep += "1" + std::string(200, ')');
  EXPECT_EQ(ev.Evaluate(deep), 1);
  EXPECT_FALSE(ev.HasError());

  // Built from the constant, so the test still exceeds the limit if that is raised.
  std::string tooDeep(CExprEvaluator::kMaxNesting + 50, '(');
  tooDeep += "1" + std::string(CExprEvaluator::kMaxNesting + 50, ')');
  ev.Evaluate(tooDeep);
  EXPECT_TRUE(ev.HasError());
  EXPECT_EQ(ev.GetErrorText(), "Syntax Error ");

  // Assignment groups to the right, so each "x=" waits for the value after it and adds a level,
  // though no bracket is open.
  std::string chain;
  for (int i = 0; i < 100000; ++i) chain += "x=";
  ev.Evaluate(chain + "1");
  EXPECT_EQ(ev.GetErrorText(), "Syntax Error ");

  std::string brackets;
  for (int i = 0; i < 100000; ++i) brackets += "a[";
  ev.Evaluate(brackets);
  EXPECT_EQ(ev.GetErrorText(), "Syntax Error ");

  std::string sum = "s$='a'";
  for (int i = 0; i < 20000; ++i) sum += "+'a'";
  EXPECT_EQ(ev.Evaluate(sum), 1);  // a long "+" chain is no nesting
  EXPECT_FALSE(ev.HasError());
  EXPECT_EQ(ev.GetResult().size(), 20001u);
}

TEST(ExprEvaluator, NumericVariablesAndAssignments) {
  CExprEvaluator ev;
  // Assignments yield the assigned value and group to the right, so "x=y=3" sets both. Names lose
  // their blanks and keep their case: "my var" is stored as "myvar", and "count" differs from
  // "Count". The row "a[i+1]=7" needs the i=1 before it, and "a[2.9]" finds that same element
  // because indexes are cut to whole numbers.
  ExpectNumbers(ev, {
                      {"x=y=3", 3, nullptr},
                      {"x+y", 6, nullptr},
                      {"unknown*2", 0, nullptr},
                      {"a+b=4", 4, nullptr},  // the "=" assigns to b
                      {"b", 4, nullptr},
                      {"my var = 2", 2, nullptr},
                      {"myvar", 2, nullptr},
                      {"Count=1", 1, nullptr},
                      {"count", 0, nullptr},
                      {"i=1", 1, nullptr},
                      {"a[i+1]=7", 7, nullptr},
                      {"a[2.9]", 7, nullptr},
                      {"a[-0.5]=1", 1, nullptr},
                      {"len=5", 5, nullptr},
                      {"len+1", 6, nullptr},
                      {"x=(1", 1, "Unmatched braces '()'  Expected ')'"},
                  });
  double v = 0;
  EXPECT_TRUE(ev.GetNumberVariable("a[2]", v));
  EXPECT_EQ(v, 7);
  EXPECT_TRUE(ev.GetNumberVariable("a[0]", v));  // -0.5 truncates to 0
  EXPECT_FALSE(ev.GetNumberVariable("Len", v));
  EXPECT_EQ(ev.GetNumberVariable("x", v), true);
  EXPECT_EQ(v, 1);  // assigned before the error was found

  // Conditions compare where assignments assign.
  ExpectNumbers(ev, {{"x=2", 0, nullptr}, {"x=1", 1, nullptr}, {"z=1", 0, nullptr}}, true);
  // Comparing with an unset variable reads it as 0 and must not create it.
  EXPECT_FALSE(ev.GetNumberVariable("z", v));
}

TEST(ExprEvaluator, StoreOperationsAndTheStringMarker) {
  CExprEvaluator ev;
  // Both setters return whether the variable already existed, so the first call for a name gives
  // false although it stores the value.
  EXPECT_FALSE(ev.SetStringVariable("s$", "abc"));
  double v = 0;
  ASSERT_TRUE(ev.GetNumberVariable("s$", v));
  // A variable created through its text gets this number as its mark. Setting a number later
  // replaces the mark and leaves the text alone, since one entry holds both.
  EXPECT_EQ(v, 1e-99);
  EXPECT_TRUE(ev.SetNumberVariable("s$", 5));
  std::string text;
  EXPECT_TRUE(ev.GetStringVariable("s$", text));
  EXPECT_EQ(text, "abc");
  ASSERT_TRUE(ev.GetNumberVariable("s$", v));
  EXPECT_EQ(v, 5);

  EXPECT_FALSE(ev.SetNumberVariable("n", 2));
  EXPECT_TRUE(ev.SetStringVariable("n", "t"));
  ASSERT_TRUE(ev.GetNumberVariable("n", v));
  EXPECT_EQ(v, 2);

  // A failed text lookup empties the output, whereas a failed number lookup leaves its output as
  // it was. The preset values prove both.
  text = "left";
  EXPECT_FALSE(ev.GetStringVariable("missing$", text));
  EXPECT_EQ(text, "");
  v = 42;
  EXPECT_FALSE(ev.GetNumberVariable("missing", v));
  EXPECT_EQ(v, 42);

  // Set looks names up as given; Get normalises them.
  ev.SetNumberVariable("i", 2);
  ev.SetNumberVariable("a[i]", 9);
  // The value 9 went in under the literal name "a[i]", so there is no "a[2]" yet. Once that
  // exists, reading "a[i]" turns into "a[2]" and gives 3, not 9.
  EXPECT_TRUE(ev.GetNumberVariable("a[2]", v) == false);
  ev.SetNumberVariable("a[2]", 3);
  EXPECT_TRUE(ev.GetNumberVariable("a[i]", v));
  EXPECT_EQ(v, 3);

  EXPECT_EQ(CExprEvaluator::FormatNumber(0.1), "0.1");
  EXPECT_EQ(CExprEvaluator::FormatNumber(1e-5), "1e-05");
  // Twelve significant digits are kept, so this fifteen-digit number loses its last three and
  // switches to exponent form.
  EXPECT_EQ(CExprEvaluator::FormatNumber(123456789012345.0), "1.23456789012e+14");
}

TEST(ExprEvaluator, StoreKeepsCreationOrderAndExactCase) {
  CExprEvaluator ev;
  for (const char* name : {"Count", "count", "COUNT"}) ev.SetNumberVariable(name, 1);
  // Updates the second entry in place; neither its position nor the entries differing in case may
  // change.
  ev.SetNumberVariable("count", 2);
  const CVariableStore& store = ev.GetVariables();
  ASSERT_EQ(store.GetCount(), 3u);
  EXPECT_EQ(store.GetAt(0).m_strName, "Count");
  EXPECT_EQ(store.GetAt(1).m_dValue, 2);
  EXPECT_EQ(store.GetAt(2).m_dValue, 1);
  EXPECT_EQ(store.FindIgnoringCase("cOuNt"), &store.GetAt(0));  // the first of the list
}

TEST(ExprEvaluator, NormalizeArrayName) {
  CExprEvaluator ev;
  ev.SetNumberVariable("i", 2.7);
  // The index here is a number or one variable name, not an expression: "i+1" is looked up as a
  // name, is not found and gives 0. Fractions are cut, so i at 2.7 gives 2. A "$" after the
  // bracket moves before it, other text after it is dropped, and names without a proper bracket
  // pair come back unchanged.
  const std::pair<const char*, const char*> cases[] = {
      {"a[3]", "a[3]"},   {"a[i]", "a[2]"},     {"a$[i]", "a$[2]"},   {"a[i]$", "a$[2]"},
      {"a[x]", "a[0]"},   {"a[-1.5]", "a[-1]"}, {"abc", "abc"},       {"a[i+1]", "a[0]"},
      {"a[03]x", "a[3]"}, {"a]b[", "a]b["},     {"a[1", "a[1"},      {"a[2d1]", "a[20]"},
      {"a$", "a$"},       {"x$y[1]", "x$y[1]"},
  };
  for (const auto& [name, stored] : cases) EXPECT_EQ(ev.NormalizeArrayName(name), stored) << name;
}

TEST(ExprEvaluator, StringVariables) {
  CExprEvaluator ev;
  // A text assignment yields the number 1, and the text itself goes to the variable and to
  // GetResult. Outside conditions, a text variable used as a value or compared is an error. The
  // index in "n$[1+1]" is evaluated, so it reaches "n$[2]".
  ExpectNumbers(ev, {
                      {"a$='x'+'y'", 1, nullptr},
                      {"n$[2]='b'", 1, nullptr},
                      {"c$=a$+'-'+n$[1+1]", 1, nullptr},
                      {"a$", 0, " Using String variable in the wrong place \nor as a part of non-string expression.."},
                      {"a$<'b'", 0, " String on wrong place \nor using string in non-string expression."},
                      {"a$+1", 1, " String on wrong place \nor using string in non-string expression."},
                  });
  std::string text;
  EXPECT_TRUE(ev.GetStringVariable("a$", text));
  EXPECT_EQ(text, "xy");
  EXPECT_TRUE(ev.GetStringVariable("n$[2]", text));
  EXPECT_EQ(text, "b");
  EXPECT_TRUE(ev.GetStringVariable("c$", text));
  EXPECT_EQ(text, "xy-b");
  ev.Evaluate("d$='q'");
  EXPECT_EQ(ev.GetResult(), "q");
  ev.Evaluate("1");
  // A numeric evaluation clears the text result left by the one before.
  EXPECT_EQ(ev.GetResult(), "");

  // The final argument selects EvaluateCondition, where texts compare by bytes and with case: "xy"
  // is above "b" and differs from "XY". An unset text variable equals the empty text.
  ExpectNumbers(ev,
              {
                  {"a$='xy'", 1, nullptr},
                  {"a$='XY'", 0, nullptr},
                  {"a$<'b'", 0, nullptr},
                  {"a$>'b'", 1, nullptr},
                  {"a$<'y'", 1, nullptr},
                  {"a$<>'xy'", 0, nullptr},
                  {"a$><'x'", 1, nullptr},
                  {"a$>>'x'", 1, nullptr},
                  {"zz$=''", 1, nullptr},
                  {"a$=='xy'", 0, kMixError},
                  {"a$='xy' & 1", 1, nullptr},
              },
              true);
  EXPECT_TRUE(ev.GetStringVariable("a$", text));
  EXPECT_EQ(text, "xy");  // conditions never assign
  // The assignment yields 1 even when its right side gives no text, so a caller has to check the
  // error to notice the failure.
  ExpectNumbers(ev, {
                      {"e$=5", 1, kMixError},
                      {"e$=\"abc\"", 1, kMixError},
                      {"e$=unknownfn(1)", 1, "Syntax error "},
                  });
  ev.SetStringVariable("hi$", "\xE9t\xE9");
  EXPECT_EQ(ev.EvaluateCondition("hi$>'z'"), 1);  // byte order: 0xE9 is above 'z'
}

TEST(ExprEvaluator, StringConstants) {
  CExprEvaluator ev;
  // A backslash is dropped only before a quote or another backslash, so paths such as C:\dir can
  // be written plainly. After an unclosed constant s$ is empty instead of keeping the previous
  // row's text, because the assignment still takes place.
  ExpectTexts(ev, {
      {"'It\\'s'", "It's", nullptr},
      {"'C:\\dir\\\\'", "C:\\dir\\", nullptr},
      {"'a\\b'", "a\\b", nullptr},
      {"'  two  blanks '", "  two  blanks ", nullptr},
      {"'abc", "", " Missing ' on the end of constant string."},
      {"'a'+'b", "", " Missing ' on the end of constant string."},
      {"''", "", nullptr},
  });
}

TEST(ExprEvaluator, MacrosSongListAndSystemVariables) {
  FakeScriptHost host;
  host.macros = {{"<Temp>", "/tmp/q"}, {"<SrcDir>", "/opt/show"}};
  host.songs = {"one.mp3", "two", "three.mp3"};
  CExprEvaluator ev;
  ev.SetOwner(&host);
  ev.SetNumberVariable("n", 3);
  ev.SetNumberVariable("CBK_Count", 3);
  ev.SetNumberVariable("CBK_Half", 2.5);
  ev.SetStringVariable("CBK_PageName", "Intro");
  ev.SetStringVariable("CBK_AudioName", "song");
  ev.SetStringVariable("CBK_Empty", "");
  // Song numbers start at 1, and numbers outside the list give an empty text. Names starting with
  // CBK_ are found whatever the case of the rest, numbers among them are formatted as text, and
  // CBK_MP3Name reads CBK_AudioName. The prefix itself must be upper case, so "cbk_x" is an error.
  ExpectTexts(ev, {
      {"'Path <Temp>\\x'", "Path /tmp/q\\x", nullptr},
      {"<SrcDir> + 'a.txt'", "/opt/showa.txt", nullptr},
      {"<Src Dir>", "/opt/show", nullptr},
      {"<Nothing>", "<Nothing>", nullptr},
      {"<Temp", "", " Expecting >"},
      {"<List>1", "one.mp3", nullptr},
      {"<List>4", "", nullptr},
      {"<List>0", "", nullptr},
      {"<List>2 + '.mp3'", "two.mp3", nullptr},
      {"<List>n", "three.mp3", nullptr},
      {"CBK_MP3Name", "song", nullptr},
      {"CBK_pagename", "Intro", nullptr},
      {"CBK_Count", "3", nullptr},
      {"CBK_Half", "2.5", nullptr},
      {"CBK_Empty", "", nullptr},
      {"CBK_Missing", "", nullptr},
      {"cbk_x", "", kMixError},
  });
  // Without the window the song list is empty and macros stay as written.
  CExprEvaluator checker;
  checker.Evaluate("s$=<List>1 + '<Temp>'");
  std::string text;
  checker.GetStringVariable("s$", text);
  EXPECT_EQ(text, "<Temp>");
}

// A message box can let other script code run on the same evaluator before the outer expression
// has ended. The inner run must not disturb the outer position, value or error state, while
// variables stay shared between them.
TEST(ExprEvaluator, ReentrantEvaluationFromAHostCallback) {
  FakeScriptHost host;
  CExprEvaluator ev;
  ev.SetOwner(&host);
  bool innerError = false;
  double innerValue = 0;
  host.whileMessageShown = [&] {
    innerValue = ev.Evaluate("y=5+(1");
    // Has to be read inside the callback, because the outer evaluation reports its own error state
    // once it resumes.
    innerError = ev.HasError();
  };
  // The write fails, so a message box "opens" in the middle of the outer expression.
  double value = ev.Evaluate("r=strtofile('/nonexistent-folder/x.txt','a','0','0')+2*3");
  // The failed write yields 0, so the outer result is 0+2*3 = 6.
  EXPECT_EQ(value, 6);
  EXPECT_FALSE(ev.HasError());
  EXPECT_TRUE(innerError);
  EXPECT_EQ(innerValue, 6);
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0], "Couldn't create the file!/nonexistent-folder/x.txt");
  double y = 0;
  EXPECT_TRUE(ev.GetNumberVariable("y", y));
  EXPECT_EQ(y, 6);
}

TEST(ExprEvaluator, RandomSequenceIsNotRestartedByNewEvaluators) {
  CExprEvaluator first;  // seeds the generator once for the process
  // Seeding comes after the constructor, which might otherwise seed the generator again. Two
  // values are drawn and the same seed is set once more, so the evaluators should meet exactly r1
  // and r2.
  SeedRandom15(7);
  int r1 = Random15();
  int r2 = Random15();
  SeedRandom15(7);
  // Scales in single precision before widening, as exact equality needs the same rounding. With r
  // at 16384 and n at 10 this is trunc(5.0002 + 0.5) = 5.
  auto expected = [](int r, double n) {
    return std::trunc(static_cast<double>(static_cast<float>(r) * (1.0f / 32767.0f)) * n + 0.5);
  };
  EXPECT_EQ(first.Evaluate("rnd(1000)"), expected(r1, 1000));
  // Created between two draws on purpose: if its constructor seeded again, the next value would
  // not come from r2.
  CExprEvaluator second;
  EXPECT_EQ(second.Evaluate("rnd(1000)"), expected(r2, 1000));

  // Both ends are possible, but each covers half the range of an inner value, about one draw in
  // twenty. Among 2000 draws either one is practically certain to appear.
  bool sawZero = false, sawTen = false;
  for (int i = 0; i < 2000; ++i) {
    double v = first.Evaluate("rnd(10)");
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 10);
    ASSERT_EQ(v, std::trunc(v));
    sawZero |= v == 0;
    sawTen |= v == 10;
  }
  EXPECT_TRUE(sawZero);
  EXPECT_TRUE(sawTen);
}
