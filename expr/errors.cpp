/*
 * Maps each error code to the message the engine shows, using a constant table of code and text
 * pairs. errorText searches the table in order, and ErrorMessage wraps it to overwrite a string.
 * Error::None has no row, so it gets the fallback text like any other unlisted value.
 */
#include "expr/errors.h"

namespace expr {

namespace {

struct ErrorRow {
    Error error;
    std::string_view message;
};

// "No operator between bracket" and "Unexcepted error" are the program's texts as users know them.
constexpr ErrorRow kMessages[] = {
    {Error::TooLong, "Expression is too long"},
    {Error::Syntax, "Incorrect syntax"},
    {Error::MissingRightBracket, "Missing right bracket ')'"},
    {Error::MissingLeftBracket, "Missing left bracket '('"},
    {Error::NoOperatorBetweenBrackets, "No operator between bracket"},
    {Error::NoOperatorBeforeBracket, "No operator before bracket"},
    {Error::NoOperatorAfterBracket, "No operator after bracket"},
    {Error::PreviousAnswer, "Previous answer isn't number"},
    {Error::NoMemory, "No number in memory"},
    {Error::UnknownElement, "Unknown element symbol"},
    {Error::DivideByZero, "Cannot divide by zero!"},
    {Error::MissingArgument, "Missing function argument"},
    {Error::ArgumentRange, "Argument must be from -1 to 1"},
    {Error::NegativeRoot, "Root of a negative number"},
    {Error::LogOfZero, "Logarithm of zero"},
    {Error::LogOfNegative, "Logarithm of a negative number"},
    {Error::FactorialRange, "n! must be from 0 to 170"},
    {Error::Quadratic, "Error in quadratic equation"},
    {Error::Indeterminate, "<Indeterminate number>"},
    {Error::Infinite, "<Infinite number>"},
    {Error::Complex, "<Complex number>"},
    {Error::UnknownCommand, "Unknown # command"},
};

} // namespace

std::string_view errorText(Error error)
{
    // The first match wins, and each code has exactly one row, so the order of the rows does not
    // change any result.
    for (const auto& row : kMessages) {
        if (row.error == error)
            return row.message;
    }
    return "Unexcepted error";
}

void ErrorMessage(Error error, std::string& text)
{
    // The string's earlier contents, such as a result value, are discarded whatever their length.
    text.assign(errorText(error));
}

} // namespace expr
