#include "expr/formula.h"

#include "expr/chars.h"
#include "expr/enginestate.h"
#include "expr/errors.h"
#include "expr/preprocess.h"

namespace expr {

using chars::isDigit;
using chars::isLower;
using chars::isUpper;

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

bool isOneOf(char c, std::string_view set)
{
    return c != '\0' && set.find(c) != std::string_view::npos;
}

// The upper-case letters after which a lower-case letter stays lower case, because the two form a symbol.
std::string_view staysLowerAfter(char lower)
{
    switch (lower) {
    case 'a':
        return "BCGLNPRT";
    case 'b':
        return "DNPRSTY";
    case 'c':
        return "AST";
    case 'd':
        return "CGMNP";
    case 'e':
        return "BCFGHNRSTX";
    case 'f':
        return "CHR";
    case 'g':
        return "AHMS";
    case 'h':
        return "BRT";
    case 'i':
        return "BLNST";
    case 'k':
        return "B";
    case 'l':
        return "ACT";
    case 'm':
        return "ACFPST";
    case 'n':
        return "IMRSZ";
    case 'o':
        return "CHMNP";
    case 'p':
        return "N";
    case 'r':
        return "ABCEFIKLPSZ";
    case 's':
        return "ACEHO";
    case 't':
        return "AMP";
    case 'u':
        return "ACELPR";
    case 'y':
        return "D";
    default:
        return {};
    }
}

// Letters that follow a repaired letter and are made upper case with it, so that typed "co", "no", "po",
// "hf", "cs" and "sc" read as two single-letter symbols.
std::string_view alsoUpperAfter(char upper)
{
    switch (upper) {
    case 'C':
    case 'H':
        return "fos";
    case 'N':
    case 'P':
        return "o";
    case 'S':
        return "c";
    default:
        return {};
    }
}

// Upper-case letters that are no symbol on their own: alone they are the second letter of the symbol before.
constexpr std::string_view kNeverAlone = "ADEGLMRTXZ";

constexpr std::string_view kFormulaOperators = "^_*:+/;";

} // namespace

const Element (&elementTable())[kElementCount]
{
    return kElements;
}

std::optional<std::string_view> LookupAtomicWeight(std::string_view symbol)
{
    if (symbol.empty() || !isUpper(symbol[0]))
        return std::nullopt;
    const std::size_t length = symbol.size() > 1 && isLower(symbol[1]) ? 2 : 1;
    const auto wanted = symbol.substr(0, length);
    for (const auto& element : kElements) {
        if (element.symbol == wanted)
            return element.weight;
    }
    return std::nullopt;
}

int FixElementCase(std::string& text, int kind)
{
    if (text.size() > kMaxInputLength)
        return kErrTooLong;
    // A blank in front gives every character a predecessor.
    std::string s = " " + text;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char& c = s[i];
        const char previous = s[i - 1];
        if (isLower(c)) {
            const char typed = c;
            if (isOneOf(typed, "vwxz")) {
                c = chars::toUpper(typed);
            } else if (typed != 'j' && typed != 'q') {
                if (!isOneOf(previous, staysLowerAfter(typed))) {
                    c = chars::toUpper(typed);
                    if (i + 1 < s.size() && isOneOf(s[i + 1], alsoUpperAfter(c)))
                        s[i + 1] = chars::toUpper(s[i + 1]);
                }
                if (typed == 'e') {
                    const char next = i + 1 < s.size() ? s[i + 1] : '\0';
                    if (isDigit(previous) && (isDigit(next) || next == '-'))
                        c = 'e'; // the exponent of a number such as 2e-3
                }
            }
            if (isLower(c) && isLower(previous))
                c = chars::toUpper(c);
        }
        if (!isUpper(c))
            continue;
        if (kind == 0)
            kind = 2;
        else if (kind == 1)
            kind = 3;
        if (isOneOf(c, kNeverAlone)) {
            if (i + 1 < s.size() && isLower(s[i + 1])) {
                ++i; // its own second letter follows: skip it
            } else {
                c = chars::toLower(c);
                s[i - 1] = chars::toUpper(s[i - 1]);
            }
        }
    }
    text = s.substr(1);
    return kind;
}

