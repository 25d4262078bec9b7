// The formula mass of the main window's input line: the line prepared as the window does it, evaluated by
// the expression engine in fixed format with three decimals, and the two numbers the form needs from it.
#pragma once

#include "expr/engine.h"
#include "expr/enginestate.h"

#include <string>
#include <string_view>

namespace expr {

// What the input line shows instead of a line longer than 30 characters.
inline constexpr std::string_view kTooLongText = "Expression is too long !";

struct FormulaMass {
    // The line held more than 30 characters: nothing was evaluated; the input line must show kTooLongText.
    bool tooLong = false;
    // At most 29 characters of the line; the first '\xD7' or '*' made '+' (only when joinHydrateWater); every
    // '-' a blank.
    std::string prepared;
    // The engine's input text after the call ("nacl" comes back "NaCl"; after error 1013 the text as passed).
    std::string input;
    // The prepared text with the letter case the engine repaired ("nacl" -> "NaCl", "cuso4+5h2o" ->
    // "CuSO4+5H2O"): what the input line, the record's formula and every label show. The prepared text
    // itself when the engine's text does not hold the same letters (an expression of function names).
    std::string formula;
    std::string display; // display text (fixed format, 3 decimals) or the error message
    std::string result;  // result text (full precision) or the error message
    // The display read with text::parseDecimal, group blanks removed and a decimal comma read as a point (an
    // error message reads as 0).
    double lookupKey = 0;
    double molarMass = 0;  // the result read with text::parseDecimal
    Evaluation evaluation; // what EvaluateInput made of the prepared line
};

// Runs the engine in fixed format with 3 digits (and token style 1) on the prepared line; these settings stay
// in the state. joinHydrateWater=false is for the molar-mass dialog, whose "2*58.44" must stay a product
// (116.88). The lookup key is read after removing the blanks of digit grouping and reading a decimal comma
// as a point, so that "#dig3" or "#comma" typed earlier cannot turn 1 234.567 into 1 or 18,015 into 18.
FormulaMass RequestFormulaMass(EngineState& state, std::string_view inputLine, bool joinHydrateWater = true);

} // namespace expr
