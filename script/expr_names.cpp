// Names inside expressions: numeric and string variables, assignments, TRUE and FALSE, and the
// string expressions that follow a string variable.
#include <cmath>

#include "platform/decimal.h"
#include "script/expr_evaluator.h"
#include "script/script_host.h"
#include "script/script_text.h"

namespace {
const char kStringAtEnd[] =
    "Using String variable in the wrong place \nor as a part of non-string expression..";
const char kStringMisplaced[] =
    "String on wrong place \nor using string in non-string expression.";
const char kMixedTerm[] =
    "Error:You are trying to mix string and non-string variables.\nTo convert a numeric variable "
    "to the string use CHAR(variable)\nTo assign a constant string use: string$='abcdef' not "
    "string$=\"abcdef\"";

// Builds the bracket part of a stored name, so an array element is an ordinary variable whose name
// holds the evaluated index: with i at 2, "a[i]" is stored as "a[2]".
std::string IndexSuffix(double index) {
  std::string suffix = "[";
  suffix += std::to_string(DoubleToInt(index));
  suffix += ']';
  return suffix;
}
}  // namespace

// Leaves the first character that cannot belong to the name as the current token, for the caller
// to test.
std::string CExprEvaluator::CollectName() {
  std::string name;
  while (TokenIsNameStart() || (m_state.token >= '0' && m_state.token <= '9')) {
    name += static_cast<char>(m_state.token);
    NextToken();
  }
  return name;
}

// The order of the tests matters: "$" comes before TRUE and FALSE, so TRUE$ is a string variable,
// and both words match in upper case only. An unknown function falls through and is read as a
// variable, and a variable that does not exist counts as 0.
double CExprEvaluator::EvalIdentifier() {
  std::string name = CollectName();
  if (TokenIs('$')) return EvalStringVariable(name);
  if (name == "TRUE") return 1;
  if (name == "FALSE") return 0;
  if (TokenIs('(')) {
    double value = 0;
    if (CallNumericBuiltin(AsciiLower(name), value)) return value;
  }
  std::string stored = name;
  if (TokenIs('[')) stored += IndexSuffix(EvalBracketed(']'));
  if (TokenIs('=') && m_state.mode == 0) {
    NextToken();
    double value = EvalLogical();
    SetNumberVariable(stored, value);
    // Returning the value makes an assignment usable as an operand: a=b=3 stores 3 in b, then in
    // a.
    return value;
  }
  const CScriptVariable* v = m_variables.Find(stored);
  return v ? v->m_dValue : 0;
}

double CExprEvaluator::EvalStringVariable(const std::string& name) {
  NextToken();  // past "$"
  if (AtEnd()) {
    SetError(10, kStringAtEnd);
    return 0;
  }
  std::string stored = name + "$";
  if (TokenIs('[')) stored += IndexSuffix(EvalBracketed(']'));
  const CScriptVariable* v = m_variables.Find(stored);
  // Copied before the right side is evaluated, so the comparison uses the text as it was at this
  // point.
  std::string current = v ? v->m_strText : std::string();
  if (TokenIs('=')) {
    NextToken();
    std::string text;
    EvalString(text);
    if (m_state.mode == 1) return current == text;
    SetStringVariable(stored, text);
    m_state.result = text;
    return 1;
  }
  if (m_state.mode == 1 && (TokenIs('<') || TokenIs('>'))) {
    bool less = TokenIs('<');
    NextToken();
    bool different = false;
    // A second sign of either kind turns the test into "different", so <> and >< mean the same.
    if (TokenIs('<') || TokenIs('>')) {
      different = true;
      NextToken();
    }
    std::string text;
    EvalString(text);
    int order = current.compare(text);  // unsigned byte order
    if (different) return order != 0;
    return less ? order < 0 : order > 0;
  }
  SetError(10, kStringMisplaced);
  return 0;
}

void CExprEvaluator::EvalString(std::string& out) {
  out.clear();
  // LeaveLevel must balance this call, which is why the loop below ends by break and not by
  // return.
  if (!EnterLevel()) return;
  for (;;) {
    std::string term;
    if (!EvalStringTerm(term)) {
      out.clear();  // an unterminated constant empties the whole string expression
      break;
    }
    out += term;
    if (!TokenIs('+')) break;
    NextToken();
  }
  LeaveLevel();
}

