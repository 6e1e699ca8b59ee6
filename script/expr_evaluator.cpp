// The grammar of numeric expressions, the tokeniser, errors and the variable store operations.
#include "script/expr_evaluator.h"

#include <array>
#include <cmath>

#include "platform/decimal.h"
#include "platform/random15.h"
#include "script/script_text.h"

namespace {

// SetError uses its code as the index here, so entries must keep their places. Codes with an empty
// text, such as 10 and 11, leave the message to the extra text of the call.
const char* const kErrorTexts[] = {
    " -- no error --",
    "Syntax Error",
    "Invalid number of arguments",
    "Unmatch brackets '[]'",
    "Unmatched braces '()'",
    "Syntax Error - Operand missing",
    "Division by zero",
    "Expected end of Function arguments ')'",
    "Variable not found :",
    "Variable not found :",
    "",
    "",
    "Syntax error",
    "",
    "",
    "",
    "",
    "",
    "Defined function is empty",
    "User Aborted",
    "Error, degree of the polynomial must be n>=0",
    "Error, argument in Bessel function must be x>0",
    "fact(): Error, negative argument",
    "Overflow ",
};

// Characters that end a name: digits and the operator and punctuation characters.
const std::array<bool, 256> kNameCharacter = [] {
  // True marks a character that can start a name. Whatever is not listed below stays true,
  // letters, underscore and bytes above 127 among them.
  std::array<bool, 256> table{};
  table.fill(true);
  for (char c = '0'; c <= '9'; ++c) table[static_cast<unsigned char>(c)] = false;
  for (const char* p = "(){}[]<>+-*/=&^%$#@?!:.,;'|~`\\"; *p; ++p)
    table[static_cast<unsigned char>(*p)] = false;
  return table;
}();

bool IsDigit(int token) { return token >= '0' && token <= '9'; }

// Past this many factors (a few milliseconds of multiplying) the rest of a power is taken from pow,
// so no exponent can hang the player; below it the result has the rounding of the multiplications.
constexpr double kMaxPowerSteps = 1 << 24;

// 1 multiplied by the base once per whole unit of the exponent, as the scripts define powers; the
// loop ends early once the product can only change its sign or cannot change at all.
double RepeatedPower(double base, double exponent) {
  double result = 1;
  // Written this way, the test also catches NaN. Exponents below 1 give 1, so 2^0.5 is 1; above
  // that the fraction is dropped and 2^3.7 is 8.
  if (!(exponent >= 1)) return result;
  double steps = std::floor(exponent);
  for (double done = 0; done < steps; ++done) {
    if (std::isnan(result)) return result;
    if (std::isinf(result) || result == 0) {
      // From 0 or infinity on, more factors can only flip the sign, and an odd number of remaining
      // negative ones does.
      if (base < 0 && std::fmod(steps - done, 2) == 1) result = -result;
      return result;
    }
    if (done >= kMaxPowerSteps) return result * std::pow(base, steps - done);
    double next = result * base;
    // Base 1 ends here in the first step; base -1 keeps changing and runs on to the result or the
    // limit above.
    if (next == result) return result;
    result = next;
  }
  return result;
}

}  // namespace

CExprEvaluator::CExprEvaluator() { SeedRandom15FromTimeOnce(); }

double CExprEvaluator::Evaluate(const std::string& text) { return Run(text, 0); }

double CExprEvaluator::EvaluateCondition(const std::string& text) { return Run(text, 1); }

