// The compiler of script texts: the classifier of one line, the argument reader and the two passes.
#include <algorithm>

#include "script/command_table.h"
#include "script/expr_evaluator.h"
#include "script/script.h"
#include "script/script_host.h"
#include "script/script_text.h"

namespace {

const char kForNoTo[] = "Expecting 'To'\nFormat is (example): For i=1 To 5";
const char kForFormat[] = "Incorrect command format\nFormat is (example): For i=1 To 5";
const char kIfNoLeft[] = "If command - missing left bracket.\nFormat is (example): If (i=1) Then";
const char kIfNoRight[] = "If command - missing right bracket.\nFormat is (example): If (i=1) Then";
const char kIfFormat[] = "Incorrect command format\nFormat is (example): If (i=1) Then";

// Checks an expression with an evaluator of its own, so that nothing of the player changes.
// Returns the message for an error, or "" when the expression reads.
class CSyntaxChecker {
 public:
  std::string Check(const std::string& text, bool condition) {
    if (condition)
      m_evaluator.EvaluateCondition(text);
    else
      m_evaluator.Evaluate(text);
    if (!m_evaluator.HasError()) return "";
    return m_evaluator.GetErrorText() + "\n" + m_evaluator.GetErrorContext();
  }

 private:
  CExprEvaluator m_evaluator;
};

}  // namespace

// Classifies one line; the order of the tests matters. m_bInComment is not reset, because it
// carries the comment state from the line before. The opcode is set before a For or If is checked,
// so Compile can tell which kind of line failed. Errors in For, If and assignment lines are shown
// here directly, while an unknown command only leaves m_strError for ParseChecked.
BOOL CScriptLine::Parse(const std::string& raw, CScriptMessageSink& messages) {
  const std::string text = TrimScriptText(raw);
  m_nOpcode = 0;
  m_nArgShape = 0;
  m_strArg1.clear();
  m_strArg2.clear();
  m_strArg3.clear();
  m_strError.clear();
  if (text.empty()) return FALSE;

  if (m_bInComment) {
    size_t close = text.find("*/");
    bool closes = close != std::string::npos && close + 2 == text.size();
    m_nOpcode = closes ? SCRIPT_COMMENT_CLOSE : SCRIPT_COMMENT_INSIDE;
    if (closes) m_bInComment = 0;
    m_strArg2 = text;
    return TRUE;
  }
  if (text.starts_with("/*")) {
    m_nOpcode = SCRIPT_COMMENT_OPEN;
    m_bInComment = 1;
    m_strArg2 = text;
    return TRUE;
  }
  // Compile marks failed lines with "** Error ", so in its second pass they end here and are
  // neither parsed nor reported again.
  if (text.starts_with("**")) {
    m_nOpcode = SCRIPT_STARS;
    m_strArg2 = text;
    return TRUE;
  }
  // End and Else match in any case but must be the whole line; For and Next below are
  // case-sensitive.
  const std::string lower = AsciiLower(text);
  if (lower == "end" || lower == "else") {
    m_nOpcode = lower == "end" ? SCRIPT_END : SCRIPT_ELSE;
    return TRUE;
  }
  if (text.starts_with("For ")) {
    m_nOpcode = SCRIPT_FOR;
    std::string rest = TrimScriptTextLeft(text.substr(4));
    // The spaces belong to the separator: "i=1 To 5" is found at 3 and gives "i=1" and, from 3 +
    // 4, "5".
    size_t to = rest.find(" To ");
    if (to == std::string::npos) {
      messages.ShowMessage(rest.find("To") == std::string::npos ? kForNoTo : kForFormat);
      return FALSE;
    }
    std::string init = TrimScriptTextRight(rest.substr(0, to));
    std::string limit = TrimScriptText(rest.substr(to + 4));
    // One checker reads both parts, so the limit is checked with the loop variable already
    // assigned.
    CSyntaxChecker checker;
    std::string message = checker.Check(init, false);
    if (message.empty()) message = checker.Check(limit, false);
    if (!message.empty()) {
      messages.ShowMessage(message);
      return FALSE;
    }
    m_strArg2 = init;
    m_strArg3 = limit;
    return TRUE;
  }
  if (text.starts_with("Next ")) {
    m_nOpcode = SCRIPT_NEXT;
    m_strArg2 = TrimScriptText(text.substr(4));
    return TRUE;
  }
  size_t equals = text.find('=');
  // The "=" must come before any "(", and a missing "(" gives npos, which is larger than any
  // position. So "x=sin(1)" is an assignment, while "If (i=1) Then" and a command with "=" in its
  // quotes go on to the tests below.
  if (equals != std::string::npos && equals > 0 && text.find('(') > equals) {
    m_nOpcode = SCRIPT_ASSIGNMENT;
    std::string message = CSyntaxChecker().Check(text, false);
    if (!message.empty()) {
      messages.ShowMessage(message);
      return FALSE;
    }
    m_strArg2 = text;
    return TRUE;
  }
  if (lower.starts_with("if ") || lower.starts_with("if(")) {
    m_nOpcode = SCRIPT_IF;
    size_t open = text.find('(');
    size_t close = text.rfind(')');
    if (open == std::string::npos) {
      messages.ShowMessage(kIfNoLeft);
      return FALSE;
    }
    if (close == std::string::npos) {
      messages.ShowMessage(kIfNoRight);
      return FALSE;
    }
    // From the first "(" to the last ")", so inner brackets stay: "If ((a+1)=2) Then" gives
    // "(a+1)=2". Then is not required.
    std::string condition = close > open ? text.substr(open + 1, close - open - 1) : "";
    std::string message = CSyntaxChecker().Check(condition, true);
    if (!message.empty()) {
      size_t then = text.find("Then");
      messages.ShowMessage(then != std::string::npos && then > close ? kIfFormat : message);
      return FALSE;
    }
    m_strArg2 = condition;
    return TRUE;
  }
  // A command: the lower-cased text before the first "(", not trimmed.
  size_t open = lower.find('(');
  // A line without "(" looks up the empty name.
  std::string name = open == std::string::npos ? "" : lower.substr(0, open);
  const ScriptCommandEntry* entry = FindScriptCommand(name);
  if (!entry) {
    m_strError = "Unknown function " + name;
    return FALSE;
  }
  m_nOpcode = entry->opcode;
  m_nArgShape = entry->argShape;
  return TRUE;
}

