#include "expr/chars.h"
#include "expr/errors.h"
#include "expr/evaluate.h"
#include "expr/valuetext.h"
#include "text/numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <random>

namespace expr {

using chars::isDigit;
using detail::kPi;
using detail::printValue;

namespace {

constexpr double kTolerance = 1e-8;

bool near(double a, double b)
{
    return std::fabs(a - b) < kTolerance;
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

} // namespace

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
        // 1/sin(0) prints "inf" (1031); a sine that is rounding noise at a multiple of pi would give a huge finite
        // value instead, which is just as infinite (1032).
        if (std::sin(std::fmod(r, 2 * kPi)) == 0)
            return kErrIndeterminate;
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

} // namespace expr
