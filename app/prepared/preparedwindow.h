// The Prepared Solution window: what was actually weighed or measured for the current problem, the balance
// and glassware used, and what they gave: the concentration prepared, its deviation from the target, its
// expanded uncertainty and the uncertainty budget as a table and as bars of the shares. It holds no
// arithmetic: it reads its fields into a calc::AsPreparedInput, asks for it to be recorded, and shows what
// the form's controller computed.
#pragma once

#include "calc/asprepared.h"
#include "calc/solutionproblem.h"
#include "data/compoundrecord.h"

#include <QDialog>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

namespace ui {

// Horizontal bars of each input's share of u_c^2, largest share the full width.
class ShareChart : public QWidget {
    Q_OBJECT
public:
    explicit ShareChart(QWidget* parent = nullptr);
    // Each bar's label and share in percent.
    void setShares(QList<QPair<QString, double>> shares);
    const QList<QPair<QString, double>>& shares() const { return m_shares; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QPair<QString, double>> m_shares;
};

class PreparedWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreparedWindow(QWidget* parent = nullptr);

    // Shows the problem's record and result; a field the user is typing in keeps its text while it means
    // the recorded value.
    void display(const calc::SolutionProblem& problem, const data::CompoundRecord& compound,
                 const calc::AsPreparedInput& input, const calc::AsPreparedResult& result);

    // The record the fields describe, over `base` (what the fields do not hold).
    calc::AsPreparedInput record(const calc::AsPreparedInput& base) const;

signals:
    // The user changed a field: the record to keep.
    void recordEdited();

private:
    void buildUi();
    void wire();
    void showResult(const calc::SolutionProblem& problem, const calc::AsPreparedResult& result);

    bool m_byMass = true;
    bool m_displaying = false;
    QLabel* m_problem = nullptr;
    QLabel* m_actualLabel = nullptr;
    QLineEdit* m_actual = nullptr;
    QComboBox* m_actualUnit = nullptr;
    QLineEdit* m_readability = nullptr;
    QLineEdit* m_balanceError = nullptr;
    QLineEdit* m_repeatability = nullptr;
    QLabel* m_minimumWeight = nullptr;
    QComboBox* m_standard = nullptr;
    QComboBox* m_flaskClass = nullptr;
    QLineEdit* m_flaskTolerance = nullptr;
    QComboBox* m_device = nullptr;
    QComboBox* m_deviceClass = nullptr;
    QLineEdit* m_deviceNominal = nullptr;
    QLineEdit* m_deviceTolerance = nullptr;
    QLineEdit* m_temperatureRange = nullptr;
    QLineEdit* m_purityTolerance = nullptr;
    QLabel* m_purityUnit = nullptr;
    QLineEdit* m_stockTolerance = nullptr;
    QLabel* m_stockUnit = nullptr;
    QLineEdit* m_secondTolerance = nullptr;
    QLabel* m_secondUnit = nullptr;
    QLabel* m_concentration = nullptr;
    QLabel* m_deviation = nullptr;
    QLabel* m_uncertainty = nullptr;
    QTableWidget* m_budget = nullptr;
    ShareChart* m_chart = nullptr;
    QLabel* m_warnings = nullptr;
};

} // namespace ui
