#include "expr/evaluate.h"

#include "expr/chars.h"
#include "expr/errors.h"
#include "expr/preprocess.h"
#include "text/format.h"
#include "text/numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <random>

namespace expr {

using chars::isDigit;
using chars::isLetter;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTolerance = 1e-8;
constexpr std::string_view kOperators = "^_/*+";
// Decimals shown at most: 80 decimals with their group blanks and an exponent still fit the display field.
constexpr int kMaxDisplayDigits = 80;

bool near(double a, double b)
{
    return std::fabs(a - b) < kTolerance;
}

// "1e+020" becomes "1e020": a "+" inside a value would read as an operator when the text is evaluated further.
void removeExponentPlus(std::string& value)
{
    if (const auto pos = value.find("e+"); pos != std::string::npos)
        value.erase(pos + 1, 1);
}

// A value printed with "%.15g" for the text; an infinite or undefined value ("inf", "nan") gives 1031.
int printValue(double value, std::string& out)
{
    std::string printed = text::format("%.15g", value);
    if (printed.empty() || isLetter(printed.back()))
        return kErrIndeterminate;
    removeExponentPlus(printed);
    out = std::move(printed);
    return 0;
}

// Integer at the start of the text (sign and digits), saturated to the 32-bit range; nothing when there are
// no digits.
std::optional<long long> leadingInteger(std::string_view text)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i >= text.size() || !isDigit(text[i]))
        return std::nullopt;
    long long value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    return negative ? -value : value;
}

int toInt32(double x)
{
    const double t = std::trunc(x);
    if (!(t > INT_MIN))
        return INT_MIN;
    if (!(t < INT_MAX))
        return INT_MAX;
    return static_cast<int>(t);
}

// The pseudo-random numbers of rand and ran; the seed is free, a fresh one per run.
std::minstd_rand& randomGenerator()
{
    static std::minstd_rand generator{std::random_device{}()};
    return generator;
}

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

// Blanks between groups of three digits counted outward from the decimal point; the sign stays in front and
// an exponent is kept as it is.
std::string groupDigits(std::string_view number)
{
    const auto exponentAt = number.find_first_of("eE");
    const auto mantissa = number.substr(0, exponentAt);
    const auto exponent = exponentAt == std::string_view::npos ? std::string_view{} : number.substr(exponentAt);
    std::size_t start = 0;
    while (start < mantissa.size() && !isDigit(mantissa[start]) && mantissa[start] != '.')
        ++start;
    const auto point = mantissa.find('.');
    const auto integer = mantissa.substr(start, point == std::string_view::npos ? mantissa.npos : point - start);
    std::string out(mantissa.substr(0, start));
    for (std::size_t k = 0; k < integer.size(); ++k) {
        if (k > 0 && (integer.size() - k) % 3 == 0)
            out += ' ';
        out += integer[k];
    }
    if (point != std::string_view::npos) {
        out += '.';
        const auto fraction = mantissa.substr(point + 1);
        for (std::size_t k = 0; k < fraction.size(); ++k) {
            if (k > 0 && k % 3 == 0)
                out += ' ';
            out += fraction[k];
        }
    }
    out += exponent;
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
    return 0;
}

