/*
 * Evaluates one function token of the form ":NN;" followed by its argument, and the factorial of
 * an integer, each into a double with an error code for arguments out of range. applyFunction
 * reads the two-digit code and the argument after it; a nested function token or a trailing "!" is
 * evaluated first by recursion into applyFunction or factorial. Angles are converted between
 * degrees, grads or radians before and after the trigonometric functions. Both rand and ran draw
 * from one generator that is shared for the whole run.
 */
#include "expr/functions.h"

#include "expr/chars.h"
#include "expr/numbertext.h"
#include "expr/stages.h"
#include "text/numbers.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <optional>
#include <random>

namespace expr {

using chars::isDigit;
using detail::kPi;

namespace {

// The margin used by near() and the zero tests of the angle code. It treats rounding noise near
// multiples of pi/2 as the exact point.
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
    // Written as negated comparisons so that NaN also fails them and returns INT_MIN. This avoids
    // an out-of-range conversion to int.
    if (!(t > INT_MIN))
        return INT_MIN;
    if (!(t < INT_MAX))
        return INT_MAX;
    return static_cast<int>(t);
}

// The pseudo-random numbers of rand and ran; the seed is free, a fresh one per run.
std::minstd_rand& randomGenerator()
{
    // A static local, seeded once on the first call; every later rand or ran continues the same
    // sequence.
    static std::minstd_rand generator{std::random_device{}()};
    return generator;
}

// Built at compile time and indexed by function code, so every code in kFunctionNames must be
// below 64. Codes without an entry keep an empty view.
constexpr auto kNamesByCode = [] {
    std::array<std::string_view, 64> names{};
    for (const auto& entry : kFunctionNames)
        names[static_cast<std::size_t>(entry.function)] = entry.name;
    return names;
}();

} // namespace

std::string_view functionName(int code)
{
    // Negative codes and codes of 64 or more yield an empty view, like codes with no name.
    return code >= 0 && code < static_cast<int>(kNamesByCode.size()) ? kNamesByCode[static_cast<std::size_t>(code)]
                                                                     : std::string_view{};
}

