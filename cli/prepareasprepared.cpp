/*
 * Reads the "as prepared" options (the amount actually used, the balance, the glassware and the
 * tolerances) into the controller's AsPreparedInput and reports the result. addAsPreparedOptions
 * registers them all as strings in one help group. applyAsPrepared starts from the controller's
 * current input, refuses options that the problem's mode cannot use, converts each value that is
 * given into the units of its field, and passes the input to controller.setAsPrepared.
 * writeAsPreparedLines, asPreparedWarnings and asPreparedFailure then read
 * controller.asPrepared(), so they show whatever the last setAsPrepared computed.
 */
#include "cli/prepareasprepared.h"

#include "cli/prepareoptions.h"
#include "cli/prepareunits.h"
#include "data/units.h"
#include "form/preparedjson.h"
#include "text/cp1252.h"
#include "text/format.h"
#include "text/numbers.h"

#include <cmath>
#include <utility>

namespace cli {

namespace {

using calc::AsPreparedStatus;
using calc::kDesired;
using calc::kSecond;
using calc::kSource;
using data::GlasswareKind;
using data::UnitKind;

std::string utf8(std::string_view cp1252)
{
    return text::toUtf8(cp1252);
}

std::string unitNameOf(UnitKind kind, int index)
{
    return utf8(data::unitName(data::unitAt(kind, index)));
}

// A value with an optional unit of one table: the number in that unit and the unit's index (`fallback` when
// none is given). Throws UsageError naming the option.
std::pair<double, int> valueIn(const char* option, const std::string& value, UnitKind kind, int fallback)
{
    // splitValue separates the number from an optional unit; text that it cannot split is refused
    // as not a number.
    const auto split = splitValue(value);
    if (!split)
        throw UsageError{std::string(option) + ": '" + value + "' is not a number"};
    int unit = fallback;
    if (!split->unit.empty()) {
        // The unit is looked up only in the table of `kind`, so a volume unit given for a mass is
        // unknown, and the message lists that table's units.
        unit = unitIndex({kind}, split->unit);
        if (unit < 0)
            throw UsageError{std::string(option) + ": unknown unit '" + split->unit +
                             "'; accepted: " + acceptedUnits({kind})};
    }
    const double number = text::readNumber(text::fromUtf8(split->number));
    // A result that is not finite, or is below 0, is refused. 0 passes here, so callers that need
    // more than 0 check it themselves.
    if (!std::isfinite(number) || number < 0)
        throw UsageError{std::string(option) + ": '" + value + "' is not a number of 0 or more"};
    return {number, unit};
}

double gramsOf(const char* option, const std::string& value)
{
    // Without a unit, the mass unit at index 2 is assumed. The number times that unit's massFactor
    // is stored in the fields named in grams.
    const auto [number, unit] = valueIn(option, value, UnitKind::Mass, 2);
    return number * data::massFactor(unit);
}

double millilitresOf(const char* option, const std::string& value)
{
    const auto [number, unit] = valueIn(option, value, UnitKind::Volume, 1);
    // Without a unit, the volume unit at index 1 is assumed. Its volumeFactor is multiplied by
    // 1000 for the fields named in millilitres.
    return number * data::volumeFactor(unit) * 1000;
}

char classOf(const char* option, const std::string& value)
{
    // Only exactly "A" or "B" is accepted; lower case is refused.
    if (value != "A" && value != "B")
        throw UsageError{std::string(option) + ": '" + value + "'; accepted: A, B"};
    return value[0];
}

// A limit of a concentration field, in that field's unit: a unit of the same family is converted.
double limitIn(const char* option, const std::string& value, int fieldUnit)
{
    const auto [number, unit] = valueIn(option, value, UnitKind::Concentration, fieldUnit);
    // Only a unit of the same family as the field's unit can be converted. The number is scaled by
    // the ratio of the two factors; for example, a unit whose factor is 1000 times the field's
    // multiplies the number by 1000.
    if (data::concentrationFamily(unit) != data::concentrationFamily(fieldUnit))
        throw UsageError{std::string(option) + ": give it in the unit of the concentration it limits (" +
                         unitNameOf(UnitKind::Concentration, fieldUnit) + ") or one of its kind"};
    return number * data::concentrationFactor(unit) / data::concentrationFactor(fieldUnit);
}

void refuseUnused(const char* option, const std::string& value, bool used, const char* why)
{
    // An empty option always passes; only a value given to an option the problem does not use is
    // refused.
    if (!value.empty() && !used)
        throw UsageError{std::string(option) + ": not used by this problem (" + why + ")"};
}

} // namespace

bool AsPreparedOptions::any() const
{
    // True as soon as any of the fifteen option strings is non-empty.
    for (const std::string* option : {&actual, &readability, &balanceError, &repeatability, &flaskClass, &flaskStandard,
                                      &flaskTolerance, &device, &deviceClass, &deviceNominal, &deviceTolerance,
                                      &temperatureRange, &purityTolerance, &stockTolerance, &secondTolerance}) {
        if (!option->empty())
            return true;
    }
    return false;
}

void addAsPreparedOptions(CLI::App& parser, AsPreparedOptions& o)
{
    const char* group = "As prepared";
    parser
        .add_option("--actual", o.actual,
                    "What was actually used: the mass weighed (solid source) or the volume of the first solution "
                    "measured, e.g. \"5.8512 g\", \"10.02 mL\"")
        ->group(group);
    parser.add_option("--readability", o.readability, "The balance's readability d, e.g. \"0.1 mg\" (default)")
        ->group(group);
    parser.add_option("--balance-error", o.balanceError, "Largest error of one reading (default: the readability)")
        ->group(group);
    parser
        .add_option("--repeatability", o.repeatability,
                    "The balance's repeatability s, for the minimum weight (default: 0.41 d)")
        ->group(group);
    parser.add_option("--flask-class", o.flaskClass, "Class of the volumetric flask: A (default) or B")->group(group);
    parser
        .add_option("--flask-standard", o.flaskStandard,
                    "Tolerances of flask and device after: iso (ISO 1042, ISO 648, ...; default) or us")
        ->group(group);
    parser
        .add_option("--flask-tolerance", o.flaskTolerance,
                    "The flask's tolerance, e.g. \"0.4 mL\" (default: from the table for its class and volume)")
        ->group(group);
    parser
        .add_option("--device", o.device,
                    std::string("What measured the first solution: ") + form::kDevices + " (default one-mark-pipette)")
        ->group(group);
    parser.add_option("--device-class", o.deviceClass, "Class of that device: A (default) or B")->group(group);
    parser
        .add_option("--device-nominal", o.deviceNominal,
                    "Nominal volume of that device, e.g. \"25 mL\" (default: the volume measured)")
        ->group(group);
    parser
        .add_option("--device-tolerance", o.deviceTolerance,
                    "The device's tolerance, e.g. \"0.02 mL\" (default: from the table)")
        ->group(group);
    parser
        .add_option("--temperature-range", o.temperatureRange,
                    "The laboratory lies within this many K of 20 degC (default 4)")
        ->group(group);
    parser.add_option("--purity-tolerance", o.purityTolerance, "Half-width of the purity, e.g. \"0.5 %\" (default 0)")
        ->group(group);
    parser
        .add_option("--stock-tolerance", o.stockTolerance,
                    "Half-width of the first solution's concentration (default 0)")
        ->group(group);
    parser
        .add_option("--second-tolerance", o.secondTolerance,
                    "Half-width of the second solution's concentration (default 0)")
        ->group(group);
}

void applyAsPrepared(const AsPreparedOptions& o, form::FormController& controller)
{
    // Starting from the controller's current input means that options not given keep their present
    // values.
    const calc::SolutionProblem& p = controller.problem();
    calc::AsPreparedInput input = controller.asPreparedInput();
    // Mass-recording modes weigh a solid, so --actual is a mass; the other modes measure a volume
    // of the first solution.
    const bool byMass = calc::recordsMass(p.mode());

    const char* solidWhy = "a solid is weighed; --device and --stock-tolerance describe a solution measured";
    const char* solutionWhy = "a solution is measured; --purity-tolerance belongs to a solid weighed";
    // The device options and the stock tolerance apply only to a measured solution, the purity
    // tolerance only to a weighed solid, and the second tolerance only when the problem has a
    // second solution.
    refuseUnused("--device", o.device, !byMass, solidWhy);
    refuseUnused("--device-class", o.deviceClass, !byMass, solidWhy);
    refuseUnused("--device-nominal", o.deviceNominal, !byMass, solidWhy);
    refuseUnused("--device-tolerance", o.deviceTolerance, !byMass, solidWhy);
    refuseUnused("--stock-tolerance", o.stockTolerance, !byMass, solidWhy);
    refuseUnused("--purity-tolerance", o.purityTolerance, byMass, solutionWhy);
    refuseUnused("--second-tolerance", o.secondTolerance, p.secondSolution(), "the flask is filled up with water");

    if (!o.actual.empty()) {
        const char* option = "--actual";
        // Without a unit, the input's current unit for this mode is assumed; the unit found then
        // replaces it.
        const auto [number, unit] = valueIn(option, o.actual, byMass ? UnitKind::Mass : UnitKind::Volume,
                                            byMass ? input.actualMassUnit : input.actualVolumeUnit);
        // This catches 0, which valueIn lets through, as well as NaN.
        if (!(number > 0))
            throw UsageError{std::string(option) + ": '" + o.actual + "': the amount used must be more than 0"};
        input.actualAmount = number;
        (byMass ? input.actualMassUnit : input.actualVolumeUnit) = unit;
    }
    if (!o.readability.empty()) {
        input.balance.readabilityG = gramsOf("--readability", o.readability);
        // Only the readability must be above 0; the balance error and the repeatability may be 0.
        if (!(input.balance.readabilityG > 0))
            throw UsageError{"--readability: '" + o.readability + "': a balance's readability is more than 0"};
    }
    if (!o.balanceError.empty())
        input.balance.maxErrorG = gramsOf("--balance-error", o.balanceError);
    if (!o.repeatability.empty())
        input.balance.repeatabilityG = gramsOf("--repeatability", o.repeatability);
    if (!o.flaskClass.empty())
        input.flask.glassClass = classOf("--flask-class", o.flaskClass);
    if (!o.flaskStandard.empty()) {
        if (o.flaskStandard != "iso" && o.flaskStandard != "us")
            throw UsageError{"--flask-standard: '" + o.flaskStandard + "'; accepted: iso, us"};
        // The standard is copied to the device too, so flask and device always follow the same
        // one, even in mass mode.
        input.flask.system = o.flaskStandard == "us" ? data::ToleranceSystem::Us : data::ToleranceSystem::Iso;
        input.device.system = input.flask.system;
    }
    if (!o.flaskTolerance.empty())
        input.flask.toleranceML = millilitresOf("--flask-tolerance", o.flaskTolerance);
    // deviceFromName sets the device kind when it knows the name and returns false otherwise.
    if (!o.device.empty() && !form::deviceFromName(o.device, input.device.kind))
        throw UsageError{"--device: '" + o.device + "'; accepted: " + form::kDevices};
    if (!o.deviceClass.empty())
        input.device.glassClass = classOf("--device-class", o.deviceClass);
    if (!o.deviceNominal.empty())
        input.device.nominalML = millilitresOf("--device-nominal", o.deviceNominal);
    if (!o.deviceTolerance.empty())
        input.device.toleranceML = millilitresOf("--device-tolerance", o.deviceTolerance);
    if (!o.temperatureRange.empty()) {
        // This takes a bare number or one in "K" only, because no unit table holds temperature
        // ranges; valueIn cannot be used.
        const auto split = splitValue(o.temperatureRange);
        if (!split || (!split->unit.empty() && split->unit != "K"))
            throw UsageError{"--temperature-range: '" + o.temperatureRange + "' is not a number of kelvins (\"4 K\")"};
        input.temperatureRangeK = text::readNumber(text::fromUtf8(split->number));
        if (!std::isfinite(input.temperatureRangeK) || input.temperatureRangeK < 0)
            throw UsageError{"--temperature-range: '" + o.temperatureRange + "' is not a number of 0 or more"};
    }
    // The purity and stock tolerances are read in the source concentration's unit, and the second
    // tolerance in the second solution's unit.
    if (!o.purityTolerance.empty())
        input.purityHalfWidth = limitIn("--purity-tolerance", o.purityTolerance, p.concentrationUnit[kSource]);
    if (!o.stockTolerance.empty())
        input.stockHalfWidth = limitIn("--stock-tolerance", o.stockTolerance, p.concentrationUnit[kSource]);
    if (!o.secondTolerance.empty())
        input.secondHalfWidth = limitIn("--second-tolerance", o.secondTolerance, p.concentrationUnit[kSecond]);

    // setAsPrepared does the calculation. Its InvalidAmount status is reported as a fault of
    // --actual, the only option that sets the amount.
    controller.setAsPrepared(input);
    if (controller.asPrepared().status == AsPreparedStatus::InvalidAmount)
        throw UsageError{"--actual: '" + o.actual + "': a volume of the first solution above the final volume " +
                         "cannot have been used"};
}

bool writeAsPreparedLines(const form::FormController& controller, std::ostream& out)
{
    const calc::AsPreparedResult& r = controller.asPrepared();
    // With nothing recorded or no solute, no lines are written and the result still counts as
    // success.
    if (r.status == AsPreparedStatus::NothingRecorded || r.status == AsPreparedStatus::NoSolute)
        return true;
    const std::string unit = utf8(data::abbreviation(data::concentrationUnit(r.concentrationUnit)));
    switch (r.status) {
    case AsPreparedStatus::Ok:
        // Ok prints two lines: the concentration to 6 significant digits, then the expanded
        // uncertainty with its coverage factor to 3 significant digits and as a percentage, where
        // "%%" prints a literal percent sign.
        out << text::format("c (actual) = %.6g %s\n", r.concentration, unit)
            << text::format("U (k = %g) = %.3g %s (%.3g %%)\n", r.coverageFactor, r.expandedUncertainty, unit,
                            r.relativeExpandedPercent);
        return true;
    case AsPreparedStatus::NotExpressible:
        // A concentration that has no value in the problem's unit is shown in g/L and returned as
        // a failure.
        out << text::format("c (actual) = (%.6g g/L, which has no value in %s)\n", r.concentrationGPerL, unit);
        return false;
    // Any other status is a failure with a placeholder line.
    default:
        out << "c (actual) = (nothing to compute)\n";
        return false;
    }
}

std::vector<std::string> asPreparedWarnings(const form::FormController& controller)
{
    std::vector<std::string> warnings;
    // With no actual amount recorded, no warnings are passed on, whatever the result holds.
    if (controller.asPreparedInput().actualAmount == 0)
        return warnings;
    for (const calc::Warning& warning : controller.asPrepared().warnings)
        warnings.push_back(utf8(warning.text));
    return warnings;
}

std::string asPreparedFailure(const form::FormController& controller)
{
    const calc::AsPreparedResult& r = controller.asPrepared();
    // Only two cases give a message. NoCalculation gives one only when nothing is missing, so a
    // problem that lacks a value gets none here.
    if (r.status == AsPreparedStatus::NotExpressible)
        return text::format("--actual: the concentration prepared, %.6g g/L, has no value in %s", r.concentrationGPerL,
                            utf8(data::abbreviation(data::concentrationUnit(r.concentrationUnit))));
    if (r.status == AsPreparedStatus::NoCalculation && controller.problem().missing == calc::Missing::Nothing)
        return "--actual: the problem calls for no amount to compare it with";
    return {};
}

} // namespace cli
