// "brevant-calc prepare": sets up one solution problem through the form's controller, in the form's own
// order, and prints the results and the laboratory report (or the whole state as JSON).
#include "cli/prepareunits.h"

#include "calc/quantity.h"
#include "cli/command.h"
#include "cli/preparestate.h"
#include "data/units.h"
#include "form/formcontroller.h"
#include "form/formcontrols.h"
#include "report/clock.h"
#include "report/reportfile.h"
#include "text/cp1252.h"
#include "text/numbers.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

namespace cli {

namespace {

using form::Control;

struct Options {
    std::string formula;
    std::string compound;
    std::string mw;
    std::string name;
    std::string source;
    std::string diluent;
    std::string volume, conc, purity, c1, c2, temperature, hydrate;
    std::string density[3];
    std::string massUnit, resultVolumeUnit;
    std::string stateFile, saveFile;
    bool json = false;
};

// Bad input: one line on stderr, exit status 2.
struct UsageError {
    std::string message;
};

std::tm reportTime(bool& ok)
{
    ok = true;
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr)
        return report::systemClock()();
    const std::optional<std::tm> fixed = report::sourceDateEpoch(epoch);
    ok = fixed.has_value();
    return fixed.value_or(std::tm{});
}

class Preparer {
public:
    Preparer(const Options& options, const std::tm& when) : m_options(options), m_controller(report::fixedClock(when))
    {
    }

    void run();
    form::FormController& controller() { return m_controller; }

private:
    void chooseSolute();
    void setUnit(const char* option, const std::string& value, std::string_view table, Control box);
    void typeValue(const char* option, const std::string& value, Control edit);
    void requireUsable(const char* option, Control control);

