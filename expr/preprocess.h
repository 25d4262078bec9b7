// The text stages before evaluation: normalising the typed characters, function names as tokens, the
// previous answer as an operand, subtraction rewritten as addition of a negative, and tokens written back.
#pragma once

#include <string>
#include <string_view>

namespace expr {

// A function name, pi, the previous answer or the memory inside a work text: ":" two-digit code ";".
inline constexpr int kPiCode = 61;
inline constexpr int kAnswerCode = 62;
inline constexpr int kMemoryCode = 63;

// The name of a function code ("sin" for 22); empty for a code without a name.
std::string_view functionName(int code);

// Normalises typed text in place (decimal commas, "**", "\xD7", "\xF7", blanks and other stray characters
// dropped, "=" ends the text) and returns the input kind, or 1001 when the text is longer than 638
// characters or its normalised form longer than `maxOutput` (the input field: 509).
int NormalizeInput(std::string& text, std::size_t maxOutput = 509);

// Replaces lower-case function names by their tokens, longest names first. Returns 1 when a name was
// replaced, 2 when none was, 1001 when the text is or becomes longer than 509 characters.
int EncodeFunctionNames(std::string& text);

// Continues a text that ends in an operator (or in a function token without argument) with the previous
// answer (`display`), and puts the answer in front of a text that starts with "*", "+", "/" or "^".
// Returns 0, 1001 (longer than 509 characters) or 1011 (the answer is needed but is not a number).
int ApplyPreviousAnswer(std::string& text, std::string_view display);

// Rewrites subtraction as addition of a negative factor ("2-3" becomes "2+-1*3"), puts "*" between a digit
// and a token, and makes "[" "{" "]" "}" round brackets. Returns 0 or 1001 (empty, longer than 509
// characters, or grown beyond 637).
int NormalizeSigns(std::string& work);

// Writes each token back as its name: bare with token style 0, after ":" with any other style. A name that
// would make the text longer than `maxLength` (its field) leaves its token as it is.
void DecodeFunctionNames(std::string& text, int tokenStyle, std::size_t maxLength = std::string::npos);

} // namespace expr
