// The built-in functions of expressions: their argument forms and what each gives.
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>

#include "platform/decimal.h"
#include "platform/random15.h"
#include "platform/text_codec.h"
#include "script/builtin_files.h"
#include "script/builtin_text.h"
#include "script/expr_evaluator.h"
#include "script/script_host.h"
#include "script/script_text.h"

using Args = std::vector<std::string>;

// GetFunctionArgs fails on a missing ")" as well as on too few arguments. The first has set its
// own error by then, and SetError keeps the earlier one. Surplus arguments do not fail: they stay
// in the last argument, commas included.
bool CExprEvaluator::ReadBuiltinArgs(int count, Args& args) {
  if (GetFunctionArgs(count, args)) return true;
  SetError(11, "Wrong number of parameters.");
  return false;
}

// An argument that names a variable stands for its text, and any other argument for itself.
// GetFunctionArgs has already taken the quotes off, so a quoted word that is also a variable name
// is looked up too.
std::string CExprEvaluator::TextArg(const std::string& arg) const {
  std::string text;
  return GetStringVariable(arg, text) ? text : arg;
}

// Without an owner the text is used as the path unchanged.
std::string CExprEvaluator::PathArg(const std::string& arg) const {
  std::string text = TextArg(arg);
  return m_pOwner ? m_pOwner->ExpandPath(text) : text;
}

// A variable found by name gives its m_dValue even when it holds text; the text itself is not read
// as a number.
int CExprEvaluator::WholeArg(const std::string& arg) const {
  double value;
  return GetNumberVariable(arg, value) ? DoubleToInt(value) : ReadInt(arg);
}

// The lookup is that of WholeArg, but the fraction is kept, which strtoline and char depend on.
double CExprEvaluator::DecimalArg(const std::string& arg) const {
  double value;
  return GetNumberVariable(arg, value) ? value : ReadDecimal(arg);
}

// For a variable just the whole number 1 means yes, so 2 and -1 mean no. A literal has to be
// spelled in one of these three ways; "True" means no.
bool CExprEvaluator::YesNoArg(const std::string& arg) const {
  double value;
  if (GetNumberVariable(arg, value)) return DoubleToInt(value) == 1;
  return arg == "true" || arg == "TRUE" || arg == "1";
}

namespace {

// A separator argument "0x2C" is the one character of that code.
bool HexSeparator(const std::string& arg, std::string& separator) {
  // Comparing from position 0 is valid for an empty argument too, which simply does not match.
  if (arg.compare(0, 2, "0x") != 0) return false;
  unsigned code = 0;
  // Reading stops at the first character that is no hex digit. With no digit at all code stays 0,
  // so "0x" gives the character 0.
  std::from_chars(arg.data() + 2, arg.data() + arg.size(), code, 16);
  // The cast keeps the low byte: 0x12C gives the same comma as 0x2C.
  separator = std::string(1, static_cast<char>(code));
  return true;
}

// call runs only after exactly argc arguments were read, so its body indexes a without a check. An
// entry whose body uses a[1] needs an argc of at least 2.
struct NumericBuiltin {
  int argc;
  int (*call)(CExprEvaluator& e, CScriptHost& h, const Args& a);
};

}  // namespace

