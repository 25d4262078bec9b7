// "brevant-calc prepare": sets up one solution problem through the form's controller, in the form's own
// order, and prints the results and the laboratory report (or the whole state as JSON).
#include "app/formcontroller.h"
#include "app/formcontrols.h"
#include "calc/quantity.h"
#include "cli/command.h"
#include "cli/prepareoptions.h"
#include "cli/preparestate.h"
#include "data/units.h"
#include "report/reportfile.h"
#include "text/cp1252.h"

#include <ctime>
#include <iostream>
#include <memory>

namespace cli {

namespace {

using app::Control;

struct PrepareOptions {
    ProblemOptions problem;
    bool json = false;
};

std::string resultLine(const app::FormController& controller, Control label, Control value, std::string_view unit)
{
    const auto& form = controller.state();
    const std::string& text = form[value].text;
    std::string line = form[label].text + " ";
    line += text.empty() ? std::string("(nothing to compute)") : text + " " + std::string(unit);
    return text::toUtf8(line);
}

std::string unitAbbreviation(const data::UnitEntry* unit)
{
    return unit ? std::string(unit->abbreviation) : std::string();
}

int runPrepare(const PrepareOptions& options)
{
    try {
        const ProblemOptions& o = options.problem;
        const std::tm when = reportTime();
        const std::unique_ptr<app::FormController> prepared = setUpProblem(o, when);
        app::FormController& controller = *prepared;

        const std::string& report = controller.currentReport();
        if (!o.saveFile.empty()) {
            const report::SaveResult saved = report::saveReportFile(o.saveFile, report);
            if (!saved.saved) {
                std::cerr << "brevant-calc: --save: " << saved.message << '\n';
                return 1;
            }
        }
        for (const std::string& warning : controller.warnings())
            std::cerr << "brevant-calc: warning: " << text::toUtf8(warning) << '\n';
        const std::string_view missing = calc::missingText(controller.problem().missing);
        if (!missing.empty())
            std::cerr << "brevant-calc: " << text::toUtf8(missing) << optionFor(controller.problem().missing) << '\n';

        if (options.json) {
            std::cout << stateToJson(controller).dump(2) << '\n';
        } else {
            const auto& p = controller.problem();
            const bool solid = controller.compound().sourceKind == 0;
            const std::string firstUnit = solid ? unitAbbreviation(data::massUnit(p.massUnit))
                                                : unitAbbreviation(data::volumeUnit(p.volumeUnit[1]));
            std::cout << resultLine(controller, Control::FirstResultLabel, Control::Volume1, firstUnit) << '\n'
                      << resultLine(controller, Control::SecondResultLabel, Control::Volume2,
                                    unitAbbreviation(data::volumeUnit(p.volumeUnit[2])))
                      << '\n';
            std::string plain;
            for (char ch : report) {
                if (ch != '\r')
                    plain += ch;
            }
            std::cout << text::toUtf8(plain);
        }
        std::cout.flush();
        return std::cout && missing.empty() ? 0 : 1;
    } catch (const UsageError& error) {
        std::cerr << "brevant-calc: " << error.message << '\n';
        return 2;
    }
}

} // namespace

Command addPrepareCommand(CLI::App& app)
{
    auto* parser = app.add_subcommand(
        "prepare", "Calculate how to prepare a solution and print the results and the laboratory report");
    auto o = std::make_shared<PrepareOptions>();
    addProblemOptions(*parser, o->problem);
    parser->add_flag("--json", o->json, "Print the whole state as JSON instead");
    return {parser, [o] { return runPrepare(*o); }};
}

} // namespace cli
