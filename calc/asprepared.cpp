/*
 * Works out the concentration a solution actually has from the amount really weighed or measured,
 * together with an uncertainty budget for that value. asPrepared first checks the minimum weight,
 * then returns early with a status when there is no solute, nothing recorded, no calculation, an
 * invalid amount or no value in the desired unit. Otherwise it recalculates a copy of the problem
 * and evaluates the actual g/L through Inversion, then turns that back into the desired unit with
 * a secant search. It then builds one Line per uncertainty source; each line's g/L sensitivity
 * comes from a central difference and is scaled into the desired unit, and the contributions are
 * added in quadrature.
 */
#include "calc/asprepared.h"

#include "calc/quantity.h"
#include "data/units.h"
#include "text/format.h"

#include <array>
#include <cmath>
#include <optional>

namespace calc {

namespace {

// The inputs of the inversion: the actual amount and every value whose uncertainty enters the budget.
// Concentrations and the purity stay in the units they were entered in, so that the form's own
// conversion (and its density model) turns them into g/L.
enum Slot { kMassG, kPurity, kV0L, kV1L, kC1, kC2, kSlotCount };
using Inputs = std::array<double, kSlotCount>;

// Relative step of the central differences: small beside every input's own spread, large beside the
// rounding of a double.
constexpr double kStep = 1e-6;

// A limit the user typed: its size, and 0 for anything that is not a finite number.
double limitOf(double value)
{
    // A negative limit counts by its size, while NaN or infinity gives 0. Callers read 0 as
    // nothing entered: the glassware table supplies the tolerance, the readability serves as the
    // balance error, or the half-width stays zero.
    return std::isfinite(value) ? std::fabs(value) : 0;
}

// Keeps references to the recalculated problem and the compound, so it must not outlive them. Each
// function is evaluated at an input vector rather than the problem's stored values, which lets
// sensitivity move one slot at a time.
class Inversion {
public:
    Inversion(const SolutionProblem& calculated, const data::CompoundRecord& compound)
        : m_problem(calculated), m_compound(compound), m_mode(calculated.mode())
    {
    }

    // c0 in g/L from the inputs.
    double gramsPerLitre(const Inputs& x) const
    {
        const double m = m_problem.formulaWeight;
        const double mh = m_problem.hydrateFormulaWeight;
        switch (m_mode) {
        case Mode::SolidInWater:
            // m over mh scales a mass weighed in the hydrate form down to the solute itself. For
            // example, 10 g at purity 1 with m = 159.6 and mh = 249.7 made up to 1 L gives about
            // 6.39 g/L.
            return x[kMassG] * purity(x) * m / (mh * x[kV0L]);
        case Mode::SolidInSolution:
            // The weighed solid adds to what the second solution already brings in g/L.
            return source(kSecond, x[kC2]) + x[kMassG] * purity(x) * m / (mh * x[kV0L]);
        case Mode::Dilution:
            // c0 = c1·V1/V0; for example, a 2 g/L source with 0.01 L made up to 0.1 L gives 0.2
            // g/L.
            return source(kSource, x[kC1]) * x[kV1L] / x[kV0L];
        case Mode::Mixing:
            // The second solution fills the remaining V0 − V1, so both sources contribute in
            // proportion to their volumes.
            return (source(kSource, x[kC1]) * x[kV1L] + source(kSecond, x[kC2]) * (x[kV0L] - x[kV1L])) / x[kV0L];
        }
        return 0;
    }

    double sensitivity(const Inputs& x, Slot slot) const
    {
        // The step is relative to the input's size, for example 2.5e-7 L for 0.25 L. An input of
        // 0, such as V1 in a mass mode, gets the absolute step 1e-6 instead of a zero step that
        // would divide by zero.
        const double h = kStep * (x[slot] != 0 ? std::fabs(x[slot]) : 1);
        Inputs up = x;
        Inputs down = x;
        up[slot] += h;
        down[slot] -= h;
        // Central difference: its error falls with h squared, and the modes that are linear in a
        // slot give that slope up to rounding.
        return (gramsPerLitre(up) - gramsPerLitre(down)) / (2 * h);
    }