int ApplyFunction(std::string& operand, int angleMode)
{
    if (operand.size() <= 4)
        return kErrMissingArgument;
    if (operand[0] != ':' || !isDigit(operand[1]) || !isDigit(operand[2]) || operand[3] != ';')
        return kErrSyntax;
    const int function = (operand[1] - '0') * 10 + (operand[2] - '0');
    std::string argument = operand.substr(4);
    int code = 0;
    if (argument[0] == ':')
        code = ApplyFunction(argument, angleMode); // nested, as in "sin cos 0"
    else if (argument.back() == '!')
        code = Factorial(argument); // "sin 3!" is the sine of 6
    if (code != 0)
        return code;
    const double x = text::parseDecimal(argument);

    const double unit = angleMode == 1 ? 180.0 : angleMode == 2 ? 200.0 : kPi;
    const double r = x * kPi / unit;
    const auto fromRadians = [unit](double y) { return y * unit / kPi; };
    // Sine and cosine on r reduced to one turn, exactly 0 where the true value is 0.
    const auto sine = [r] {
        const double t = std::fmod(r, 2 * kPi);
        return std::fabs(t) < kTolerance || near(std::fabs(t), kPi) ? 0.0 : std::sin(t);
    };
    const auto cosine = [r] {
        const double t = std::fmod(r, 2 * kPi);
        return near(std::fabs(t), kPi / 2) || near(std::fabs(t), 4.71238898038469) ? 0.0 : std::cos(t);
    };
    const double halfTurn = std::fabs(std::fmod(r, kPi));

    double value = 0;
    switch (function) {
    case 11:
    case 41:
        if (x > -1 && x < 1)
            return kErrArgumentRange;
        value = fromRadians(std::asin(1 / x));
        break;
    case 12:
    case 42:
        if (sine() == 0)
            return kErrInfinite;
        value = 1 / sine();
        break;
    case 13:
    case 15:
        if (x < -1 || x > 1)
            return kErrArgumentRange;
        value = fromRadians(std::acos(x));
        break;
    case 14:
        if (x < 1)
            return kErrInfinite;
        value = std::log(x + std::sqrt(x * x - 1));
        break;
    case 16:
        value = std::cosh(x);
        break;
    case 17:
        value = cosine();
        break;
    case 18:
    case 20:
        if (x < -1 || x > 1)
            return kErrArgumentRange;
        value = fromRadians(std::asin(x));
        break;
    case 19:
        value = std::log(x + std::sqrt(x * x + 1));
        break;
    case 21:
        value = std::sinh(x);
        break;
    case 22:
        value = sine();
        break;
    case 23:
    case 25:
    case 28:
    case 30:
        value = fromRadians(std::atan(1 / x));
        break;
    case 24:
        if (near(x, 1) || near(x, -1))
            return kErrIndeterminate;
        if (x > -1 && x < 1)
            return kErrInfinite;
        value = 0.5 * std::log((x + 1) / (x - 1));
        break;
    case 26:
        // coth is odd and defined for every x but 0.
        if (x == 0)
            return kErrIndeterminate;
        value = 1 / std::tanh(x);
        break;
    case 27:
    case 32:
        if (halfTurn < kTolerance || near(halfTurn, kPi))
            return kErrInfinite;
        value = near(halfTurn, kPi / 2) ? 0.0 : 1 / std::tan(std::fmod(r, kPi));
        break;
    case 29:
    case 31:
    case 34:
    case 36:
        value = fromRadians(std::atan(x));
        break;
    case 33:
    case 38:
        if (near(halfTurn, kPi / 2))
            return kErrInfinite;
        value = halfTurn < kTolerance || near(halfTurn, kPi) ? 0.0 : std::tan(std::fmod(r, kPi));
        break;
    case 35:
        if (near(x, 1) || near(x, -1))
            return kErrIndeterminate;
        if (x < -1 || x > 1)
            return kErrArgumentRange;
        value = 0.5 * std::log((1 + x) / (1 - x));
        break;
    case 37:
        value = std::tanh(x);
        break;
    case 39:
        if (x > -1 && x < 1)
            return kErrArgumentRange;
        value = fromRadians(std::acos(1 / x));
        break;
    case 40:
        if (cosine() == 0)
            return kErrInfinite;
        value = 1 / cosine();
        break;
    case 43:
        if (x < 0)
            return kErrNegativeRoot;
        value = std::sqrt(x);
        break;
    case 44:
        value = x * x;
        break;
    case 45:
    case 46:
        value = std::exp(x);
        break;
    case 47:
        value = std::pow(10.0, x);
        break;
    case 48:
    case 49:
        if (x == 0)
            return kErrLogOfZero;
        if (x < 0)
            return kErrLogOfNegative;
        value = function == 48 ? std::log(x) : std::log10(x);
        break;
    case 50:
        value = std::fabs(x);
        break;
    case 51:
        value = std::trunc(x);
        break;
    case 52:
    case 53: {
        // The remainder of a division by the integer part: an integer part of 0 is a division by zero.
        const int divisor = toInt32(x);
        if (divisor == 0)
            return kErrDivideByZero;
        const long long drawn = randomGenerator()();
        value = static_cast<double>(drawn % divisor);
        break;
    }
    case 54:
        value = x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
        break;
    default:
        value = 0;
        break;
    }
    return printValue(value, operand);
}

