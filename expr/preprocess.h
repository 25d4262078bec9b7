// The text stages before evaluation: normalising the typed characters, function names as tokens, the
// previous answer as an operand, subtraction rewritten as addition of a negative, and tokens written back.
#pragma once

#include "expr/enginestate.h"
#include "expr/errors.h"
#include "expr/functions.h"

#include <string>
#include <string_view>

namespace expr {

// Normalises typed text in place (decimal commas, "**", "\xD7", "\xF7", blanks and other stray characters
// dropped, "=" ends the text) and classifies it into `kind`. Error::TooLong, and the text unchanged, when it
// is longer than 638 characters or its normalised form longer than `maxOutput` (the input field: 509).
Error NormalizeInput(std::string& text, InputKind& kind, std::size_t maxOutput = kMaxInputLength);

// Replaces lower-case function names by their tokens, longest names first; `kind` becomes Functions when a
// name was replaced, Elements when none was. Error::TooLong, and the text unchanged, when it is or would
// become longer than 509 characters.
Error EncodeFunctionNames(std::string& text, InputKind& kind);

// Continues a text that ends in an operator (or in a function token without argument) with the previous
// answer (`display`), and puts the answer in front of a text that starts with "*", "+", "/" or "^".
// Error::TooLong (longer than 509 characters, then or with the answer; the text unchanged) or
// Error::PreviousAnswer (the answer is needed but is not a number).
Error ApplyPreviousAnswer(std::string& text, std::string_view display);

// Rewrites subtraction as addition of a negative factor ("2-3" becomes "2+-1*3"), puts "*" between a digit
// and a token, and makes "[" "{" "]" "}" round brackets. Error::TooLong when the text is empty, longer than
// 509 characters, or grown beyond 637.
Error NormalizeSigns(std::string& work);

// Writes each token back as its name: bare with token style 0, after ":" with any other style. A name that
// would make the text longer than `maxLength` (its field) leaves its token as it is.
void DecodeFunctionNames(std::string& text, int tokenStyle, std::size_t maxLength = std::string::npos);

} // namespace expr
