// Evaluation of the rewritten expression on its text: brackets, operators by priority, functions,
// factorials, the quadratic equation, and the display formatting of the result.
#pragma once

#include "expr/enginestate.h"
#include "expr/errors.h"

#include <string>
#include <string_view>

namespace expr {

// Evaluates `expression` (numbers, "^ _ / * +", brackets, function tokens, "!") and writes the value text
// into `result`. `result` is untouched on error.
Error EvaluateBrackets(std::string_view expression, std::string& result, AngleMode angleMode);

// Evaluates a bracket-free expression in place: on success `text` holds the value text.
Error EvaluateFlat(std::string& text, AngleMode angleMode);

// Evaluates an operand that starts with a function token (":22;30" is the sine of 30) in place.
Error ApplyFunction(std::string& operand, AngleMode angleMode);

// Evaluates an operand that ends in "!" in place (the integer at its start, factorial).
Error Factorial(std::string& operand);

// Solves a*x^2 + b*x + c = 0 written in `work`: the first root goes to `result`, the second to `work` ("<Complex
// number>" for a root that is not real). Error::Quadratic, with the message of the inner error in `work`.
Error SolveQuadratic(std::string& work, std::string& result, AngleMode angleMode);

// Formats state.result into state.display by the state's settings; a result that is not a number (a message)
// is copied. With the decimal comma on, "." becomes "," in input, work and display.
void FormatDisplay(EngineState& state);

} // namespace expr
