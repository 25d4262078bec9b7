// The expression engine: one line of text (a number expression, functions, a chemical formula, a quadratic
// equation in x, or a "#" setting command) evaluated into a result text and a display text.
#pragma once

#include "expr/enginestate.h"
#include "expr/errors.h"

namespace expr {

// Input kinds, as returned by NormalizeInput and refined by the later stages.
inline constexpr int kNumbersOnly = 0;
inline constexpr int kFunctions = 1;
inline constexpr int kElements = 2;
inline constexpr int kFunctionsAndElements = 3;
inline constexpr int kQuadratic = 4;
inline constexpr int kSettingCommand = 9;

// Evaluates state.input and fills input, work, result and display. Returns 0 for an empty input (all four
// texts are then empty), the input kind (0 to 4) after a successful evaluation, 9 after a setting command,
// the number typed after "#" for "#" and a digit (nothing else changes), and -1 after an error, whose
// message is then in result and display. Any bytes, any length: the texts always stay within their
// capacities; an input longer than kMaxInputLength is cut to it and answered with error 1001.
int EvaluateInput(EngineState& state);

} // namespace expr