// Shape 0 takes no quoted argument, 1 takes one and other shapes take two. Only m_strArg1 is
// cleared, since Parse has already put the text of For, If and assignment lines into the other
// fields.
BOOL CScriptLine::ParseArguments(const std::string& text) {
  m_strArg1.clear();
  if (m_nArgShape == 0) return TRUE;
  size_t open1 = text.find('"');
  if (open1 == std::string::npos) {
    m_strError = "Missing ' \" ' before first argument: Command(\"Object\"...";
    return FALSE;
  }
  size_t close1 = text.find('"', open1 + 1);
  if (close1 == std::string::npos) {
    m_strError = "Missing ' \" ' after the first argument: Command(\"Object\"...";
    return FALSE;
  }
  m_strArg1 = text.substr(open1 + 1, close1 - open1 - 1);
  if (m_nArgShape == 1) return TRUE;
  size_t open2 = text.find('"', close1 + 1);
  // The second argument runs to the last quote of the line, so it may hold quotes itself:
  // Cmd("A","B "c"") gives B "c". An empty "" is accepted, but a single third quote is an error.
  size_t last = text.rfind('"');
  if (open2 == std::string::npos || last <= open2) {
    m_strError = "This command needs another argument\n Command(\"ObjName\",\"Argument\")";
    return FALSE;
  }
  m_strArg2 = text.substr(open2 + 1, last - open2 - 1);
  return TRUE;
}