    const Options& m_options;
    form::FormController m_controller;
};

void Preparer::requireUsable(const char* option, Control control)
{
    const auto& state = m_controller.state()[control];
    if (!state.enabled || !state.visible)
        throw UsageError{std::string(option) + ": that field is not used by this problem (check --source, "
                                               "--diluent and the concentration units)"};
}

void Preparer::setUnit(const char* option, const std::string& value, std::string_view table, Control box)
{
    if (value.empty())
        return;
    const auto split = splitValue(value);
    if (!split)
        throw UsageError{std::string(option) + ": '" + value + "' is not a number"};
    if (split->unit.empty())
        return;
    const int index = unitIndex(table, split->unit);
    if (index < 0)
        throw UsageError{std::string(option) + ": unknown unit '" + split->unit +
                         "'; accepted: " + acceptedUnits(table)};
    requireUsable(option, box);
    m_controller.selectUnit(box, index);
}

void Preparer::typeValue(const char* option, const std::string& value, Control edit)
{
    if (value.empty())
        return;
    const auto split = splitValue(value);
    if (!split)
        throw UsageError{std::string(option) + ": '" + value + "' is not a number"};
    requireUsable(option, edit);
    m_controller.typeText(edit, text::fromUtf8(split->number));
    m_controller.leaveEdit(edit);
}

void Preparer::chooseSolute()
{
    const Options& o = m_options;
    if (!o.formula.empty()) {
        m_controller.typeText(Control::InputLine, text::fromUtf8(o.formula));
        const form::Effects effects = m_controller.evaluateInput(Control::InputLine);
        if (effects.showCandidates) {
            // The window lets its user choose among the candidates; taking the first would weigh another
            // compound than the one meant (lactose monohydrate for saccharose).
            const auto& order = m_controller.table().displayOrder();
            std::string names;
            for (int i = 0; i < effects.candidateCount; ++i)
                names += (i == 0 ? "" : ", ") +
                         text::toUtf8(m_controller.table().row(order[static_cast<std::size_t>(i)]).name.view());
            throw UsageError{"--formula: '" + o.formula + "' fits several compounds: " + names +
                             "; choose one with --compound NAME"};
        }
    } else {
        const std::string wanted = text::fromUtf8(o.compound);
        const auto lower = [](std::string_view s) {
            std::string out(s);
            for (char& ch : out)
                if (ch >= 'A' && ch <= 'Z')
                    ch = static_cast<char>(ch - 'A' + 'a');
            return out;
        };
        int row = -1;
        for (int i = 0; i < m_controller.table().count() && row < 0; ++i) {
            if (lower(m_controller.table().row(i).name.view()) == lower(wanted))
                row = i;
        }
        if (row < 0)
            throw UsageError{"--compound: no compound named '" + o.compound +
                             "' in the table (see brevant-calc compounds)"};
        m_controller.insertDatabaseRow(row);
    }

    if (!o.mw.empty()) {
        const std::string abbreviation =
            text::fromUtf8(o.name.empty() ? (o.formula.empty() ? o.compound : o.formula) : o.name);
        const form::MolarMassResult result = m_controller.acceptMolarMass(abbreviation, text::fromUtf8(o.mw));
        switch (result.status) {
        case form::MolarMassStatus::Accepted:
            break;
        case form::MolarMassStatus::AbbreviationTooLong:
            throw UsageError{"--name: at most 30 characters"};
        case form::MolarMassStatus::MassTooLong:
            throw UsageError{"--mw: at most 30 characters"};
        default:
            throw UsageError{"--mw: '" + o.mw +
                             "' is no molar mass (a positive number or expression not starting "
                             "with 0)"};
        }
    } else if (m_controller.problem().formulaWeight == 0) {
        throw UsageError{"--formula: '" + o.formula + "' yields no molar mass (" +
                         text::toUtf8(m_controller.engine().result) + "); give it with --mw and --name"};
    }
}

void Preparer::run()
{
    const Options& o = m_options;
    chooseSolute();

    if (!o.source.empty()) {
        if (o.source != "solid" && o.source != "solution")
            throw UsageError{"--source: '" + o.source + "'; accepted: solid, solution"};
        m_controller.clickRadio(o.source == "solid" ? Control::SolidRadio : Control::Solution1Radio);
    }
    if (!o.diluent.empty()) {
        if (o.diluent != "water" && o.diluent != "solution")
            throw UsageError{"--diluent: '" + o.diluent + "'; accepted: water, solution"};
        m_controller.clickRadio(o.diluent == "water" ? Control::WaterRadio : Control::Solution2Radio);
    }
    const bool solid = m_controller.problem().solidSource();
    if (!o.purity.empty() && !solid)
        throw UsageError{"--purity: the source is a solution; give its concentration with --c1"};
    if (!o.c1.empty() && solid)
        throw UsageError{"--c1: the source is a solid; give its purity with --purity, or choose --source solution"};

    // Units first, as the form's boxes; then the values.
    setUnit("--volume", o.volume, "volume", Control::VolumeUnit0);
    setUnit("--conc", o.conc, "concentration", Control::ConcentrationUnit0);
    setUnit("--purity", o.purity, "purity", Control::PurityUnit);
    setUnit("--c1", o.c1, "concentration", Control::ConcentrationUnit1);
    setUnit("--c2", o.c2, "concentration", Control::ConcentrationUnit2);
    std::string densityUnit;
    const char* densityOptions[3] = {"--density0", "--density1", "--density2"};
    for (int role = 0; role < 3; ++role) {
        const auto split = o.density[role].empty() ? std::nullopt : splitValue(o.density[role]);
        if (split && !split->unit.empty()) {
            if (!densityUnit.empty() && densityUnit != split->unit)
                throw UsageError{std::string(densityOptions[role]) +
                                 ": the three densities share one unit; give them all in " + densityUnit};
            densityUnit = split->unit;
            setUnit(densityOptions[role], o.density[role], "density", form::densityBox(role));
        }
    }
    setUnit("--temperature", o.temperature, "temperature", Control::TemperatureUnit);
    if (!o.massUnit.empty()) {
        const int index = unitIndex("mass", o.massUnit);
        if (index < 0)
            throw UsageError{"--mass-unit: unknown unit '" + o.massUnit + "'; accepted: " + acceptedUnits("mass")};
        m_controller.selectUnit(Control::MassUnit, index);
    }
    if (!o.resultVolumeUnit.empty()) {
        const int index = unitIndex("volume", o.resultVolumeUnit);
        if (index < 0)
            throw UsageError{"--result-volume-unit: unknown unit '" + o.resultVolumeUnit +
                             "'; accepted: " + acceptedUnits("volume")};
        m_controller.selectUnit(Control::VolumeUnit2, index);
    }

    typeValue("--temperature", o.temperature, Control::Temperature);
    typeValue("--volume", o.volume, Control::Volume0);
    typeValue("--conc", o.conc, Control::Concentration0);
    typeValue("--hydrate", o.hydrate, Control::HydrateEdit);
    typeValue("--purity", o.purity, Control::Concentration1);
    typeValue("--c1", o.c1, Control::Concentration1);
    typeValue("--c2", o.c2, Control::Concentration2);
    for (int role = 0; role < 3; ++role)
        typeValue(densityOptions[role], o.density[role], form::densityEdit(role));
}

std::string resultLine(const form::FormController& controller, Control label, Control value, std::string_view unit)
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

// The whole state file as text; a directory, a FIFO or an unreadable file is bad input, not a crash.
std::string readStateFile(const std::string& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status))
        throw UsageError{"--state: cannot read '" + path + "': no such file"};
    if (!std::filesystem::is_regular_file(status))
        throw UsageError{"--state: cannot read '" + path + "': not a regular file"};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    if (!in || in.bad())
        throw UsageError{"--state: cannot read '" + path + "'"};
    return bytes.str();
}

// Where the command line enters what the form's field names in missingText().
std::string optionFor(calc::Missing missing)
{
    switch (missing) {
    case calc::Missing::FinalVolume:
        return " (option --volume)";
    case calc::Missing::DesiredConcentration:
        return " (option --conc)";
    case calc::Missing::DesiredDensity:
        return " (option --density0)";
    case calc::Missing::SourceConcentration:
        return " (option --c1)";
    case calc::Missing::SourceDensity:
        return " (option --density1)";
    case calc::Missing::SecondConcentration:
        return " (option --c2, or --diluent water)";
    case calc::Missing::SecondDensity:
        return " (option --density2)";
    case calc::Missing::EqualConcentrations:
        return " (option --c1 or --c2)";
    case calc::Missing::WaterDensity:
        return " (option --temperature)";
    default:
        return {};
    }
}

