/*
 * Checks the chemistry side of the evaluator: the element table and its weight lookup, the case
 * repair of typed formulas, the rewrite of a formula into a sum of products, and the substitution
 * of weights and special tokens into that sum. Each step edits its text argument in place and
 * reports through expr::Error, and each is tested for its length limit with long runs of H.
 */
#include "expr/errors.h"
#include "expr/formula.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ElementTable, HoldsTheWeightTextsAsWrittenAndNoOtherSymbols)
{
    // A set keeps only distinct symbols, so a repeated symbol in the table would bring the count
    // below 111.
    std::set<std::string_view> symbols;
    for (const auto& element : expr::elementTable())
        symbols.insert(element.symbol);
    EXPECT_EQ(symbols.size(), 111u);

    // Weights are compared as text, so trailing zeros such as 24.3050 and 162.500 must be stored
    // exactly as written, and elements without a measured weight hold a whole number such as 227.
    const std::pair<const char*, const char*> weights[] = {
        {"H", "1.00794"},    {"C", "12.0107"},   {"O", "15.9994"},      {"Na", "22.98976928"}, {"Mg", "24.3050"},
        {"Dy", "162.500"},   {"Te", "127.60"},   {"Cs", "132.9054519"}, {"Ac", "227"},         {"Zr", "91.224"},
        {"Rh", "102.90550"}, {"As", "74.92160"}, {"Bi", "208.98040"},   {"U", "238.02891"},    {"Ds", "281"},
    };
    for (const auto& [symbol, weight] : weights) {
        SCOPED_TRACE(symbol);
        const auto found = expr::LookupAtomicWeight(symbol);
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(*found, weight);
    }
    // Lookup is case-sensitive: na finds nothing although Na does, and the empty string and a
    // digit find nothing either.
    for (const char* unknown : {"D", "T", "Cn", "Fl", "Lv", "Uuo", "na", "Xx", "", "1", "j"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(expr::LookupAtomicWeight(unknown).has_value());
    }
    // A single letter is read as such when no lower-case letter follows it.
    EXPECT_EQ(expr::LookupAtomicWeight("N+"), "14.0067");
}

TEST(FixElementCase, RepairsTypedSymbolsAndRaisesTheKind)
{
    using K = expr::InputKind;
    struct Case {
        const char* typed;
        expr::InputKind kind;
        const char* repaired;
        expr::InputKind newKind;
    };
    // Each row gives the text and kind before and after. Lower-case input is re-cased and the kind
    // raised from Functions to FunctionsAndElements. All-capital input keeps its kind but comes
    // out as the table allows: NACL becomes NaCl, while KMNO4 becomes KmNO4 and ZN becomes zN,
    // which later fail as an unknown symbol and a syntax fault. The e of a number exponent is
    // kept, as in 2e-3 and 1e5+ne, and quadratic and token text are left unchanged.
    const Case cases[] = {
        {"nacl", K::Functions, "NaCl", K::FunctionsAndElements},
        {"NACL", K::Elements, "NaCl", K::Elements},
        {"NaCl", K::Elements, "NaCl", K::Elements},
        {"co", K::Functions, "CO", K::FunctionsAndElements},
        {"Co", K::Elements, "Co", K::Elements},
        {"no", K::Functions, "NO", K::FunctionsAndElements},
        {"po", K::Functions, "PO", K::FunctionsAndElements},
        {"hf", K::Functions, "HF", K::FunctionsAndElements},
        {"cs", K::Functions, "CS", K::FunctionsAndElements},
        {"sc", K::Functions, "SC", K::FunctionsAndElements},
        {"hcl", K::Functions, "HCl", K::FunctionsAndElements},
        {"HCL", K::Elements, "HCl", K::Elements},
        {"kmno4", K::Functions, "KMnO4", K::FunctionsAndElements},
        {"KMNO4", K::Elements, "KmNO4", K::Elements},
        {"MG", K::Elements, "Mg", K::Elements},
        {"ZN", K::Elements, "zN", K::Elements},
        {"MN", K::Elements, "mN", K::Elements},
        {"2eo", K::Elements, "2Eo", K::Elements},
        {"2e-3", K::NumbersOnly, "2e-3", K::NumbersOnly},
        {"1e5+ne", K::Functions, "1e5+Ne", K::FunctionsAndElements},
        {"Xx", K::Elements, "Xx", K::Elements},
        {"H2SO4(aq)", K::Functions, "H2SO4(Aq)", K::FunctionsAndElements},
        {"x^2+2x+1", K::Quadratic, "x^2+2x+1", K::Quadratic},
        {"CuSO4x5H2O", K::Elements, "CuSO4x5H2O", K::Elements},
        {"caj", K::Functions, "CaJ", K::FunctionsAndElements},
        {"jq", K::Elements, "jQ", K::Elements},
        {"fecl3", K::Functions, "FeCl3", K::FunctionsAndElements},
        {":22;(30)", K::Functions, ":22;(30)", K::Functions},
        {"cuso4+5h2o", K::Functions, "CuSO4+5H2O", K::FunctionsAndElements},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        auto kind = c.kind;
        EXPECT_EQ(expr::FixElementCase(text, kind), expr::Error::None);
        EXPECT_EQ(kind, c.newKind);
        EXPECT_EQ(text, c.repaired);
    }
    std::string tooLong(510, 'H');
    auto kind = expr::InputKind::Elements;
    EXPECT_EQ(expr::FixElementCase(tooLong, kind), expr::Error::TooLong);
}

TEST(FormulaToExpression, RewritesFormulasAsSumsOfProducts)
{
    // Each element becomes a term, a count after it becomes *n, brackets keep their count, and a
    // leading number multiplies the bracketed formula after it. Formulas joined by + are each put
    // in brackets. '.' is read as part of a number, so Na2CO3.10H2O gives O*3.10; text with no
    // letters, such as 2+3, is unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"H2O", "H*2+O"},
        {"NaCl", "Na+Cl"},
        {"CH3COOH", "C+H*3+C+O+O+H"},
        {"C6H12O6", "C*6+H*12+O*6"},
        {"Ca(OH)2", "Ca+(O+H)*2"},
        {"(NH4)2SO4", "(N+H*4)*2+S+O*4"},
        {"K4(Fe(CN)6)", "K*4+(Fe+(C+N)*6)"},
        {"2H2O", "2*(H*2+O)"},
        {"2.5H2O", "2.5*(H*2+O)"},
        {"CuSO4+5H2O", "(Cu+S+O*4)+5*(H*2+O)"},
        {"Fe2(SO4)3+9H2O", "(Fe*2+(S+O*4)*3)+9*(H*2+O)"},
        {"3H2O+2NaCl", "3*(H*2+O)+2*(Na+Cl)"},
        {"CuSO4*5H2O", "(Cu+S+O*4)*5*(H*2+O)"},
        {"H2O/2", "(H*2+O)/2"},
        {"H2O^2", "(H*2+O)^2"},
        {"2(H2O)", "2*((H*2+O))"},
        {"C", "C"},
        {"(C)2", "(C)*2"},
        {"H2.5", "H*2.5"},
        {"Na2CO3.10H2O", "Na*2+C+O*3.10+H*2+O"},
        {"-1*H2O", "-1*(H*2+O)"},
        {"NaCl*2*:22;30", "(Na+Cl)*2*:22;30"},
        {"2+3", "2+3"},
    };
    for (const auto& [formula, expression] : cases) {
        SCOPED_TRACE(formula);
        std::string work = formula;
        EXPECT_EQ(expr::FormulaToExpression(work), expr::Error::None);
        EXPECT_EQ(work, expression);
    }
    // 400 symbols fit the work field, their sum does not.
    std::string many(400, 'H');
    // The rewrite would be 400 letters joined by 399 plus signs, 799 characters in all.
    EXPECT_EQ(expr::FormulaToExpression(many), expr::Error::TooLong);
}

