/*
 * Exercises the expression evaluator through EvaluateInput for whole typed lines, EvaluateFlat for
 * text with no symbols left, SolveQuadratic-style input and FormatDisplay for turning a result
 * string into display text. Most tests run a table of typed lines through the local evaluate
 * helper on a fresh EngineState, then compare the returned code with the result and display
 * strings the evaluator writes back into that state. Faults come back as code -1 with the same
 * message in both strings. Angle mode, number format, digit count, grouping and decimal comma are
 * fields of the state and must be set before the call that should use them.
 */
#include "expr/engine.h"
#include "expr/evaluate.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Copies of what one evaluation leaves behind, so a case can still be checked after the helper's
// state is gone.
struct Outcome {
    int code;
    std::string result;
    std::string display;
};

// The state is taken by value and defaults to a fresh one, so each call starts from the caller's
// settings and no earlier result or memory carries over; only the input text is replaced.
Outcome evaluate(const char* typed, expr::EngineState state = {})
{
    state.input = typed;
    // The code comes from the returned object, while result and display are read from the state
    // afterwards because the evaluator writes them there.
    const int code = expr::EvaluateInput(state).code();
    return {code, state.result, state.display};
}

TEST(EvaluateInput, ComputesValuesWithOperatorPriorityFunctionsAndFactorials)
{
    // Each pair is a typed line and the text expected in both result and display. 2^3^2 gives 64,
    // so ^ groups left to right as (2^3)^2 rather than 2^9. The underscore takes the root index
    // first: 2_9 is 3 and 3_8 is 2. Functions chain without brackets, as in sqrt16 and sin cos 0,
    // which is sin(1). 2.5! gives 2, the factorial of the integer part. Text after '=' or ','
    // leaves the value unchanged, so 5=3 gives 5.
    const std::pair<const char*, const char*> cases[] = {
        {"2_9", "3"},
        {"3_8", "2"},
        {"2^3^2", "64"},
        {"8/4/2", "1"},
        {"2+3*4", "14"},
        {"2*3!", "12"},
        {"5!", "120"},
        {"0!", "1"},
        {"2.5!", "2"},
        {"--5", "5"},
        {"2--3", "5"},
        {"3-2-1", "0"},
        {"3-(1-2)", "4"},
        {"-2^2", "4"}, // the sign belongs to the number
        {"2^-1", "0.5"},
        {"1e-3+2E+5", "200000.001"},
        {".5,3", "0.5"},
        {"5\xD7"
         "3\xF7"
         "2",
         "7.5"},
        {"5=3", "5"},
        {"1.00794*2+15.9994", "18.01528"},
        {"0.1+0.2", "0.3"},
        {"1/3", "0.333333333333333"},
        {"pi", "3.14159265358979"},
        {"sqrt(0)", "0"},
        {"sqrt16", "4"},
        {"sin cos 0", "0.841470984807897"},
        {"sin 3!", "-0.279415498198926"}, // the factorial binds to the argument
        {"sin(2)^2+cos(2)^2", "1"},
        {"ln(exp(2))", "2"},
        {"log(1000)", "3"},
        {"alog(2)", "100"},
        {"abs(-2.5)", "2.5"},
        {"int(-3.7)", "-3"},
        {"sgn(-0.1)", "-1"},
        {"sgn0", "0"},
        {"sqr(3)", "9"},
        {"coth(-1)", "-1.31303528549933"},
        {"acoth(2)", "0.549306144334055"},
        {"asinh(0)", "0"},
        {"acosh(1)", "0"},
        {"atan(1)*4", "3.14159265358979"},
    };
    for (const auto& [typed, value] : cases) {
        SCOPED_TRACE(typed);
        const auto outcome = evaluate(typed);
        // Any non-negative code counts as success here; the exact code is not pinned by this
        // table.
        EXPECT_GE(outcome.code, 0);
        EXPECT_EQ(outcome.result, value);
        // With default settings the display equals the result for every case in this table.
        EXPECT_EQ(outcome.display, value);
    }
    // Trailing zeros from the 7th digit on are noise to the evaluator, so a round 3e9 comes back in
    // exponent form; the display prints it in full.
    const auto big = evaluate("int(3e9)");
    EXPECT_EQ(big.result, "3e009");
    EXPECT_EQ(big.display, "3000000000");
    // A value this large keeps exponent form in both strings; the display adds a plus sign to the
    // exponent.
    const auto huge = evaluate("1e20*10");
    EXPECT_EQ(huge.result, "1e021");
    EXPECT_EQ(huge.display, "1e+021");
}

