/*
 * Builds a FormController for the prepare command from command-line options, or from a saved JSON
 * state. Preparer replays what a user of the window would do, in the window's order: choose the
 * solute, click the radio buttons, pick units, then type each value and leave its field. This lets
 * the controller's own rules decide which fields are used and what is computed. setUpProblem picks
 * one of the two paths and then applies any as-prepared options on top. Input that can never be
 * valid is thrown as UsageError naming the option; a value that is merely missing is left for the
 * caller to report, with optionFor naming the option that would supply it.
 */
#include "cli/prepareoptions.h"

#include "calc/quantity.h"
#include "cli/prepareunits.h"
#include "form/formcontrols.h"
#include "form/problemfile.h"
#include "report/clock.h"
#include "text/cp1252.h"

#include <cerrno>
#include <cstdlib>

namespace cli {

namespace {

using data::UnitKind;
using form::Control;

// Sets up the controller from the options, in the form's own order: the solute, the radio buttons, the
// units, then the values.
class Preparer {
public:
    Preparer(const ProblemOptions& options, form::FormController& controller)
        : m_options(options), m_controller(controller)
    {
    }

    void run();

private:
    void chooseSolute();
    void setUnit(const char* option, const std::string& value, UnitChoice units, Control box);
    void typeValue(const char* option, const std::string& value, Control edit);
    void requireUsable(const char* option, Control control);