// Returns false only for an unterminated constant. The mixed-term error returns true with an empty
// term, as does a variable that does not exist.
bool CExprEvaluator::EvalStringTerm(std::string& out) {
  out.clear();
  if (TokenIs('\'')) return EvalConstant(out);
  if (TokenIs('<')) {
    EvalMacro(out);
    return true;
  }
  if (TokenIsNameStart()) {
    std::string name = CollectName();
    if (TokenIs('$')) {
      NextToken();
      std::string stored = name + "$";
      if (TokenIs('[')) stored += IndexSuffix(EvalBracketed(']'));
      if (const CScriptVariable* v = m_variables.Find(stored)) out = v->m_strText;
      return true;
    }
    if (TokenIs('(')) {
      // An unknown function leaves its "(" for the caller, which then stops there.
      if (!CallStringBuiltin(AsciiLower(name), out)) out.clear();
      return true;
    }
    if (name.compare(0, 4, "CBK_") == 0) {
      out = SystemVariableText(name);
      return true;
    }
  }
  SetError(10, kMixedTerm);
  return true;
}

bool CExprEvaluator::EvalConstant(std::string& out) {
  const std::string& e = m_state.expression;
  // Reads the expression directly, starting behind the opening quote, and goes back to NextToken
  // only once pos stands behind the closing one.
  size_t i = m_state.pos;
  std::string text;
  for (;;) {
    if (i >= e.size()) {
      SetError(10, "Missing ' on the end of constant string.");
      m_state.pos = e.size();
      m_state.token = -1;
      return false;
    }
    if (e[i] == '\\' && i + 1 < e.size() && e[i + 1] == '\'') {
      text += '\'';
      i += 2;
    } else if (e[i] == '\\' && i + 2 < e.size() && e[i + 1] == '\\' && e[i + 2] == '\'') {
      text += '\\';
      i += 3;
      break;
    } else if (e[i] == '\'') {
      ++i;
      break;
    } else {
      text += e[i++];
    }
  }
  m_state.pos = i;
  NextToken();
  out = m_pOwner ? m_pOwner->ExpandPath(text) : text;
  return true;
}

void CExprEvaluator::EvalMacro(std::string& out) {
  std::string macro = "<";
  NextToken();
  while (!AtEnd() && !TokenIs('>')) {
    macro += static_cast<char>(m_state.token);
    NextToken();
  }
  if (AtEnd()) {
    SetError(10, "Expecting >");
    return;
  }
  macro += '>';
  NextToken();
  if (macro != "<List>") {
    out = m_pOwner ? m_pOwner->ExpandPath(macro) : macro;
    return;
  }
  std::string number;
  while (TokenIsNameStart() || TokenIs('.') || (m_state.token >= '0' && m_state.token <= '9')) {
    number += static_cast<char>(m_state.token);
    NextToken();
  }
  const CScriptVariable* v = m_variables.Find(number);
  // A variable of that name wins over reading the text as a number. Entries count from 1, so
  // <List>3 takes item 2 of the host's list; outside the range the term stays empty.
  int entry = DoubleToInt(v ? v->m_dValue : ReadDecimal(number));
  if (m_pOwner && entry >= 1 && entry <= m_pOwner->GetSongListCount())
    out = m_pOwner->GetSongListItem(entry - 1);
}

std::string CExprEvaluator::SystemVariableText(const std::string& name) const {
  std::string wanted = name;
  if (wanted.compare(0, 7, "CBK_MP3") == 0) wanted.replace(0, 7, "CBK_Audio");
  const CScriptVariable* v = m_variables.FindIgnoringCase(wanted);
  if (!v) return "";
  if (!v->m_strText.empty()) return v->m_strText;
  // A string variable with empty text can hold the marker as its number, which must not appear as
  // text.
  if (v->m_dValue == kStringVariableMarker) return "";
  return FormatWholeOrG12(v->m_dValue);
}
