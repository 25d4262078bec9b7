// "brevant-calc label": sets up the problem as "prepare" does and prints its bottle label's texts, the
// format and where the copies go; --svg writes the label (or each sheet) as SVG. "brevant --print-label"
// takes the same options (cli/labeloptions) and draws the label as PDF.
#include "cli/labelcommand.h"

#include "cli/labeloptions.h"
#include "report/labeljob.h"
#include "report/reportfile.h"
#include "text/cp1252.h"
#include "text/format.h"

#include <filesystem>
#include <iostream>
#include <memory>

namespace cli {

namespace {

struct LabelCommandOptions {
    LabelOptions label;
    std::string svgFile;
};

int runLabel(const LabelCommandOptions& o)
{
    try {
        const PreparedLabel label = prepareLabel(o.label);
        const report::LabelJob& job = label.job;
        const report::LabelContent& content = job.content;

        if (const std::string failed = saveReportIfAsked(o.label, label); !failed.empty()) {
            std::cerr << "brevant-calc: " << failed << '\n';
            return 1;
        }
        std::vector<std::string> written;
        if (!o.svgFile.empty()) {
            // A single label's copies are all alike: one file. Each sheet differs in its positions.
            const std::vector<std::string> pages = report::labelSvgPages(job);
            for (std::size_t page = 0; page < pages.size(); ++page) {
                const std::filesystem::path path = report::labelPagePath(o.svgFile, static_cast<int>(page));
                const report::SaveResult saved = report::saveReportFile(path, pages[page]);
                if (!saved.saved) {
                    std::cerr << "brevant-calc: --svg: " << saved.message << '\n';
                    return 1;
                }
                written.push_back(path.string());
            }
        }

        for (const std::string& warning : labelWarnings(label))
            std::cerr << "brevant-calc: warning: " << warning << '\n';

        for (const report::LabelTextBox& box : job.layout.texts)
            std::cout << text::toUtf8(report::labelFieldText(content, box.field)) << '\n';
        if (content.hasHazards)
            std::cout << text::toUtf8(text::format("NFPA 704: health %s, flammability %s, instability %s, special %s",
                                                   content.hazards.health, content.hazards.flammability,
                                                   content.hazards.instability,
                                                   content.hazards.special.empty() ? "none" : content.hazards.special))
                      << '\n';
        else
            std::cout << "NFPA 704: no ratings for this solute\n";
        std::cout << job.placement << '\n';
        for (const std::string& path : written)
            std::cout << "SVG: " << path << '\n';
        std::cout.flush();
        return std::cout ? 0 : 1;
    } catch (const UsageError& error) {
        std::cerr << "brevant-calc: " << error.message << '\n';
        return 2;
    }
}

} // namespace

Command addLabelCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "label", "Print the bottle label of a prepared solution (name, concentration, date, NFPA 704 ratings) and "
                 "write it as SVG");
    auto o = std::make_shared<LabelCommandOptions>();
    addLabelOptions(*parser, o->label);
    parser->add_option("--svg", o->svgFile,
                       "Write the label as SVG (a sheet: one file per page, FILE, FILE-2.svg, ...); brevant "
                       "--print-label draws it as PDF");
    return {parser, [o] { return runLabel(*o); }};
}

} // namespace cli
