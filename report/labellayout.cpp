/*
 * Fits a label's texts into its rectangle. layoutLabel sizes the frame and reserves the diamond's
 * box at the top right when the compound has ratings. It then calls place with a shrinking scale
 * until the stacked texts end above the bottom inset or every size is at the floor. If everything
 * fits, the foot fields move down to the bottom; if not, the texts stay placed and a warning names
 * the fields that overflow.
 */
#include "report/labellayout.h"

#include "text/format.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace report {

namespace {

// Size and weight of each text on the reference label, 70 x 37 mm.
struct FieldStyle {
    LabelField field;
    double sizePt;
    FontWeight weight;
    bool foot;        // set at the bottom of the label
    const char* name; // in a warning
};

// The order here is the stacking order from the top, and the largest size, 11 pt, sets the
// smallest scale layoutLabel tries.
constexpr std::array<FieldStyle, 8> kStyles = {{
    {LabelField::Title, 11, FontWeight::Bold, false, "the name"},
    {LabelField::Formula, 9, FontWeight::Regular, false, "the formula"},
    {LabelField::Concentration, 10, FontWeight::Bold, false, "the concentration"},
    {LabelField::OtherConcentration, 8, FontWeight::Regular, false, "the second concentration"},
    {LabelField::Solvent, 8, FontWeight::Regular, false, "the solvent"},
    {LabelField::Prepared, 7, FontWeight::Regular, true, "the date prepared"},
    {LabelField::UseBefore, 7, FontWeight::Bold, true, "the use-before date"},
    {LabelField::Note, 7, FontWeight::Regular, true, "the note"},
}};

constexpr double kReferenceWidthMm = 70;
constexpr double kReferenceHeightMm = 37;
constexpr double kDiamondAspect = 113.0 / 118.0; // height / width of the database window's drawing
// A width or height below this, or not finite, is raised to it.
constexpr double kMinLabelMm = 5;

double widthMm(std::string_view text, double sizePt, FontWeight weight)
{
    return textWidthEm(text, weight) * sizePt * kPointMm;
}

// Greedy breaking at blanks; a word wider than the line is broken between characters, so nothing is lost.
std::vector<std::string> wrap(const std::string& text, double sizePt, FontWeight weight, double roomMm)
{
    // A text shrunk to the room's width exactly must not wrap for a rounding error.
    roomMm *= 1 + 1e-9;
    // Blank runs yield empty pieces that are skipped, so "a  b" gives two words.
    std::vector<std::string> words;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t blank = text.find(' ', start);
        const std::size_t end = blank == std::string::npos ? text.size() : blank;
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : words) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        if (widthMm(candidate, sizePt, weight) <= roomMm) {
            line = candidate;
            continue;
        }
        if (!line.empty())
            lines.push_back(line);
        line.clear();
        // An overlong word is cut before the character that would overflow. An empty line is never
        // flushed, so each line holds at least one character even when that character alone is
        // wider than the room.
        for (char ch : word) {
            if (!line.empty() && widthMm(line + ch, sizePt, weight) > roomMm) {
                lines.push_back(line);
                line.clear();
            }
            line += ch;
        }
    }
    // A text of only blanks still yields one empty line.
    if (!line.empty() || lines.empty())
        lines.push_back(line);
    return lines;
}

struct Frame {
    double width;
    double height;
    double inset;
    double gapMm; // between the text column and the diamond, and between texts
    bool diamond;
    LabelDiamondBox box;
};

// Lays every text out with the sizes scaled by `scale`; returns the bottom of the last text.
double place(const LabelContent& content, const Frame& frame, double scale, std::vector<LabelTextBox>& boxes)
{
    boxes.clear();
    double y = frame.inset;
    const double fullWidth = frame.width - 2 * frame.inset;
    const double besideWidth = frame.diamond ? frame.box.xMm - frame.gapMm - frame.inset : fullWidth;
    const double diamondBottom = frame.diamond ? frame.box.yMm + frame.box.heightMm : 0;
    bool first = true;
    for (const FieldStyle& style : kStyles) {
        const std::string& text = labelFieldText(content, style.field);
        if (text.empty())
            continue;
        if (!first)
            y += frame.gapMm * 0.5;
        first = false;
        LabelTextBox box;
        box.field = style.field;
        box.weight = style.weight;
        box.xMm = frame.inset;
        box.yMm = y;
        // A text that starts above the diamond's bottom plus half a gap gets the narrow width even
        // if its lines later run below the diamond; the 1 mm floor keeps the shrink ratio finite.
        box.widthMm = std::max(1.0, y < diamondBottom + frame.gapMm * 0.5 ? besideWidth : fullWidth);
        double size = std::max(kMinLabelFontPt, style.sizePt * scale);
        const double smallest = std::max(kMinLabelFontPt, size * kLabelShrinkLimit);
        const double oneLine = widthMm(text, size, style.weight);
        // A text too wide for one line is shrunk first, but not below kLabelShrinkLimit of its
        // scaled size or below kMinLabelFontPt; whatever still overflows is wrapped. A 10 pt text
        // 40 mm wide in a 30 mm box drops to 7.5 pt if the limit allows.
        if (oneLine > box.widthMm)
            size = std::max(smallest, size * box.widthMm / oneLine);
        box.fontSizePt = size;
        const double lineMm = lineHeightEm(style.weight) * size * kPointMm;
        double baseline = y + ascentEm(style.weight) * size * kPointMm;
        for (const std::string& line : wrap(text, size, style.weight, box.widthMm)) {
            box.lines.push_back({line, box.xMm, baseline, widthMm(line, size, style.weight)});
            baseline += lineMm;
        }
        box.heightMm = lineMm * double(box.lines.size());
        y += box.heightMm;
        boxes.push_back(std::move(box));
    }
    return y;
}

} // namespace

