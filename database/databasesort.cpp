/*
 * Orders the compound table's display rows by formula or name, and supplies the list window's
 * sort-button toggling, its scroll arithmetic and the text of the details panel with NFPA 704
 * ratings. Sorting runs in two steps: sortDisplayOrder rebuilds the display order and gathers one
 * key per row, then SortCompoundList reorders keys and rows together.
 */
#include "database/databasesort.h"

#include "data/strings.h"
#include "text/format.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace database {

namespace {

// Classes of the "C" locale whatever the process locale is.
bool isUpper(char c)
{
    // Bytes above 0x7F, such as Windows-1252 accented letters, count as neither upper case nor
    // letters.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'A' && byte <= 'Z';
}

bool isLetter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return isUpper(c) || (byte >= 'a' && byte <= 'z');
}

} // namespace

std::string_view formulaKey(std::string_view formula)
{
    // Only one leading non-letter is skipped: (NH4)2SO4 sorts as NH4)2SO4.
    if (!formula.empty() && !isLetter(formula.front()))
        formula.remove_prefix(1);
    return formula;
}

std::string_view nameKey(std::string_view name)
{
    // Two single-character steps: 1-Propanol loses 1 because it is not upper case, then loses -
    // because it is not a letter, and sorts as Propanol.
    if (!name.empty() && !isUpper(name.front()))
        name.remove_prefix(1);
    if (!name.empty() && !isLetter(name.front()))
        name.remove_prefix(1);
    return name;
}

void SortCompoundList(std::span<std::string_view> keys, std::span<int> order, int direction)
{
    if (direction != kAscending && direction != kDescending)
        return;
    // Sorting only the common length keeps the two spans in step if their sizes differ.
    const std::size_t count = std::min(keys.size(), order.size());
    // Selection sort: each pass finds the extreme remaining key and swaps it into place. A tie
    // never replaces best, so the earliest equal key is picked, though later swaps can still
    // reorder equal keys.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        std::size_t best = i;
        for (std::size_t k = i + 1; k < count; ++k) {
            // string_view compares like memcmp, that is as unsigned bytes, and a prefix comes first.
            const int c = keys[k].compare(keys[best]);
            if (direction == kAscending ? c < 0 : c > 0)
                best = k;
        }
        if (best != i) {
            // Keys and rows swap together, so order[i] remains the row whose key is keys[i].
            std::swap(keys[i], keys[best]);
            std::swap(order[i], order[best]);
        }
    }
}

void sortDisplayOrder(data::CompoundTable& table, SortColumn column, int direction)
{
    // Resetting first makes the result depend only on the table and the column, not on an earlier
    // sort.
    table.resetDisplayOrder();
    std::vector<int>& order = table.displayOrder();
    std::vector<std::string_view> keys;
    keys.reserve(order.size());
    for (const int row : order) {
        const data::CompoundRecord& record = table.row(row);
        // The keys are views into the records, so the table must not change while they are sorted.
        keys.push_back(column == SortColumn::Formula ? formulaKey(record.formula.view()) : nameKey(record.name.view()));
    }
    SortCompoundList(keys, order, direction);
}

int SortButtons::click(SortColumn column)
{
    // The other column's flag is set to kDescending, so its next click turns it to kAscending;
    // repeated clicks on one column alternate its flag.
    m_lastColumn = column;
    if (column == SortColumn::Formula) {
        m_nameFlag = kDescending;
        m_formulaFlag = m_formulaFlag == kAscending ? kDescending : kAscending;
        return m_formulaFlag;
    }
    m_formulaFlag = kDescending;
    m_nameFlag = m_nameFlag == kAscending ? kDescending : kAscending;
    return m_nameFlag;
}

int scrollMaximum(int rows)
{
    return std::max(0, rows - kRowsPerPage);
}

