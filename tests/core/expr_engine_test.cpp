/*
 * Drives the expression engine one typed line at a time through a single EngineState. Its input,
 * work, result, display and memory texts and its format settings carry over from line to line.
 * EvaluateInput reads state.input and may rewrite it: formulas are repaired, continued answers
 * filled in, function markers added and " = 0" appended. It fills the other texts and returns an
 * Evaluation whose code() folds everything into one integer: 0 for numbers or an empty line, 1
 * functions, 2 element symbols, 3 both, 4 a quadratic, 9 a setting, the typed number after "#",
 * and −1 on failure.
 */
#include "expr/engine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// One engine state driven line by line, as the input line drives it.
class Session : public ::testing::Test {
protected:
    // Shares state across calls within a test and keeps only code(), so "#0" and an empty line
    // look alike here.
    int enter(const std::string& typed)
    {
        state.input = typed;
        return expr::EvaluateInput(state).code();
    }

    expr::EngineState state;
};

TEST_F(Session, StartsWithEverySettingZero)
{
    const expr::EngineState fresh;
    EXPECT_EQ(fresh.angleMode, expr::AngleMode::Radians);
    EXPECT_EQ(fresh.numberFormat, expr::NumberFormat::General);
    EXPECT_EQ(fresh.digits, 0);
    EXPECT_EQ(fresh.grouping, 0);
    EXPECT_EQ(fresh.tokenStyle, 0);
    EXPECT_EQ(fresh.decimalComma, 0);
    EXPECT_TRUE(fresh.input.empty() && fresh.work.empty() && fresh.result.empty() && fresh.display.empty() &&
                fresh.memory.empty());
}

TEST_F(Session, AnEmptyLineClearsTheTextsButKeepsMemoryAndSettings)
{
    enter("2+3");
    enter("#mem");
    enter("#deg");
    // Blank text, spaces and the line "=5" each return 0 and clear all four texts, including a
    // stale work text.
    for (const char* empty : {"", "   ", "=5"}) {
        SCOPED_TRACE(empty);
        state.work = "stale";
        EXPECT_EQ(enter(empty), 0);
        EXPECT_EQ(state.input, "");
        EXPECT_EQ(state.work, "");
        EXPECT_EQ(state.result, "");
        EXPECT_EQ(state.display, "");
    }
    EXPECT_EQ(state.memory, "5");
    EXPECT_EQ(state.angleMode, expr::AngleMode::Degrees);
}

TEST_F(Session, ContinuesFromThePreviousAnswer)
{
    // A line starting with an operator continues from the previous result, which must be a number.
    EXPECT_EQ(enter("+5"), -1);
    EXPECT_EQ(state.display, "Previous answer isn't number");
    EXPECT_EQ(enter("+5"), -1); // a message is no answer either

    EXPECT_EQ(enter("10"), 0);
    EXPECT_EQ(enter("+5"), 0);
    EXPECT_EQ(state.input, "10+5");
    EXPECT_EQ(state.display, "15");
    EXPECT_EQ(enter("*2"), 0);
    EXPECT_EQ(state.display, "30");
    // A trailing operator puts the answer after it: 5 − 30 = −25.
    EXPECT_EQ(enter("5-"), 0);
    EXPECT_EQ(state.display, "-25");
    // Referring to ans counts as a function line, so the code is 1.
    EXPECT_EQ(enter("ans*ans"), 1);
    EXPECT_EQ(state.display, "625");
    EXPECT_EQ(enter("ans-25"), 1);
    EXPECT_EQ(state.display, "600");
    EXPECT_EQ(enter("pi"), 1); // pi takes no argument from the answer
    EXPECT_EQ(state.result, "3.14159265358979");
    EXPECT_EQ(enter("#deg"), 9);
    EXPECT_EQ(enter("30"), 0);
    // A bare function applies to the previous answer: sin 30° in degree mode is 0.5.
    EXPECT_EQ(enter("sin"), 1); // the sine of the previous answer
    EXPECT_EQ(state.result, "0.5");
}

