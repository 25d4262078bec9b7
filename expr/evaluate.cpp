#include "expr/evaluate.h"

#include "expr/chars.h"
#include "expr/errors.h"
#include "expr/valuetext.h"
#include "text/format.h"
#include "text/numbers.h"

#include <cmath>

namespace expr {

using chars::isDigit;
using detail::printValue;
using detail::removeExponentPlus;

namespace {

constexpr std::string_view kOperators = "^_/*+";

// The value of one operand of an operator: a function, a factorial or a number.
int operandValue(std::string& operand, int angleMode, double& value)
{
    int code = 0;
    if (!operand.empty() && operand[0] == ':')
        code = ApplyFunction(operand, angleMode);
    else if (!operand.empty() && operand.back() == '!')
        code = Factorial(operand);
    if (code != 0)
        return code;
    value = text::parseDecimal(operand);
    return 0;
}

// The final value of an evaluation: "%.15g", or "%.9g" when the 7th to 15th significant decimals are
// floating-point noise (all zeros or all nines but the last), so that 1.00794*2+15.9994 reads 18.01528.
std::string finalValueText(double value)
{
    const std::string scientific = text::format("%+.15e", value); // "+1.801528000000000e+001"
    const auto point = scientific.find('.');
    long noise = 0;
    for (std::size_t k = point + 7; k < point + 16 && k < scientific.size(); ++k)
        noise = noise * 10 + (isDigit(scientific[k]) ? scientific[k] - '0' : 0);
    const bool rounded = noise < 10 || noise >= 999999990;
    std::string out = text::format(rounded ? "%.9g" : "%.15g", value);
    removeExponentPlus(out);
    return out;
}

} // namespace

int EvaluateBrackets(std::string_view expression, std::string& result, int angleMode)
{
    if (expression.size() > kMaxWorkLength)
        return kErrTooLong;
    std::string text(expression);
    for (auto close = text.find(')'); close != std::string::npos; close = text.find(')')) {
        if (close + 1 < text.size()) {
            const char after = text[close + 1];
            if (after == '(')
                return kErrNoOperatorBetweenBrackets;
            if (std::string_view("^_/*+-)").find(after) == std::string_view::npos)
                return kErrNoOperatorAfterBracket;
        }
        const auto open = text.rfind('(', close);
        if (open == std::string::npos)
            return kErrMissingLeftBracket;
        if (open > 0 && isDigit(text[open - 1]))
            return kErrNoOperatorBeforeBracket;
        std::string inner = text.substr(open + 1, close - open - 1);
        if (const int code = EvaluateFlat(inner, angleMode); code != 0)
            return code;
        text.replace(open, close - open + 1, inner);
        if (text.size() > kMaxWorkLength)
            return kErrTooLong;
    }
    if (text.find('(') != std::string::npos)
        return kErrMissingRightBracket;
    if (const int code = EvaluateFlat(text, angleMode); code != 0)
        return code;
    if (text.size() > kMaxResultLength)
        return kErrTooLong;
    result = std::move(text);
    return 0;
}

int EvaluateFlat(std::string& text, int angleMode)
{
    if (text.size() > kMaxWorkLength)
        return kErrTooLong;
    // Priority order; within one operator the leftmost goes first, so 8/4/2 is 1 and 2^3^2 is 64.
    for (const char op : kOperators) {
        for (auto at = text.find(op); at != std::string::npos; at = text.find(op)) {
            const auto before = at == 0 ? std::string::npos : text.find_last_of(kOperators, at - 1);
            const std::size_t leftStart = before == std::string::npos ? 0 : before + 1;
            auto rightEnd = text.find_first_of(kOperators, at + 1);
            if (rightEnd == std::string::npos)
                rightEnd = text.size();
            std::string left = text.substr(leftStart, at - leftStart);
            std::string right = text.substr(at + 1, rightEnd - at - 1);
            if (left.empty() || left == "-" || right.empty() || right == "-")
                return kErrSyntax;
            double a = 0;
            double b = 0;
            if (const int code = operandValue(left, angleMode, a); code != 0)
                return code;
            if (const int code = operandValue(right, angleMode, b); code != 0)
                return code;
            double value = 0;
            switch (op) {
            case '^':
                value = std::pow(a, b);
                break;
            case '_':
                value = std::pow(b, 1.0 / a);
                break;
            case '/':
                if (b == 0)
                    return kErrDivideByZero;
                value = a / b;
                break;
            case '*':
                value = a * b;
                break;
            default:
                value = a + b;
                break;
            }
            std::string printed;
            if (const int code = printValue(value, printed); code != 0)
                return code;
            text.replace(leftStart, rightEnd - leftStart, printed);
            if (text.size() > kMaxWorkLength)
                return kErrTooLong;
        }
    }
    if (text.empty() || text == "-")
        return kErrSyntax;
    double value = 0;
    if (const int code = operandValue(text, angleMode, value); code != 0)
        return code;
    if (!std::isfinite(value))
        return kErrIndeterminate;
    text = finalValueText(value);
    // 1.7976931348623157e308 prints as 1.79769313486232e308, which reads back as infinity.
    if (!std::isfinite(text::parseDecimal(text)))
        return kErrIndeterminate;
    return 0;
}

} // namespace expr