BOOL CScriptLine::ParseChecked(const std::string& text, BOOL report, CScriptMessageSink& messages) {
  if (!Parse(text, messages)) {
    // An empty m_strError means that Parse has already shown its message or that the line was
    // blank.
    if (report && !m_strError.empty()) messages.ShowMessage(m_strError + "\n" + text);
    return FALSE;
  }
  if (!ParseArguments(text)) {
    if (report) messages.ShowMessage(m_strError + "\n" + text);
    return FALSE;
  }
  return TRUE;
}

namespace {

// The trimmed, non-empty lines of a text; a line ends at a line feed, and only a carriage return
// right before it goes with the line end.
std::vector<std::string> SplitScriptText(const std::string& text) {
  std::vector<std::string> pieces;
  // The added line end lets the loop pick up a last line that has none.
  std::string all = text + "\r\n";
  size_t from = 0;
  for (size_t at; (at = all.find('\n', from)) != std::string::npos; from = at + 1) {
    size_t end = at > from && all[at - 1] == '\r' ? at - 1 : at;
    std::string piece = TrimScriptText(all.substr(from, end - from));
    if (!piece.empty()) pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

// Pass 1 checks each line and shows the errors; pass 2 builds the lines from the kept text and
// counts the If and For balance. FALSE does not mean an empty script: the good lines are in place,
// with the failed ones as "** Error " lines.
BOOL CScript::Compile(const std::string& text, BOOL report, CScriptMessageSink& messages) {
  RemoveAll();
  if (text.empty()) return TRUE;

  BOOL result = TRUE;
  int failedIf = 0, failedFor = 0;
  std::vector<std::string> kept;
  // One line object serves the whole pass, so the comment state passes from line to line by
  // itself.
  CScriptLine scratch;
  for (const std::string& piece : SplitScriptText(text)) {
    if (scratch.ParseChecked(piece, report, messages)) {
      kept.push_back(piece);
      continue;
    }
    kept.push_back("** Error " + piece);
    result = FALSE;
    if (scratch.m_nOpcode == SCRIPT_FOR) ++failedFor;
    if (scratch.m_nOpcode == SCRIPT_IF) ++failedIf;
  }

  // The lines are built aside and put in place together: a message box of pass 1 may have run
  // other scripts, even a compilation of this one.
  std::vector<std::shared_ptr<CScriptLine>> lines;
  m_nIfDepth = 0;
  int forBalance = 0;
  BYTE inComment = 0;
  for (const std::string& piece : kept) {
    auto line = std::make_shared<CScriptLine>();
    // Each line is an object of its own here, so the comment state has to be handed on.
    line->m_bInComment = inComment;
    if (!line->ParseChecked(piece, report, messages)) continue;
    inComment = line->m_bInComment;
    switch (line->m_nOpcode) {
      case SCRIPT_IF: ++m_nIfDepth; break;
      case SCRIPT_END: --m_nIfDepth; break;
      case SCRIPT_FOR: ++forBalance; break;
      case SCRIPT_NEXT: --forBalance; break;
      default: break;
    }
    lines.push_back(std::move(line));
  }
  m_pLines = std::move(lines);
  // Counted again after RemoveAll, so that a run begun in between also sees its lines replaced.
  LinesReplaced();

  // A failed If is not counted although its End is, which would give a second message for one
  // mistake. With one failed If the depth is -1, and -1 + 1 = 0 keeps it quiet; two Ends too many
  // give -2 + 1 = -1 and are reported. The For balance below works alike.
  if (m_nIfDepth != 0 && m_nIfDepth + failedIf != 0) {
    if (report)
      messages.ShowMessage(m_nIfDepth > 0 ? "Expected 'End' \nYou have more 'If' than 'End' commands."
                                          : "Expected 'If' \nYou have more 'End' than 'If' commands.");
    return FALSE;
  }
  if (forBalance != 0 && forBalance + failedFor != 0) {
    if (report)
      messages.ShowMessage(forBalance > 0 ? "Expected 'Next' \nYou have more 'For' than 'Next' commands."
                                          : "Expected 'For' \nYou have more 'Next' than 'For' commands.");
    return FALSE;
  }
  return result;
}