// A purity or hydrate number no solid can have is bad input, like an unknown unit: the option is named.
void refuseImpossibleInput(calc::Missing missing, bool fromState, const Options& o)
{
    if (missing == calc::Missing::Purity)
        throw UsageError{
            (fromState ? std::string("--state: field problem.concentration[1]") : "--purity: '" + o.purity + "'") +
            ": " + std::string(calc::kPurityRange)};
    if (missing == calc::Missing::Hydrate)
        throw UsageError{(fromState
                              ? std::string("--state: field compound.hydrateTenths or problem.hydrateFormulaWeight")
                              : "--hydrate: '" + o.hydrate + "'") +
                         ": " + std::string(calc::kHydrateRange)};
}

int runPrepare(const Options& o)
{
    try {
        const bool fromState = !o.stateFile.empty();
        const bool anyAction = !o.formula.empty() || !o.compound.empty() || !o.mw.empty() || !o.name.empty() ||
                               !o.source.empty() || !o.diluent.empty() || !o.volume.empty() || !o.conc.empty() ||
                               !o.purity.empty() || !o.c1.empty() || !o.c2.empty() || !o.temperature.empty() ||
                               !o.hydrate.empty() || !o.density[0].empty() || !o.density[1].empty() ||
                               !o.density[2].empty() || !o.massUnit.empty() || !o.resultVolumeUnit.empty();
        if (fromState && anyAction)
            throw UsageError{"--state: a saved state replaces every other problem option"};
        if (!fromState && o.formula.empty() == o.compound.empty())
            throw UsageError{"give the solute with exactly one of --formula and --compound (or a --state file)"};

        bool dateOk = true;
        const std::tm when = reportTime(dateOk);
        if (!dateOk)
            throw UsageError{"SOURCE_DATE_EPOCH: not a number of seconds since 1970"};

        Preparer preparer(o, when);
        form::FormController& controller = preparer.controller();
        if (fromState) {
            const nlohmann::json json = nlohmann::json::parse(readStateFile(o.stateFile), nullptr, false);
            if (json.is_discarded())
                throw UsageError{"--state: '" + o.stateFile + "' is not valid JSON"};
            std::string error;
            const auto loaded = stateFromJson(json, error);
            if (!loaded)
                throw UsageError{"--state: " + error};
            controller.restore(loaded->compound, loaded->problem);
        } else {
            preparer.run();
        }
        refuseImpossibleInput(controller.problem().missing, fromState, o);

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

        if (o.json) {
            std::cout << stateToJson(controller).dump(2) << '\n';
        } else {
            const auto& p = controller.problem();
            const bool solid = p.solidSource();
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
    auto o = std::make_shared<Options>();
    parser->add_option("--formula", o->formula, "Formula or expression of the solute, as typed in the input line");
    parser->add_option("--compound", o->compound, "Name of a compound of the table (see brevant-calc compounds)");
    parser->add_option("--mw", o->mw, "Molar mass for a solute the formula does not weigh (g/mol)");
    parser->add_option("--name", o->name, "Name of that solute (with --mw)");
    parser->add_option("--source", o->source, "What the solute comes from: solid or solution");
    parser->add_option("--diluent", o->diluent, "What fills the flask: water or solution");
    parser->add_option("--volume", o->volume, "Final volume, e.g. \"250 mL\"");
    parser->add_option("--conc", o->conc, "Desired concentration, e.g. \"0.5 mol/L\"");
    parser->add_option("--purity", o->purity, "Purity of the solid, e.g. \"98 %\"");
    parser->add_option("--c1", o->c1, "Concentration of the first solution, e.g. \"37.2 %\"");
    parser->add_option("--c2", o->c2, "Concentration of the second solution");
    parser->add_option("--density0", o->density[0], "Density of the desired solution, e.g. \"1.19 kg/L\"");
    parser->add_option("--density1", o->density[1], "Density of the first solution");
    parser->add_option("--density2", o->density[2], "Density of the second solution");
    parser->add_option("--temperature", o->temperature, "Water temperature, e.g. \"25 degC\"");
    parser->add_option("--hydrate", o->hydrate, "Waters of crystallisation of the solid on hand, e.g. 5");
    parser->add_option("--mass-unit", o->massUnit, "Unit of the mass to weigh, e.g. mg");
    parser->add_option("--result-volume-unit", o->resultVolumeUnit, "Unit of the result volumes, e.g. L");
    parser->add_flag("--json", o->json, "Print the whole state as JSON instead");
    parser->add_option("--state", o->stateFile, "Load a state written by --json instead of the options above");
    parser->add_option("--save", o->saveFile, "Save the report as the desktop program does (Windows-1252, CR LF)");
    return {parser, [o] { return runPrepare(*o); }};
}

} // namespace cli