// Note is handled after the switch, so every path returns a reference to a member of content.
const std::string& labelFieldText(const LabelContent& content, LabelField field)
{
    switch (field) {
    case LabelField::Title:
        return content.title;
    case LabelField::Formula:
        return content.formula;
    case LabelField::Concentration:
        return content.concentration;
    case LabelField::OtherConcentration:
        return content.otherConcentration;
    case LabelField::Solvent:
        return content.solvent;
    case LabelField::Prepared:
        return content.prepared;
    case LabelField::UseBefore:
        return content.useBefore;
    case LabelField::Note:
        break;
    }
    return content.note;
}

LabelLayout layoutLabel(const LabelContent& content, double widthMm, double heightMm)
{
    LabelLayout layout;
    layout.widthMm = std::isfinite(widthMm) ? std::max(widthMm, kMinLabelMm) : kMinLabelMm;
    layout.heightMm = std::isfinite(heightMm) ? std::max(heightMm, kMinLabelMm) : kMinLabelMm;
    const double w = layout.widthMm;
    const double h = layout.heightMm;
    // Scales against the 70 x 37 mm reference by the tighter side: 50 x 25 mm gives min(25/37,
    // 50/70), about 0.676.
    const double reference = std::min(h / kReferenceHeightMm, w / kReferenceWidthMm);

    // The inset is 6% of the height, held between 1.2 and 3 mm. The gap is 1.5 mm times the scale,
    // with the scale capped at 1.5, so the gap never exceeds 2.25 mm.
    Frame frame{w, h, std::clamp(0.06 * h, 1.2, 3.0), 1.5 * std::min(reference, 1.5), content.hasHazards, {}};
    if (frame.diamond) {
        const double innerWidth = w - 2 * frame.inset;
        const double innerHeight = h - 2 * frame.inset;
        // The diamond's width is the smaller of 0.34 of the inner width and the width that makes
        // it 0.75 of the inner height tall.
        const double diamondWidth = std::min(0.34 * innerWidth, 0.75 * innerHeight / kDiamondAspect);
        frame.box = {w - frame.inset - diamondWidth, frame.inset, diamondWidth, diamondWidth * kDiamondAspect};
        layout.hasDiamond = true;
        layout.diamond = frame.box;
    }

    // Shrink everything together until it fits, down to the point where every text is at the minimum.
    const double bottom = h - frame.inset;
    double scale = reference;
    const double largest = std::max_element(kStyles.begin(), kStyles.end(), [](const auto& a, const auto& b) {
                               return a.sizePt < b.sizePt;
                           })->sizePt;
    const double smallestScale = kMinLabelFontPt / largest;
    double end = place(content, frame, scale, layout.texts);
    // Each round shrinks by 5% and the last step is clamped to the floor, so the loop ends; place
    // clears the boxes each time, so only the last try remains.
    while (end > bottom && scale > smallestScale) {
        scale = std::max(smallestScale, scale * 0.95);
        end = place(content, frame, scale, layout.texts);
    }

    // extra is the free space under the last text. Only foot fields move, and they come last in
    // kStyles, so the order holds and they end flush with the bottom inset.
    if (end <= bottom) {
        // The name and concentrations stay at the top; the date, use-before date and note go to the bottom.
        const double extra = bottom - end;
        for (LabelTextBox& box : layout.texts) {
            const bool foot = std::any_of(kStyles.begin(), kStyles.end(), [&](const FieldStyle& style) {
                return style.field == box.field && style.foot;
            });
            if (!foot)
                continue;
            box.yMm += extra;
            for (LabelTextLine& line : box.lines)
                line.baselineMm += extra;
        }
        return layout;
    }

    std::string names;
    for (const LabelTextBox& box : layout.texts) {
        // Boxes that end within the bottom, allowing a tiny tolerance, are left out of the
        // warning.
        if (box.yMm + box.heightMm <= bottom + 1e-9)
            continue;
        for (const FieldStyle& style : kStyles) {
            if (style.field == box.field)
                names += std::string(names.empty() ? "" : ", ") + style.name;
        }
    }
    // The verb agrees with the list: a single name gets "runs", while a comma means several names
    // and "run".
    layout.warnings.push_back(text::format("The %g x %g mm label is too small for its text: %s run%s over its "
                                           "bottom edge even at %g pt.",
                                           w, h, names, names.find(',') == std::string::npos ? "s" : "",
                                           kMinLabelFontPt));
    return layout;
}

} // namespace report
