// The label formats in one table: single labels of a label printer and sheets of labels for an office
// printer, each with its geometry in millimetres, and where the copies of a label go on the sheets.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace report {

enum class LabelFormatKind { Single, Sheet };

// One format. A single label is its own page; a sheet carries columns x rows labels, numbered from 1 along
// each row from the top left, as the sheets' packaging numbers them.
struct LabelFormat {
    std::string_view name;        // what --format or --sheet takes: "70x37", "a4-3x8-70x37"
    std::string_view description; // "A4 sheet, 3 x 8 labels of 70 x 37 mm"
    LabelFormatKind kind = LabelFormatKind::Single;
    double labelWidthMm = 0;
    double labelHeightMm = 0;
    double pageWidthMm = 0; // a single label: the label itself
    double pageHeightMm = 0;
    int columns = 1;
    int rows = 1;
    double leftMm = 0;       // the first label's left edge from the page's left edge
    double topMm = 0;        // the first label's top edge from the page's top edge
    double pitchXMm = 0;     // from one label's left edge to the next one's across
    double pitchYMm = 0;     // from one label's top edge to the next one's down
    std::string_view source; // where the geometry comes from

    int labelsPerPage() const { return columns * rows; }
};

// Every format, the single labels first.
std::span<const LabelFormat> labelFormats();

// The format of that name and kind, or nullptr.
const LabelFormat* findLabelFormat(std::string_view name, LabelFormatKind kind);

// One copy on its page: position counts from 1 as on the sheet; x and y are its top-left corner on the page.
struct PlacedLabel {
    int page = 0;     // from 0
    int position = 0; // from 1
    double xMm = 0;
    double yMm = 0;
};

struct LabelPlan {
    std::vector<PlacedLabel> labels; // in printing order
    int pageCount = 0;
};

inline constexpr int kMaxLabelCopies = 10000;

// Places `copies` labels from position `firstPosition` of the first page on (the positions before it were
// used already), filling each sheet before the next, which starts again at position 1. A single-label
// format prints one copy per page and takes only position 1. Returns an empty plan (no page) for a first
// position outside the page's positions or a number of copies outside 1 to kMaxLabelCopies.
LabelPlan planLabels(const LabelFormat& format, int firstPosition, int copies);

} // namespace report