// Evaluates the text in a fresh m_state and copies the outcome to the members at the end. A nested
// run overwrites those members, but the outer run sets them again when it finishes.
double CExprEvaluator::Run(const std::string& text, int mode) {
  // A host callback (a message box that runs a timer script) may evaluate while this evaluation is
  // under way; each keeps its own state.
  State outer = std::move(m_state);
  m_state = State{};
  m_state.mode = mode;
  m_state.expression = TrimScriptText(text);
  // Only SetError changes the context, so a run without an error puts back the one it started
  // with.
  m_state.errorContext = m_strErrorContext;
  // The Eval methods expect their first token to be read already, and leave the first one they
  // cannot use as the current token.
  NextToken();
  double value = EvalLogical();
  // The whole text has to be used up. What is left over is an error, unless an earlier one is
  // already recorded.
  if (TokenIs(')'))
    SetError(4, " : You have more ')' braces than '('");
  else if (!AtEnd())
    SetError(12, "", &m_state.expression);
  // The results must be copied before the outer state comes back and replaces them.
  m_bError = m_state.error;
  m_strErrorText = m_state.errorText;
  m_strErrorContext = m_state.errorContext;
  m_strResult = m_state.result;
  m_state = std::move(outer);
  return value;
}

// A token is one character that is not blank: "12 + 3" counts 4. Only m_state is used and then
// restored, so the results of the last evaluation stay.
size_t CExprEvaluator::CountTokens(const std::string& text) {
  State outer = std::move(m_state);
  m_state = State{};
  m_state.expression = TrimScriptText(text);
  size_t count = 0;
  for (NextToken(); !AtEnd(); NextToken()) ++count;
  m_state = std::move(outer);
  return count;
}

// After the call pos stands behind the current token, which GetFunctionArgs relies on. The end
// gives -1; the unsigned cast keeps byte 0xFF apart from it and makes the token usable as a table
// index.
void CExprEvaluator::NextToken() {
  const std::string& e = m_state.expression;
  size_t& pos = m_state.pos;
  while (pos < e.size() && (e[pos] == ' ' || e[pos] == '\t')) ++pos;
  m_state.token = pos < e.size() ? static_cast<unsigned char>(e[pos++]) : -1;
}

bool CExprEvaluator::TokenIsNameStart() const {
  return m_state.token >= 0 && kNameCharacter[m_state.token];
}

void CExprEvaluator::SetError(int code, const std::string& extra, const std::string* context) {
  if (m_state.error) return;
  m_state.error = true;
  m_state.errorText = std::string(kErrorTexts[code]) + " " + extra;
  if (context)
    m_state.errorContext = *context;
  else
    m_state.errorContext = m_state.expression.substr(0, m_state.pos) + " ?????";
}

// Limits the recursion, so that a long run of opening brackets cannot use up the stack. Only a
// true result is to be paired with LeaveLevel.
bool CExprEvaluator::EnterLevel() {
  if (m_state.depth >= kMaxNesting) {
    SetError(1);
    return false;
  }
  ++m_state.depth;
  return true;
}

// "&" and "|" have equal rank and go from left to right. They work on the bits of whole numbers,
// so 6 & 3 is 2, and the right side is evaluated in any case.
double CExprEvaluator::EvalLogical() {
  if (!EnterLevel()) return -1;
  double value = EvalComparison();
  while (TokenIs('&') || TokenIs('|')) {
    bool isAnd = TokenIs('&');
    NextToken();
    int left = DoubleToInt(value);
    int right = DoubleToInt(EvalComparison());
    value = isAnd ? (left & right) : (left | right);
  }
  LeaveLevel();
  return value;
}

// Comparisons give 1 or 0 and chain from the left: 3 > 2 > 1 becomes 1 > 1, which is 0. "="
// accepts a difference of up to 1e-10, while "<>" compares exactly.
double CExprEvaluator::EvalComparison() {
  double value = EvalSum();
  while (TokenIs('<') || TokenIs('>') || TokenIs('=')) {
    char first = static_cast<char>(m_state.token);
    char second = 0;
    NextToken();
    // NextToken skips blanks, so "< =" is read as "<=".
    if (TokenIs('=') || TokenIs('<') || TokenIs('>')) {
      second = static_cast<char>(m_state.token);
      NextToken();
    }
    double right = EvalSum();
    std::string op{first};
    if (second) op += second;
    if (op == "<")
      value = value < right;
    else if (op == ">")
      value = value > right;
    else if (op == "<=" || op == "=<")
      value = value <= right;
    else if (op == ">=" || op == "=>")
      value = value >= right;
    else if (op == "=" || op == "==")
      value = std::fabs(value - right) <= 1e-10;
    else if (op == "<>" || op == "><")
      value = value != right;
    // "<<" and ">>" keep the left value.
  }
  return value;
}

