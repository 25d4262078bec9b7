/*
 * Evaluates arithmetic text by rewriting it repeatedly. evaluateBrackets replaces the innermost
 * bracket pair with the value of its contents, which evaluateFlat computes. evaluateFlat replaces
 * one "left operator right" at a time with the printed result until one operand is left. Every
 * intermediate value is held as text in a WorkText. The public wrappers copy the result back only
 * on success.
 */
#include "expr/evaluate.h"

#include "expr/chars.h"
#include "expr/numbertext.h"
#include "expr/stages.h"
#include "text/numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace expr {

using chars::isDigit;
using detail::NumberText;
using detail::WorkText;

namespace {

// Position is priority: powers, then roots, division, multiplication and addition. No subtraction
// operator exists, because a '-' stays with the number after it, so "5+-3" adds -3.
constexpr char kOperators[] = {'^', '_', '/', '*', '+'};

// Must hold the same characters as kOperators, because the operand scans below stop only at these.
bool isOperator(char c)
{
    return c == '^' || c == '_' || c == '/' || c == '*' || c == '+';
}

// The value of one operand of an operator: a function or a factorial (printed into the text with "%.15g" and
// read back), or a number.
Error operandValue(std::string_view operand, AngleMode angleMode, double& value)
{
    // An empty operand or a plain number is read directly. Only a leading ':' or a trailing '!'
    // takes the computed path.
    if (operand.empty() || (operand[0] != ':' && operand.back() != '!')) {
        value = detail::readValue(operand);
        return Error::None;
    }
    double raw = 0;
    const Error error =
        operand[0] == ':' ? detail::applyFunction(operand, angleMode, raw) : detail::factorial(operand, raw);
    if (error != Error::None)
        return error;
    detail::roundTrip(raw, value);
    return Error::None;
}

// The final value of an evaluation: "%.15g", or "%.9g" when the 7th to 15th decimals of "%.15e" are
// floating-point noise (all zeros or all nines but the last), so that 1.00794*2+15.9994 reads 18.01528.
void finalValueText(double value, NumberText& out)
{
    const bool rounded = detail::isNoiseAfterSixDecimals(value);
    if (rounded) {
        detail::printGeneral(value, 9, out);
        // An exponent written "e+NN" loses its '+' by shifting the rest left one byte, so
        // "1.5e+20" becomes "1.5e20".
        if (char* e = static_cast<char*>(std::memchr(out.chars, 'e', out.size)); e && e[1] == '+') {
            std::memmove(e + 1, e + 2, out.size - static_cast<std::size_t>(e + 2 - out.chars));
            --out.size;
        }
    } else {
        detail::printValueText(value, out);
    }
}

template <typename Text>
Error commit(Error error, const WorkText& buffer, Text& out)
{
    // On error the caller's text is left exactly as it was.
    if (error == Error::None)
        out.assign(buffer.view());
    return error;
}

} // namespace

