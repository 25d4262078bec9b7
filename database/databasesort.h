// The database window's logic without a window: the sort keys and the sort of the display order, the
// direction of the two sort buttons, the shared scroll bar's arithmetic and the texts of the details panel.
#pragma once

#include "data/compoundrecord.h"
#include "data/compoundtable.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace database {

// Formula key: the formula without a leading non-letter, so "(NH4)2SO4" sorts as "NH4)2SO4".
std::string_view formulaKey(std::string_view formula);
// Name key: the name without a leading character that is not an upper-case letter, and then without one
// more when the next one is not a letter either ("p-Xylene" sorts as "Xylene"). Character classes are
// ASCII only: a byte of 0x80 or more is no letter.
std::string_view nameKey(std::string_view name);

inline constexpr int kAscending = 0;
inline constexpr int kDescending = 1;

// Selection sort of keys with the row indexes in order moved alongside: for each position i the smallest
// key of i..end (the largest for kDescending), the first one when several are equal, is swapped into i.
// Keys compare byte by byte as unsigned characters. The swaps make the sort unstable, and the order of
// equal keys it leaves is part of what the user sees (Isobutanol stays before Butan-1-ol both ways).
// Any other direction leaves both as they are; only the first min(keys, order) entries are sorted.
void SortCompoundList(std::span<std::string_view> keys, std::span<int> order, int direction);

enum class SortColumn { Formula, Name };

// Resets the table's display order to 0 .. count-1 (which drops a candidate list) and sorts it by the
// column's keys in that direction.
void sortDisplayOrder(data::CompoundTable& table, SortColumn column, int direction);

// The direction flags of the two sort buttons. Each flag holds the direction its column counts as last
// sorted in; a click on a button sorts that column the other way and makes the other column count as
// descending, so that switching columns always starts ascending. The window starts sorted by name
// ascending, yet with the formula flag at descending: the first click on either button therefore sorts
// formulas ascending or names descending.
class SortButtons {
public:
    // The direction the click sorts in.
    int click(SortColumn column);

    // The order the list was last sorted in, to sort the whole table again the same way.
    SortColumn lastColumn() const { return m_lastColumn; }
    int lastDirection() const { return m_lastColumn == SortColumn::Formula ? m_formulaFlag : m_nameFlag; }

private:
    int m_formulaFlag = kDescending;
    int m_nameFlag = kAscending;
    SortColumn m_lastColumn = SortColumn::Name;
};

// --- the shared scroll bar of the two lists ---
inline constexpr int kRowsPerPage = 18;
inline constexpr int kWheelRows = 3;

// Highest top row: rows - 18, or 0 when everything fits on one page.
int scrollMaximum(int rows);

enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom, Other };

// The top row after a scroll-bar request from top row `position`; `thumb` is the dragged thumb's row. The
// result always lies in 0 .. maximum, so both lists and the bar stay on the same row.
int scrollPosition(ScrollRequest request, int position, int maximum, int thumb = 0);
// The top row after one wheel step: 3 rows up for a positive delta, 3 down for a negative one, none for 0.
int wheelPosition(int position, int delta, int maximum);

// --- the details panel and the NFPA 704 boxes ---
struct CompoundDetails {
    std::array<std::string, 6> lines; // Windows-1252
    std::string health;               // blue field digit
    std::string flammability;         // red field digit
    std::string instability;          // yellow field digit
    std::string special;              // white field code: "", "OX", "W", "OX,W"
    std::string specialStrike;        // dashes laid over the W of a water-reactive compound
    // The diamond's tooltip, naming who published the ratings shown: "NFPA 704 ratings: PubChem (HSDB)".
    std::string ratingsSource;
    // The diamond as a screen reader says it: "Health 3, Flammability 0, Instability 1, special: none".
    std::string spokenRatings;
};

// The legend the panel shows until a compound is selected.
const std::array<std::string_view, 6>& detailsLegend();
CompoundDetails compoundDetails(const data::CompoundRecord& compound);
// Dashes over the W of the special code: "----" for "W", "      ----" for "OX,W", else empty.
std::string_view specialStrikeText(int special);
// The special hazard by name: "none", "oxidizer", "reacts with water", "oxidizer, reacts with water".
std::string_view specialHazardName(int special);
// What a screen reader says of the diamond before a compound is selected.
inline constexpr std::string_view kNoRatingsSpoken = "NFPA 704 diamond, no compound selected";

} // namespace database