TEST(EvaluateInput, ReportsEachFaultWithItsMessage)
{
    // Every case must fail with code -1 and the same message in both strings. 171! overflows and
    // reports an indeterminate number, while -1! fails the range check because the sign belongs to
    // the number. An operator with nothing before it, as in 2+ or *, reports the previous answer
    // as missing. An x between numbers is not multiplication, so 3 x 4 is a syntax fault. #DEG
    // fails while #deg is accepted by the formula mass tests, so command names are case-sensitive,
    // and 2+#fix shows a command must open the line.
    const std::pair<const char*, const char*> cases[] = {
        {"171!", "<Indeterminate number>"},
        {"-1!", "n! must be from 0 to 170"},
        {"!", "Incorrect syntax"},
        {"1/0", "Cannot divide by zero!"},
        {"1/(2-2)", "Cannot divide by zero!"},
        {"10^400", "<Indeterminate number>"},
        {"1e999", "<Indeterminate number>"},
        {"0_5", "<Indeterminate number>"},
        {"sqrt(-4)", "Root of a negative number"},
        {"ln(0)", "Logarithm of zero"},
        {"log(-1)", "Logarithm of a negative number"},
        {"asin(2)", "Argument must be from -1 to 1"},
        {"acos(-1.5)", "Argument must be from -1 to 1"},
        {"acosec(0.5)", "Argument must be from -1 to 1"},
        {"asec(0)", "Argument must be from -1 to 1"},
        {"atanh(1)", "<Indeterminate number>"},
        {"atanh(-2)", "Argument must be from -1 to 1"},
        {"acoth(1)", "<Indeterminate number>"},
        {"acoth(0.5)", "<Infinite number>"},
        {"acosh(0.5)", "<Infinite number>"},
        {"coth(0)", "<Indeterminate number>"},
        {"csc(0)", "<Indeterminate number>"}, // 1/sin(0) is infinite, not a rounding artefact
        {"cosec(0)", "<Indeterminate number>"},
        {"-cosec(0)", "<Indeterminate number>"},
        {"exp(1000)", "<Indeterminate number>"},
        {"1.7976931348623157e308", "<Indeterminate number>"}, // prints as a number too large to read back
        {"-1.7976931348623157e308", "<Indeterminate number>"},
        {"sin+1", "Missing function argument"},
        {"rand(0.5)", "Cannot divide by zero!"},
        {"ran(-0.9)", "Cannot divide by zero!"},
        {"(2)(3)", "No operator between bracket"},
        {"2(3)", "No operator before bracket"},
        {"(2)3", "No operator after bracket"},
        {"(2)!", "No operator after bracket"},
        {"(2", "Missing right bracket ')'"},
        {"2)", "Missing left bracket '('"},
        {"()", "Incorrect syntax"},
        {"2+", "Previous answer isn't number"},
        {"*", "Previous answer isn't number"},
        {"2+*3", "Incorrect syntax"},
        {"3 x 4", "Incorrect syntax"},
        {"CuSO4x5H2O", "Incorrect syntax"},
        {"ZN", "Incorrect syntax"},
        {"KMNO4", "Unknown element symbol"},
        {"Xx", "Unknown element symbol"},
        {"H2SO4(aq)", "Unknown element symbol"},
        {"2eo", "Unknown element symbol"},
        {"mem", "No number in memory"},
        {"ans", "Previous answer isn't number"},
        {"#xyz", "Unknown # command"},
        {"#", "Unknown # command"},
        {"2+#fix", "Unknown # command"},
        {"#DEG", "Unknown # command"},
    };
    for (const auto& [typed, message] : cases) {
        SCOPED_TRACE(typed);
        const auto outcome = evaluate(typed);
        EXPECT_EQ(outcome.code, -1);
        EXPECT_EQ(outcome.result, message);
        EXPECT_EQ(outcome.display, message);
    }
}

