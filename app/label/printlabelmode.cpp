#include "app/label/printlabelmode.h"

#include "app/label/labelpainter.h"
#include "brevant/config.h"
#include "cli/labeloptions.h"

#include <QApplication>

#include <algorithm>
#include <clocale>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace ui {

namespace {

constexpr const char* kUsageHint = " (see brevant --print-label --help)\n";

int usageError(const std::string& message)
{
    std::cerr << "brevant: " << message << kUsageHint;
    return 2;
}

} // namespace

int runPrintLabel(int argc, char* argv[], const form::ProgramRequest& request)
{
    CLI::App parser{"Draw the bottle label of a prepared solution as PDF, as the desktop program prints it.",
                    "brevant --print-label"};
    parser.set_version_flag("--version", std::string("brevant ") + config::kVersion, "Print the version and exit");
    parser.footer("Exit status: 0 when the PDF is written, 1 when a file cannot be written, 2 for bad options.\n"
                  "brevant-calc label takes the same options and writes SVG. See brevant(1).\n");
    cli::LabelOptions options;
    std::string pdfFile;
    cli::addLabelOptions(parser, options);
    parser.add_option("--pdf", pdfFile, "Write the label as PDF, one page per label or sheet (required)");

    std::vector<const char*> arguments{"brevant --print-label"};
    for (const std::string& argument : request.labelArguments)
        arguments.push_back(argument.c_str());
    try {
        parser.parse(static_cast<int>(arguments.size()), arguments.data());
    } catch (const CLI::CallForHelp&) {
        std::cout << parser.help();
        return 0;
    } catch (const CLI::CallForVersion& version) {
        std::cout << version.what() << '\n';
        return 0;
    } catch (const CLI::ParseError& error) {
        return usageError(error.what());
    }
    if (pdfFile.empty())
        return usageError("--pdf: give the file to write the label to");

    // The options and the problem are read as brevant-calc reads them, before Qt has touched the locale or the
    // display: bad input is refused with its one line alone.
    std::optional<cli::PreparedLabel> label;
    try {
        label = cli::prepareLabel(options);
    } catch (const cli::UsageError& error) {
        std::cerr << "brevant: " << error.message << '\n';
        return 2;
    }

    // Nothing is shown: the offscreen platform draws without a display. A -platform given before
    // --print-label still wins.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees only what stands before --print-label, so that it takes nothing from the label's options (a note
    // "-reverse" stays a note).
    int qtArgc = std::min(argc, 1 + static_cast<int>(request.argumentsBeforeLabel));
    QApplication application(qtArgc, argv);
    if (qtArgc > 1) {
        std::cerr << "brevant: unknown argument '" << argv[1] << "' before --print-label (see brevant --help)\n";
        return 2;
    }

    if (const std::string failed = cli::saveReportIfAsked(options, *label); !failed.empty()) {
        std::cerr << "brevant: " << failed << '\n';
        return 1;
    }
    const report::SaveResult written = writeLabelPdf(label->job, pdfFile);
    if (!written.saved) {
        std::cerr << "brevant: --pdf: " << written.message << '\n';
        return 1;
    }
    for (const std::string& warning : cli::labelWarnings(*label))
        std::cerr << "brevant: warning: " << warning << '\n';
    std::cout << label->job.placement << "\nPDF: " << pdfFile << '\n';
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace ui