int scrollPosition(ScrollRequest request, int position, int maximum, int thumb)
{
    int next = position;
    switch (request) {
    case ScrollRequest::LineUp:
        next = position - 1;
        break;
    case ScrollRequest::LineDown:
        next = position + 1;
        break;
    case ScrollRequest::PageUp:
        next = position - kRowsPerPage;
        break;
    case ScrollRequest::PageDown:
        next = position + kRowsPerPage;
        break;
    case ScrollRequest::Thumb:
        next = thumb;
        break;
    case ScrollRequest::Top:
        next = 0;
        break;
    case ScrollRequest::Bottom:
        next = maximum;
        break;
    case ScrollRequest::Other:
        break;
    }
    // Clamping to max(0, maximum) keeps the range valid when maximum is negative, since std::clamp
    // needs low not above high. Other only re-clamps the current position.
    return std::clamp(next, 0, std::max(0, maximum));
}

int wheelPosition(int position, int delta, int maximum)
{
    // Only the sign of delta counts: a positive delta moves up kWheelRows rows and a negative one
    // moves down, whatever its size.
    const int step = delta > 0 ? -kWheelRows : delta < 0 ? kWheelRows : 0;
    return std::clamp(position + step, 0, std::max(0, maximum));
}

const std::array<std::string_view, 6>& detailsLegend()
{
    static constexpr std::array<std::string_view, 6> kLegend = {
        "      NFPA 704  COLOR  CODE",     "for hazardous materials identification",     "     Blue     --   Health",
        "     Red      --   Flammability", "     Yellow  --   Instability / Reactivity", "     White   --   Special",
    };
    return kLegend;
}

std::string_view specialStrikeText(int special)
{
    // Only codes 2 and 3 have a strike line, with 3 indented further; every other code, 0 and 1
    // included, gets none.
    switch (special) {
    case 2:
        return "----";
    case 3:
        return "      ----";
    default:
        return "";
    }
}

std::string_view specialHazardName(int special)
{
    switch (special) {
    case 1:
        return "oxidizer";
    case 2:
        return "reacts with water";
    case 3:
        return "oxidizer, reacts with water";
    default:
        return "none";
    }
}

CompoundDetails compoundDetails(const data::CompoundRecord& compound)
{
    CompoundDetails details;
    details.lines[0] = text::format("Name: %s", compound.name.view());
    details.lines[1] = text::format("Formula: %s", compound.formula.view());
    details.lines[2] = text::format("Formula weight: %.5g g/mol", compound.formulaWeight);
    details.lines[3] = text::format("CAS Number: %s", compound.cas.view());
    // With no hydrate, lines[4] is not set here.
    if (compound.hydrateTenths != 0) {
        // A number of waters without a name still shows where the hydrate's CAS number comes from.
        if (const auto hydrate = data::hydrateName(compound.hydrateTenths))
            details.lines[4] = text::format("Source: %s (%s)", compound.hydrateCas.view(), hydrate->substr(0, 29));
        else
            details.lines[4] = text::format("Source: %s", compound.hydrateCas.view());
    }
    details.lines[5] = text::format("Density equation: %s", compound.densityLimit != 0 ? "YES" : "NO");
    details.health = text::format("%d", compound.health);
    details.flammability = text::format("%d", compound.flammability);
    details.instability = text::format("%d", compound.instability);
    details.special = std::string(data::specialHazardCode(compound.special));
    details.specialStrike = std::string(specialStrikeText(compound.special));
    details.spokenRatings =
        text::format("Health %d, Flammability %d, Instability %d, special: %s", compound.health, compound.flammability,
                     compound.instability, specialHazardName(compound.special));
    const std::string_view publisher = data::nfpaSourceName(compound.nfpaSource);
    // Any publisher with an empty name takes the unsourced wording.
    details.ratingsSource = publisher.empty() ? "NFPA 704 ratings: not from a published source"
                                              : "NFPA 704 ratings: " + std::string(publisher);
    return details;
}

} // namespace database