    // The desired unit's value whose g/L equals `gramsPerLitre`: the form's conversion run backwards. It is
    // linear in every unit but a mass fraction whose density follows the model; the secant method, started
    // from the target, solves that one in a few steps and the linear ones in one.
    std::optional<double> inDesiredUnit(double gramsPerLitre) const
    {
        // The search starts at the target value, whose g/L is already known from the calculation.
        double x0 = m_problem.concentration[kDesired];
        double f0 = desired(x0);
        // The negated comparisons reject zero, negative and NaN values alike, leaving nothing to
        // solve.
        if (!(f0 > 0) || !(gramsPerLitre > 0))
            return std::nullopt;
        // The second point comes from simple proportion, which is exact for a linear unit. For
        // example, a target of 0.1 at 5.844 g/L with an actual 5.0 g/L gives x1 ≈ 0.0856, which
        // the first check accepts.
        double x1 = x0 * gramsPerLitre / f0;
        for (int i = 0; i < 60 && std::isfinite(x1); ++i) {
            const double f1 = desired(x1);
            if (std::fabs(f1 - gramsPerLitre) <= 1e-13 * gramsPerLitre)
                return x1;
            // Equal function values would make the secant step divide by zero.
            if (f1 == f0)
                break;
            const double x2 = x1 - (f1 - gramsPerLitre) * (x1 - x0) / (f1 - f0);
            x0 = x1;
            f0 = f1;
            x1 = x2;
        }
        // After 60 steps, a flat secant or a non-finite step, a looser relative match of 1e-9 is
        // still accepted before giving up.
        if (std::isfinite(x1) && std::fabs(desired(x1) - gramsPerLitre) <= 1e-9 * gramsPerLitre)
            return x1;
        return std::nullopt;
    }

    // g/L per unit of the desired concentration at `value`.
    double desiredSlope(double value) const
    {
        const double h = kStep * std::fabs(value);
        return (desired(value + h) - desired(value - h)) / (2 * h);
    }

private:
    double purity(const Inputs& x) const
    {
        // A purity of 0 is no purity: the calculation leaves the mass uncorrected.
        if (m_problem.concentration[kSource] == 0)
            return 1;
        // The entered purity is scaled by its own unit's concentration factor before it multiplies
        // the mass.
        return x[kPurity] * data::concentrationFactor(m_problem.concentrationUnit[kSource]);
    }
    double source(int role, double value) const
    {
        // Each call reruns the whole calculation with one concentration replaced, so every
        // sensitivity costs two full recalculations.
        return recalculatedWith(m_problem, m_compound, role, value).concentrationStd[role];
    }
    double desired(double value) const
    {
        return recalculatedWith(m_problem, m_compound, kDesired, value).concentrationStd[kDesired];
    }

