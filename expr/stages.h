// The stages of an evaluation on fixed buffers, as EvaluateInput chains them without allocating. The public
// functions of expr/preprocess.h, expr/formula.h and expr/evaluate.h are these stages on std::string.
#pragma once

#include "expr/enginestate.h"
#include "expr/errors.h"
#include "expr/textbuffer.h"

#include <string_view>

namespace expr::detail {

// expr/preprocess.h
Error normalizeInput(std::string_view text, WorkText& out, InputKind& kind, std::size_t maxOutput);
Error encodeFunctionNames(WorkText& text, InputKind& kind);
Error applyPreviousAnswer(WorkText& text, std::string_view display);
Error normalizeSigns(std::string_view work, WorkText& out);
// The previous answer or the memory as a number to insert: normalised ("1 234,5" as "1234.5"); false when it
// does not end in a digit (empty, or a message).
bool numberText(std::string_view text, WorkText& out);

// expr/formula.h
Error fixElementCase(WorkText& text, InputKind& kind);
Error formulaToExpression(std::string_view work, WorkText& out);
Error substituteSymbols(std::string_view work, WorkText& out, std::string_view display, std::string_view memory);

// expr/evaluate.h. evaluateBrackets leaves the value text in `value` (its working buffer, any content on
// error). applyFunction and factorial give the value before it is printed into the text (always finite).
Error evaluateBrackets(std::string_view expression, WorkText& value, AngleMode angleMode);
Error evaluateFlat(WorkText& text, AngleMode angleMode);
Error applyFunction(std::string_view operand, AngleMode angleMode, double& value);
Error factorial(std::string_view operand, double& value);

} // namespace expr::detail
