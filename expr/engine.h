// The expression engine: one line of text (a number expression, functions, a chemical formula, a quadratic
// equation in x, or a "#" setting command) evaluated into a result text and a display text.
#pragma once

#include "expr/enginestate.h"
#include "expr/errors.h"

#include <cstdint>

namespace expr {

// What EvaluateInput made of a line.
struct Evaluation {
    enum class Outcome {
        Empty,         // nothing to evaluate: input, work, result and display were emptied
        Value,         // a value (for an equation, its roots) is in result and display
        Setting,       // a "#" setting command was carried out and the display formatted again
        CommandNumber, // "#" and a number: `number` holds it, nothing else changed
        Failed,        // `error`'s message is in result and display
    };

    Outcome outcome = Outcome::Empty;
    InputKind kind = InputKind::NumbersOnly; // what the line held (for Value, NumbersOnly to Quadratic)
    Error error = Error::None;               // for Failed
    std::int32_t number = 0;                 // for CommandNumber

    bool failed() const { return outcome == Outcome::Failed; }
    // The one number of the engine's interface as scripts see it: 0 for an empty line, the kind (0 to 4) after
    // a value, 9 after a setting command, the number typed after "#", -1 after an error.
    int code() const;
};

// Evaluates state.input and fills input, work, result and display (see Evaluation). Any bytes, any length:
// the texts always stay within their capacities; an input longer than kMaxInputLength is cut to it and
// answered with Error::TooLong.
Evaluation EvaluateInput(EngineState& state);

} // namespace expr