    const SolutionProblem& m_problem;
    const data::CompoundRecord& m_compound;
    Mode m_mode;
};

// A budget line before propagation: which input it moves and how its standard uncertainty arises.
struct Line {
    BudgetEntry entry;
    Slot slot;
    double toBase; // from the entry's unit to the slot's unit
    // The variance grows with the number of readings: two readings give √2 times one reading's
    // standard uncertainty.
    double readings = 1;
};

Line makeLine(BudgetInput input, std::string label, Slot slot, double value, std::string_view unit, double toBase,
              double halfWidth, Distribution distribution, double readings = 1)
{
    Line line{BudgetEntry{}, slot, toBase, readings};
    line.entry.input = input;
    line.entry.label = std::move(label);
    line.entry.value = value;
    line.entry.unit = std::string(unit);
    line.entry.halfWidth = halfWidth;
    line.entry.distribution = distribution;
    // A half-width becomes a standard uncertainty by dividing by √3 (rectangular), √6 (triangular)
    // or 1 (normal), then multiplying by √readings. For example, 0.1 mg rectangular over 2
    // readings gives 0.1·√2/√3 ≈ 0.082 mg.
    double divisor = 1;
    if (distribution == Distribution::Rectangular)
        divisor = std::sqrt(3.0);
    else if (distribution == Distribution::Triangular)
        divisor = std::sqrt(6.0);
    line.entry.standardUncertainty = std::sqrt(readings) * halfWidth / divisor;
    return line;
}

std::string glassBasis(const data::GlasswareRow& row)
{
    // Piston pipettes carry no class, so their label leaves it out.
    if (row.kind == data::GlasswareKind::PistonPipette)
        return text::format("%s, %g mL", row.standard, row.nominalML);
    return text::format("%s class %c, %g mL", row.standard, row.glassClass, row.nominalML);
}

void addWarning(AsPreparedResult& result, WarningCode code, std::string text)
{
    result.warnings.push_back({code, std::move(text)});
}

// The lines of V0 (the flask) or V1 (the device): tolerance, for a piston pipette its random error, and
// the temperature of the liquid.
void volumeLines(std::vector<Line>& lines, AsPreparedResult& result, const GlasswareChoice& choice, bool flask,
                 double volume, int volumeUnit, double temperatureRangeK)
{
    const double toLitre = data::volumeFactor(volumeUnit);
    const double volumeML = volume * toLitre * 1000;
    // fromML turns a millilitre tolerance into the volume's own unit, so the half-width matches
    // the line's value. For example, a unit of 0.001 L gives fromML = 1.
    const double fromML = 0.001 / toLitre;
    const std::string_view unit = abbreviation(data::volumeUnit(volumeUnit));
    const Slot slot = flask ? kV0L : kV1L;
    const char* symbol = flask ? "V0" : "V1";
    const std::string_view kindName = data::glasswareKindName(choice.kind);

    // A flask holds its nominal volume only; a device may be chosen larger than the volume it measures.
    const double lookupML = !flask && choice.nominalML > 0 ? choice.nominalML : volumeML;
    const auto row = data::findGlassware(choice.kind, choice.system, choice.glassClass, lookupML);
    // An entered tolerance wins; only a 0 (nothing entered, or not finite) falls back to the
    // listed glassware.
    double toleranceML = limitOf(choice.toleranceML);
    std::string basis = "tolerance entered";
    if (toleranceML == 0) {
        if (row) {
            toleranceML = row->toleranceML;
            basis = glassBasis(*row);
        } else {
            // With no listed row the half-width stays 0, so the line still appears in the budget
            // but contributes nothing.
            basis = "not listed";
            const std::string ofClass = choice.kind == data::GlasswareKind::PistonPipette
                                            ? std::string()
                                            : text::format(" for class %c", choice.glassClass);
            addWarning(result, flask ? WarningCode::NoFlaskTolerance : WarningCode::NoDeviceTolerance,
                       text::format("No %s of %g mL is listed%s: enter its tolerance. Until then the budget counts "
                                    "%s as exact.",
                                    kindName, lookupML, ofClass, symbol));
        }
    }
    // The 1e-9 relative margin keeps a volume equal to the nominal one, after unit rounding, from
    // warning.
    if (!flask && choice.nominalML > 0 && volumeML > choice.nominalML * (1 + 1e-9))
        addWarning(result, WarningCode::VolumeAboveNominal,
                   text::format("V1 = %g mL is more than the nominal volume of the %s, %g mL.", volumeML, kindName,
                                choice.nominalML));

    const bool piston = choice.kind == data::GlasswareKind::PistonPipette;
    // A piston pipette's limit is a systematic error bound, no more likely near its centre; glassware made
    // to a class is taken as triangular.
    Line tolerance =
        makeLine(flask ? BudgetInput::FlaskTolerance : BudgetInput::DeviceTolerance,
                 text::format("%s, %s tolerance", symbol, flask ? std::string_view("flask") : kindName), slot, volume,
                 unit, toLitre, toleranceML * fromML, piston ? Distribution::Rectangular : Distribution::Triangular);
    tolerance.entry.basis = basis;
    lines.push_back(std::move(tolerance));
    // The random error is added for a piston pipette whenever a row is listed, even when a
    // tolerance was entered.
    if (piston && row && row->randomML > 0) {
        Line random = makeLine(BudgetInput::DeviceRandom, "V1, piston pipette random error", slot, volume, unit,
                               toLitre, row->randomML * fromML, Distribution::Normal);
        random.entry.basis = glassBasis(*row);
        lines.push_back(std::move(random));
    }
    // The half-width is the volume times the water expansion per kelvin times the temperature
    // range, in the volume's own unit.
    Line temperature = makeLine(flask ? BudgetInput::FlaskTemperature : BudgetInput::DeviceTemperature,
                                text::format("%s, temperature", symbol), slot, volume, unit, toLitre,
                                volume * kWaterExpansionPerK * temperatureRangeK, Distribution::Rectangular);
    temperature.entry.basis = text::format("\xB1%g K of 20 \xB0"
                                           "C",
                                           temperatureRangeK);
    lines.push_back(std::move(temperature));
}

} // namespace

AsPreparedResult asPrepared(const SolutionProblem& problem, const data::CompoundRecord& compound,
                            const AsPreparedInput& input)
{
    AsPreparedResult result;
    result.concentrationUnit = problem.concentrationUnit[kDesired];
    result.targetConcentration = problem.concentration[kDesired];
    const bool byMass = recordsMass(problem.mode());

    // The minimum weight is checked before any early return, so its warning reaches the result
    // even when no concentration follows.
    result.minimumWeight = checkMinimumWeight(problem, compound, input.balance, input.flask);
    if (std::string text = minimumWeightWarning(result.minimumWeight, problem); !text.empty())
        addWarning(result, WarningCode::BelowMinimumWeight, std::move(text));

    // Every early return leaves the concentration and budget fields at their defaults, with only
    // the status telling why.
    if (problem.formulaWeight == 0) {
        result.status = AsPreparedStatus::NoSolute;
        return result;
    }
    if (input.actualAmount == 0) {
        result.status = AsPreparedStatus::NothingRecorded;
        return result;
    }

    // The copy receives the derived fields the inversion reads (concentrationStd, volumeL) without
    // changing the caller's problem.
    SolutionProblem calculated = problem;
    const QuantityResult quantity = CalculateQuantity(calculated, compound);
    const double target = calculated.concentrationStd[kDesired];
    // The negated comparisons also reject a NaN target.
    if (!quantity.ran || quantity.first.empty() || !(target > 0) || !std::isfinite(target)) {
        result.status = AsPreparedStatus::NoCalculation;
        return result;
    }

    const double amountFactor =
        byMass ? data::massFactor(input.actualMassUnit) : data::volumeFactor(input.actualVolumeUnit);
    const double amount = input.actualAmount * amountFactor; // g or L
    const double v0L = calculated.volumeL[kDesired];
    // The readability must be positive in every mode. A measured volume may not exceed V0, apart
    // from a 1e-12 relative margin.
    if (!(amount > 0) || !std::isfinite(amount) || !(input.balance.readabilityG > 0) ||
        !std::isfinite(input.balance.readabilityG) || (!byMass && amount > v0L * (1 + 1e-12))) {
        result.status = AsPreparedStatus::InvalidAmount;
        return result;
    }

    // Mass modes leave V1 at 0 and volume modes leave the mass at 0. Purity and c1 both start from
    // the source concentration but occupy separate slots, so each is moved on its own.
    Inputs x{};
    x[kMassG] = byMass ? amount : 0;
    x[kPurity] = problem.concentration[kSource];
    x[kV0L] = v0L;
    x[kV1L] = byMass ? 0 : amount;
    x[kC1] = problem.concentration[kSource];
    x[kC2] = problem.concentration[kSecond];

    const Inversion inversion(calculated, compound);
    result.concentrationGPerL = inversion.gramsPerLitre(x);
    const std::optional<double> value = inversion.inDesiredUnit(result.concentrationGPerL);
    // slope is g/L per desired unit at the actual value; it turns every g/L sensitivity into the
    // desired unit.
    const double slope = value ? inversion.desiredSlope(*value) : 0;
    if (!value || !(slope > 0) || !std::isfinite(slope)) {
        result.status = AsPreparedStatus::NotExpressible;
        return result;
    }
    result.concentration = *value;
    // For example, a target of 0.1 with 0.0856 actually prepared gives a deviation of −14.4 %.
    result.deviationPercent = 100 * (result.concentration - result.targetConcentration) / result.targetConcentration;

    std::vector<Line> lines;
    const double temperatureRangeK = limitOf(input.temperatureRangeK);
    if (byMass) {
        // The mass to weigh has had its warning already; the mass weighed gets one of its own only when it
        // alone falls short.
        const MinimumWeight weighed = minimumWeightFor(amount, input.balance);
        if (weighed.below && !result.minimumWeight.below)
            addWarning(result, WarningCode::WeighedBelowMinimum,
                       text::format("The mass weighed, %.5g g, is below the minimum weight of the balance, %.4g g.",
                                    amount, weighed.minimumG));
        const double enteredErrorG = limitOf(input.balance.maxErrorG);
        // Without an entered maximum error, the readability stands in for it, as the basis text
        // records.
        const double errorG = enteredErrorG > 0 ? enteredErrorG : input.balance.readabilityG;
        Line mass = makeLine(BudgetInput::Mass, "m, mass weighed", kMassG, input.actualAmount,
                             abbreviation(data::massUnit(input.actualMassUnit)), amountFactor, errorG / amountFactor,
                             Distribution::Rectangular, 2);
        mass.entry.basis = enteredErrorG > 0 ? "2 readings, error entered" : "2 readings, e = d";
        lines.push_back(std::move(mass));
        // A purity of 0 means the mass is uncorrected (see purity), so it gets no line.
        if (problem.concentration[kSource] != 0)
            lines.push_back(makeLine(BudgetInput::Purity, "P, purity", kPurity, problem.concentration[kSource],
                                     abbreviation(data::concentrationUnit(problem.concentrationUnit[kSource])), 1,
                                     limitOf(input.purityHalfWidth), Distribution::Rectangular));
    }
    volumeLines(lines, result, input.flask, true, problem.volume[kDesired], problem.volumeUnit[kDesired],
                temperatureRangeK);
    if (!byMass) {
        volumeLines(lines, result, input.device, false, input.actualAmount, input.actualVolumeUnit, temperatureRangeK);
        lines.push_back(makeLine(BudgetInput::FirstSolution, "c1, first solution", kC1, problem.concentration[kSource],
                                 abbreviation(data::concentrationUnit(problem.concentrationUnit[kSource])), 1,
                                 limitOf(input.stockHalfWidth), Distribution::Rectangular));
    }
    // The c2 line depends only on secondSolution(), not on the mass or volume branch above.
    if (problem.secondSolution())
        lines.push_back(makeLine(BudgetInput::SecondSolution, "c2, second solution", kC2,
                                 problem.concentration[kSecond],
                                 abbreviation(data::concentrationUnit(problem.concentrationUnit[kSecond])), 1,
                                 limitOf(input.secondHalfWidth), Distribution::Rectangular));

    // Lines on the same slot, such as one volume's tolerance, random error and temperature, share
    // one sensitivity computed once.
    std::array<std::optional<double>, kSlotCount> slopes;
    double variance = 0;
    for (Line& line : lines) {
        auto& gramsPerLitreSlope = slopes[line.slot];
        if (!gramsPerLitreSlope)
            gramsPerLitreSlope = inversion.sensitivity(x, line.slot);
        // g/L per base unit, times toBase for per entered unit, divided by slope for the desired
        // unit per entered unit.
        line.entry.sensitivity = *gramsPerLitreSlope * line.toBase / slope;
        line.entry.contribution = std::fabs(line.entry.sensitivity) * line.entry.standardUncertainty;
        // Contributions are added in quadrature, which treats every input as independent of the
        // others.
        variance += line.entry.contribution * line.entry.contribution;
    }
    result.combinedUncertainty = std::sqrt(variance);
    result.expandedUncertainty = result.coverageFactor * result.combinedUncertainty;
    result.relativeExpandedPercent = 100 * result.expandedUncertainty / std::fabs(result.concentration);
    for (Line& line : lines) {
        // When every contribution is 0, the shares keep their defaults instead of dividing by
        // zero.
        if (variance > 0)
            line.entry.sharePercent = 100 * line.entry.contribution * line.entry.contribution / variance;
        result.budget.push_back(std::move(line.entry));
    }
    result.status = AsPreparedStatus::Ok;
    return result;
}

} // namespace calc
