#include "expr/formula.h"

#include "expr/chars.h"
#include "expr/functions.h"
#include "expr/stages.h"

#include <array>
#include <cstdint>

namespace expr {

using chars::isDigit;
using chars::isLower;
using chars::isUpper;
using detail::WorkText;

namespace {

// Standard atomic weights (IUPAC 2009 values, with their trailing zeros) and, for elements without a stable
// isotope, the mass number of a long-lived isotope. The texts go verbatim into the expression, so their digits
// are the precision of every formula mass.
constexpr Element kElements[kElementCount] = {
    {"Ac", "227"},         {"Ag", "107.8682"},  {"Al", "26.9815386"}, {"Am", "243"},       {"Ar", "39.948"},
    {"As", "74.92160"},    {"At", "210"},       {"Au", "196.966569"}, {"B", "10.811"},     {"Ba", "137.327"},
    {"Be", "9.012182"},    {"Bh", "272"},       {"Bi", "208.98040"},  {"Bk", "247"},       {"Br", "79.904"},
    {"C", "12.0107"},      {"Ca", "40.078"},    {"Cd", "112.411"},    {"Ce", "140.116"},   {"Cf", "251"},
    {"Cl", "35.453"},      {"Cm", "247"},       {"Co", "58.933195"},  {"Cr", "51.9961"},   {"Cs", "132.9054519"},
    {"Cu", "63.546"},      {"Db", "268"},       {"Ds", "281"},        {"Dy", "162.500"},   {"Er", "167.259"},
    {"Es", "252"},         {"Eu", "151.964"},   {"F", "18.9984032"},  {"Fe", "55.845"},    {"Fm", "257"},
    {"Fr", "223"},         {"Ga", "69.723"},    {"Gd", "157.25"},     {"Ge", "72.64"},     {"H", "1.00794"},
    {"He", "4.002602"},    {"Hf", "178.49"},    {"Hg", "200.59"},     {"Ho", "164.93032"}, {"Hs", "277"},
    {"I", "126.90447"},    {"In", "114.818"},   {"Ir", "192.217"},    {"K", "39.0983"},    {"Kr", "83.798"},
    {"La", "138.90547"},   {"Li", "6.941"},     {"Lr", "262"},        {"Lu", "174.9668"},  {"Md", "258"},
    {"Mg", "24.3050"},     {"Mn", "54.938045"}, {"Mo", "95.96"},      {"Mt", "276"},       {"N", "14.0067"},
    {"Na", "22.98976928"}, {"Nb", "92.90638"},  {"Nd", "144.242"},    {"Ne", "20.1797"},   {"Ni", "58.6934"},
    {"No", "259"},         {"Np", "237"},       {"O", "15.9994"},     {"Os", "190.23"},    {"P", "30.973762"},
    {"Pa", "231.03588"},   {"Pb", "207.2"},     {"Pd", "106.42"},     {"Pm", "145"},       {"Po", "209"},
    {"Pr", "140.90765"},   {"Pt", "195.084"},   {"Pu", "244"},        {"Ra", "226"},       {"Rb", "85.4678"},
    {"Re", "186.207"},     {"Rf", "267"},       {"Rg", "280"},        {"Rh", "102.90550"}, {"Rn", "222"},
    {"Ru", "101.07"},      {"S", "32.065"},     {"Sb", "121.760"},    {"Sc", "44.955912"}, {"Se", "78.96"},
    {"Sg", "271"},         {"Si", "28.0855"},   {"Sm", "150.36"},     {"Sn", "118.710"},   {"Sr", "87.62"},
    {"Ta", "180.94788"},   {"Tb", "158.92535"}, {"Tc", "98"},         {"Te", "127.60"},    {"Th", "232.03806"},
    {"Ti", "47.867"},      {"Tl", "204.3833"},  {"Tm", "168.93421"},  {"U", "238.02891"},  {"V", "50.9415"},
    {"W", "183.84"},       {"Xe", "131.293"},   {"Y", "88.90585"},    {"Yb", "173.054"},   {"Zn", "65.38"},
    {"Zr", "91.224"},
};

constexpr std::uint32_t bit(char letter)
{
    return std::uint32_t{1} << ((letter >= 'a' ? letter - 'a' : letter - 'A') & 31);
}

constexpr std::uint32_t mask(std::string_view letters)
{
    std::uint32_t m = 0;
    for (const char c : letters)
        m |= bit(c);
    return m;
}

// For each lower-case letter, the upper-case letters after which it stays lower case, because the two form a
// symbol ("a" after "N" is Na). v, w, x and z always become upper case; j and q are not repaired here.
constexpr auto kStaysLowerAfter = [] {
    std::array<std::uint32_t, 26> table{};
    const std::pair<char, std::string_view> rows[] = {
        {'a', "BCGLNPRT"},    {'b', "DNPRSTY"}, {'c', "AST"},   {'d', "CGMNP"},  {'e', "BCFGHNRSTX"},
        {'f', "CHR"},         {'g', "AHMS"},    {'h', "BRT"},   {'i', "BLNST"},  {'k', "B"},
        {'l', "ACT"},         {'m', "ACFPST"},  {'n', "IMRSZ"}, {'o', "CHMNP"},  {'p', "N"},
        {'r', "ABCEFIKLPSZ"}, {'s', "ACEHO"},   {'t', "AMP"},   {'u', "ACELPR"}, {'y', "D"},
    };
    for (const auto& [lower, uppers] : rows)
        table[static_cast<std::size_t>(lower - 'a')] = mask(uppers);
    return table;
}();

// Letters that follow a repaired letter and are made upper case with it, so that typed "co", "no", "po",
// "hf", "cs" and "sc" read as two single-letter symbols.
constexpr auto kAlsoUpperAfter = [] {
    std::array<std::uint32_t, 26> table{};
    table['C' - 'A'] = table['H' - 'A'] = mask("fos");
    table['N' - 'A'] = table['P' - 'A'] = mask("o");
    table['S' - 'A'] = mask("c");
    return table;
}();

// Upper-case letters that are no symbol on their own: alone they are the second letter of the symbol before.
constexpr std::uint32_t kNeverAlone = mask("ADEGLMRTXZ");

bool staysLower(char lower, char previous)
{
    return isUpper(previous) && (kStaysLowerAfter[static_cast<std::size_t>(lower - 'a')] & bit(previous)) != 0;
}

// The element table indexed by its symbol's letters: 27 slots per upper-case letter, slot 0 for the letter
// alone and 1 to 26 for a second letter a to z. An empty view is no element.
constexpr std::size_t symbolSlot(char first, char second)
{
    return static_cast<std::size_t>(first - 'A') * 27 +
           (second == '\0' ? 0 : static_cast<std::size_t>(second - 'a' + 1));
}

constexpr auto kWeightBySymbol = [] {
    std::array<std::string_view, 26 * 27> table{};
    for (const auto& element : kElements)
        table[symbolSlot(element.symbol[0], element.symbol.size() > 1 ? element.symbol[1] : '\0')] = element.weight;
    return table;
}();

// The weight text of the symbol `first` `second` (second NUL for a one-letter symbol); empty when unknown.
std::string_view weightOf(char first, char second)
{
    return kWeightBySymbol[symbolSlot(first, second)];
}

// The operator characters of a formula: "-", "(" and ")" are none of them.
bool isFormulaOperator(char c)
{
    return c == '^' || c == '_' || c == '*' || c == ':' || c == '+' || c == '/' || c == ';';
}

template <typename Text>
Error commit(Error error, const WorkText& buffer, Text& out)
{
    if (error == Error::None)
        out.assign(buffer.view());
    return error;
}

} // namespace

const Element (&elementTable())[kElementCount]
{
    return kElements;
}

std::optional<std::string_view> LookupAtomicWeight(std::string_view symbol)
{
    if (symbol.empty() || !isUpper(symbol[0]))
        return std::nullopt;
    const auto weight = weightOf(symbol[0], symbol.size() > 1 && isLower(symbol[1]) ? symbol[1] : '\0');
    if (weight.empty())
        return std::nullopt;
    return weight;
}

namespace detail {

Error fixElementCase(WorkText& s, InputKind& kind)
{
    if (s.size() > kMaxInputLength)
        return Error::TooLong;
    // Every character has a predecessor: a blank before the first, which no rule changes.
    const std::size_t n = s.size();
    const auto previousOf = [&s](std::size_t i) { return i == 0 ? ' ' : s[i - 1]; };
    for (std::size_t i = 0; i < n; ++i) {
        char& c = s[i];
        const char previous = previousOf(i);
        if (isLower(c)) {
            const char typed = c;
            if (typed == 'v' || typed == 'w' || typed == 'x' || typed == 'z') {
                c = chars::toUpper(typed);
            } else if (typed != 'j' && typed != 'q') {
                if (!staysLower(typed, previous)) {
                    c = chars::toUpper(typed);
                    if (i + 1 < n && isLower(s[i + 1]) &&
                        (kAlsoUpperAfter[static_cast<std::size_t>(c - 'A')] & bit(s[i + 1])) != 0)
                        s[i + 1] = chars::toUpper(s[i + 1]);
                }
                if (typed == 'e') {
                    const char next = i + 1 < n ? s[i + 1] : '\0';
                    if (isDigit(previous) && (isDigit(next) || next == '-'))
                        c = 'e'; // the exponent of a number such as 2e-3
                }
            }
            if (isLower(c) && isLower(previous))
                c = chars::toUpper(c);
        }
        if (!isUpper(c))
            continue;
        if (kind == InputKind::NumbersOnly)
            kind = InputKind::Elements;
        else if (kind == InputKind::Functions)
            kind = InputKind::FunctionsAndElements;
        if ((kNeverAlone & bit(c)) != 0) {
            if (i + 1 < n && isLower(s[i + 1])) {
                ++i; // its own second letter follows: skip it
            } else {
                c = chars::toLower(c);
                if (i > 0)
                    s[i - 1] = chars::toUpper(s[i - 1]);
            }
        }
    }
    return Error::None;
}

Error formulaToExpression(std::string_view work, WorkText& out)
{
    if (work.size() > kMaxWorkLength)
        return Error::TooLong;
    const std::size_t n = work.size();
    out.clear();
    int unitCount = 0; // upper-case letters and "(" since the last operator
    bool operatorMet = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = work[i];
        const char next = i + 1 < n ? work[i + 1] : '\0';
        if (isFormulaOperator(c)) {
            unitCount = 0;
            operatorMet = true;
            if (c == ':' && i > 0 && isDigit(work[i - 1]))
                out.push_back('*');
            out.push_back(c);
            continue;
        }
        const bool opensGroup = isUpper(c) || c == '(';
        if (opensGroup)
            ++unitCount;
        if (i == 0 && opensGroup && n > 1) {
            out.push_back('(');
            out.push_back(c);
            if (isFormulaOperator(next))
                out.push_back(')');
            continue;
        }
        if (unitCount == 0 || i == 0) {
            out.push_back(c);
            continue;
        }
        const char previous = work[i - 1];
        if (isFormulaOperator(previous)) {
            out.push_back('(');
            out.push_back(c);
        } else if (previous == '(') {
            out.push_back(c);
        } else if (isDigit(c)) {
            // A digit after a letter or ")" is a count; a multi-digit count, a decimal count and the digits
            // of an exponent continue without a new factor.
            const bool exponent = previous == 'e' && i >= 2 && isDigit(work[i - 2]);
            if (!isDigit(previous) && previous != '.' && previous != '-' && !exponent)
                out.push_back('*');
            out.push_back(c);
        } else if (opensGroup) {
            // "5H2O" multiplies the group by 5; neighbouring symbols and groups add up.
            if (unitCount == 1 && isDigit(previous)) {
                out.push_back('*');
                out.push_back('(');
            } else {
                out.push_back('+');
            }
            out.push_back(c);
        } else {
            out.push_back(c);
        }
        if (i + 1 == n) {
            out.push_back(')');
        } else if (isFormulaOperator(next)) {
            if (out.back() == '(')
                out.pop_back();
            else
                out.push_back(')');
        } else if (next == '-') {
            if (c == 'e' && isDigit(previous)) {
                out.push_back('-');
                ++i;
            } else if (out.back() == '(') {
                out.pop_back();
            } else {
                out.push_back(')');
                out.push_back('+');
                unitCount = 0;
            }
        }
        if (out.longerThan(kMaxWorkLength))
            return Error::TooLong;
    }
    // A formula without operators needs no outer group: "(H*2+O)" is "H*2+O".
    if (!operatorMet && out.size() >= 2 && out.front() == '(' && out.back() == ')') {
        out.pop_back();
        out.replace(0, 1, {});
    }
    if (out.longerThan(kMaxWorkLength))
        return Error::TooLong;
    return Error::None;
}

Error substituteSymbols(std::string_view work, WorkText& out, std::string_view display, std::string_view memory)
{
    if (work.size() > kMaxWorkLength)
        return Error::TooLong;
    const std::size_t n = work.size();
    out.clear();
    for (std::size_t i = 0; i < n;) {
        const char c = work[i];
        if (isUpper(c)) {
            const char second = i + 1 < n && isLower(work[i + 1]) ? work[i + 1] : '\0';
            const auto weight = weightOf(c, second);
            if (weight.empty())
                return Error::UnknownElement;
            out.append(weight);
            i += second == '\0' ? 1 : 2;
        } else if (isLower(c)) {
            if (c != 'e')
                return Error::Syntax;
            out.push_back(c);
            ++i;
        } else if (c == ':' && i + 3 < n && work[i + 3] == ';' && isDigit(work[i + 1]) && isDigit(work[i + 2])) {
            const auto function = static_cast<Function>((work[i + 1] - '0') * 10 + (work[i + 2] - '0'));
            if (function == Function::Pi) {
                out.append("3.1415926535897932");
            } else if (function == Function::Ans || function == Function::Mem) {
                WorkText value;
                if (!numberText(function == Function::Ans ? display : memory, value))
                    return function == Function::Ans ? Error::PreviousAnswer : Error::NoMemory;
                out.append(value.view());
            } else {
                out.append(work.substr(i, 4));
                i += 4;
                continue;
            }
            i += 4;
            // "ans-2" reaches here as ":62;-2": the value and the negative number must still add up.
            if (i < n && work[i] == '-')
                out.push_back('+');
        } else {
            out.push_back(c);
            ++i;
        }
        if (out.longerThan(kMaxWorkLength))
            return Error::TooLong;
    }
    return Error::None;
}

} // namespace detail

Error FixElementCase(std::string& text, InputKind& kind)
{
    if (text.size() > kMaxInputLength)
        return Error::TooLong;
    WorkText buffer(text);
    return commit(detail::fixElementCase(buffer, kind), buffer, text);
}

Error FormulaToExpression(std::string& work)
{
    WorkText out;
    return commit(detail::formulaToExpression(work, out), out, work);
}

Error SubstituteSymbols(std::string& work, std::string_view display, std::string_view memory)
{
    WorkText out;
    return commit(detail::substituteSymbols(work, out, display, memory), out, work);
}

} // namespace expr