namespace detail {

// Rewrites text in place until it holds one value. For "2+3*4", the '*' pass reads "3" and "4" and
// writes 12, giving "2+12". The '+' pass then leaves "14", which finalValueText prints.
Error evaluateFlat(WorkText& text, AngleMode angleMode)
{
    if (text.size() > kMaxWorkLength)
        return Error::TooLong;
    // Priority order; within one operator the leftmost goes first, so 8/4/2 is 1 and 2^3^2 is 64.
    for (const char op : kOperators) {
        // Nothing before the last operation's start holds this operator, and a value text holds no operator.
        std::size_t from = 0;
        for (;;) {
            const std::size_t n = text.size();
            const void* found = from < n ? std::memchr(text.data() + from, op, n - from) : nullptr;
            if (!found)
                break;
            const auto at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
            std::size_t leftStart = at;
            // Operands reach back and forward to the nearest operator, so a leading '-' belongs to
            // the operand: in "2*-3" the right operand is "-3".
            while (leftStart > 0 && !isOperator(text[leftStart - 1]))
                --leftStart;
            std::size_t rightEnd = at + 1;
            while (rightEnd < n && !isOperator(text[rightEnd]))
                ++rightEnd;
            const std::string_view left = text.view().substr(leftStart, at - leftStart);
            const std::string_view right = text.view().substr(at + 1, rightEnd - at - 1);
            // This catches two operators in a row, an operator at either end, or a sign with no
            // digits after it.
            if (left.empty() || left == "-" || right.empty() || right == "-")
                return Error::Syntax;
            double a = 0;
            double b = 0;
            if (const Error error = operandValue(left, angleMode, a); error != Error::None)
                return error;
            if (const Error error = operandValue(right, angleMode, b); error != Error::None)
                return error;
            double value = 0;
            switch (op) {
            case '^':
                value = std::pow(a, b);
                break;
            case '_':
                // a_b is the a-th root of b, so 3_8 computes pow(8, 1/3).
                value = std::pow(b, 1.0 / a);
                break;
            case '/':
                if (b == 0)
                    return Error::DivideByZero;
                value = a / b;
                break;
            case '*':
                value = a * b;
                break;
            default:
                value = a + b;
                break;
            }
            NumberText printed;
            if (!printValueText(value, printed))
                return Error::Indeterminate;
            // The printed value can be longer than the operation it replaces, so the text can grow
            // past the work limit.
            if (!text.replace(leftStart, rightEnd - leftStart, printed.view()) || text.size() > kMaxWorkLength)
                return Error::TooLong;
            from = leftStart;
        }
    }
    // Once every operator is gone, the text is one operand. That operand may still be a function
    // or a factorial, so it is evaluated and checked on its own.
    if (text.empty() || text.view() == "-")
        return Error::Syntax;
    double value = 0;
    if (const Error error = operandValue(text.view(), angleMode, value); error != Error::None)
        return error;
    if (!std::isfinite(value))
        return Error::Indeterminate;
    NumberText printed;
    finalValueText(value, printed);
    // 1.7976931348623157e308 prints as 1.79769313486232e308, which reads back as infinity.
    if (!std::isfinite(detail::readValue(printed.view())))
        return Error::Indeterminate;
    text.assign(printed.view());
    return Error::None;
}

// For "2*(3+4)", the first ')' is at 6 and the scan back finds '(' at 2. "3+4" evaluates to 7 and
// replaces "(3+4)", giving "2*7". The final flat pass then yields 14.
Error evaluateBrackets(std::string_view expression, WorkText& text, AngleMode angleMode)
{
    if (expression.size() > kMaxWorkLength)
        return Error::TooLong;
    text.assign(expression);
    WorkText inner;
    // The first ")" is never before the last bracket pair's "(": everything in front of it was bracket-free.
    std::size_t from = 0;
    for (;;) {
        const std::size_t n = text.size();
        std::size_t close = from;
        while (close < n && text[close] != ')')
            ++close;
        if (close == n)
            break;
        // After a ')' only an operator, a sign or another ')' may follow, so "(1)(2)" and "(1)2"
        // are refused.
        if (close + 1 < n) {
            const char after = text[close + 1];
            if (after == '(')
                return Error::NoOperatorBetweenBrackets;
            if (!isOperator(after) && after != '-' && after != ')')
                return Error::NoOperatorAfterBracket;
        }
        std::size_t open = close;
        // Walking back from the first ')' finds the innermost pair, whose contents hold no
        // brackets.
        while (open > 0 && text[open - 1] != '(')
            --open;
        if (open == 0)
            return Error::MissingLeftBracket;
        --open;
        // A digit right before '(' is a number without an operator, as in "2(3)". Any other
        // character, such as a letter, passes.
        if (open > 0 && isDigit(text[open - 1]))
            return Error::NoOperatorBeforeBracket;
        inner.assign(text.view().substr(open + 1, close - open - 1));
        if (const Error error = evaluateFlat(inner, angleMode); error != Error::None)
            return error;
        if (!text.replace(open, close - open + 1, inner.view()) || text.size() > kMaxWorkLength)
            return Error::TooLong;
        from = open;
    }
    if (std::memchr(text.data(), '(', text.size()))
        return Error::MissingRightBracket;
    if (const Error error = evaluateFlat(text, angleMode); error != Error::None)
        return error;
    // The final text must also fit the result field, which is shorter than the work text.
    if (text.size() > kMaxResultLength)
        return Error::TooLong;
    return Error::None;
}

} // namespace detail

Error EvaluateBrackets(std::string_view expression, std::string& result, AngleMode angleMode)
{
    WorkText value;
    return commit(detail::evaluateBrackets(expression, value, angleMode), value, result);
}

Error EvaluateFlat(std::string& text, AngleMode angleMode)
{
    if (text.size() > kMaxWorkLength)
        return Error::TooLong;
    WorkText buffer(text);
    return commit(detail::evaluateFlat(buffer, angleMode), buffer, text);
}

Error ApplyFunction(std::string& operand, AngleMode angleMode)
{
    double value = 0;
    // On error the operand keeps what was passed. On success it is replaced by the value as
    // printValueText prints it.
    if (const Error error = detail::applyFunction(operand, angleMode, value); error != Error::None)
        return error;
    NumberText printed;
    detail::printValueText(value, printed);
    operand.assign(printed.view());
    return Error::None;
}

Error Factorial(std::string& operand)
{
    double value = 0;
    // This follows the same contract as ApplyFunction.
    if (const Error error = detail::factorial(operand, value); error != Error::None)
        return error;
    NumberText printed;
    detail::printValueText(value, printed);
    operand.assign(printed.view());
    return Error::None;
}

} // namespace expr