int Factorial(std::string& operand)
{
    const auto n = leadingInteger(operand);
    if (!n)
        return kErrSyntax; // "!" without a number before it
    if (*n > 170)
        return kErrIndeterminate;
    if (*n < 0)
        return kErrFactorialRange;
    double product = 1;
    for (long long k = 2; k <= *n; ++k)
        product *= static_cast<double>(k);
    return printValue(product, operand);
}

int SolveQuadratic(std::string& work, std::string& result, int angleMode)
{
    const auto firstX = work.find('x');
    if (firstX == std::string::npos) {
        ErrorMessage(kErrSyntax, work);
        return kErrQuadratic;
    }
    const auto trimmed = [](std::string part) {
        if (!part.empty() && part.front() == '+')
            part.erase(0, 1);
        if (!part.empty() && part.back() == '*')
            part.pop_back();
        return part;
    };
    const auto coefficient = [](std::string part) {
        if (part.empty())
            return std::string("1");
        if (part == "-")
            return std::string("-1");
        return part;
    };
    std::string a = work.substr(0, firstX);
    if (!a.empty() && a.back() == '*')
        a.pop_back();
    a = coefficient(a);
    // The rest begins after "x^2".
    const std::string rest = firstX + 3 < work.size() ? work.substr(firstX + 3) : std::string();
    std::string b = "0";
    std::string c;
    if (const auto secondX = rest.find('x'); secondX == std::string::npos) {
        c = rest;
    } else {
        c = rest.substr(secondX + 1);
        b = coefficient(trimmed(rest.substr(0, secondX)));
    }
    if (!c.empty() && c.front() == '+')
        c.erase(0, 1);
    if (c.empty())
        c = "0";

    double values[3] = {};
    const std::string* parts[3] = {&a, &b, &c};
    for (int k = 0; k < 3; ++k) {
        std::string value;
        if (const int code = EvaluateBrackets(*parts[k], value, angleMode); code != 0) {
            ErrorMessage(code, work);
            return kErrQuadratic;
        }
        values[k] = text::parseDecimal(value);
    }
    const double qa = values[0];
    const double qb = values[1];
    const double qc = values[2];
    // Without the square term there is no quadratic equation, and both roots would divide by zero.
    if (qa == 0) {
        ErrorMessage(kErrDivideByZero, work);
        return kErrQuadratic;
    }
    double first = 0;
    double second = 0;
    if (qc == 0) {
        first = 0;
        second = -qb / qa;
    } else if (qb == 0) {
        first = std::sqrt(-qc / qa);
        second = -first;
    } else {
        const double d = qb * qb - 4 * qa * qc;
        if (d == 0) {
            first = second = -qb / (2 * qa);
        } else if (d > 0) {
            first = (std::sqrt(d) - qb) / (2 * qa);
            second = (-qb - std::sqrt(d)) / (2 * qa);
        } else {
            first = second = std::nan("");
        }
    }
    const auto rootText = [](double root) {
        // + 0.0 turns a root of -0 into 0.
        std::string printed = text::format("%.15g", root + 0.0);
        return printed.empty() || isLetter(printed.back()) ? std::string(errorText(kErrComplex)) : printed;
    };
    result = rootText(first);
    work = rootText(second);
    return 0;
}

void FormatDisplay(EngineState& state)
{
    std::size_t consumed = 0;
    const double value = text::parseDecimal(state.result, &consumed);
    if (consumed == 0) {
        // Empty, or a message such as "<Complex number>".
        state.display = state.result.substr(0, kMaxDisplayLength);
    } else {
        const int digits = std::min(state.digits, kMaxDisplayDigits);
        std::string shown;
        if (state.numberFormat == kScientificFormat) {
            shown = text::format("%.*e", digits, value);
        } else if (state.numberFormat == kFixedFormat) {
            shown = text::format("%.*f", digits, value);
            if (shown.size() > 24)
                shown = text::format("%.*e", digits, value);
        } else {
            shown = text::format("%.15g", value);
        }
        if (state.grouping != 0)
            shown = groupDigits(shown);
        state.display = shown.substr(0, kMaxDisplayLength);
    }
    if (state.decimalComma != 0) {
        for (std::string* t : {&state.input, &state.work, &state.display})
            std::replace(t->begin(), t->end(), '.', ',');
    }
}

} // namespace expr