TEST(EvaluateInput, WorksTrigonometryInTheChosenAngleUnit)
{
    // Each case pairs an angle unit with a line and the expected result string, which may be a
    // fault message.
    struct Case {
        expr::AngleMode angleMode;
        const char* typed;
        const char* result;
    };
    // In degrees and grads the argument lands exactly on the zeros and poles: sin(180) gives 0 and
    // tan(90) gives an infinite number, whereas plain floating-point would leave a tiny residue.
    // The names tg and ctg are accepted alongside tan and cot.
    const Case cases[] = {
        {expr::AngleMode::Degrees, "sin(180)", "0"},
        {expr::AngleMode::Degrees, "sin(-180)", "0"},
        {expr::AngleMode::Degrees, "sin(540)", "0"},
        {expr::AngleMode::Degrees, "sin(30)", "0.5"},
        {expr::AngleMode::Degrees, "cos(90)", "0"},
        {expr::AngleMode::Degrees, "cos(-270)", "0"},
        {expr::AngleMode::Degrees, "cos(60)", "0.5"},
        {expr::AngleMode::Degrees, "tan(90)", "<Infinite number>"},
        {expr::AngleMode::Degrees, "tan(-90)", "<Infinite number>"},
        {expr::AngleMode::Degrees, "tan(180)", "0"},
        {expr::AngleMode::Degrees, "tg(45)", "1"},
        {expr::AngleMode::Degrees, "cot(90)", "0"},
        {expr::AngleMode::Degrees, "cot(0)", "<Infinite number>"},
        {expr::AngleMode::Degrees, "ctg(180)", "<Infinite number>"},
        {expr::AngleMode::Degrees, "sec(90)", "<Infinite number>"},
        {expr::AngleMode::Degrees, "cosec(180)", "<Infinite number>"},      // sin is 1.2e-16 there, not 0
        {expr::AngleMode::Degrees, "cosec(360)", "<Indeterminate number>"}, // one turn reduces to exactly 0
        {expr::AngleMode::Degrees, "csc(0)", "<Indeterminate number>"},
        {expr::AngleMode::Grads, "cosec(200)", "<Infinite number>"},
        {expr::AngleMode::Radians, "sec(pi/2)", "<Infinite number>"},
        {expr::AngleMode::Degrees, "sec(60)", "2"},
        {expr::AngleMode::Degrees, "asin(1)", "90"},
        {expr::AngleMode::Degrees, "acos(0)", "90"},
        {expr::AngleMode::Degrees, "atan(1)", "45"},
        {expr::AngleMode::Degrees, "acot(1)", "45"},
        {expr::AngleMode::Degrees, "asec(2)", "60"},
        {expr::AngleMode::Degrees, "acsc(2)", "30"},
        {expr::AngleMode::Grads, "sin(100)", "1"},
        {expr::AngleMode::Grads, "asin(1)", "100"},
        {expr::AngleMode::Radians, "sin(pi)", "0"},
        {expr::AngleMode::Radians, "cos(pi/2)", "0"},
        {expr::AngleMode::Radians, "asin(1)", "1.5707963267949"},
        {expr::AngleMode::Degrees, "sinh(1)", "1.1752011936438"}, // hyperbolic functions ignore the angle unit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // A fresh state per case, so only the angle mode differs from the defaults.
        expr::EngineState state;
        state.angleMode = c.angleMode;
        EXPECT_EQ(evaluate(c.typed, state).result, c.result);
    }
}

TEST(EvaluateInput, RandomNumbersStayBelowTheirDivisor)
{
    // Fifty draws cannot prove the range but make an out-of-range value likely to show.
    for (int k = 0; k < 50; ++k) {
        const auto outcome = evaluate("rand(6)");
        // A successful rand gives code 1, and ASSERT stops the loop at the first draw with any
        // other code.
        ASSERT_EQ(outcome.code, 1);
        const int value = std::stoi(outcome.result);
        EXPECT_GE(value, 0);
        EXPECT_LT(value, 6);
        // Round-tripping through stoi and to_string demands a plain integer text with no sign,
        // decimals or exponent.
        EXPECT_EQ(outcome.result, std::to_string(value));
    }
}

TEST(EvaluateFlat, TrimsFloatingPointNoiseFromTheFinalValue)
{
    // EvaluateFlat replaces the text in place with the trimmed value. 1+1e-14 keeps its last digit
    // while 1+1e-15 collapses to 1, which puts the edge at 15 significant digits; 2/3 is rounded
    // at that digit to ...667.
    const std::pair<const char*, const char*> cases[] = {
        {"1.00794*2+15.9994", "18.01528"},
        {"0.1*3", "0.3"},
        {"1+1e-9", "1.000000001"},
        {"1+1e-14", "1.00000000000001"},
        {"1+1e-15", "1"},
        {"2/3", "0.666666666666667"},
        {"1e20*10", "1e021"},
        {"1e-5*1", "1e-005"},
        {"7", "7"},
        {"-0.5", "-0.5"},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        std::string flat = text;
        // Radians are passed only because the call needs a unit; none of these cases use
        // trigonometry.
        EXPECT_EQ(expr::EvaluateFlat(flat, expr::AngleMode::Radians), expr::Error::None);
        EXPECT_EQ(flat, value);
    }
}

