/*
 * Turns the dialog's choices into a LabelJob and derives from it what the dialog and the exports
 * show. makeLabelJob checks the format, first position and copies before building the content,
 * then lays out one label, plans the copies and writes the placement line. A refusal keeps what
 * the job already holds and only sets a status and message. The SVG pages, page file names and
 * placement text all read the finished job or its plan.
 */
#include "report/labeljob.h"

#include "report/labelsvg.h"
#include "report/reportfile.h"
#include "text/format.h"

namespace report {

namespace {

// Single labels are searched first, so a name in both kinds resolves to the single label.
const LabelFormat* anyFormat(std::string_view name)
{
    const LabelFormat* format = findLabelFormat(name, LabelFormatKind::Single);
    return format != nullptr ? format : findLabelFormat(name, LabelFormatKind::Sheet);
}

// "23-24" or "5" for the positions a page's copies take (always one run).
std::string positionRun(const LabelPlan& plan, int page)
{
    // Positions count from 1, so 0 means no label seen yet; a page's labels come in order, so the
    // first and last seen bound its run.
    int first = 0;
    int last = 0;
    for (const PlacedLabel& label : plan.labels) {
        if (label.page != page)
            continue;
        if (first == 0)
            first = label.position;
        last = label.position;
    }
    return first == last ? text::format("%d", first) : text::format("%d-%d", first, last);
}

LabelJob refused(LabelJob job, LabelJobStatus status, std::string message)
{
    job.status = status;
    job.message = std::move(message);
    return job;
}

} // namespace

LabelFieldRules labelFieldRules(std::string_view formatName)
{
    // An unknown name falls back to kDefaultLabelFormat, and the result is dereferenced without a
    // check, so that name has to be in the table.
    const LabelFormat* format = anyFormat(formatName);
    if (format == nullptr)
        format = anyFormat(kDefaultLabelFormat);
    LabelFieldRules rules;
    rules.firstPositionEnabled = format->kind == LabelFormatKind::Sheet;
    rules.firstPositionMax = format->labelsPerPage();
    return rules;
}

std::string labelPlacement(const LabelFormat& format, const LabelPlan& plan, int copies, int first)
{
    std::string line =
        "Format: " + std::string(format.description) + text::format("; %d cop%s", copies, copies == 1 ? "y" : "ies");
    // A single label has no positions to report; more than one copy adds only that each copy takes
    // its own page.
    if (format.kind == LabelFormatKind::Single)
        return line + (copies == 1 ? "" : ", one label per page");
    line += text::format(" from position %d:", first);
    for (int page = 0; page < plan.pageCount; ++page) {
        const std::string run = positionRun(plan, page);
        // The plural follows from the dash in the run: "sheet 1 positions 23-24" but "sheet 2
        // position 1".
        line += text::format("%s sheet %d position%s %s", page == 0 ? "" : ",", page + 1,
                             run.find('-') == std::string::npos ? "" : "s", run);
    }
    return line;
}

int usedPositions(const LabelPlan& plan, int page)
{
    // Only the first page can start after used positions; first position 5 leaves 4 used there.
    if (page != 0 || plan.labels.empty())
        return 0;
    return plan.labels.front().position - 1;
}

std::vector<std::string> labelSvgPages(const LabelJob& job)
{
    std::vector<std::string> pages;
    if (!job.printable())
        return pages;
    // One SVG stands for all copies of a single label, so the plan's page count is not used here.
    if (job.format->kind == LabelFormatKind::Single) {
        pages.push_back(labelSvg(job.layout, job.content));
        return pages;
    }
    for (int page = 0; page < job.plan.pageCount; ++page)
        pages.push_back(labelPageSvg(*job.format, job.plan, page, job.layout, job.content));
    return pages;
}

std::filesystem::path labelPagePath(const std::filesystem::path& file, int page)
{
    if (page == 0)
        return file;
    std::filesystem::path numbered = file;
    // Page index 1 of "label.svg" becomes "label-2.svg": the index counts from 0 but the suffix
    // from 1, and the first page keeps the plain name.
    numbered.replace_filename(file.stem().string() + text::format("-%d", page + 1) + file.extension().string());
    return numbered;
}

std::string labelFileName(std::string_view formula, const std::tm& date)
{
    // The report's name with "_label" before its date, so that a label and its report sort together.
    const std::string report = defaultFileName(formula, date);
    // The last underscore is taken as the start of the date; without one, "_label" is appended at
    // the end.
    const std::size_t dateStart = report.rfind('_');
    if (dateStart == std::string::npos)
        return report + "_label";
    return report.substr(0, dateStart) + "_label" + report.substr(dateStart);
}

LabelJob makeLabelJob(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                      const calc::AsPreparedResult* asPrepared, const std::tm& prepared, const LabelChoices& choices)
{
    LabelJob job;
    job.format = anyFormat(choices.formatName);
    if (job.format == nullptr)
        return refused(std::move(job), LabelJobStatus::UnknownFormat,
                       "Unknown label format \"" + choices.formatName + "\".");
    const LabelFormat& format = *job.format;
    // These checks run before planLabels, so the user gets a message instead of a silently empty
    // plan.
    if (choices.firstPosition < 1 || choices.firstPosition > format.labelsPerPage())
        return refused(
            std::move(job), LabelJobStatus::BadPosition,
            format.kind == LabelFormatKind::Single
                ? std::string("A single label has only position 1.")
                : text::format("The first free position of this sheet is from 1 to %d.", format.labelsPerPage()));
    if (choices.copies < 1 || choices.copies > kMaxLabelCopies)
        return refused(std::move(job), LabelJobStatus::BadCopies,
                       text::format("The number of copies is from 1 to %d.", kMaxLabelCopies));

    LabelResult label = makeLabelContent(problem, compound, asPrepared, prepared, choices.settings);
    // Any status other than Ok becomes a refusal with empty content, so printable() is false and
    // labelSvgPages returns no pages.
    switch (label.status) {
    case LabelStatus::Ok:
        break;
    case LabelStatus::NoSolute:
        return refused(std::move(job), LabelJobStatus::NoSolute,
                       "No solute to label: enter a formula or choose a compound first.");
    case LabelStatus::NoConcentration:
        return refused(std::move(job), LabelJobStatus::NoConcentration,
                       "No concentration to label: enter a desired concentration above 0 first.");
    case LabelStatus::BadSetting:
        return refused(std::move(job), LabelJobStatus::BadUseWithin,
                       text::format("Use within: from 0 (no use-before date) to %d days.", kMaxUseWithinDays));
    }
    job.content = std::move(label.content);
    job.layout = layoutLabel(job.content, format.labelWidthMm, format.labelHeightMm);
    job.plan = planLabels(format, choices.firstPosition, choices.copies);
    job.placement = labelPlacement(format, job.plan, choices.copies, choices.firstPosition);
    // The content's warnings come first, then the layout's.
    job.warnings = job.content.warnings;
    job.warnings.insert(job.warnings.end(), job.layout.warnings.begin(), job.layout.warnings.end());
    return job;
}

} // namespace report
