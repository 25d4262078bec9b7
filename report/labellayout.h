// The layout of one label without a window system: a box in millimetres for each text, with its font size
// and its lines, and the box of the NFPA 704 diamond. Texts that do not fit shrink to a minimum size and
// then wrap; what does not fit even then is reported, never cut silently.
#pragma once

#include "report/labelcontent.h"
#include "report/textmetrics.h"

#include <string>
#include <vector>

namespace report {

inline constexpr double kPointMm = 25.4 / 72; // one typographic point
inline constexpr double kMinLabelFontPt = 5;  // no text of a label is set smaller
// A text too long for its line shrinks to this share of its size (never below kMinLabelFontPt) and then wraps.
inline constexpr double kLabelShrinkLimit = 0.6;

enum class LabelField { Title, Formula, Concentration, OtherConcentration, Solvent, Prepared, UseBefore, Note };

struct LabelTextLine {
    std::string text; // Windows-1252
    double xMm = 0;   // left end of the baseline, from the label's left edge
    double baselineMm = 0;
    double widthMm = 0; // the advance width at the box's font size
};

struct LabelTextBox {
    LabelField field = LabelField::Title;
    double xMm = 0;
    double yMm = 0;
    double widthMm = 0;  // the room the text was fitted into
    double heightMm = 0; // its lines
    double fontSizePt = 0;
    FontWeight weight = FontWeight::Regular;
    std::vector<LabelTextLine> lines;
};

// The diamond's frame: the database window's 118 x 113 pixel drawing scaled evenly into it.
struct LabelDiamondBox {
    double xMm = 0;
    double yMm = 0;
    double widthMm = 0;
    double heightMm = 0;
};

struct LabelLayout {
    double widthMm = 0;
    double heightMm = 0;
    std::vector<LabelTextBox> texts; // in the content's order, empty texts left out
    bool hasDiamond = false;
    LabelDiamondBox diamond;
    std::vector<std::string> warnings; // Windows-1252: what does not fit
};

// Lays the content out on a label of that size (at least 5 mm each way; a smaller size counts as 5 mm).
// The diamond takes the top right corner; the name, formula, concentrations and solvent stand beside it
// from the top, the date, use-before date and note at the bottom, using the full width below the diamond.
// Sizes scale with the label (a 70 x 37 mm label sets the name in 11 pt). When everything does not fit,
// all texts shrink together; a single text too wide for its line shrinks alone and then wraps at word
// boundaries (a word wider than the line is broken between characters).
LabelLayout layoutLabel(const LabelContent& content, double widthMm, double heightMm);

// The text of a field, as the layout takes it from the content.
const std::string& labelFieldText(const LabelContent& content, LabelField field);

} // namespace report