namespace detail {

Error applyFunction(std::string_view operand, AngleMode angleMode, double& result)
{
    // ":22;" alone (4 characters) has no argument. This check also makes sure argument[0] and
    // argument.back() below exist.
    if (operand.size() <= 4)
        return Error::MissingArgument;
    if (operand[0] != ':' || !isDigit(operand[1]) || !isDigit(operand[2]) || operand[3] != ';')
        return Error::Syntax;
    // The two digits give a code from 0 to 99: ":22;30" gives 22 and argument "30".
    const auto function = static_cast<Function>((operand[1] - '0') * 10 + (operand[2] - '0'));
    const std::string_view argument = operand.substr(4);
    double x = 0;
    if (argument[0] == ':' || argument.back() == '!') {
        // Nested, as in "sin cos 0", or a factorial, as in "sin 3!" (the sine of 6): the inner value is
        // printed into the text and read back.
        double inner = 0;
        const Error error = argument[0] == ':' ? applyFunction(argument, angleMode, inner) : factorial(argument, inner);
        if (error != Error::None)
            return error;
        roundTrip(inner, x);
    } else {
        x = readValue(argument);
    }

    // r is always in radians: 30 in degree mode gives r = 30*pi/180 = pi/6, and fromRadians maps
    // results back to the same unit.
    const double unit = angleMode == AngleMode::Degrees ? 180.0 : angleMode == AngleMode::Grads ? 200.0 : kPi;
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
    // Lies in [0, pi) and repeats with the period of tan and cot. near(halfTurn, kPi) catches a
    // remainder that rounding leaves just below pi.
    const double halfTurn = std::fabs(std::fmod(r, kPi));

    double value = 0;
    switch (function) {
    case Function::Acosec:
    case Function::Acsc:
        // The domain is |x| >= 1: 0.5 gives ArgumentRange, while 2 gives asin(0.5), which is 30 in
        // degree mode.
        if (x > -1 && x < 1)
            return Error::ArgumentRange;
        value = fromRadians(std::asin(1 / x));
        break;
    case Function::Cosec:
    case Function::Csc:
        // 1/sin(0) prints "inf" (1031); a sine that is rounding noise at a multiple of pi would give a huge finite
        // value instead, which is just as infinite (1032).
        if (std::sin(std::fmod(r, 2 * kPi)) == 0)
            return Error::Indeterminate;
        if (sine() == 0)
            return Error::Infinite;
        value = 1 / sine();
        break;
    case Function::Arccos:
    case Function::Acos:
        if (x < -1 || x > 1)
            return Error::ArgumentRange;
        value = fromRadians(std::acos(x));
        break;
    case Function::Acosh:
        if (x < 1)
            return Error::Infinite;
        value = std::log(x + std::sqrt(x * x - 1));
        break;
    case Function::Cosh:
        value = std::cosh(x);
        break;
    case Function::Cos:
        value = cosine();
        break;
    case Function::Arcsin:
    case Function::Asin:
        if (x < -1 || x > 1)
            return Error::ArgumentRange;
        value = fromRadians(std::asin(x));
        break;
    case Function::Asinh:
        value = std::log(x + std::sqrt(x * x + 1));
        break;
    case Function::Sinh:
        value = std::sinh(x);
        break;
    case Function::Sin:
        value = sine();
        break;
    case Function::Arccot:
    case Function::Acot:
    case Function::Arcctg:
    case Function::Actg:
        value = fromRadians(std::atan(1 / x));
        break;
    case Function::Acoth:
        // The near-±1 test runs first, so 1 and -1 report Indeterminate rather than falling to the
        // domain check.
        if (near(x, 1) || near(x, -1))
            return Error::Indeterminate;
        if (x > -1 && x < 1)
            return Error::Infinite;
        value = 0.5 * std::log((x + 1) / (x - 1));
        break;
    case Function::Coth:
        // coth is odd and defined for every x but 0.
        if (x == 0)
            return Error::Indeterminate;
        value = 1 / std::tanh(x);
        break;
    case Function::Cot:
    case Function::Ctg:
        if (halfTurn < kTolerance || near(halfTurn, kPi))
            return Error::Infinite;
        // At an odd multiple of pi/2 the cotangent is forced to exact 0 instead of a tiny rounding
        // residue.
        value = near(halfTurn, kPi / 2) ? 0.0 : 1 / std::tan(std::fmod(r, kPi));
        break;
    case Function::Arctg:
    case Function::Atg:
    case Function::Arctan:
    case Function::Atan:
        value = fromRadians(std::atan(x));
        break;
    case Function::Tg:
    case Function::Tan:
        // Odd multiples of pi/2, such as tan 90 in degree mode where halfTurn equals pi/2, are
        // infinite.
        if (near(halfTurn, kPi / 2))
            return Error::Infinite;
        value = halfTurn < kTolerance || near(halfTurn, kPi) ? 0.0 : std::tan(std::fmod(r, kPi));
        break;
    case Function::Atanh:
        if (near(x, 1) || near(x, -1))
            return Error::Indeterminate;
        if (x < -1 || x > 1)
            return Error::ArgumentRange;
        value = 0.5 * std::log((1 + x) / (1 - x));
        break;
    case Function::Tanh:
        value = std::tanh(x);
        break;
    case Function::Asec:
        if (x > -1 && x < 1)
            return Error::ArgumentRange;
        value = fromRadians(std::acos(1 / x));
        break;
    case Function::Sec:
        // cosine() returns exact 0 near pi/2, so sec 90 in degrees reports Infinite instead of a
        // huge finite value.
        if (cosine() == 0)
            return Error::Infinite;
        value = 1 / cosine();
        break;
    case Function::Sqrt:
        if (x < 0)
            return Error::NegativeRoot;
        value = std::sqrt(x);
        break;
    case Function::Sqr:
        value = x * x;
        break;
    case Function::Exp:
    case Function::Aln:
        value = std::exp(x);
        break;
    case Function::Alog:
        value = std::pow(10.0, x);
        break;
    case Function::Ln:
    case Function::Log:
        // ln and log share these two domain checks; only the base differs below.
        if (x == 0)
            return Error::LogOfZero;
        if (x < 0)
            return Error::LogOfNegative;
        value = function == Function::Ln ? std::log(x) : std::log10(x);
        break;
    case Function::Abs:
        value = std::fabs(x);
        break;
    case Function::Int:
        value = std::trunc(x);
        break;
    case Function::Rand:
    case Function::Ran: {
        // The remainder of a division by the integer part: an integer part of 0 is a division by zero.
        const int divisor = toInt32(x);
        // The argument is truncated first, so rand 0.7 divides by 0. rand 10 gives 0 to 9, and
        // because drawn is positive, rand -10 also gives 0 to 9.
        if (divisor == 0)
            return Error::DivideByZero;
        const long long drawn = randomGenerator()();
        value = static_cast<double>(drawn % divisor);
        break;
    }
    case Function::Sgn:
        value = x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0;
        break;
    default:
        // Any other code, including codes with no name, evaluates to 0.
        value = 0;
        break;
    }
    // The value goes into the text as "%.15g": infinity or nan would print as letters.
    if (!std::isfinite(value))
        return Error::Indeterminate;
    // result is written only on success, so the caller's value is untouched on every error path.
    result = value;
    return Error::None;
}

Error factorial(std::string_view operand, double& result)
{
    // Only the integer at the start is read: "3!" gives 3, and "3.5!" also gives 3 because digits
    // stop at the point.
    const auto n = leadingInteger(operand);
    if (!n)
        return Error::Syntax; // "!" without a number before it
    // 170! (about 7.3e306) is the largest factorial a double holds. This check runs before the
    // sign check, so a saturated count also lands here.
    if (*n > 170)
        return Error::Indeterminate;
    if (*n < 0)
        return Error::FactorialRange;
    double product = 1;
    // For 0 and 1 the loop never runs and the product stays 1.
    for (long long k = 2; k <= *n; ++k)
        product *= static_cast<double>(k);
    result = product;
    return Error::None;
}

} // namespace detail

} // namespace expr
