#include "expr/errors.h"
#include "expr/formula.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(ElementTable, HoldsTheWeightTextsAsWrittenAndNoOtherSymbols)
{
    std::set<std::string_view> symbols;
    for (const auto& element : expr::elementTable())
        symbols.insert(element.symbol);
    EXPECT_EQ(symbols.size(), 111u);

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
    for (const char* unknown : {"D", "T", "Cn", "Fl", "Lv", "Uuo", "na", "Xx", "", "1", "j"}) {
        SCOPED_TRACE(unknown);
        EXPECT_FALSE(expr::LookupAtomicWeight(unknown).has_value());
    }
    // A single letter is read as such when no lower-case letter follows it.
    EXPECT_EQ(expr::LookupAtomicWeight("N+"), "14.0067");
}

TEST(FixElementCase, RepairsTypedSymbolsAndRaisesTheKind)
{
    struct Case {
        const char* typed;
        int kind;
        const char* repaired;
        int newKind;
    };
    const Case cases[] = {
        {"nacl", 1, "NaCl", 3},
        {"NACL", 2, "NaCl", 2},
        {"NaCl", 2, "NaCl", 2},
        {"co", 1, "CO", 3},
        {"Co", 2, "Co", 2},
        {"no", 1, "NO", 3},
        {"po", 1, "PO", 3},
        {"hf", 1, "HF", 3},
        {"cs", 1, "CS", 3},
        {"sc", 1, "SC", 3},
        {"hcl", 1, "HCl", 3},
        {"HCL", 2, "HCl", 2},
        {"kmno4", 1, "KMnO4", 3},
        {"KMNO4", 2, "KmNO4", 2},
        {"MG", 2, "Mg", 2},
        {"ZN", 2, "zN", 2},
        {"MN", 2, "mN", 2},
        {"2eo", 2, "2Eo", 2},
        {"2e-3", 0, "2e-3", 0},
        {"1e5+ne", 1, "1e5+Ne", 3},
        {"Xx", 2, "Xx", 2},
        {"H2SO4(aq)", 1, "H2SO4(Aq)", 3},
        {"x^2+2x+1", 4, "x^2+2x+1", 4},
        {"CuSO4x5H2O", 2, "CuSO4x5H2O", 2},
        {"caj", 1, "CaJ", 3},
        {"jq", 2, "jQ", 2},
        {"fecl3", 1, "FeCl3", 3},
        {":22;(30)", 1, ":22;(30)", 1},
        {"cuso4+5h2o", 1, "CuSO4+5H2O", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        std::string text = c.typed;
        EXPECT_EQ(expr::FixElementCase(text, c.kind), c.newKind);
        EXPECT_EQ(text, c.repaired);
    }
    std::string tooLong(510, 'H');
    EXPECT_EQ(expr::FixElementCase(tooLong, 2), expr::kErrTooLong);
}

TEST(FormulaToExpression, RewritesFormulasAsSumsOfProducts)
{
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
        EXPECT_EQ(expr::FormulaToExpression(work), 0);
        EXPECT_EQ(work, expression);
    }
    // 400 symbols fit the work field, their sum does not.
    std::string many(400, 'H');
    EXPECT_EQ(expr::FormulaToExpression(many), expr::kErrTooLong);
}

TEST(SubstituteSymbols, WritesWeightsAndValuesOrStopsAtTheFirstFault)
{
    struct Case {
        const char* work;
        const char* display;
        const char* memory;
        const char* expected; // the new work text, or the unchanged one after an error
        int code;
    };
    const Case cases[] = {
        {"H*2+O", "", "", "1.00794*2+15.9994", 0},
        {"1e-3*Na", "", "", "1e-3*22.98976928", 0},
        {":61;*2", "", "", "3.1415926535897932*2", 0},
        {":62;-2", "1 234,5", "", "1234.5+-2", 0},
        {":63;+1", "", "-7.5", "-7.5+1", 0},
        {":22;:61;", "", "", ":22;3.1415926535897932", 0},
        {"Km+N", "", "", "Km+N", expr::kErrUnknownElement},
        {"z+N", "", "", "z+N", expr::kErrSyntax},
        {"Na+x", "", "", "Na+x", expr::kErrSyntax},
        {":62;", "", "", ":62;", expr::kErrPreviousAnswer},
        {":62;", "<Complex number>", "", ":62;", expr::kErrPreviousAnswer},
        {":63;", "5", "", ":63;", expr::kErrNoMemory},
        {":63;", "5", "No number", ":63;", expr::kErrNoMemory},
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
    EXPECT_EQ(expr::SubstituteSymbols(many, "", ""), expr::kErrTooLong);
}

} // namespace
