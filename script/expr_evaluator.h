// The evaluator of script expressions and the owner of the player's one variable store.
#pragma once
#include <string>
#include <vector>

#include "platform/win_types.h"
#include "script/script_variable.h"

class CScriptHost;

class CExprEvaluator {
 public:
  CExprEvaluator();

  // Evaluates in assignment mode: a name followed by "=" assigns.
  double Evaluate(const std::string& text);
  // Evaluates in condition mode: "=" after a name compares.
  double EvaluateCondition(const std::string& text);

  // The outcome of the last evaluation that finished.
  BOOL HasError() const { return m_bError; }
  const std::string& GetErrorText() const { return m_strErrorText; }
  const std::string& GetErrorContext() const { return m_strErrorContext; }
  const std::string& GetResult() const { return m_strResult; }  // last string assignment

  // Set looks the name up as given; Get normalises it first (NormalizeArrayName).
  bool SetNumberVariable(const std::string& name, double value);
  bool GetNumberVariable(const std::string& name, double& value) const;
  bool SetStringVariable(const std::string& name, const std::string& text);
  // The same, taking the text over (a long text is not copied).
  bool SetStringVariable(const std::string& name, std::string&& text);
  bool GetStringVariable(const std::string& name, std::string& text) const;
  // "a[i]" -> "a[2]", "a$[i]" and "a[i]$" -> "a$[2]": the bracket holds a variable name or a number.
  std::string NormalizeArrayName(const std::string& name) const;
  static std::string FormatNumber(double value);

  // Reads the text's tokens and nothing more; the baseline that evaluation is measured against.
  size_t CountTokens(const std::string& text);

  void SetOwner(CScriptHost* owner) { m_pOwner = owner; }
  const CVariableStore& GetVariables() const { return m_variables; }

  // Deeper nesting of brackets, assignments and string expressions is a syntax error.
  static constexpr int kMaxNesting = 256;

 private:
  // The state of one evaluation; saved around a nested one (a host callback may evaluate again).
  struct State {
    int token = -1;  // the current character, -1 at the end
    std::string expression;
    size_t pos = 0;  // index after the current token
    int mode = 0;    // 1 for conditions
    bool error = false;
    std::string errorText;
    std::string errorContext;
    std::string result;
    int depth = 0;
  };

  double Run(const std::string& text, int mode);
  void NextToken();
  bool AtEnd() const { return m_state.token < 0; }
  bool TokenIs(char c) const { return m_state.token == static_cast<unsigned char>(c); }
  bool TokenIsNameStart() const;
  void SetError(int code, const std::string& extra = "", const std::string* context = nullptr);
  bool EnterLevel();
  void LeaveLevel() { --m_state.depth; }

  double EvalLogical();
  double EvalComparison();
  double EvalSum();
  double EvalTerm();
  double EvalPower();
  double EvalFactor();
  double EvalNumber();
  double EvalBracketed(char close);
  void CheckOperandFollows();
  double EvalIdentifier();
  double EvalStringVariable(const std::string& name);
  void EvalString(std::string& out);
  bool EvalStringTerm(std::string& out);
  bool EvalConstant(std::string& out);
  void EvalMacro(std::string& out);
  std::string CollectName();
  std::string SystemVariableText(const std::string& name) const;
  bool GetFunctionArgs(int count, std::vector<std::string>& args);

  // Built-in functions; false when the name is none of them.
  bool CallNumericBuiltin(const std::string& lowerName, double& value);
  bool CallStringBuiltin(const std::string& lowerName, std::string& out);
  bool ReadBuiltinArgs(int count, std::vector<std::string>& args);
  // The readings of a raw argument: a named variable's text or number, else the text itself.
  std::string TextArg(const std::string& arg) const;
  std::string PathArg(const std::string& arg) const;  // TextArg with the path macros expanded
  int WholeArg(const std::string& arg) const;
  double DecimalArg(const std::string& arg) const;
  bool YesNoArg(const std::string& arg) const;  // 1, "true" or "TRUE"

  CScriptHost* m_pOwner = nullptr;
  State m_state;
  BOOL m_bError = FALSE;
  std::string m_strResult;
  std::string m_strErrorText;
  std::string m_strErrorContext;
  CVariableStore m_variables;
};
