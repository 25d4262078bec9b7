/*
 * Holds the program's numbered texts in one constant table sorted by number and finds a text by
 * binary search. hydrateName maps tenths of waters onto the block of hydrate names that starts at
 * kHydrateNameBase, so a hydrate's name is the text numbered base plus tenths.
 */
#include "data/strings.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace data {

namespace {

// Sorted by number.
constexpr std::pair<int, std::string_view> kStrings[] = {
    {10000, "Desired solution"},
    {10001, "Final volume"},
    {10002, "Desired concentration"},
    {10004, "Purity of solid compound"},
    {10005, "Concentration of first solution"},
    {10012, "Approximate volume of water"},
    {10020, "Visit the Brevant home page"},
    {10021, "Open the help page on abbreviations of chemical compounds"},
    {10022, "Sort the list by this column; click again to reverse the order"},
    {10023, "To change the substance name simply click the name."},
    {10024, "Density is defined from 0 to %g %% at %g %s"},
    {10025, "Density is defined only for %g %% at %g %s"},
    {10026, "Density is not defined!\nEnter a density value manualy."},
    {10100, " "},
    {10105, "hemihydrate"},
    {10110, "monohydrate"},
    {10115, "sesquihydrate"},
    {10120, "dihydrate"},
    {10130, "trihydrate"},
    {10135, "hemiheptahydrate"},
    {10140, "tetrahydrate"},
    {10150, "pentahydrate"},
    {10160, "hexahydrate"},
    {10170, "heptahydrate"},
    {10180, "octahydrate"},
    {10190, "nonahydrate"},
    {10200, "decahydrate"},
    {10210, "undecahydrate"},
    {10220, "dodecahydrate"},
    {10230, "tridecahydrate"},
    {10240, "tetradecahydrate"},
    {10250, "pentadecahydrate"},
    {10260, "hexadecahydrate"},
    {10270, "heptadecahydrate"},
    {10280, "octadecahydrate"},
    {10290, "nonadecahydrate"},
    {10300, "icosahydrate"},
    {10301, "Unknown compound"},
};

} // namespace

std::optional<std::string_view> LoadString(int id)
{
    const auto end = std::end(kStrings);
    // lower_bound needs kStrings sorted by number, and yields the first entry whose number is not
    // below id; for example, 10003 lands on 10004.
    const auto it =
        std::lower_bound(std::begin(kStrings), end, id, [](const auto& entry, int key) { return entry.first < key; });
    // Reaching the end, or an entry with another number, means the id is absent: 10003 gives
    // nothing, not the text of 10004.
    if (it == end || it->first != id)
        return std::nullopt;
    return it->second;
}

std::optional<std::string_view> hydrateName(int hydrateTenths)
{
    // The upper bound keeps the sum inside the hydrate block, since 201 would reach 10301, the
    // unknown-compound text. Example: 50 gives 10150, pentahydrate; 25 gives 10125, which has no
    // entry.
    if (hydrateTenths < 0 || hydrateTenths > 200)
        return std::nullopt;
    return LoadString(kHydrateNameBase + hydrateTenths);
}

} // namespace data
