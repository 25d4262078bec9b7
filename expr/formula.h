// Chemical formulas: the element table, letter-case repair of typed symbols, a formula rewritten as a sum
// of products ("CuSO4+5H2O" as "(Cu+S+O*4)+5*(H*2+O)"), and symbols replaced by their atomic weights.
#pragma once

#include "expr/enginestate.h"
#include "expr/errors.h"

#include <optional>
#include <string>
#include <string_view>

namespace expr {

inline constexpr int kElementCount = 111;

struct Element {
    std::string_view symbol;
    std::string_view weight; // standard atomic weight as decimal text, inserted verbatim into expressions
};

// The 111 elements in alphabetical order of their symbols.
const Element (&elementTable())[kElementCount];

// The weight text of the symbol at the start of `symbol`: one upper-case letter followed by the end of the
// text or by a non-lower-case character, or one upper-case and one lower-case letter. Case-sensitive.
// Nothing for an unknown symbol (error 1013 to the caller).
std::optional<std::string_view> LookupAtomicWeight(std::string_view symbol);

// Repairs the letter case of typed element symbols in place ("nacl" and "NACL" become "NaCl") and raises
// `kind` when upper-case letters are met (NumbersOnly to Elements, Functions to FunctionsAndElements).
// Error::TooLong for a text over 509 characters.
Error FixElementCase(std::string& text, InputKind& kind);

// Rewrites the formula in `work` as an arithmetic expression of symbols. Error::TooLong when the text or the
// result is longer than 637 characters (the text then unchanged).
Error FormulaToExpression(std::string& work);

// Replaces element symbols by their weight texts and the tokens of pi, the previous answer (`display`) and
// the memory by their values. Errors: TooLong, Syntax (a stray lower-case letter), PreviousAnswer, NoMemory,
// UnknownElement; the text then unchanged.
Error SubstituteSymbols(std::string& work, std::string_view display, std::string_view memory);

} // namespace expr
