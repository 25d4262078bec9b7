#include "expr/errors.h"

namespace expr {

std::string_view errorText(int code)
{
    switch (code) {
    case kErrTooLong:
        return "Expression is too long";
    case kErrSyntax:
        return "Incorrect syntax";
    case kErrMissingRightBracket:
        return "Missing right bracket ')'";
    case kErrMissingLeftBracket:
        return "Missing left bracket '('";
    case kErrNoOperatorBetweenBrackets:
        return "No operator between bracket";
    case kErrNoOperatorBeforeBracket:
        return "No operator before bracket";
    case kErrNoOperatorAfterBracket:
        return "No operator after bracket";
    case kErrPreviousAnswer:
        return "Previous answer isn't number";
    case kErrNoMemory:
        return "No number in memory";
    case kErrUnknownElement:
        return "Unknown element symbol";
    case kErrDivideByZero:
        return "Cannot divide by zero!";
    case kErrMissingArgument:
        return "Missing function argument";
    case kErrArgumentRange:
        return "Argument must be from -1 to 1";
    case kErrNegativeRoot:
        return "Root of a negative number";
    case kErrLogOfZero:
        return "Logarithm of zero";
    case kErrLogOfNegative:
        return "Logarithm of a negative number";
    case kErrFactorialRange:
        return "n! must be from 0 to 170";
    case kErrQuadratic:
        return "Error in quadratic equation";
    case kErrIndeterminate:
        return "<Indeterminate number>";
    case kErrInfinite:
        return "<Infinite number>";
    case kErrComplex:
        return "<Complex number>";
    case kErrUnknownCommand:
        return "Unknown # command";
    default:
        return "Unexcepted error";
    }
}

void ErrorMessage(int code, std::string& text)
{
    text.assign(errorText(code));
}

} // namespace expr