// A leading minus is handled here: EvalNumber gives 0 and leaves the "-", so -2^2 is 0 - 4.
double CExprEvaluator::EvalSum() {
  double value = EvalTerm();
  while (TokenIs('+') || TokenIs('-')) {
    bool plus = TokenIs('+');
    NextToken();
    double right = EvalTerm();
    value = plus ? value + right : value - right;
  }
  return value;
}

double CExprEvaluator::EvalTerm() {
  double value = EvalPower();
  while (TokenIs('*') || TokenIs('/')) {
    bool times = TokenIs('*');
    NextToken();
    // Dividing by 0 or NaN gives 0 and sets no error.
    double right = EvalPower();
    if (times)
      value *= right;
    else
      value = (right == 0 || std::isnan(right)) ? 0 : value / right;
  }
  // This holds for a single number as well: 1e302 becomes 1e301 with the overflow error.
  if (value > 1e301) {
    value = 1e301;
    SetError(23);
  }
  return value;
}

// Takes one exponent only; a second "^" is left as the current token for the callers.
double CExprEvaluator::EvalPower() {
  double base = EvalFactor();
  if (!TokenIs('^')) return base;
  NextToken();
  return RepeatedPower(base, EvalFactor());
}

// The first character decides. A number has to begin with a digit, so ".5" is a syntax error, as
// is an empty expression; both give -1.
double CExprEvaluator::EvalFactor() {
  if (IsDigit(m_state.token) || TokenIs('-')) return EvalNumber();
  if (TokenIs('(')) return EvalBracketed(')');
  if (TokenIsNameStart()) return EvalIdentifier();
  SetError(1);
  return -1;
}

double CExprEvaluator::EvalNumber() {
  // A leading "-" collects nothing: it reads as 0 and stays the current token, for the sum level.
  std::string text;
  for (;;) {
    int t = m_state.token;
    // A minus belongs to the number only right behind an exponent letter: "2e-3" is one number,
    // "2-3" stops after the 2.
    bool exponentMinus = t == '-' && !text.empty() &&
                         (text.back() == 'e' || text.back() == 'E' || text.back() == 'd' ||
                          text.back() == 'D');
    if (!(IsDigit(t) || t == '.' || t == 'e' || t == 'E' || t == 'd' || t == 'D' || exponentMinus))
      break;
    text += static_cast<char>(t);
    // Blanks are skipped between digits too, so "1 2" reads as 12.
    NextToken();
  }
  double value = ReadDecimal(text);
  CheckOperandFollows();
  return value;
}

// The opening bracket is the current token on entry. When the closing one is missing, the error is
// set and parsing still moves on by a token.
double CExprEvaluator::EvalBracketed(char close) {
  NextToken();
  double value = EvalLogical();
  if (!TokenIs(close)) SetError(4, close == ')' ? " Expected ')'" : " Expected ']'");
  NextToken();
  CheckOperandFollows();
  return value;
}

// Catches a missing operator, as in "2x" or "2(3)". The token is only looked at, not used up.
void CExprEvaluator::CheckOperandFollows() {
  if (TokenIsNameStart() || TokenIs('(')) SetError(5);
}

// True when the variable was there, false when it was added. The name is taken as it stands, so an
// array element must come in the form that NormalizeArrayName gives.
bool CExprEvaluator::SetNumberVariable(const std::string& name, double value) {
  if (CScriptVariable* v = m_variables.Find(name)) {
    v->m_dValue = value;
    return true;
  }
  m_variables.Append(name, value, "");
  return false;
}

