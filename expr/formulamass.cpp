#include "expr/formulamass.h"

#include "expr/engine.h"
#include "expr/numbertext.h"

#include <algorithm>
#include <cmath>

namespace expr {

namespace {

constexpr std::size_t kLineLimit = 30;      // longer lines are refused whole
constexpr std::size_t kPreparedLength = 29; // characters read from the line

// The display as a plain number: digit-group blanks removed and a decimal comma read as a point.
double readDisplay(std::string_view display)
{
    char plain[kMaxDisplayLength + 1];
    std::size_t n = 0;
    for (const char c : display.substr(0, kMaxDisplayLength)) {
        if (c != ' ')
            plain[n++] = c == ',' ? '.' : c;
    }
    return detail::readValue(std::string_view(plain, n));
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The engine drops blanks and rewrites operators, but its case repair never changes the letters
// themselves: the n-th letter of its text is the n-th letter of the prepared one.
std::string withRepairedCase(const std::string& prepared, const std::string& repaired)
{
    std::string formula = prepared;
    std::size_t next = 0;
    for (char& c : formula) {
        if (!isLetter(c))
            continue;
        while (next < repaired.size() && !isLetter(repaired[next]))
            ++next;
        if (next == repaired.size() || lower(repaired[next]) != lower(c))
            return prepared;
        c = repaired[next++];
    }
    for (; next < repaired.size(); ++next) {
        if (isLetter(repaired[next]))
            return prepared;
    }
    return formula;
}

} // namespace

FormulaMass RequestFormulaMass(EngineState& state, std::string_view inputLine, bool joinHydrateWater)
{
    FormulaMass mass;
    inputLine = inputLine.substr(0, inputLine.find('\0'));
    if (inputLine.size() > kLineLimit) {
        mass.tooLong = true;
        return mass;
    }
    mass.prepared.assign(inputLine.substr(0, kPreparedLength));
    if (joinHydrateWater) {
        // CuSO4*5H2O is the salt plus five waters; later signs stay multiplications.
        if (const auto sign = mass.prepared.find_first_of("\xD7*"); sign != std::string::npos)
            mass.prepared[sign] = '+';
    }
    // Hyphenated formulas such as CH3-CH2-OH: the blanks are dropped by the engine.
    std::replace(mass.prepared.begin(), mass.prepared.end(), '-', ' ');

    state.numberFormat = NumberFormat::Fixed;
    state.digits = 3;
    state.tokenStyle = 1;
    state.input = mass.prepared;
    mass.evaluation = EvaluateInput(state);
    mass.input = state.input;
    mass.formula = withRepairedCase(mass.prepared, mass.input);
    mass.display = state.display;
    mass.result = state.result;
    // A setting command ("#deg", "#mem", "#5") weighs nothing: the texts it leaves are the previous answer's,
    // and taking them as this line's mass would give the solute "#deg" the last formula's weight.
    if (mass.evaluation.kind == InputKind::SettingCommand || mass.input.starts_with('#'))
        return mass;
    mass.lookupKey = readDisplay(state.display);
    mass.molarMass = detail::readValue(state.result);
    // Rounded to its three decimals, a value just below the largest double can print past it ("1.798e+308")
    // and read back infinite; a key that is not a number finds nothing, so the line weighs nothing.
    if (!std::isfinite(mass.lookupKey))
        mass.lookupKey = mass.molarMass = 0;
    return mass;
}

} // namespace expr