TEST(SubstituteSymbols, WritesWeightsAndValuesOrStopsAtTheFirstFault)
{
    struct Case {
        const char* work;
        const char* display;
        const char* memory;
        const char* expected; // the new work text, or the unchanged one after an error
        expr::Error code;
    };
    // Element symbols become their weight text and :61; becomes the digits of pi. :62; becomes the
    // display with grouping spaces removed and the comma read as a point, so "1 234,5" gives
    // 1234.5, and :63; becomes the memory text, while :22; passes through. Lower-case letters, an
    // empty or non-numeric display and an empty or non-numeric memory each stop substitution with
    // their own error.
    const Case cases[] = {
        {"H*2+O", "", "", "1.00794*2+15.9994", expr::Error::None},
        {"1e-3*Na", "", "", "1e-3*22.98976928", expr::Error::None},
        {":61;*2", "", "", "3.1415926535897932*2", expr::Error::None},
        {":62;-2", "1 234,5", "", "1234.5+-2", expr::Error::None},
        {":63;+1", "", "-7.5", "-7.5+1", expr::Error::None},
        {":22;:61;", "", "", ":22;3.1415926535897932", expr::Error::None},
        {"Km+N", "", "", "Km+N", expr::Error::UnknownElement},
        {"z+N", "", "", "z+N", expr::Error::Syntax},
        {"Na+x", "", "", "Na+x", expr::Error::Syntax},
        {":62;", "", "", ":62;", expr::Error::PreviousAnswer},
        {":62;", "<Complex number>", "", ":62;", expr::Error::PreviousAnswer},
        {":63;", "5", "", ":63;", expr::Error::NoMemory},
        {":63;", "5", "No number", ":63;", expr::Error::NoMemory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.work);
        std::string work = c.work;
        EXPECT_EQ(expr::SubstituteSymbols(work, c.display, c.memory), c.code);
        EXPECT_EQ(work, c.expected);
    }
    // 100 hydrogens are 400 characters of weights plus the operators: past the work field.
    std::string many = "H";
    for (int k = 1; k < 100; ++k)
        many += "+H";
    EXPECT_EQ(expr::SubstituteSymbols(many, "", ""), expr::Error::TooLong);
}

} // namespace