// value is left alone when there is no such variable.
bool CExprEvaluator::GetNumberVariable(const std::string& name, double& value) const {
  const CScriptVariable* v = m_variables.Find(NormalizeArrayName(name));
  if (!v) return false;
  value = v->m_dValue;
  return true;
}

// An existing variable keeps its m_dValue; only a new one gets the marker.
bool CExprEvaluator::SetStringVariable(const std::string& name, const std::string& text) {
  if (CScriptVariable* v = m_variables.Find(name)) {
    v->m_strText = text;
    return true;
  }
  m_variables.Append(name, kStringVariableMarker, text);
  return false;
}

bool CExprEvaluator::SetStringVariable(const std::string& name, std::string&& text) {
  if (CScriptVariable* v = m_variables.Find(name)) {
    v->m_strText = std::move(text);
    return true;
  }
  m_variables.Append(name, kStringVariableMarker, text);
  return false;
}

// Unlike GetNumberVariable, it empties text when the variable is missing.
bool CExprEvaluator::GetStringVariable(const std::string& name, std::string& text) const {
  const CScriptVariable* v = m_variables.Find(NormalizeArrayName(name));
  text = v ? v->m_strText : std::string();
  return v != nullptr;
}

// Brings an array element to its stored form: with i = 3, both "names$[i]" and "names[i]$" become
// "names$[3]". A name without a proper pair of brackets is returned unchanged.
std::string CExprEvaluator::NormalizeArrayName(const std::string& name) const {
  size_t open = name.find('[');
  size_t close = name.find(']');
  if (open == std::string::npos || close == std::string::npos || close <= open) return name;
  std::string inside = name.substr(open + 1, close - open - 1);
  // The index is one variable name or a number, not an expression.
  const CScriptVariable* v = m_variables.Find(inside);
  int index = DoubleToInt(v ? v->m_dValue : ReadDecimal(inside));
  std::string stored = name.substr(0, open);
  if (name.find('$') == close + 1) stored += '$';
  return stored + "[" + std::to_string(index) + "]";
}

std::string CExprEvaluator::FormatNumber(double value) { return FormatG12(value); }

namespace {

// The standard tokenizer on one delimiter: skips a run of delimiters, then takes the text up to the
// next one. False when nothing is left.
bool NextPiece(const std::string& text, size_t& pos, char delimiter, std::string& piece) {
  while (pos < text.size() && text[pos] == delimiter) ++pos;
  // Runs of delimiters count as one, so "a,,b" has two pieces and no empty one between them.
  if (pos >= text.size()) return false;
  size_t end = text.find(delimiter, pos);
  if (end == std::string::npos) end = text.size();
  piece = text.substr(pos, end - pos);
  pos = end < text.size() ? end + 1 : end;
  return true;
}

}  // namespace

// Expects "(" as the current token. It first walks to the matching ")" so that the tokens are used
// up, then cuts the copied text into count pieces.
bool CExprEvaluator::GetFunctionArgs(int count, std::vector<std::string>& args) {
  std::string copied = m_state.expression.substr(m_state.pos);
  int level = 0;
  for (;;) {
    NextToken();
    if (AtEnd()) {
      SetError(10, "Expecting )");
      return false;
    }
    if (TokenIs('(')) {
      ++level;
    } else if (TokenIs(')')) {
      if (level == 0) break;
      --level;
    }
  }
  NextToken();
  args.clear();
  size_t pos = 0;
  for (int i = 0; i < count; ++i) {
    std::string piece;
    // Only the last argument ends at ")", so commas are kept in it; in earlier ones a comma ends
    // the argument even inside quotes.
    if (!NextPiece(copied, pos, i == count - 1 ? ')' : ',', piece)) return false;
    if (!piece.empty() && piece.front() == '\'') {
      if (piece.back() == '\'')
        piece = piece.size() >= 2 ? piece.substr(1, piece.size() - 2) : std::string();
      else
        SetError(10, "Expecting '");
    }
    args.push_back(TrimScriptText(piece));
  }
  return true;
}