TEST(SolveQuadratic, GivesBothRootsOrSaysWhyNot)
{
    struct Case {
        const char* typed;
        const char* first;
        const char* second;
        int code;
    };
    // A line with x^2 is solved as a quadratic: the first root goes to result, the second to work,
    // and success gives code 4. For x^2-4, a=1, b=0 and c=-4 give 2 and -2. A zero leading
    // coefficient or a syntax fault gives code -1 with the general message in result and the cause
    // in work.
    const Case cases[] = {
        {"x^2+2x+1", "-1", "-1", 4},
        {"x^2-4", "2", "-2", 4},
        {"x**2-4", "2", "-2", 4},
        {"x^2+1", "<Complex number>", "<Complex number>", 4},
        {"x^2+2*x+1", "-1", "-1", 4},
        {"x^2-3x+2", "2", "1", 4},
        {"2x^2-x", "0", "0.5", 4},
        {"-x^2+4", "2", "-2", 4},
        {"x^2", "0", "0", 4},
        {"x^2+(1+1)x", "0", "-2", 4},
        // -b/a is finite but prints as -1.79769313486232e+308, which is no number to read back.
        {"9.99999999999997e-301x^2+1.79769313486231e8x", "0", "<Complex number>", 4},
        {"9.99999999999997e-301x^2+1.7976931348623e8x", "0", "-1.79769313486231e+308", 4},
        {"0x^2+2x+1", "Error in quadratic equation", "Cannot divide by zero!", -1},
        {"x^2+(1", "Error in quadratic equation", "Missing right bracket ')'", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        expr::EngineState state;
        state.input = c.typed;
        EXPECT_EQ(expr::EvaluateInput(state).code(), c.code);
        EXPECT_EQ(state.result, c.first);
        EXPECT_EQ(state.work, c.second);
        // Solved or not, the input line is rewritten to end with " = 0".
        EXPECT_EQ(state.input.substr(state.input.size() - 4), " = 0");
    }
}

TEST(FormatDisplay, FormatsByTheSettings)
{
    struct Case {
        const char* result;
        expr::NumberFormat format;
        int digits;
        int grouping;
        int comma;
        const char* display;
    };
    // Each row sets format, digits, grouping and decimal comma and expects the display. With
    // grouping on, digits go in threes separated by spaces on both sides of the separator:
    // -1234.56789 with five decimals and a comma gives -1 234,567 89. In these rows General keeps
    // the value as written whatever the digit count, 1e-005 in fixed with three decimals becomes
    // 0.000, and messages and the empty string pass through unchanged.
    const Case cases[] = {
        {"18.01528", expr::NumberFormat::Fixed, 3, 0, 0, "18.015"},
        {"18.01528", expr::NumberFormat::Fixed, 0, 0, 0, "18"},
        {"18.01528", expr::NumberFormat::Scientific, 2, 0, 0, "1.80e+001"},
        {"18.01528", expr::NumberFormat::General, 2, 0, 0, "18.01528"},
        {"1234567.891", expr::NumberFormat::General, 0, 1, 0, "1 234 567.891"},
        {"1234567.891", expr::NumberFormat::Fixed, 3, 1, 0, "1 234 567.891"},
        {"-1234.56789", expr::NumberFormat::Fixed, 5, 1, 1, "-1 234,567 89"},
        {"123", expr::NumberFormat::Fixed, 0, 1, 0, "123"},
        {"1e030", expr::NumberFormat::Fixed, 3, 0, 0, "1.000e+030"}, // fixed would be longer than 24 characters
        {"1e030", expr::NumberFormat::Fixed, 3, 1, 0, "1.000e+030"},
        {"123456.5", expr::NumberFormat::Scientific, 4, 1, 0, "1.234 6e+005"},
        {"1e-005", expr::NumberFormat::Fixed, 3, 0, 0, "0.000"},
        {"0.5", expr::NumberFormat::Fixed, -1, 0, 0, "0.500000"}, // a negative precision is no precision
        {"<Complex number>", expr::NumberFormat::Fixed, 3, 1, 0, "<Complex number>"},
        {"n! must be from 0 to 170", expr::NumberFormat::Fixed, 3, 0, 0, "n! must be from 0 to 170"},
        {"", expr::NumberFormat::Fixed, 3, 0, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        expr::EngineState state;
        state.result = c.result;
        state.numberFormat = c.format;
        state.digits = c.digits;
        state.grouping = c.grouping;
        state.decimalComma = c.comma;
        expr::FormatDisplay(state);
        EXPECT_EQ(state.display, c.display);
    }
}

TEST(FormatDisplay, KeepsHugeDigitCountsWithinTheDisplayField)
{
    // INT_MAX decimals on a tiny value would ask for far more characters than the display holds.
    // The formatter must still fit kMaxDisplayLength, giving exponent form with grouped decimals
    // that keeps its exponent at the end.
    expr::EngineState state;
    state.result = "-1.5e-300";
    state.numberFormat = expr::NumberFormat::Fixed;
    state.digits = 2147483647;
    state.grouping = 1;
    expr::FormatDisplay(state);
    EXPECT_LE(state.display.size(), expr::kMaxDisplayLength);
    EXPECT_EQ(state.display.substr(0, 10), "-1.500 000");
    EXPECT_EQ(state.display.substr(state.display.size() - 5), "e-300");
}

} // namespace