// On entry the current token must be the "(" behind the name; this is not checked. False means
// that the name is not in the table and no token was used, so the caller can try something else.
// True means that the call was dealt with, even when its arguments failed; the error is then in
// m_state. Names are compared exactly, in lower case.
bool CExprEvaluator::CallNumericBuiltin(const std::string& name, double& value) {
  // These three take a full numeric expression, so they go through the grammar and not through
  // GetFunctionArgs, which only cuts text at commas.
  if (name == "rnd" || name == "int" || name == "abs") {
    double n = EvalBracketed(')');
    if (name == "int") {
      value = DoubleToInt(n);
    } else if (name == "abs") {
      // The result is a whole number, as with int.
      value = DoubleToInt(std::fabs(n));
    } else {
      // A draw of 32767 scales to about 1 and a draw of 0 to 0. With n = 10, DoubleToInt then gets
      // values from 0.5 to about 10.5.
      float scaled = static_cast<float>(Random15()) * (1.0f / 32767.0f);
      value = DoubleToInt(static_cast<double>(scaled) * n + 0.5);
    }
    return true;
  }
  // The argument of val is a string expression, so EvalString reads it, starting from the token
  // behind the "(".
  if (name == "val") {
    NextToken();
    std::string text;
    EvalString(text);
    if (TokenIs(')'))
      NextToken();
    else
      SetError(10, "Expecting: ')'");
    // After a missing bracket the text read so far is still converted; the caller learns of the
    // error from m_state.
    value = ReadDecimal(text);
    return true;
  }

  using E = CExprEvaluator;
  using H = CScriptHost;
  // Built once, at the first call that gets here. The functions capture nothing, which lets them
  // be stored as plain pointers; all they need comes in as parameters.
  static const std::map<std::string, NumericBuiltin> table = {
      {"mousex", {0, [](E&, H& h, const Args&) { return h.GetCursorClientPos().x; }}},
      {"mousey", {0, [](E&, H& h, const Args&) { return h.GetCursorClientPos().y; }}},
      {"mouselbutton", {0, [](E&, H& h, const Args&) { return h.IsMouseButtonDown(0) ? 1 : 0; }}},
      {"mouserbutton", {0, [](E&, H& h, const Args&) { return h.IsMouseButtonDown(1) ? 1 : 0; }}},
      {"mousembutton", {0, [](E&, H& h, const Args&) { return h.IsMouseButtonDown(2) ? 1 : 0; }}},
      {"pubwidth", {0, [](E&, H& h, const Args&) { return h.GetWindowRect().Width(); }}},
      {"pubheight", {0, [](E&, H& h, const Args&) { return h.GetWindowRect().Height(); }}},
      {"clientwidth", {0, [](E&, H& h, const Args&) { return h.GetClientSize().cx; }}},
      {"clientheight", {0, [](E&, H& h, const Args&) { return h.GetClientSize().cy; }}},
      {"pubx", {0, [](E&, H& h, const Args&) { return h.GetWindowRect().left; }}},
      {"puby", {0, [](E&, H& h, const Args&) { return h.GetWindowRect().top; }}},
      {"screenwidth", {0, [](E&, H& h, const Args&) { return h.GetScreenSize().cx; }}},
      {"screenheight", {0, [](E&, H& h, const Args&) { return h.GetScreenSize().cy; }}},
      {"workareawidth", {0, [](E&, H& h, const Args&) { return h.GetWorkAreaSize().cx; }}},
      {"workareaheight", {0, [](E&, H& h, const Args&) { return h.GetWorkAreaSize().cy; }}},
      {"isminimized", {0, [](E&, H& h, const Args&) { return h.IsMinimized() ? 1 : 0; }}},
      {"screencolors", {0, [](E&, H& h, const Args&) { return h.GetScreenColors(); }}},
      {"usingwinnt", {0, [](E&, H& h, const Args&) { return h.IsWindowsNT() ? 1 : 0; }}},
      {"procfreq", {0, [](E&, H& h, const Args&) { return h.GetProcessorMHz(); }}},
      {"ord", {1, [](E& e, H&, const Args& a) {
         // Without the unsigned cast, bytes above 127 would come out negative: 0xE9 gives 233, not
         // -23. An empty text gives 0.
         std::string t = e.TextArg(a[0]);
         return t.empty() ? 0 : static_cast<unsigned char>(t[0]);
       }}},
      {"len", {1, [](E& e, H&, const Args& a) { return static_cast<int>(e.TextArg(a[0]).size()); }}},
      {"pos", {2, [](E& e, H&, const Args& a) { return StrPos(e.TextArg(a[0]), e.TextArg(a[1])); }}},
      {"getarraynum", {2, [](E& e, H&, const Args& a) {
         // The argument itself is tested here, not its value: it has to look like a text variable,
         // as in "names$" or "names$[2]". A literal list such as "a,b," counts as 0.
         const std::string& list = a[0];
         bool named = (!list.empty() && list.back() == '$') || list.find("$[", 1) != std::string::npos;
         if (!named) return 0;
         std::string separator;
         if (!HexSeparator(a[1], separator)) separator = e.TextArg(a[1]);
         return CountSeparators(e.TextArg(list), separator);
       }}},
      {"nol", {1, [](E& e, H&, const Args& a) { return CountFileLines(e.PathArg(a[0])); }}},
      {"strtofile", {4, [](E& e, H& h, const Args& a) {
         // The order is path, text, append, new line.
         FileWriteResult r = WriteTextToFile(e.PathArg(a[0]), e.TextArg(a[1]), e.YesNoArg(a[2]), e.YesNoArg(a[3]));
         if (r == FileWriteResult::written) return 1;
         h.ShowMessage("Couldn't create the file!" + e.PathArg(a[0]));
         return 0;
       }}},
      {"strtoline", {4, [](E& e, H& h, const Args& a) {
         std::string tempPath;
         // The line stays a double: 2.5 equals no line number, so such a call writes the file back
         // with its text unchanged.
         FileWriteResult r =
             WriteTextAsLine(e.PathArg(a[0]), e.TextArg(a[1]), e.DecimalArg(a[2]), e.YesNoArg(a[3]), tempPath);
         if (r == FileWriteResult::written) return 1;
         // A file that cannot be read gives 0 without a message. tempPath is still empty here when
         // the file was refused before a temporary one was named.
         if (r == FileWriteResult::cannotCreate)
           h.ShowMessage("Couldn't create temporary file!" + Utf8ToAnsi(tempPath));
         return 0;
       }}},
      {"objectx", {1, [](E& e, H& h, const Args& a) { return h.GetObjectRect(e.TextArg(a[0])).left; }}},
      {"objecty", {1, [](E& e, H& h, const Args& a) { return h.GetObjectRect(e.TextArg(a[0])).top; }}},
      {"objectwidth", {1, [](E& e, H& h, const Args& a) { return h.GetObjectSize(e.TextArg(a[0])).cx; }}},
      {"objectheight", {1, [](E& e, H& h, const Args& a) { return h.GetObjectSize(e.TextArg(a[0])).cy; }}},
      {"isvisible", {1, [](E& e, H& h, const Args& a) { return h.IsObjectVisible(e.TextArg(a[0])); }}},
      {"imagescrollx", {1, [](E& e, H& h, const Args& a) { return h.GetImageScroll(e.TextArg(a[0])).x; }}},
      {"imagescrolly", {1, [](E& e, H& h, const Args& a) { return h.GetImageScroll(e.TextArg(a[0])).y; }}},
      {"imagewidth", {1, [](E& e, H& h, const Args& a) { return h.GetImageSize(e.TextArg(a[0])).cx; }}},
      {"imageheight", {1, [](E& e, H& h, const Args& a) { return h.GetImageSize(e.TextArg(a[0])).cy; }}},
      {"scrollbarsize", {1, [](E& e, H& h, const Args& a) { return h.GetScrollBarSize(e.TextArg(a[0])); }}},
      {"getimageopacity", {1, [](E& e, H& h, const Args& a) { return h.GetImageOpacity(e.TextArg(a[0])); }}},
      {"getvideoparam", {2, [](E& e, H& h, const Args& a) {
         // The parameter name is trimmed and lowered, so its spelling in the script may vary in
         // case.
         return h.GetVideoParam(e.TextArg(a[0]), AsciiLower(TrimScriptText(e.TextArg(a[1]))));
       }}},
  };
  // The lookup comes before any argument is read, so an unknown name leaves the tokens where they
  // are.
  auto it = table.find(name);
  if (it == table.end()) return false;
  Args args;
  // This is the result when the arguments are wrong or there is no owner.
  value = 0;
  // The arguments are read before the owner is tested, so that the tokens up to the ")" are used
  // up in either case and parsing goes on behind the call.
  if (ReadBuiltinArgs(it->second.argc, args) && m_pOwner) value = it->second.call(*this, *m_pOwner, args);
  return true;
}