int FormulaToExpression(std::string& work)
{
    if (work.size() > kMaxWorkLength)
        return kErrTooLong;
    const auto isOperator = [](char c) { return isOneOf(c, kFormulaOperators); };
    const std::size_t n = work.size();
    std::string out;
    int unitCount = 0; // upper-case letters and "(" since the last operator
    bool operatorMet = false;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = work[i];
        const char next = i + 1 < n ? work[i + 1] : '\0';
        if (isOperator(c)) {
            unitCount = 0;
            operatorMet = true;
            out += c == ':' && i > 0 && isDigit(work[i - 1]) ? "*:" : std::string(1, c);
            continue;
        }
        const bool opensGroup = isUpper(c) || c == '(';
        if (opensGroup)
            ++unitCount;
        if (i == 0 && opensGroup && n > 1) {
            out += '(';
            out += c;
            if (isOperator(next))
                out += ')';
            continue;
        }
        if (unitCount == 0 || i == 0) {
            out += c;
            continue;
        }
        const char previous = work[i - 1];
        if (isOperator(previous)) {
            out += '(';
            out += c;
        } else if (previous == '(') {
            out += c;
        } else if (isDigit(c)) {
            // A digit after a letter or ")" is a count; a multi-digit count, a decimal count and the digits
            // of an exponent continue without a new factor.
            const bool exponent = previous == 'e' && i >= 2 && isDigit(work[i - 2]);
            if (!isDigit(previous) && previous != '.' && previous != '-' && !exponent)
                out += '*';
            out += c;
        } else if (opensGroup) {
            // "5H2O" multiplies the group by 5; neighbouring symbols and groups add up.
            out += unitCount == 1 && isDigit(previous) ? "*(" : "+";
            out += c;
        } else {
            out += c;
        }
        if (i + 1 == n) {
            out += ')';
        } else if (isOperator(next)) {
            if (out.back() == '(')
                out.pop_back();
            else
                out += ')';
        } else if (next == '-') {
            if (c == 'e' && isDigit(previous)) {
                out += '-';
                ++i;
            } else if (out.back() == '(') {
                out.pop_back();
            } else {
                out += ")+";
                unitCount = 0;
            }
        }
        if (out.size() > kMaxWorkLength)
            return kErrTooLong;
    }
    // A formula without operators needs no outer group: "(H*2+O)" is "H*2+O".
    if (!operatorMet && out.size() >= 2 && out.front() == '(' && out.back() == ')')
        out = out.substr(1, out.size() - 2);
    if (out.size() > kMaxWorkLength)
        return kErrTooLong;
    work = std::move(out);
    return 0;
}

int SubstituteSymbols(std::string& work, std::string_view display, std::string_view memory)
{
    if (work.size() > kMaxWorkLength)
        return kErrTooLong;
    const std::size_t n = work.size();
    std::string out;
    for (std::size_t i = 0; i < n;) {
        const char c = work[i];
        if (isUpper(c)) {
            const std::size_t length = i + 1 < n && isLower(work[i + 1]) ? 2 : 1;
            const auto weight = LookupAtomicWeight(std::string_view(work).substr(i, length));
            if (!weight)
                return kErrUnknownElement;
            out += *weight;
            i += length;
        } else if (isLower(c)) {
            if (c != 'e')
                return kErrSyntax;
            out += c;
            ++i;
        } else if (c == ':' && i + 3 < n && work[i + 3] == ';' && isDigit(work[i + 1]) && isDigit(work[i + 2])) {
            const int code = (work[i + 1] - '0') * 10 + (work[i + 2] - '0');
            if (code == kPiCode) {
                out += "3.1415926535897932";
            } else if (code == kAnswerCode || code == kMemoryCode) {
                std::string value(code == kAnswerCode ? display : memory);
                if (NormalizeInput(value) >= 1000 || value.empty() || !isDigit(value.back()))
                    return code == kAnswerCode ? kErrPreviousAnswer : kErrNoMemory;
                out += value;
            } else {
                out.append(work, i, 4);
                i += 4;
                continue;
            }
            i += 4;
            // "ans-2" reaches here as ":62;-2": the value and the negative number must still add up.
            if (i < n && work[i] == '-')
                out += '+';
        } else {
            out += c;
            ++i;
        }
        if (out.size() > kMaxWorkLength)
            return kErrTooLong;
    }
    work = std::move(out);
    return 0;
}

} // namespace expr
