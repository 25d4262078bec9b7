#include "expr/chars.h"
#include "expr/evaluate.h"
#include "expr/numbertext.h"
#include "text/numbers.h"

#include <algorithm>

namespace expr {

using chars::isDigit;

namespace {

// Decimals shown at most: 80 decimals with their group blanks and an exponent still fit the display field.
constexpr int kMaxDisplayDigits = 80;

// Blanks between groups of three digits counted outward from the decimal point; the sign stays in front and
// an exponent is kept as it is.
std::string groupDigits(std::string_view number)
{
    const auto exponentAt = number.find_first_of("eE");
    const auto mantissa = number.substr(0, exponentAt);
    const auto exponent = exponentAt == std::string_view::npos ? std::string_view{} : number.substr(exponentAt);
    std::size_t start = 0;
    while (start < mantissa.size() && !isDigit(mantissa[start]) && mantissa[start] != '.')
        ++start;
    const auto point = mantissa.find('.');
    const auto integer = mantissa.substr(start, point == std::string_view::npos ? mantissa.npos : point - start);
    std::string out(mantissa.substr(0, start));
    for (std::size_t k = 0; k < integer.size(); ++k) {
        if (k > 0 && (integer.size() - k) % 3 == 0)
            out += ' ';
        out += integer[k];
    }
    if (point != std::string_view::npos) {
        out += '.';
        const auto fraction = mantissa.substr(point + 1);
        for (std::size_t k = 0; k < fraction.size(); ++k) {
            if (k > 0 && k % 3 == 0)
                out += ' ';
            out += fraction[k];
        }
    }
    out += exponent;
    return out;
}

} // namespace

void FormatDisplay(EngineState& state)
{
    std::size_t consumed = 0;
    const double value = detail::readValue(state.result, &consumed);
    if (consumed == 0) {
        // Empty, or a message such as "<Complex number>".
        state.display.assign(std::string_view(state.result).substr(0, kMaxDisplayLength));
    } else {
        const int digits = std::min(state.digits, kMaxDisplayDigits);
        detail::NumberText shown;
        if (state.numberFormat == NumberFormat::Scientific) {
            detail::printScientific(value, digits, shown);
        } else if (state.numberFormat == NumberFormat::Fixed) {
            detail::printFixed(value, digits, shown);
            if (shown.size > 24)
                detail::printScientific(value, digits, shown);
        } else {
            detail::printGeneral(value, 15, shown);
        }
        if (state.grouping != 0)
            state.display = groupDigits(shown.view()).substr(0, kMaxDisplayLength);
        else
            state.display.assign(shown.view().substr(0, kMaxDisplayLength));
    }
    if (state.decimalComma != 0) {
        for (std::string* t : {&state.input, &state.work, &state.display})
            std::replace(t->begin(), t->end(), '.', ',');
    }
}

} // namespace expr