namespace {

// h may be null here, unlike in NumericBuiltin. An entry whose body uses h must therefore set
// needsWindow.
struct StringBuiltin {
  int argc;
  bool needsWindow;  // without the window the text is empty
  std::string (*call)(CExprEvaluator& e, CScriptHost* h, const Args& a);
};

}  // namespace

// It follows the same contract as CallNumericBuiltin: "(" is the current token on entry, and false
// leaves both the tokens and out untouched.
bool CExprEvaluator::CallStringBuiltin(const std::string& name, std::string& out) {
  using E = CExprEvaluator;
  using H = CScriptHost;
  // needsWindow is also set on entries that ignore h, such as chr and extractname; without an
  // owner they give an empty text.
  static const std::map<std::string, StringBuiltin> table = {
      {"char", {1, true, [](E& e, H*, const Args& a) { return FormatWholeOrG12(e.DecimalArg(a[0])); }}},
      {"getarrayitem", {3, true, [](E& e, H*, const Args& a) {
         // The test is looser than in getarraynum: a "$" anywhere behind the first character will
         // do.
         if (a[0].find('$', 1) == std::string::npos) return std::string();
         std::string separator;
         if (!HexSeparator(a[1], separator)) separator = e.TextArg(a[1]);
         return ListItem(e.TextArg(a[0]), separator, e.WholeArg(a[2]));
       }}},
      {"winver", {0, true, [](E&, H* h, const Args&) {
         int major = 0, minor = 0, build = 0;
         h->GetWindowsVersion(major, minor, build);
         // With major 4 only the low 16 bits count: 0x040A08AE becomes 0x08AE, which is 2222.
         if (major == 4) build &= 0xFFFF;
         char text[48];
         // The minor part is padded to two digits and the build to four: 5, 1 and 2600 give
         // "5.01.2600".
         std::snprintf(text, sizeof text, "%1d.%02d.%04d", major, minor, build);
         return std::string(text);
       }}},
      {"chr", {1, true, [](E& e, H*, const Args& a) { return std::string(1, static_cast<char>(e.WholeArg(a[0]))); }}},
      {"extractdrive", {1, true, [](E& e, H*, const Args& a) { return SplitScriptPath(e.PathArg(a[0])).drive; }}},
      {"extractdir", {1, true, [](E& e, H*, const Args& a) { return SplitScriptPath(e.PathArg(a[0])).dir; }}},
      {"extractname", {1, true, [](E& e, H*, const Args& a) { return SplitScriptPath(e.PathArg(a[0])).name; }}},
      {"extractext", {1, true, [](E& e, H*, const Args& a) { return SplitScriptPath(e.PathArg(a[0])).ext; }}},
      {"low", {1, false, [](E& e, H*, const Args& a) { return AsciiLower(e.TextArg(a[0])); }}},
      {"upp", {1, false, [](E& e, H*, const Args& a) { return AsciiUpper(e.TextArg(a[0])); }}},
      {"strcopy", {3, false, [](E& e, H*, const Args& a) {
         return StrCopy(e.TextArg(a[0]), e.WholeArg(a[1]), e.WholeArg(a[2]));
       }}},
      {"strdel", {3, false, [](E& e, H*, const Args& a) {
         return StrDel(e.TextArg(a[0]), e.WholeArg(a[1]), e.WholeArg(a[2]));
       }}},
      {"strins", {3, false, [](E& e, H*, const Args& a) {
         return StrIns(e.TextArg(a[0]), e.TextArg(a[1]), e.WholeArg(a[2]));
       }}},
      {"strchange", {3, false, [](E& e, H*, const Args& a) {
         return StrChange(e.TextArg(a[0]), e.TextArg(a[1]), e.TextArg(a[2]));
       }}},
      {"strget", {2, false, [](E& e, H*, const Args& a) { return StrGet(e.TextArg(a[0]), e.WholeArg(a[1])); }}},
      {"strset", {3, false, [](E& e, H*, const Args& a) {
         return StrSet(e.TextArg(a[0]), e.WholeArg(a[1]), e.TextArg(a[2]));
       }}},
      {"strofchar", {2, false, [](E& e, H*, const Args& a) { return StrOfChar(e.TextArg(a[0]), e.WholeArg(a[1])); }}},
      {"getmemory", {0, true, [](E&, H* h, const Args&) {
         // Both numbers are cut to whole megabytes: 805306367 bytes, one short of 768 MB, shows as
         // 767.
         uint64_t total = 0, available = 0;
         h->GetMemoryStatus(total, available);
         return std::to_string(static_cast<int>(total / 1048576)) + "/" +
                std::to_string(static_cast<int>(available / 1048576));
       }}},
      {"proctype", {0, true, [](E&, H* h, const Args&) { return h->GetProcessorName(); }}},
      {"strfromfile", {3, true, [](E& e, H*, const Args& a) {
         // An unreadable file gives an empty text, which a script cannot tell from an empty file.
         return ReadFileLines(e.PathArg(a[0]), e.WholeArg(a[1]), e.WholeArg(a[2]));
       }}},
      {"currentobject", {0, true, [](E&, H* h, const Args&) { return h->GetCurrentScriptName(); }}},
  };
  auto it = table.find(name);
  if (it == table.end()) return false;
  Args args;
  // A call with wrong arguments thus gives an empty text and not what out held before.
  out.clear();
  if (ReadBuiltinArgs(it->second.argc, args) && (m_pOwner || !it->second.needsWindow))
    out = it->second.call(*this, m_pOwner, args);
  return true;
}
