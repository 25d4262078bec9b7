// The Prepared Solution window: the record read from its fields and the controller's result shown.
#include "app/prepared/preparedwindow.h"

#include "app/textconv.h"
#include "data/units.h"
#include "text/format.h"
#include "text/numbers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include <cmath>

namespace ui {

namespace {

// The balance fields are in milligrams and the record is in grams: 0.1 mg becomes 0.0001 g, and
// display divides to go back.
constexpr double kGramsPerMilligram = 0.001;

// The devices in the order of the device box.
constexpr data::GlasswareKind kDevices[] = {data::GlasswareKind::OneMarkPipette, data::GlasswareKind::GraduatedPipette,
                                            data::GlasswareKind::GraduatedCylinder, data::GlasswareKind::Burette,
                                            data::GlasswareKind::PistonPipette};

double valueOf(const QLineEdit* edit)
{
    // Surrounding spaces are dropped before parsing. What unreadable text gives is up to
    // text::readNumber.
    return text::readNumber(fromQString(edit->text().trimmed()));
}

QString numberText(double value)
{
    // Uses the %g form with six significant digits, for example 0.0001 as 0.0001 and 1234567 as
    // 1.23457e+06.
    return toQString(text::format("%g", value));
}

// Writes `value` into the edit unless its text already means it (so that "0." or "5,85" being typed stays);
// `emptyWhenZero` leaves a field whose 0 means "the default" empty.
void showValue(QLineEdit* edit, double value, bool emptyWhenZero = true)
{
    // Examples: field "0." with value 0 reads as 0, so it returns untouched. An empty field with
    // value 0 and emptyWhenZero returns too. An empty field with value 0 and emptyWhenZero false
    // falls through and shows "0".
    if (edit->text().trimmed().isEmpty() ? (value == 0 && emptyWhenZero) : valueOf(edit) == value)
        return;
    edit->setText(value == 0 && emptyWhenZero ? QString() : numberText(value));
}

void selectIndex(QComboBox* box, int index)
{
    // setCurrentIndex never emits activated, so this cannot trigger recordEdited. The check only
    // avoids resetting a box that already shows the index.
    if (box->currentIndex() != index)
        box->setCurrentIndex(index);
}

QString unitText(const data::UnitEntry* unit)
{
    return toQString(data::abbreviation(unit));
}

} // namespace

calc::AsPreparedInput PreparedWindow::record(const calc::AsPreparedInput& base) const
{
    // Starting from a copy of base keeps every member the window has no field for.
    calc::AsPreparedInput input = base;
    const double actual = valueOf(m_actual);
    // A non-finite reading is recorded as 0, the value display shows as an empty field.
    input.actualAmount = std::isfinite(actual) ? actual : 0;
    const int unit = m_actualUnit->currentIndex();
    // The unit box is empty before the first display and then gives -1, which leaves base's unit.
    // m_byMass decides whether the mass or the volume unit is set.
    if (unit >= 0)
        (m_byMass ? input.actualMassUnit : input.actualVolumeUnit) = unit;
    input.balance.readabilityG = valueOf(m_readability) * kGramsPerMilligram;
    input.balance.maxErrorG = valueOf(m_balanceError) * kGramsPerMilligram;
    input.balance.repeatabilityG = valueOf(m_repeatability) * kGramsPerMilligram;
    // One standard box serves both flask and device. Index 1 is US; any other index, including -1,
    // is ISO.
    const auto system = m_standard->currentIndex() == 1 ? data::ToleranceSystem::Us : data::ToleranceSystem::Iso;
    input.flask.system = system;
    input.device.system = system;
    // Index 1 is class B; anything else is class A.
    input.flask.glassClass = m_flaskClass->currentIndex() == 1 ? 'B' : 'A';
    input.flask.toleranceML = valueOf(m_flaskTolerance);
    const int device = m_device->currentIndex();
    // An index outside kDevices, such as -1 on an empty box, keeps base's device kind.
    if (device >= 0 && device < static_cast<int>(std::size(kDevices)))
        input.device.kind = kDevices[device];
    input.device.glassClass = m_deviceClass->currentIndex() == 1 ? 'B' : 'A';
    input.device.nominalML = valueOf(m_deviceNominal);
    input.device.toleranceML = valueOf(m_deviceTolerance);
    input.temperatureRangeK = valueOf(m_temperatureRange);
    input.purityHalfWidth = valueOf(m_purityTolerance);
    input.stockHalfWidth = valueOf(m_stockTolerance);
    input.secondHalfWidth = valueOf(m_secondTolerance);
    return input;
}

void PreparedWindow::display(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                             const calc::AsPreparedInput& input, const calc::AsPreparedResult& result)
{
    // Stays true until the end so that the edited handler in wire() emits nothing for changes made
    // here.
    m_displaying = true;
    const int desiredUnit = problem.concentrationUnit[calc::kDesired];
    // A formula weight of 0 means no solute has been entered, so the concentration summary would
    // be meaningless.
    const QString summary =
        compound.formulaWeight == 0
            ? QString("No solute yet: enter a formula in the main window.")
            : toQString(
                  text::format("%s: %g %s in %g %s", compound.formula.view(), problem.concentration[calc::kDesired],
                               data::abbreviation(data::concentrationUnit(desiredUnit)), problem.volume[calc::kDesired],
                               data::abbreviation(data::volumeUnit(problem.volumeUnit[calc::kDesired]))));
    m_problem->setText(summary);

    // The amount is a mass when a solid is weighed, else the volume of the first solution.
    const bool byMass = calc::recordsMass(problem.mode());
    // The unit list is rebuilt only when the mode switches or on the first call, when the box is
    // still empty. Later refreshes keep the user's selection and open popup.
    if (byMass != m_byMass || m_actualUnit->count() == 0) {
        m_byMass = byMass;
        m_actualUnit->clear();
        for (const std::string& unit :
             data::abbreviations(data::unitTable(byMass ? data::UnitKind::Mass : data::UnitKind::Volume)))
            m_actualUnit->addItem(toQString(unit));
        m_actualLabel->setText(byMass ? "Mass weighed:" : "Volume of the first solution measured:");
    }
    // The index stored for the current kind of amount is used: the mass unit when weighing, else
    // the volume unit.
    selectIndex(m_actualUnit, byMass ? input.actualMassUnit : input.actualVolumeUnit);
    showValue(m_actual, input.actualAmount);
    // Readability and the temperature range pass false, so a 0 shows as "0"; in the other fields,
    // 0 stays empty under its placeholder.
    showValue(m_readability, input.balance.readabilityG / kGramsPerMilligram, false);
    showValue(m_balanceError, input.balance.maxErrorG / kGramsPerMilligram);
    showValue(m_repeatability, input.balance.repeatabilityG / kGramsPerMilligram);
    selectIndex(m_standard, input.flask.system == data::ToleranceSystem::Us ? 1 : 0);
    selectIndex(m_flaskClass, input.flask.glassClass == 'B' ? 1 : 0);
    showValue(m_flaskTolerance, input.flask.toleranceML);
    // The box shows the device whose kind matches. If none matches, it keeps its current choice.
    for (int i = 0; i < static_cast<int>(std::size(kDevices)); ++i) {
        if (kDevices[i] == input.device.kind)
            selectIndex(m_device, i);
    }
    selectIndex(m_deviceClass, input.device.glassClass == 'B' ? 1 : 0);
    showValue(m_deviceNominal, input.device.nominalML);
    showValue(m_deviceTolerance, input.device.toleranceML);
    showValue(m_temperatureRange, input.temperatureRangeK, false);
    showValue(m_purityTolerance, input.purityHalfWidth);
    showValue(m_stockTolerance, input.stockHalfWidth);
    showValue(m_secondTolerance, input.secondHalfWidth);

    // Only what the problem uses can be entered.
    for (QWidget* deviceField :
         {static_cast<QWidget*>(m_device), static_cast<QWidget*>(m_deviceClass), static_cast<QWidget*>(m_deviceNominal),
          static_cast<QWidget*>(m_deviceTolerance), static_cast<QWidget*>(m_stockTolerance)})
        deviceField->setEnabled(!byMass);
    // Purity only applies when a solid is weighed and the problem gives a nonzero source
    // concentration.
    m_purityTolerance->setEnabled(byMass && problem.concentration[calc::kSource] != 0);
    m_secondTolerance->setEnabled(problem.secondSolution());
    // The purity and first-solution limits are both in the source concentration's unit; the
    // second-solution limit is in the second's.
    for (QLabel* unit : {m_purityUnit, m_stockUnit})
        unit->setText(unitText(data::concentrationUnit(problem.concentrationUnit[calc::kSource])));
    m_secondUnit->setText(unitText(data::concentrationUnit(problem.concentrationUnit[calc::kSecond])));
    for (QWidget* balanceField : {m_readability, m_balanceError, m_repeatability})
        balanceField->setEnabled(byMass);

    showResult(problem, result);
    m_displaying = false;
}

void PreparedWindow::showResult(const calc::SolutionProblem& problem, const calc::AsPreparedResult& result)
{
    const calc::MinimumWeight& minimum = result.minimumWeight;
    // Without an applicable minimum weight, a fixed placeholder is shown instead of numbers. The
    // text turns red only when the mass to weigh is below the minimum.
    m_minimumWeight->setText(
        minimum.applies ? toQString(text::format("%.4g g (mass to weigh %.5g g)", minimum.minimumG, minimum.massG))
                        : QString("\xE2\x80\x93"));
    m_minimumWeight->setStyleSheet(minimum.applies && minimum.below ? "color: rgb(255, 0, 0)" : QString());

    const std::string_view unit = data::abbreviation(data::concentrationUnit(result.concentrationUnit));
    QString concentration;
    // Ok gives the concentration in the result's unit, and the message for NothingRecorded follows
    // the mode. NotExpressible still gives the value in g/L.
    switch (result.status) {
    case calc::AsPreparedStatus::Ok:
        concentration = toQString(text::format("c (actual) = %.6g %s", result.concentration, unit));
        break;
    case calc::AsPreparedStatus::NothingRecorded:
        concentration = calc::recordsMass(problem.mode()) ? "Enter the mass weighed."
                                                          : "Enter the volume of the first solution measured.";
        break;
    case calc::AsPreparedStatus::NoSolute:
        concentration = "No solute.";
        break;
    case calc::AsPreparedStatus::NoCalculation:
        concentration = "The problem gives nothing to compare with.";
        break;
    case calc::AsPreparedStatus::InvalidAmount:
        concentration = "This amount cannot have been used.";
        break;
    case calc::AsPreparedStatus::NotExpressible:
        concentration = toQString(text::format("%.6g g/L, which has no value in %s", result.concentrationGPerL, unit));
        break;
    }
    m_concentration->setText(concentration);
    const bool ok = result.status == calc::AsPreparedStatus::Ok;
    // Deviation and uncertainty appear only for Ok; for any other status they are cleared so no
    // stale figures remain.
    m_deviation->setText(ok ? toQString(text::format("Deviation from %g %s: %+.3g %%", result.targetConcentration, unit,
                                                     result.deviationPercent))
                            : QString());
    m_uncertainty->setText(
        ok ? toQString(text::format("U (k = %g) = %.3g %s (%.3g %%)", result.coverageFactor, result.expandedUncertainty,
                                    unit, result.relativeExpandedPercent))
           : QString());

    QList<QPair<QString, double>> shares;
    // Setting the row count first drops the rows of an earlier result. For any status but Ok the
    // table is left empty and the chart gets an empty list.
    m_budget->setRowCount(ok ? static_cast<int>(result.budget.size()) : 0);
    if (ok) {
        int row = 0;
        for (const calc::BudgetEntry& entry : result.budget) {
            // The six cells follow the header order set in buildUi: input, value, limit,
            // distribution, u, share.
            const QString cells[] = {
                toQString(entry.label),
                toQString(text::format("%g %s", entry.value, entry.unit)),
                toQString(text::format("\xB1%g %s", entry.halfWidth, entry.unit)),
                entry.distribution == calc::Distribution::Rectangular  ? QString("rectangular")
                : entry.distribution == calc::Distribution::Triangular ? QString("triangular")
                                                                       : QString("standard deviation"),
                toQString(text::format("%.3g %s", entry.standardUncertainty, entry.unit)),
                toQString(text::format("%.3g %%", entry.sharePercent)),
            };
            for (int column = 0; column < 6; ++column) {
                auto* item = new QTableWidgetItem(cells[column]);
                // Where the limit comes from: the standard and class, the readings, the temperature range.
                if (!entry.basis.empty())
                    item->setToolTip(toQString(entry.basis));
                // The table owns the new item and drops the one it replaces.
                m_budget->setItem(row, column, item);
            }
            // The chart gets the same labels and shares as the table's last column.
            shares.append({toQString(entry.label), entry.sharePercent});
            ++row;
        }
    }
    m_chart->setShares(shares);

    QStringList warnings;
    for (const calc::Warning& warning : result.warnings)
        warnings.append(toQString(warning.text));
    // Each warning gets a line; with no warnings the label is cleared.
    m_warnings->setText(warnings.join("\n"));
}

} // namespace ui