TEST_F(Session, UsesTheDisplayedAnswerWithItsGroupingAndComma)
{
    enter("#dig3");
    enter("#comma");
    // #dig3 groups digits in threes with a space, and #comma makes the comma the decimal mark.
    EXPECT_EQ(enter("1234,5"), 0);
    EXPECT_EQ(state.display, "1 234,5");
    EXPECT_EQ(enter("*2"), 0);
    // The continued line takes the answer without its grouping space but keeps the comma.
    EXPECT_EQ(state.input, "1234,5*2");
    EXPECT_EQ(state.display, "2 469");
    enter("#dot");
    enter("#dig0");
    // ans reads the stored result, not the display, so switching back to dot and no grouping still
    // gives 1234.5.
    EXPECT_EQ(enter("ans/2"), 1);
    EXPECT_EQ(state.display, "1234.5");
}

TEST_F(Session, SettingCommandsChangeTheSettingsAndReformatTheAnswer)
{
    enter("2/3");
    struct Step {
        const char* command;
        const char* display;
    };
    // The display is reformatted from the unchanged result after each command. Scientific notation
    // writes a three-digit exponent. "#fix 3" allows a space before the number, and a capitalised
    // letter keeps the last digit count (5 after #dec5).
    const Step steps[] = {
        {"#fix2", "0.67"},   {"#sci4", "6.6667e-001"}, {"#auto", "0.666666666666667"},
        {"#fix 3", "0.667"}, {"#dec5", "0.66667"},     {"#Sci", "6.66667e-001"},
        {"#Fix", "0.66667"}, {"#comma", "0,66667"},    {"#dot", "0.66667"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        EXPECT_EQ(enter(step.command), 9);
        EXPECT_EQ(state.display, step.display);
        EXPECT_EQ(state.result, "0.666666666666667");
    }
    EXPECT_EQ(enter("#Deg"), 9);
    EXPECT_EQ(state.angleMode, expr::AngleMode::Degrees);
    EXPECT_EQ(enter("#grad"), 9);
    EXPECT_EQ(state.angleMode, expr::AngleMode::Grads);
    EXPECT_EQ(enter("#rad"), 9);
    EXPECT_EQ(state.angleMode, expr::AngleMode::Radians);
    EXPECT_EQ(enter("#fun1"), 9);
    EXPECT_EQ(state.tokenStyle, 1);
    EXPECT_EQ(enter("sqrt(4)"), 1);
    // With tokenStyle 1 the rewritten input marks functions with a leading ':'.
    EXPECT_EQ(state.input, ":sqrt(4)");
    EXPECT_EQ(enter("#fun0"), 9);
    EXPECT_EQ(enter("sqrt(4)"), 1);
    EXPECT_EQ(state.input, "sqrt(4)");
    EXPECT_EQ(enter("#7"), 7); // a number after "#" is handed back, nothing changes
    // A number too large for int saturates at 2147483647, and the display is the previous answer 2
    // in fixed format with 5 digits.
    EXPECT_EQ(enter("#99999999999"), 2147483647);
    EXPECT_EQ(state.display, "2.00000");
    EXPECT_EQ(enter("#dig3"), 9);
    EXPECT_EQ(state.grouping, 3);
    // Grouping also splits the decimals: "2.000 00".
    EXPECT_EQ(state.display, "2.000 00");
    EXPECT_EQ(enter("#FIX"), -1); // only the first letter is read in either case

    // Even the largest digit count keeps the display within kMaxDisplayLength.
    EXPECT_EQ(enter("#dec2147483647"), 9);
    EXPECT_LE(state.display.size(), expr::kMaxDisplayLength);
    EXPECT_EQ(enter("#xyz"), -1);
    EXPECT_EQ(state.display, "Unknown # command");
}

TEST_F(Session, TellsWhatEachLineWasApartWhereTheOldNumberCouldNot)
{
    using Outcome = expr::Evaluation::Outcome;
    struct Case {
        const char* typed;
        Outcome outcome;
        expr::InputKind kind;
        expr::Error error;
        std::int32_t number;
        int code;
    };
    // "#0" yields code 0 like an empty line, yet its outcome is CommandNumber, and "#-1" fails as
    // an unknown command; the outcome tells these lines apart where the code cannot.
    const Case cases[] = {
        {"", Outcome::Empty, expr::InputKind::NumbersOnly, expr::Error::None, 0, 0},
        {"#0", Outcome::CommandNumber, expr::InputKind::SettingCommand, expr::Error::None, 0, 0}, // not empty
        {"2+3", Outcome::Value, expr::InputKind::NumbersOnly, expr::Error::None, 0, 0},
        {"#9", Outcome::CommandNumber, expr::InputKind::SettingCommand, expr::Error::None, 9, 9},
        {"#deg", Outcome::Setting, expr::InputKind::SettingCommand, expr::Error::None, 0, 9},
        {"sin(90)", Outcome::Value, expr::InputKind::Functions, expr::Error::None, 0, 1},
        {"NaCl", Outcome::Value, expr::InputKind::Elements, expr::Error::None, 0, 2},
        {"x^2-4", Outcome::Value, expr::InputKind::Quadratic, expr::Error::None, 0, 4},
        {"1/0", Outcome::Failed, expr::InputKind::NumbersOnly, expr::Error::DivideByZero, 0, -1},
        {"#-1", Outcome::Failed, expr::InputKind::NumbersOnly, expr::Error::UnknownCommand, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        state.input = c.typed;
        const auto evaluation = expr::EvaluateInput(state);
        EXPECT_EQ(evaluation.outcome, c.outcome);
        // kind is only meaningful for Value outcomes.
        if (c.outcome == Outcome::Value) {
            EXPECT_EQ(evaluation.kind, c.kind);
        }
        EXPECT_EQ(evaluation.error, c.error);
        EXPECT_EQ(evaluation.number, c.number);
        EXPECT_EQ(evaluation.code(), c.code);
        EXPECT_EQ(evaluation.failed(), c.outcome == Outcome::Failed);
    }
}

TEST_F(Session, KeepsANumberInMemory)
{
    // #mem- with no result leaves memory empty and still reports a setting.
    EXPECT_EQ(enter("#mem-"), 9); // nothing stored, no result: an empty memory
    EXPECT_EQ(state.memory, "");
    EXPECT_EQ(enter("mem"), -1);
    EXPECT_EQ(state.display, "No number in memory");

    enter("5");
    EXPECT_EQ(enter("#mem-"), 9); // an empty memory takes the result itself, not its negative
    EXPECT_EQ(state.memory, "5");
    enter("3");
    // Traced: 5 + 3 = 8, then 8 − (−2) = 10, then 10 − 4 = 6.
    enter("#mem+");
    EXPECT_EQ(state.memory, "8");
    enter("-2");
    enter("#mem-");
    EXPECT_EQ(state.memory, "10");
    enter("4");
    enter("#mem-");
    EXPECT_EQ(state.memory, "6");
    EXPECT_EQ(enter("mem*2"), 1);
    EXPECT_EQ(state.display, "12");
    // "2mem" multiplies implicitly, 2 × 6 = 12.
    EXPECT_EQ(enter("2mem"), 1);
    EXPECT_EQ(state.display, "12");
    enter("#mem");
    EXPECT_EQ(state.memory, "12");

    enter("1/0");
    EXPECT_EQ(enter("#mem+"), -1); // a message cannot be added
    EXPECT_EQ(state.display, "Previous answer isn't number");
    EXPECT_EQ(state.memory, "12");

    // After an empty line the result is empty: "12+" (or "12+-") lacks its second operand.
    for (const char* command : {"#mem+", "#mem-"}) {
        SCOPED_TRACE(command);
        enter("");
        EXPECT_EQ(enter(command), -1);
        EXPECT_EQ(state.display, "Incorrect syntax");
        EXPECT_EQ(state.memory, "12");
    }
}

TEST_F(Session, GivesBackTheTypedLineAfterAnUnknownSymbol)
{
    // Unknown symbols leave the line as typed, with no repair.
    EXPECT_EQ(enter("KMNO4"), -1);
    EXPECT_EQ(state.input, "KMNO4");
    EXPECT_EQ(enter("h2so4 (aq)"), -1);
    EXPECT_EQ(state.input, "h2so4 (aq)");
    // Other faults show the repaired line.
    EXPECT_EQ(enter("ZN"), -1);
    EXPECT_EQ(state.input, "zN");
    EXPECT_EQ(enter("sin+1"), -1);
    EXPECT_EQ(state.input, "sin+1");
}

TEST_F(Session, RepairsFormulasAndReturnsTheirKind)
{
    for (const char* typed : {"nacl", "NACL", "NaCl"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(enter(typed), 2);
        EXPECT_EQ(state.input, "NaCl");
        // work holds the atomic masses as a sum, 22.98976928 + 35.453.
        EXPECT_EQ(state.work, "22.98976928+35.453");
        EXPECT_EQ(state.result, "58.44276928");
    }
    // Lower-case "co" reads as carbon plus oxygen, 12.0107 + 15.9994, while "Co" is cobalt.
    EXPECT_EQ(enter("co"), 2);
    EXPECT_EQ(state.result, "28.0101");
    EXPECT_EQ(enter("Co"), 2);
    EXPECT_EQ(state.result, "58.933195");
    EXPECT_EQ(enter("coso4"), 3); // a typed function name wins over the symbols inside it
    EXPECT_EQ(state.input, "cosO4");
    EXPECT_EQ(state.work, "cos(15.9994*4)");
    EXPECT_EQ(enter("CuSO4 5H2O"), 2);
    EXPECT_EQ(state.work, "63.546+32.065+15.9994*45+1.00794*2+15.9994");
    EXPECT_EQ(enter("Na2CO3.10H2O"), 2);
    EXPECT_EQ(state.work, "22.98976928*2+12.0107+15.9994*3.10+1.00794*2+15.9994");
    // 2 × 58.44276928 = 116.88553856.
    EXPECT_EQ(enter("2*NaCl"), 2);
    EXPECT_EQ(state.result, "116.88553856");
    // 2 × 1.00794 + 15.9994 = 18.01528, negated rather than continuing from the previous answer.
    EXPECT_EQ(enter("-H2O"), 2);
    EXPECT_EQ(state.result, "-18.01528");
    EXPECT_EQ(enter("x^2-4"), 4);
    // A quadratic's input gets " = 0" appended.
    EXPECT_EQ(state.input, "x^2-4 = 0");
}

TEST_F(Session, RefusesLinesThatDoNotFitTheInputField)
{
    EXPECT_EQ(enter(std::string(600, '1')), -1);
    EXPECT_EQ(state.display, "Expression is too long");
    // A refused overlong line is cut to exactly kMaxInputLength.
    EXPECT_EQ(state.input.size(), expr::kMaxInputLength);

    // 509 characters of leading zeros still fit and evaluate to 7.
    EXPECT_EQ(enter(std::string(508, '0') + "7"), 0);
    EXPECT_EQ(state.display, "7");

    // A NUL ends the line, as it ends a C string.
    EXPECT_EQ(enter(std::string("2+3\0+4", 6)), 0);
    EXPECT_EQ(state.display, "5");

    // Texts that would outgrow the field on the way are refused as they were, never left longer than it.
    std::string logarithms;
    for (int k = 0; k < 128; ++k)
        logarithms += "ln"; // 256 characters, 512 as tokens
    // The expanded token text would outgrow the field, so the line is refused and the input stays
    // as typed.
    EXPECT_EQ(enter(logarithms), -1);
    EXPECT_EQ(state.display, "Expression is too long");
    EXPECT_EQ(state.input, logarithms);
    enter("12345.678");
    const std::string continued = std::string(505, '1') + "+"; // the answer would make it 515 characters
    EXPECT_EQ(enter(continued), -1);
    EXPECT_EQ(state.display, "Expression is too long");
    EXPECT_EQ(state.input, continued);

    // An equation that cannot show its " = 0" is too long to solve.
    const std::string equation = "x^2+" + std::string(503, '0');
    EXPECT_EQ(enter(equation), -1);
    EXPECT_EQ(state.display, "Expression is too long");
}

} // namespace
