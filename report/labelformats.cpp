/*
 * Holds the fixed table of label formats and places copies of a label on pages. single() builds a
 * one-by-one grid whose page is the label itself, while sheet rows give their margins and pitches
 * directly. planLabels walks the slots in row-major order from the first free position and opens a
 * new page once a page's slots are used up.
 */
#include "report/labelformats.h"

#include <array>

namespace report {

namespace {

constexpr double kA4WidthMm = 210;
constexpr double kA4HeightMm = 297;
constexpr double kLetterWidthMm = 215.9;  // 8.5 in
constexpr double kLetterHeightMm = 279.4; // 11 in
constexpr double kInchMm = 25.4;

// Page equals label, one column and one row, no margins, and pitch equal to the label size, so
// planLabels puts the only slot at 0, 0.
constexpr LabelFormat single(std::string_view name, std::string_view description, double width, double height)
{
    return {name,
            description,
            LabelFormatKind::Single,
            width,
            height,
            width,
            height,
            1,
            1,
            0,
            0,
            width,
            height,
            "general knowledge: a common size of die-cut labels for label printers"};
}

// The sheets' margins and pitches are those of the common commercial sheets of each size; each row says
// which, and the sums close on the paper (left + (columns - 1) x pitch + width + right margin = page width).
constexpr std::array<LabelFormat, 8> kFormats = {{
    single("100x50", "single label, 100 x 50 mm", 100, 50),
    single("70x37", "single label, 70 x 37 mm", 70, 37),
    single("63.5x38.1", "single label, 63.5 x 38.1 mm", 63.5, 38.1),
    single("50x25", "single label, 50 x 25 mm", 50, 25),
    {"a4-3x8-70x37", "A4 sheet, 3 x 8 labels of 70 x 37 mm", LabelFormatKind::Sheet, 70, 37, kA4WidthMm, kA4HeightMm, 3,
     8, 0, 0.5, 70, 37,
     "general knowledge: the borderless A4 sheet of 24 labels (as Avery Zweckform 3474): 3 x 70 mm fill the "
     "width, 8 x 37 mm leave 0.5 mm at top and bottom"},
    {"a4-3x7-63.5x38.1", "A4 sheet, 3 x 7 labels of 63.5 x 38.1 mm", LabelFormatKind::Sheet, 63.5, 38.1, kA4WidthMm,
     kA4HeightMm, 3, 7, 7.21, 15.15, 66.04, 38.1,
     "general knowledge: the A4 sheet of 21 labels (as Avery L7160): 2.54 mm between columns, 7.21 mm side and "
     "15.15 mm top margins"},
    {"letter-3x10-66.7x25.4", "US Letter sheet, 3 x 10 labels of 66.7 x 25.4 mm (2 5/8 x 1 in)", LabelFormatKind::Sheet,
     2.625 * kInchMm, 1 * kInchMm, kLetterWidthMm, kLetterHeightMm, 3, 10, 0.1875 * kInchMm, 0.5 * kInchMm,
     2.75 * kInchMm, 1 * kInchMm,
     "general knowledge: the US Letter sheet of 30 address labels (as Avery 5160): 3/16 in side and 1/2 in top "
     "margins, 1/8 in between columns"},
    {"letter-2x5-101.6x50.8", "US Letter sheet, 2 x 5 labels of 101.6 x 50.8 mm (4 x 2 in)", LabelFormatKind::Sheet,
     4 * kInchMm, 2 * kInchMm, kLetterWidthMm, kLetterHeightMm, 2, 5, 0.15625 * kInchMm, 0.5 * kInchMm,
     4.1875 * kInchMm, 2 * kInchMm,
     "general knowledge: the US Letter sheet of 10 shipping labels (as Avery 5163): 5/32 in side and 1/2 in top "
     "margins, 3/16 in between columns"},
}};

} // namespace

std::span<const LabelFormat> labelFormats()
{
    return kFormats;
}

// Name and kind must both match, so a name asked for under the other kind gives nullptr.
const LabelFormat* findLabelFormat(std::string_view name, LabelFormatKind kind)
{
    for (const LabelFormat& format : kFormats) {
        if (format.name == name && format.kind == kind)
            return &format;
    }
    return nullptr;
}

LabelPlan planLabels(const LabelFormat& format, int firstPosition, int copies)
{
    LabelPlan plan;
    const int perPage = format.labelsPerPage();
    // Bad input returns the default plan: no labels and pageCount 0, which a valid plan never has,
    // because it always has at least one page.
    if (perPage < 1 || firstPosition < 1 || firstPosition > perPage || copies < 1 || copies > kMaxLabelCopies)
        return plan;
    int page = 0;
    int slot = firstPosition - 1;
    for (int copy = 0; copy < copies; ++copy) {
        // The wrap is checked before placing, so a page opens only when a copy needs it. With 24
        // per page, first position 23 and 5 copies, page 0 gets positions 23 and 24, page 1 gets 1
        // to 3, and pageCount is 2.
        if (slot == perPage) {
            ++page;
            slot = 0;
        }
        // Row-major: on a 3-column sheet, slot 4 is column 1 of row 1.
        const int column = slot % format.columns;
        const int row = slot / format.columns;
        plan.labels.push_back(
            {page, slot + 1, format.leftMm + column * format.pitchXMm, format.topMm + row * format.pitchYMm});
        ++slot;
    }
    plan.pageCount = page + 1;
    return plan;
}

} // namespace report
