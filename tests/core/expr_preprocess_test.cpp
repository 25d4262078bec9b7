/*
 * Tests the text preparation of the expression engine, one function per test: NormalizeInput
 * rewrites typed characters and classifies the text, EncodeFunctionNames replaces function names
 * by ':n;' tokens, ApplyPreviousAnswer joins the displayed answer to a line that needs one,
 * NormalizeSigns rewrites subtraction and brackets, and DecodeFunctionNames turns tokens back into
 * names. Each case table runs under SCOPED_TRACE so that a failing row names its input. The length
 * checks pin the field limits: text that would outgrow its field after rewriting is refused with
 * Error::TooLong and, where the test looks, is left exactly as it was.
 */
#include "expr/errors.h"
#include "expr/preprocess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using K = expr::InputKind;

// One row of the table: the text as typed, the text NormalizeInput must leave in place, and the
// InputKind it must report.
struct NormalizeCase {
    const char* typed;
    const char* normalised;
    K kind;
};

TEST(NormalizeInput, RewritesTypedCharactersAndClassifiesTheText)
{
    // Text after '=' is dropped, and blanks and characters outside the accepted set vanish. '++'
    // collapses, '**' becomes '^' and a minus before a minus grows to '-1*-'. An exponent loses
    // its '+' and its capital, each comma becomes a point, a point with no digit before it gets a
    // 0, and '_' with no operand before it gets a 2 in front. The kind depends on the letters
    // left: a bare 'e' or 'E' is still a number, and an x raised to 2 is Quadratic.
    const NormalizeCase cases[] = {
        {"5=3", "5", K::NumbersOnly},
        {"=5", "", K::NumbersOnly},
        {" \t ", "", K::NumbersOnly},
        {"--5", "-1*-5", K::NumbersOnly},
        {"2--3", "2-1*-3", K::NumbersOnly},
        {"1e-3+2E+5", "1e-3+2e5", K::NumbersOnly},
        {".5,3", "0.5.3", K::NumbersOnly},
        {"1,5", "1.5", K::NumbersOnly},
        {"_9", "2_9", K::NumbersOnly},
        {"3*_8", "3*2_8", K::NumbersOnly},
        {"3_8", "3_8", K::NumbersOnly},
        {"5\xD7"
         "3\xF7"
         "2",
         "5*3/2", K::NumbersOnly},
        {"2++3", "2+3", K::NumbersOnly},
        {"2**3", "2^3", K::NumbersOnly},
        {"x**2", "x^2", K::Quadratic},
        {"x^2+2x+1", "x^2+2x+1", K::Quadratic},
        {"X^2", "X^2", K::Quadratic},
        {"3 x 4", "3x4", K::Elements},
        {"NaCl", "NaCl", K::Functions}, // "a" and "l" may start function names
        {"NCO", "NCO", K::Elements},
        {"sin(30)", "sin(30)", K::Functions},
        {"#fix 2", "#fix2", K::SettingCommand},
        {"Ne", "Ne", K::Elements}, // "e" after a letter is a letter
        {"E", "E", K::NumbersOnly},
        {"2e", "2e", K::NumbersOnly},
        {"a<b>c?d@e\\f`g|h~i'j\"k$l%m&n:o;p", "abcdefghijklmnop", K::Functions},
        {"H\xE9"
         "2O",
         "H2O", K::Elements},
        {"[2]{3}!", "[2]{3}!", K::NumbersOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        // The kind is value-initialised for each row, so the expected kind can only come from the
        // call.
        K kind{};
        EXPECT_EQ(expr::NormalizeInput(text, kind), expr::Error::None);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(text, c.normalised);
    }
}

TEST(NormalizeInput, RefusesTextsThatDoNotFitAndKeepsThemUnchanged)
{
    K kind{};
    // 639 characters are refused outright, and the size check shows the refused string is neither
    // shortened nor rewritten.
    std::string longTyped(639, '1');
    EXPECT_EQ(expr::NormalizeInput(longTyped, kind), expr::Error::TooLong);
    EXPECT_EQ(longTyped.size(), 639u);

    // Every "-" before another "-" grows to "-1*": 200 of them no longer fit the input field.
    std::string grows(200, '-');
    EXPECT_EQ(expr::NormalizeInput(grows, kind), expr::Error::TooLong);

    // Together with the points below this pins the limit: 509 characters after rewriting are
    // accepted and 510 are not.
    std::string fits(509, '7');
    EXPECT_EQ(expr::NormalizeInput(fits, kind), expr::Error::None);
    // Each "." after a point becomes "0.": 254 of them make 508 characters, 255 make 510.
    std::string points(254, '.');
    EXPECT_EQ(expr::NormalizeInput(points, kind), expr::Error::None);
    EXPECT_EQ(points.size(), 508u);
    std::string morePoints(255, '.');
    EXPECT_EQ(expr::NormalizeInput(morePoints, kind), expr::Error::TooLong);
}

// The encoder must match a longer name before a shorter name found inside it, so 'acosec' becomes
// one token and 'sqrt' is not read as 'sqr' plus a letter. Matching is case-sensitive, so 'SIN'
// stays plain text.
TEST(EncodeFunctionNames, LongerNamesShadowTheShorterOnesInside)
{
    const std::pair<const char*, const char*> cases[] = {
        {"acosec(1)", ":11;(1)"},
        {"cosec(1)", ":12;(1)"},
        {"cos(1)", ":17;(1)"},
        {"acosh(2)+cosh(2)", ":14;(2)+:16;(2)"},
        {"sqrt(4)*sqr(2)", ":43;(4)*:44;(2)"},
        {"rand(6)+ran(6)", ":52;(6)+:53;(6)"},
        {"alog(2)+log(2)", ":47;(2)+:49;(2)"},
        {"aln(1)+ln(1)", ":46;(1)+:48;(1)"},
        {"arcctg1+ctg1+tg1", ":28;1+:32;1+:33;1"},
        {"atanh0+tanh0+tan0", ":35;0+:37;0+:38;0"},
        {"pi*ans+mem", ":61;*:62;+:63;"},
        {"SIN(30)", "SIN(30)"},
    };
    for (const auto& [typed, encoded] : cases) {
        SCOPED_TRACE(typed);
        std::string text = typed;
        K kind = K::Functions;
        EXPECT_EQ(expr::EncodeFunctionNames(text, kind), expr::Error::None);
        // Only the all-capitals row has no name left to encode, so only there does the kind drop
        // from Functions to Elements.
        EXPECT_EQ(kind, std::string(typed) == "SIN(30)" ? K::Elements : K::Functions);
        EXPECT_EQ(text, encoded);
    }
    std::string tooLong(510, 's');
    K kind = K::Functions;
    EXPECT_EQ(expr::EncodeFunctionNames(tooLong, kind), expr::Error::TooLong);
    // Two-letter names grow into four-character tokens: refused as typed.
    std::string logarithms;
    // 128 pairs make 256 characters, which fit as typed. Each 'ln' becomes the four-character
    // ':48;', so the encoded text would be 512 characters, past 509, and the call must leave the
    // text as typed.
    for (int k = 0; k < 128; ++k)
        logarithms += "ln";
    const std::string typed = logarithms;
    EXPECT_EQ(expr::EncodeFunctionNames(logarithms, kind), expr::Error::TooLong);
    EXPECT_EQ(logarithms, typed);
}

TEST(ApplyPreviousAnswer, ContinuesFromTheAnswerOnlyWhenTheTextAsksForIt)
{
    struct Case {
        const char* text;
        const char* display;
        const char* expected;
        expr::Error code;
    };
    // An answer is added only where the line asks for one: before a leading binary operator, or
    // after a trailing operator or a function token that takes an argument. A leading '-' or '_'
    // counts as a sign, a constant token takes nothing, and a complete line needs no answer at
    // all. The display is read as shown, without its grouping blanks and with the comma as a
    // point. An empty display or a message in it gives PreviousAnswer and leaves the line
    // unchanged.
    const Case cases[] = {
        {"5+", "10", "5+10", expr::Error::None},
        {"+5", "10", "10+5", expr::Error::None},
        {"*2", "1 234,5", "1234.5*2", expr::Error::None}, // grouped and with a decimal comma, as displayed
        {"-5", "10", "-5", expr::Error::None},            // a leading minus is a sign
        {"_9", "10", "_9", expr::Error::None},
        {"2^", "1.5e-005", "2^1.5e-005", expr::Error::None},
        {":22;", "30", ":22;30", expr::Error::None},
        {":61;", "30", ":61;", expr::Error::None}, // pi takes no argument
        {":62;", "30", ":62;", expr::Error::None},
        {"2+3", "", "2+3", expr::Error::None}, // no answer needed, none checked
        {"+5", "", "+5", expr::Error::PreviousAnswer},
        {"+5", "Incorrect syntax", "+5", expr::Error::PreviousAnswer},
        {"+5", "<Complex number>", "+5", expr::Error::PreviousAnswer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " with " + c.display);
        std::string text = c.text;
        EXPECT_EQ(expr::ApplyPreviousAnswer(text, c.display), c.code);
        EXPECT_EQ(text, c.expected);
    }
    // 505 digits, the '+' and the five digits of the answer would make 511 characters, past 509,
    // so the join is refused.
    std::string full(505, '1');
    full += '+';
    EXPECT_EQ(expr::ApplyPreviousAnswer(full, "12345"), expr::Error::TooLong);
    EXPECT_EQ(full, std::string(505, '1') + "+"); // refused before it is joined
}

TEST(NormalizeSigns, TurnsSubtractionIntoAdditionOfANegative)
{
    // A minus between two operands becomes '+-1*', so that later steps only add. A minus after
    // '*', '/', '^' or '(' or inside an exponent stays a sign, and a leading minus before anything
    // but a number becomes '-1*'. A number directly before a function token gets an explicit '*',
    // and square and curly brackets become round ones.
    const std::pair<const char*, const char*> cases[] = {
        {"-H2O", "-1*H2O"},     {"-5", "-5"},
        {"2-3", "2+-1*3"},      {"3-2-1", "3+-1*2+-1*1"},
        {"2*-3", "2*-3"},       {"2^-1", "2^-1"},
        {"2/-3", "2/-3"},       {"(-2)", "(-2)"},
        {"2-(3)", "2+-1*(3)"},  {"2-1*-3", "2+-1*1*-3"},
        {"1e-3", "1e-3"},       {"2-:22;30", "2+-1*:22;30"},
        {":62;-2", ":62;-2"},   {"2:22;(30)", "2*:22;(30)"},
        {"[1+{2}]", "(1+(2))"}, {"-:22;30", "-1*:22;30"},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        std::string work = before;
        EXPECT_EQ(expr::NormalizeSigns(work), expr::Error::None);
        EXPECT_EQ(work, after);
    }
    // An empty work text is not accepted; it is reported with the same TooLong code.
    std::string empty;
    EXPECT_EQ(expr::NormalizeSigns(empty), expr::Error::TooLong);
    // 509 characters fit the input, but "2-" repeated grows past the work field.
    std::string grows;
    // 254 pairs and a final '2' make 509 characters. Each of the 254 minus signs grows by three
    // characters to '+-1*', giving 1271.
    while (grows.size() < 508)
        grows += "2-";
    grows += '2';
    EXPECT_EQ(expr::NormalizeSigns(grows), expr::Error::TooLong);
}

TEST(DecodeFunctionNames, WritesTokensBackInEitherStyle)
{
    // Style 0 writes the bare name, and style 1 puts ':' before it.
    std::string bare = ":22;(30)+:43;4*:61;";
    expr::DecodeFunctionNames(bare, 0);
    EXPECT_EQ(bare, "sin(30)+sqrt4*pi");

    std::string marked = ":22;(30)+:43;4";
    expr::DecodeFunctionNames(marked, 1);
    EXPECT_EQ(marked, ":sin(30)+:sqrt4");

    // Any style but 0 marks the name; a wild style must not reach outside the token.
    std::string wild = ":11;1";
    expr::DecodeFunctionNames(wild, 7);
    EXPECT_EQ(wild, ":acosec1");

    // Anything that is not a complete token with a known number, such as ';5;' or ':99;', is
    // copied through unchanged.
    std::string stray = ";5;:99;";
    expr::DecodeFunctionNames(stray, 0);
    EXPECT_EQ(stray, ";5;:99;");

    std::string tight = ":11;:11;";
    // With a limit of 10, the first ':11;' decodes to six letters. Decoding the second would take
    // the text from 10 to 12 characters, so it stays encoded.
    expr::DecodeFunctionNames(tight, 0, 10);
    EXPECT_EQ(tight, "acosec:11;"); // the second name would not fit the field
}

} // namespace
