/*
 * Feeds the expression engine lines built to break it and checks only that its state stays sound,
 * not any particular value. expectSound checks that each text field of EngineState is within its
 * length constant and holds no NUL byte. It runs after every EvaluateInput, and in the random test
 * also after RequestFormulaMass. Whenever EvaluateInput returns code -1, the display must not be
 * empty. States are reused from one input to the next, so leftovers of earlier lines are exercised
 * as well.
 */
#include "expr/engine.h"
#include "expr/formulamass.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Every text of the state is free of NUL bytes and fits its field.
void expectSound(const expr::EngineState& state)
{
    // Each text is paired with the length constant its field must respect.
    const std::pair<const std::string*, std::size_t> fields[] = {
        {&state.input, expr::kMaxInputLength},   {&state.work, expr::kMaxWorkLength},
        {&state.result, expr::kMaxResultLength}, {&state.display, expr::kMaxDisplayLength},
        {&state.memory, expr::kMaxMemoryLength},
    };
    for (const auto& [text, limit] : fields) {
        EXPECT_LE(text->size(), limit) << *text;
        EXPECT_EQ(text->find('\0'), std::string::npos);
    }
}

std::vector<std::string> hostileInputs()
{
    // Setting commands with out-of-range numbers, overflowing factorials and exponents, misplaced
    // x, function names without arguments, lone punctuation, a single NUL, and texts at and beyond
    // the field lengths.
    std::vector<std::string> inputs = {
        "#fix999999",
        "#dec2147483647",
        "#dec-2147483648",
        "#sci99999999999999999999",
        "#fun-5",
        "#fun2147483647",
        "#dig-1",
        "#mem+",
        "#mem-",
        "170!",
        "170!*170!",
        "99999999999999999999!",
        "-99999999999999999999!",
        "1e308*10",
        "1e-320/1e300",
        "sin(1e308)",
        "tan(1e300)",
        "rand(1e300)",
        "rand(-1e300)",
        "int(-1e300)",
        "x^2+x+x",
        "x^",
        "x^2x",
        "xxxxx^2",
        "ans ans ans ans",
        "mem mem",
        "sin sin sin sin sin",
        ":;:;:;",
        "#",
        "##",
        "_",
        "__",
        "!!!!",
        ".,.,.,",
        "e-e-e-",
        "EEEE",
        "(((((((())))))))",
        ")()()(",
        "\xD7\xF7\xD7\xF7",
        std::string(1, '\0'),
        std::string(600, '('),
        std::string(600, ')'),
        std::string(600, '-'),
        std::string(509, '-'),
        std::string(169, '-'),
        std::string(600, '+'),
        std::string(5000, '9'),
        std::string(509, '9'),
        std::string(509, '!'),
        std::string(509, '_'),
        std::string(509, 'x'),
        std::string(509, 's'),
        std::string(509, '.'),
    };
    std::string nested;
    for (int k = 0; k < 120; ++k)
        nested += "sin(";
    nested += "1";
    nested.append(120, ')');
    inputs.push_back(nested);
    // 'acosec' repeated 84 times is 504 characters, added once bare and once followed by an
    // argument.
    std::string tokens;
    while (tokens.size() < 500)
        tokens += "acosec";
    inputs.push_back(tokens);
    inputs.push_back(tokens + "1");
    // 250 brackets on each side of 1 make 501 characters.
    std::string brackets(250, '(');
    brackets += "1";
    brackets.append(250, ')');
    inputs.push_back(brackets);
    std::string logarithms;
    while (logarithms.size() < 256)
        logarithms += "ln"; // tokens are longer than the names: the encoded text outgrows the input field
    inputs.push_back(logarithms);
    // 125 copies of '1/3+' reach 500 characters, and the final '1' completes the sum.
    std::string thirds;
    while (thirds.size() < 500)
        thirds += "1/3+";
    thirds += "1";
    inputs.push_back(thirds);
    std::string hydrogens;
    while (hydrogens.size() < 500)
        hydrogens += "H";
    inputs.push_back(hydrogens);
    std::string mixed;
    while (mixed.size() < 500)
        mixed += "Uuo-(NaCl)2.5e-3";
    inputs.push_back(mixed);
    return inputs;
}

TEST(EngineRobustness, HostileLinesEndInAValueOrAMessage)
{
    // A fresh state, and one like the input line's, whose marked function names are longer than the typed ones.
    expr::EngineState plain;
    expr::EngineState marked;
    marked.tokenStyle = 1;
    marked.numberFormat = expr::NumberFormat::Fixed;
    marked.digits = 3;
    marked.grouping = 1;
    // The same state goes through every input, so each line also meets whatever the previous one
    // left behind.
    for (auto* state : {&plain, &marked}) {
        for (const auto& input : hostileInputs()) {
            SCOPED_TRACE(input.substr(0, 60));
            state->input = input;
            const int code = expr::EvaluateInput(*state).code();
            expectSound(*state);
            if (code == -1) {
                EXPECT_FALSE(state->display.empty());
            }
        }
    }
}

TEST(EngineRobustness, RandomBytesAndSettingsNeverBreakTheState)
{
    // A fixed seed makes the same inputs come back on every run, so any failure repeats.
    std::mt19937 random(20260412);
    const std::string alphabet = "0123456789+-*/^_!.,()[]{}=#:;eExXaclmnopstHNOSCu \xD7\xF7";
    expr::EngineState state;
    for (int round = 0; round < 4000; ++round) {
        // Every tenth round the length may reach 699, beyond the input field; the other rounds
        // stay below 40.
        const std::size_t length = random() % (round % 10 == 0 ? 700 : 40);
        std::string input;
        for (std::size_t k = 0; k < length; ++k) {
            // About one byte in four may be any of the 256 values; the rest come from the alphabet
            // of typed characters.
            if (random() % 4 == 0)
                input += static_cast<char>(random() % 256);
            else
                input += alphabet[random() % alphabet.size()];
        }
        SCOPED_TRACE(input);
        state.input = input;
        const int code = expr::EvaluateInput(state).code();
        expectSound(state);
        if (code == -1) {
            EXPECT_FALSE(state.display.empty());
        }
        // Every 500 rounds, from round 0 on, the digits and token style take arbitrary values and
        // the number format one of four values, and they stay so for the following rounds.
        if (round % 500 == 0) {
            // Settings nobody would type must still leave texts that fit.
            state.digits = static_cast<int>(random());
            state.tokenStyle = static_cast<int>(random());
            state.grouping = 1;
            state.numberFormat = static_cast<expr::NumberFormat>(random() % 4);
        }
        // A prefix of at most 39 characters of the same input is asked for its formula mass, and
        // the prepared text must stay within 29 characters.
        const auto mass = expr::RequestFormulaMass(state, input.substr(0, random() % 40));
        expectSound(state);
        EXPECT_LE(mass.prepared.size(), 29u);
    }
}

} // namespace
