// One printing of bottle labels, as the desktop's label dialog sets it up: the format or sheet, the first free
// position, the copies and the settings give the label's content, its layout, where each copy goes and what
// the dialog says about it. The dialog only shows what this decides.
#pragma once

#include "calc/asprepared.h"
#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"
#include "report/labelcontent.h"
#include "report/labelformats.h"
#include "report/labellayout.h"

#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

namespace report {

inline constexpr std::string_view kDefaultLabelFormat = "70x37";

// What the user chose in the dialog.
struct LabelChoices {
    std::string formatName = std::string(kDefaultLabelFormat); // a single label's or a sheet's name
    int firstPosition = 1;                                     // the first free position of a sheet, from 1
    int copies = 1;                                            // 1 to kMaxLabelCopies
    LabelSettings settings;
};

// Which fields the dialog offers for a format and the ranges it accepts. An unknown name offers the default.
struct LabelFieldRules {
    bool firstPositionEnabled = false; // only a sheet has positions
    int firstPositionMax = 1;          // the sheet's labels per page
    int copiesMax = kMaxLabelCopies;
};
LabelFieldRules labelFieldRules(std::string_view formatName);

enum class LabelJobStatus {
    Ok,
    NoSolute,        // no solute: nothing to label
    NoConcentration, // no concentration above 0 in a known unit
    UnknownFormat,   // a format name the table does not have
    BadPosition,     // a first position outside the sheet
    BadCopies,       // copies outside 1 to kMaxLabelCopies
    BadUseWithin,    // a use-within number of days outside 0 to kMaxUseWithinDays
};

struct LabelJob {
    LabelJobStatus status = LabelJobStatus::Ok;
    // Why nothing can be printed (Windows-1252); empty when status is Ok.
    std::string message;
    const LabelFormat* format = nullptr; // set unless the format is unknown
    LabelContent content;                // these four are filled when status is Ok
    LabelLayout layout;                  // one label of the format
    LabelPlan plan;
    // "A4 sheet, 3 x 8 labels of 70 x 37 mm; 5 copies from position 23: sheet 1 positions 23-24, sheet 2
    // positions 1-3"
    std::string placement;
    // The content's and the layout's warnings (the actual concentration not computed, a text that does not
    // fit), Windows-1252.
    std::vector<std::string> warnings;

    bool printable() const { return status == LabelJobStatus::Ok; }
};

// The job for the problem and compound as the form holds them, prepared on `prepared` (its date fields).
// `asPrepared` is calc::asPrepared's result when an actual amount is recorded, else nullptr.
LabelJob makeLabelJob(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                      const calc::AsPreparedResult* asPrepared, const std::tm& prepared, const LabelChoices& choices);

// "Format: <description>; 5 copies from position 23: sheet 1 positions 23-24, sheet 2 positions 1-3", the
// line brevant-calc prints and the dialog shows. `plan` is planLabels(format, first, copies).
std::string labelPlacement(const LabelFormat& format, const LabelPlan& plan, int copies, int first);

// The positions of page `page` (from 0) that were used before this printing: those before the first free
// position on the first page, none on the others.
int usedPositions(const LabelPlan& plan, int page);

// Each page of the job as an SVG document: one for a single label (its copies are all alike), one per sheet.
std::vector<std::string> labelSvgPages(const LabelJob& job);

// Where page `page` (from 0) of an SVG export goes: `file` itself for the first, "label-2.svg" (the number
// before the extension) for the second, and so on.
std::filesystem::path labelPagePath(const std::filesystem::path& file, int page);

// The name proposed for a label file, without its extension: "NaCl_label_13-12-2026".
std::string labelFileName(std::string_view formula, const std::tm& date);

} // namespace report
