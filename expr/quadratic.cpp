/*
 * Solves a quadratic equation written in the work text as "a*x^2+b*x+c" and returns both roots as
 * printed text. It splits the text at its x's into three coefficient texts and evaluates each with
 * the bracket evaluator. It then picks a root formula by which coefficients are zero. The root
 * taken with +sqrt goes into result and the other replaces work. On failure it calls ErrorMessage
 * with the error and work and returns Error::Quadratic. A root that is not a finite real number
 * comes back as the Complex error's text instead of a number.
 */
#include "expr/chars.h"
#include "expr/evaluate.h"
#include "expr/numbertext.h"
#include "expr/stages.h"
#include "text/numbers.h"

#include <cmath>

namespace expr {

Error SolveQuadratic(std::string& work, std::string& result, AngleMode angleMode)
{
    // The first x is taken as the square term's x; a text with no x at all is reported as a syntax
    // error.
    const auto firstX = work.find('x');
    if (firstX == std::string::npos) {
        ErrorMessage(Error::Syntax, work);
        return Error::Quadratic;
    }
    // Cuts the text between the square and linear terms down to the linear coefficient, so "+3*"
    // gives "3" and "-*" gives "-".
    const auto trimmed = [](std::string part) {
        if (!part.empty() && part.front() == '+')
            part.erase(0, 1);
        if (!part.empty() && part.back() == '*')
            part.pop_back();
        return part;
    };
    // An x with nothing before it stands for 1, and one with only a minus sign before it for -1.
    const auto coefficient = [](std::string part) {
        if (part.empty())
            return std::string("1");
        if (part == "-")
            return std::string("-1");
        return part;
    };
    // For "x^2-3*x+2": a is "" and becomes "1", rest is "-3*x+2", b is "-3" and c is "2".
    std::string a = work.substr(0, firstX);
    if (!a.empty() && a.back() == '*')
        a.pop_back();
    a = coefficient(a);
    // The rest begins after "x^2".
    const std::string rest = firstX + 3 < work.size() ? work.substr(firstX + 3) : std::string();
    std::string b = "0";
    std::string c;
    // With no second x there is no linear term, so b stays "0" and everything after x^2 is the
    // constant.
    if (const auto secondX = rest.find('x'); secondX == std::string::npos) {
        c = rest;
    } else {
        c = rest.substr(secondX + 1);
        b = coefficient(trimmed(rest.substr(0, secondX)));
    }
    if (!c.empty() && c.front() == '+')
        c.erase(0, 1);
    if (c.empty())
        c.push_back('0');

    double values[3] = {};
    const std::string* parts[3] = {&a, &b, &c};
    // Each coefficient may be a full expression; if any of them fails to evaluate, the whole solve
    // fails with that error.
    for (int k = 0; k < 3; ++k) {
        detail::WorkText value;
        if (const Error error = detail::evaluateBrackets(*parts[k], value, angleMode); error != Error::None) {
            ErrorMessage(error, work);
            return Error::Quadratic;
        }
        values[k] = text::parseDecimal(value.view());
    }
    const double qa = values[0];
    const double qb = values[1];
    const double qc = values[2];
    // Without the square term there is no quadratic equation, and both roots would divide by zero.
    if (qa == 0) {
        ErrorMessage(Error::DivideByZero, work);
        return Error::Quadratic;
    }
    double first = 0;
    double second = 0;
    // With c = 0 one root is 0 and the other is -b/a: "x^2+2*x" gives 0 and -2.
    if (qc == 0) {
        first = 0;
        second = -qb / qa;
    } else if (qb == 0) {
        first = std::sqrt(-qc / qa);
        second = -first;
    } else {
        // For the example, d = 9 - 8 = 1, which gives (1 + 3) / 2 = 2 and (3 - 1) / 2 = 1; a
        // negative d marks both roots NaN.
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
        detail::NumberText printed;
        detail::printGeneral(root + 0.0, 15, printed);
        // A root that prints as a number too large to read back is no more real than "inf".
        const bool real = !chars::isLetter(printed.back()) && std::isfinite(text::parseDecimal(printed.view()));
        return std::string(real ? printed.view() : errorText(Error::Complex));
    };
    // The work text is overwritten by the second root, so the equation is no longer available
    // after a successful solve.
    result = rootText(first);
    work = rootText(second);
    return Error::None;
}

} // namespace expr