    const ProblemOptions& m_options;
    form::FormController& m_controller;
};

void Preparer::requireUsable(const char* option, Control control)
{
    // A field that is disabled or hidden for this source and diluent cannot take a value; giving
    // one is refused instead of being silently ignored.
    const auto& state = m_controller.state()[control];
    if (!state.enabled || !state.visible)
        throw UsageError{std::string(option) + ": that field is not used by this problem (check --source, "
                                               "--diluent and the concentration units)"};
}

void Preparer::setUnit(const char* option, const std::string& value, UnitChoice units, Control box)
{
    if (value.empty())
        return;
    // Only the unit part matters here. A value with no unit leaves the box as it is, so the number
    // is read in the box's current unit.
    const auto split = splitValue(value);
    if (!split)
        throw UsageError{std::string(option) + ": '" + value + "' is not a number"};
    if (split->unit.empty())
        return;
    // The unit is looked up before usability is checked, so an unknown unit is reported even for a
    // field the problem does not use.
    const int index = unitIndex(units, split->unit);
    if (index < 0)
        throw UsageError{std::string(option) + ": unknown unit '" + split->unit +
                         "'; accepted: " + acceptedUnits(units)};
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
    // Only the number is typed, converted to the controller's Windows-1252 text. The field is then
    // left, the two steps the window takes.
    m_controller.typeText(edit, text::fromUtf8(split->number));
    m_controller.leaveEdit(edit);
}

void Preparer::chooseSolute()
{
    const ProblemOptions& o = m_options;
    // The formula path types into the input line and evaluates it; the compound path looks up a
    // table row by name.
    if (!o.formula.empty()) {
        m_controller.typeText(Control::InputLine, text::fromUtf8(o.formula));
        const form::Effects effects = m_controller.evaluateInput(Control::InputLine);
        if (effects.showCandidates) {
            // The window lets its user choose among the candidates; taking the first would weigh another
            // compound than the one meant (lactose monohydrate for saccharose).
            const auto& order = m_controller.table().displayOrder();
            std::string names;
            // The candidate names are listed in the table's display order, the order in which the
            // window shows them.
            for (int i = 0; i < effects.candidateCount; ++i)
                names += (i == 0 ? "" : ", ") +
                         text::toUtf8(m_controller.table().row(order[static_cast<std::size_t>(i)]).name.view());
            throw UsageError{"--formula: '" + o.formula + "' fits several compounds: " + names +
                             "; choose one with --compound NAME"};
        }
    } else {
        const std::string wanted = text::fromUtf8(o.compound);
        // ASCII-only lowercasing, so names match whatever their case but letters outside A to Z
        // must match exactly.
        const auto lower = [](std::string_view s) {
            std::string out(s);
            for (char& ch : out)
                if (ch >= 'A' && ch <= 'Z')
                    ch = static_cast<char>(ch - 'A' + 'a');
            return out;
        };
        int row = -1;
        // The first row whose name matches wins.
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
        // The abbreviation is --name if given, else the formula, else the compound name; with
        // --compound X --mw 100 and no --name, it is "X".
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
        // Every status other than the three above counts as an unreadable molar mass.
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
    const ProblemOptions& o = m_options;
    chooseSolute();

    if (!o.source.empty()) {
        if (o.source != "solid" && o.source != "solution")
            throw UsageError{"--source: '" + o.source + "'; accepted: solid, solution"};
        // The radios are clicked before solidSource() is read, because they decide it.
        m_controller.clickRadio(o.source == "solid" ? Control::SolidRadio : Control::Solution1Radio);
    }
    if (!o.diluent.empty()) {
        if (o.diluent != "water" && o.diluent != "solution")
            throw UsageError{"--diluent: '" + o.diluent + "'; accepted: water, solution"};
        m_controller.clickRadio(o.diluent == "water" ? Control::WaterRadio : Control::Solution2Radio);
    }
    const bool solid = m_controller.problem().solidSource();
    // --purity and --c1 are typed into the same field, Concentration1, so only the one that fits
    // the source is accepted.
    if (!o.purity.empty() && !solid)
        throw UsageError{"--purity: the source is a solution; give its concentration with --c1"};
    if (!o.c1.empty() && solid)
        throw UsageError{"--c1: the source is a solid; give its purity with --purity, or choose --source solution"};

    // Units first, as the form's boxes; then the values.
    const UnitChoice concentration{UnitKind::Concentration};
    setUnit("--volume", o.volume, {UnitKind::Volume}, Control::VolumeUnit0);
    setUnit("--conc", o.conc, concentration, Control::ConcentrationUnit0);
    setUnit("--purity", o.purity, {UnitKind::Concentration, true}, Control::PurityUnit);
    setUnit("--c1", o.c1, concentration, Control::ConcentrationUnit1);
    setUnit("--c2", o.c2, concentration, Control::ConcentrationUnit2);
    // The three densities share one unit selection. For example, --density0 "1.19 kg/L" with
    // --density1 "1.2 g/mL" is refused at --density1. A density given without a unit takes
    // whichever unit is selected.
    std::string densityUnit;
    const char* densityOptions[3] = {"--density0", "--density1", "--density2"};
    for (int role = 0; role < 3; ++role) {
        const auto split = o.density[role].empty() ? std::nullopt : splitValue(o.density[role]);
        if (split && !split->unit.empty()) {
            if (!densityUnit.empty() && densityUnit != split->unit)
                throw UsageError{std::string(densityOptions[role]) +
                                 ": the three densities share one unit; give them all in " + densityUnit};
            densityUnit = split->unit;
            setUnit(densityOptions[role], o.density[role], {UnitKind::Density}, form::densityBox(role));
        }
    }
    setUnit("--temperature", o.temperature, {UnitKind::Temperature}, Control::TemperatureUnit);
    // --mass-unit and --result-volume-unit name a unit alone, with no number, and choose the unit
    // of a result, not of an input.
    if (!o.massUnit.empty()) {
        const int index = unitIndex({UnitKind::Mass}, o.massUnit);
        if (index < 0)
            throw UsageError{"--mass-unit: unknown unit '" + o.massUnit +
                             "'; accepted: " + acceptedUnits({UnitKind::Mass})};
        m_controller.selectUnit(Control::MassUnit, index);
    }
    if (!o.resultVolumeUnit.empty()) {
        const int index = unitIndex({UnitKind::Volume}, o.resultVolumeUnit);
        if (index < 0)
            throw UsageError{"--result-volume-unit: unknown unit '" + o.resultVolumeUnit +
                             "'; accepted: " + acceptedUnits({UnitKind::Volume})};
        m_controller.selectUnit(Control::VolumeUnit2, index);
    }

    // Values are typed only after every unit is chosen; each empty option is skipped by typeValue.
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

// The whole state file as text; a directory, a FIFO or an unreadable file is bad input, not a crash.
std::string readStateFile(const std::string& path)
{
    std::string error;
    std::optional<std::string> bytes = form::readWholeFile(path, error);
    if (!bytes)
        throw UsageError{"--state: " + error};
    return std::move(*bytes);
}

// A purity or hydrate number no solid can have is bad input, like an unknown unit: the option is named.
void refuseImpossibleInput(calc::Missing missing, const ProblemOptions& o)
{
    // Only an impossible purity or hydrate number is refused here. Any other missing value is
    // reported later as not computed, with optionFor's hint.
    if (missing == calc::Missing::Purity)
        throw UsageError{"--purity: '" + o.purity + "': " + std::string(calc::kPurityRange)};
    if (missing == calc::Missing::Hydrate)
        throw UsageError{"--hydrate: '" + o.hydrate + "': " + std::string(calc::kHydrateRange)};
}

} // namespace

// True when any option that builds a problem is given. --state, --save and the as-prepared options
// are not counted, so the callers can refuse mixing with --state or --batch while still allowing
// those.
bool ProblemOptions::setsUpProblem() const
{
    return !formula.empty() || !compound.empty() || !mw.empty() || !name.empty() || !source.empty() ||
           !diluent.empty() || !volume.empty() || !conc.empty() || !purity.empty() || !c1.empty() || !c2.empty() ||
           !temperature.empty() || !hydrate.empty() || !density[0].empty() || !density[1].empty() ||
           !density[2].empty() || !massUnit.empty() || !resultVolumeUnit.empty();
}

// Each option keeps the text as typed; numbers and units are split and checked only when the
// problem is set up.
void addProblemOptions(CLI::App& parser, ProblemOptions& o)
{
    parser.add_option("--formula", o.formula, "Formula or expression of the solute, as typed in the input line");
    parser.add_option("--compound", o.compound, "Name of a compound of the table (see brevant-calc compounds)");
    parser.add_option("--mw", o.mw, "Molar mass for a solute the formula does not weigh (g/mol)");
    parser.add_option("--name", o.name, "Name of that solute (with --mw)");
    parser.add_option("--source", o.source, "What the solute comes from: solid or solution");
    parser.add_option("--diluent", o.diluent, "What fills the flask: water or solution");
    parser.add_option("--volume", o.volume, "Final volume, e.g. \"250 mL\"");
    parser.add_option("--conc", o.conc,
                      "Desired concentration, e.g. \"0.5 mol/L\", \"1 mM\"; \"%\" is a mass fraction (w/w), "
                      "\"% w/v\" grams per 100 mL");
    parser.add_option("--purity", o.purity, "Purity of the solid, e.g. \"98 %\" (a mass fraction)");
    parser.add_option("--c1", o.c1, "Concentration of the first solution, e.g. \"37.2 %\"");
    parser.add_option("--c2", o.c2, "Concentration of the second solution");
    parser.add_option("--density0", o.density[0], "Density of the desired solution, e.g. \"1.19 kg/L\"");
    parser.add_option("--density1", o.density[1], "Density of the first solution");
    parser.add_option("--density2", o.density[2], "Density of the second solution");
    parser.add_option("--temperature", o.temperature, "Water temperature, e.g. \"25 degC\"");
    parser.add_option("--hydrate", o.hydrate, "Waters of crystallisation of the solid on hand, e.g. 5");
    parser.add_option("--mass-unit", o.massUnit, "Unit of the mass to weigh, e.g. mg");
    parser.add_option("--result-volume-unit", o.resultVolumeUnit, "Unit of the result volumes, e.g. L");
    parser.add_option("--state", o.stateFile, "Load a state written by --json instead of the options above");
    parser.add_option("--save", o.saveFile, "Save the report as the desktop program does (Windows-1252, CR LF)");
}

std::tm reportTime()
{
    // With SOURCE_DATE_EPOCH unset the system clock gives the date; if it is set but unreadable,
    // that is bad input and the clock is not used.
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr)
        return report::systemClock()();
    const std::optional<std::tm> fixed = report::sourceDateEpoch(epoch);
    if (!fixed)
        throw UsageError{"SOURCE_DATE_EPOCH: not a number of seconds since 1970"};
    return *fixed;
}

std::unique_ptr<form::FormController> setUpFromState(const nlohmann::json& json, const std::tm& when,
                                                     const std::string& origin)
{
    std::string error;
    // The origin is put before every message: "--state: " for a state file, empty for a batch
    // line, where the line number is added instead.
    const auto loaded = form::stateFromJson(json, error, "brevant-calc");
    if (!loaded)
        throw UsageError{origin + error};
    // The fixed clock makes every report of this controller carry the same date.
    auto controller = std::make_unique<form::FormController>(report::fixedClock(when));
    controller->restore(loaded->compound, loaded->problem);
    // The problem is restored first, so the check sees what the restored values leave missing.
    if (const std::string impossible = form::impossibleStateInput(controller->problem().missing); !impossible.empty())
        throw UsageError{origin + impossible};
    if (loaded->asPrepared) {
        controller->setAsPrepared(*loaded->asPrepared);
        // A state whose recorded first-solution volume exceeds the final volume is refused as a
        // whole.
        if (controller->asPrepared().status == calc::AsPreparedStatus::InvalidAmount)
            throw UsageError{origin + "field asPrepared.actual: a volume of the first solution above the final "
                                      "volume cannot have been used"};
    }
    return controller;
}

std::unique_ptr<form::FormController> setUpProblem(const ProblemOptions& o, const std::tm& when)
{
    if (!o.stateFile.empty()) {
        // A state replaces the problem options but not the as-prepared ones, which are recorded on
        // top of the state's own record.
        if (o.setsUpProblem())
            throw UsageError{"--state: a saved state replaces every other problem option"};
        const nlohmann::json json = nlohmann::json::parse(readStateFile(o.stateFile), nullptr, false);
        if (json.is_discarded())
            throw UsageError{"--state: '" + o.stateFile + "' is not valid JSON"};
        auto controller = setUpFromState(json, when, "--state: ");
        if (o.asPrepared.any())
            applyAsPrepared(o.asPrepared, *controller);
        return controller;
    }
    // Both --formula and --compound, or neither, is refused.
    if (o.formula.empty() == o.compound.empty())
        throw UsageError{"give the solute with exactly one of --formula and --compound (or a --state file)"};
    auto controller = std::make_unique<form::FormController>(report::fixedClock(when));
    Preparer(o, *controller).run();
    // Checked after every value is typed, so `missing` reflects the complete problem.
    refuseImpossibleInput(controller->problem().missing, o);
    if (o.asPrepared.any())
        applyAsPrepared(o.asPrepared, *controller);
    return controller;
}

std::string optionFor(calc::Missing missing)
{
    // The text starts with a space so it can follow missingText directly. Missing values with no
    // case here get empty text.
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

} // namespace cli
