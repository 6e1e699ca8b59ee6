/*
 * Looks an argument up as the name of an existing variable, string or number by its "$".
 */
#include "script/interpreter/variable_arguments.h"

#include "script/expr_evaluator.h"
#include "script/script_text.h"

namespace {

// The search starts at 1, so "a$" names a string and "$a" does not.
bool NamesStringVariable(const std::string& name) { return name.find('$', 1) != std::string::npos; }

}  // namespace

bool NamedStringVariable(const CExprEvaluator& evaluator, const std::string& name, std::string& text) {
  const std::string trimmed = TrimScriptText(name);
  if (!NamesStringVariable(trimmed)) return false;
  // Read aside, so that the caller's text is untouched when the lookup fails.
  std::string value;
  if (!evaluator.GetStringVariable(trimmed, value)) return false;
  text = value;
  return true;
}

bool NamedNumberVariable(const CExprEvaluator& evaluator, const std::string& name, double& value) {
  const std::string trimmed = TrimScriptText(name);
  if (trimmed.empty() || NamesStringVariable(trimmed)) return false;
  return evaluator.GetNumberVariable(trimmed, value);
}
