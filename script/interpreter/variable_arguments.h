// Arguments that name variables: a text standing for an existing variable gives that variable's
// contents, as the commands that take "a string variable or an expression" read them.
#pragma once
#include <string>

class CExprEvaluator;

// A name with "$" after its first character of an existing string variable: its text.
bool NamedStringVariable(const CExprEvaluator& evaluator, const std::string& name, std::string& text);
// A name without "$" after its first character of an existing variable: its value.
bool NamedNumberVariable(const CExprEvaluator& evaluator, const std::string& name, double& value);
