// The Prepared Solution window's widgets and their wiring, and the bar chart of the shares.
#include "app/dialogfont.h"
#include "app/prepared/preparedwindow.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace ui {

namespace {

// Each number field has an object name, an optional placeholder for what an empty field stands
// for, and a width capped at 90 pixels.
QLineEdit* numberEdit(QWidget* parent, const char* name, const QString& placeholder = {})
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setPlaceholderText(placeholder);
    edit->setMaximumWidth(90);
    return edit;
}

QComboBox* comboBox(QWidget* parent, const char* name, const QStringList& items)
{
    auto* box = new QComboBox(parent);
    // A fixed size policy keeps the box at its content's width instead of stretching across the
    // form row.
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    box->setObjectName(name);
    box->addItems(items);
    return box;
}

// An edit with its unit after it, as one row of a form.
QWidget* withUnit(QWidget* edit, QWidget* unit)
{
    // The row takes the edit's parent, so the edit must already have one. Adding both widgets to
    // the row's layout reparents them to the row.
    auto* row = new QWidget(edit->parentWidget());
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(edit);
    layout->addWidget(unit);
    // The stretch keeps the edit and unit at the left rather than spread over the row.
    layout->addStretch();
    return row;
}

QLabel* unitLabel(QWidget* parent, const QString& text, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    // Only the unit labels that display() rewrites get an object name.
    if (name != nullptr)
        label->setObjectName(name);
    return label;
}

} // namespace

ShareChart::ShareChart(QWidget* parent) : QWidget(parent)
{
    setObjectName("shareChart");
    // Width follows the layout; height is fixed at sizeHint, which grows with the number of
    // shares.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ShareChart::setShares(QList<QPair<QString, double>> shares)
{
    m_shares = std::move(shares);
    // The height hint depends on the number of shares, so the layout is told before repainting.
    updateGeometry();
    update();
}

QSize ShareChart::sizeHint() const
{
    // At least three rows are reserved. With a font height of 16, a row is 20 px: five shares give
    // 104 px, none gives 64 px.
    const int rows = std::max<int>(static_cast<int>(m_shares.size()), 3);
    return {360, rows * (fontMetrics().height() + 4) + 4};
}

// Each row holds the label, a bar scaled so the largest share spans the bar space, and the share
// with one decimal after the bar.
void ShareChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const int rowHeight = metrics.height() + 4;
    int labelWidth = 0;
    for (const auto& [label, share] : m_shares)
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label));
    // Labels never take more than half the width; longer ones are elided on the right.
    labelWidth = std::min(labelWidth, width() / 2);
    // Room is kept for the widest text a share can have, "100.0 %", plus a gap.
    const int percentWidth = metrics.horizontalAdvance("100.0 %") + 6;
    // The bar space never drops below 10 px, even on a narrow widget.
    const int barSpace = std::max(10, width() - labelWidth - percentWidth - 12);
    double largest = 0;
    for (const auto& [label, share] : m_shares)
        largest = std::max(largest, share);
    int y = 2;
    for (const auto& [label, share] : m_shares) {
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(QRect(0, y, labelWidth, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(label, Qt::ElideRight, labelWidth));
        // Bars are rounded to the nearest pixel. Example: space 200 with shares 60 and 15 gives
        // 200 and 50 px. If every share is 0, no bar is drawn.
        const int bar = largest > 0 ? static_cast<int>(barSpace * share / largest + 0.5) : 0;
        // A positive share that rounds to 0 px still gets a 1 px bar, so it stays visible.
        const QRect barRect(labelWidth + 6, y + 3, std::max(bar, share > 0 ? 1 : 0), rowHeight - 6);
        painter.fillRect(barRect, QColor(64, 64, 255));
        painter.drawText(QRect(barRect.right() + 6, y, percentWidth, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         QString::number(share, 'f', 1) + " %");
        y += rowHeight;
    }
}

PreparedWindow::PreparedWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("preparedWindow");
    setWindowTitle("Prepared Solution");
    // The window gets a title bar, system menu and close button only, as set by these flags.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(dialogFont(12));
    buildUi();
    // wire() connects the widgets buildUi() creates, so it must come second; before buildUi every
    // member is null.
    wire();
}

void PreparedWindow::buildUi()
{
    m_problem = new QLabel(this);
    m_problem->setObjectName("preparedProblem");
    m_problem->setWordWrap(true);

    // The left column: what was used.
    auto* used = new QGroupBox("Amount used", this);
    auto* usedForm = new QFormLayout(used);
    m_actual = numberEdit(used, "actualEdit", "not recorded");
    // Left empty here; display() fills it with mass or volume units once the mode is known.
    m_actualUnit = comboBox(used, "actualUnitBox", {});
    // Matches the initial m_byMass of true, and display() retitles it when the mode is by volume.
    m_actualLabel = new QLabel("Mass weighed:", used);
    usedForm->addRow(m_actualLabel, withUnit(m_actual, m_actualUnit));

    auto* balance = new QGroupBox("Balance", this);
    auto* balanceForm = new QFormLayout(balance);
    m_readability = numberEdit(balance, "readabilityEdit");
    // The placeholders tell what an empty field stands for, such as the error taken as d.
    m_balanceError = numberEdit(balance, "balanceErrorEdit", "= d");
    m_repeatability = numberEdit(balance, "repeatabilityEdit", "0.41 d");
    balanceForm->addRow("Readability d:", withUnit(m_readability, unitLabel(balance, "mg")));
    balanceForm->addRow("Largest error e:", withUnit(m_balanceError, unitLabel(balance, "mg")));
    balanceForm->addRow("Repeatability s:", withUnit(m_repeatability, unitLabel(balance, "mg")));
    m_minimumWeight = new QLabel(balance);
    m_minimumWeight->setObjectName("minimumWeightLabel");
    balanceForm->addRow("Minimum weight:", m_minimumWeight);

    auto* glass = new QGroupBox("Glassware", this);
    auto* glassForm = new QFormLayout(glass);
    m_standard = comboBox(glass, "standardBox", {"ISO", "US"});
    m_flaskClass = comboBox(glass, "flaskClassBox", {"A", "B"});
    m_flaskTolerance = numberEdit(glass, "flaskToleranceEdit", "from table");
    m_device = comboBox(glass, "deviceBox",
                        {"one-mark pipette", "graduated pipette", "graduated cylinder", "burette", "piston pipette"});
    m_deviceClass = comboBox(glass, "deviceClassBox", {"A", "B"});
    m_deviceNominal = numberEdit(glass, "deviceNominalEdit", "= V1");
    m_deviceTolerance = numberEdit(glass, "deviceToleranceEdit", "from table");
    glassForm->addRow("Standard:", m_standard);
    glassForm->addRow("Flask class:", m_flaskClass);
    glassForm->addRow("Flask tolerance \xC2\xB1:", withUnit(m_flaskTolerance, unitLabel(glass, "mL")));
    glassForm->addRow("Device for V1:", m_device);
    glassForm->addRow("Device class:", m_deviceClass);
    glassForm->addRow("Device nominal:", withUnit(m_deviceNominal, unitLabel(glass, "mL")));
    glassForm->addRow("Device tolerance \xC2\xB1:", withUnit(m_deviceTolerance, unitLabel(glass, "mL")));

    auto* limits = new QGroupBox("Conditions and limits", this);
    auto* limitsForm = new QFormLayout(limits);
    m_temperatureRange = numberEdit(limits, "temperatureRangeEdit");
    m_purityTolerance = numberEdit(limits, "purityToleranceEdit", "0");
    m_stockTolerance = numberEdit(limits, "stockToleranceEdit", "0");
    m_secondTolerance = numberEdit(limits, "secondToleranceEdit", "0");
    // Empty until display() sets the source and second concentration units.
    m_purityUnit = unitLabel(limits, {}, "purityToleranceUnit");
    m_stockUnit = unitLabel(limits, {}, "stockToleranceUnit");
    m_secondUnit = unitLabel(limits, {}, "secondToleranceUnit");
    limitsForm->addRow("Temperature within \xC2\xB1:", withUnit(m_temperatureRange, unitLabel(limits, "K of 20 \xC2\xB0"
                                                                                                      "C")));
    limitsForm->addRow("Purity \xC2\xB1:", withUnit(m_purityTolerance, m_purityUnit));
    limitsForm->addRow("First solution \xC2\xB1:", withUnit(m_stockTolerance, m_stockUnit));
    limitsForm->addRow("Second solution \xC2\xB1:", withUnit(m_secondTolerance, m_secondUnit));

    auto* left = new QVBoxLayout;
    for (QWidget* group : {static_cast<QWidget*>(used), static_cast<QWidget*>(balance), static_cast<QWidget*>(glass),
                           static_cast<QWidget*>(limits)})
        left->addWidget(group);
    left->addStretch();

    // The right column: what it gave.
    m_concentration = new QLabel(this);
    m_concentration->setObjectName("actualConcentrationLabel");
    QFont large = font();
    large.setPixelSize(16);
    large.setBold(true);
    m_concentration->setFont(large);
    m_deviation = new QLabel(this);
    m_deviation->setObjectName("deviationLabel");
    m_uncertainty = new QLabel(this);
    m_uncertainty->setObjectName("uncertaintyLabel");
    // Six columns, the number of cells showResult writes in each row.
    m_budget = new QTableWidget(0, 6, this);
    m_budget->setObjectName("budgetTable");
    m_budget->setHorizontalHeaderLabels({"Input", "Value", "Limit", "Distribution", "u", "Share"});
    m_budget->verticalHeader()->hide();
    // The budget is output only, so cells are neither editable nor selectable.
    m_budget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_budget->setSelectionMode(QAbstractItemView::NoSelection);
    m_budget->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_budget->horizontalHeader()->setStretchLastSection(true);
    m_chart = new ShareChart(this);
    m_warnings = new QLabel(this);
    m_warnings->setObjectName("preparedWarnings");
    m_warnings->setWordWrap(true);
    m_warnings->setStyleSheet("color: rgb(255, 0, 0)");
    // Hide only hides the window, so its fields and last result remain when it is shown again.
    auto* hide = new QPushButton("&Hide", this);
    hide->setObjectName("preparedHideButton");
    connect(hide, &QPushButton::clicked, this, &QWidget::hide);

    auto* right = new QVBoxLayout;
    right->addWidget(m_concentration);
    right->addWidget(m_deviation);
    right->addWidget(m_uncertainty);
    right->addWidget(new QLabel("Uncertainty budget (GUM): each input's share of u_c\xC2\xB2", this));
    right->addWidget(m_budget, 1);
    right->addWidget(m_chart);
    right->addWidget(m_warnings);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(hide);
    right->addLayout(buttons);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    // The right column takes the extra width; the left keeps its forms at their natural size.
    columns->addLayout(right, 1);
    auto* whole = new QVBoxLayout(this);
    whole->addWidget(m_problem);
    whole->addLayout(columns, 1);
    // The window opens at 940 by 620 pixels.
    resize(940, 620);
}

void PreparedWindow::wire()
{
    // Programmatic changes are excluded twice: textEdited and activated fire only on user action,
    // and m_displaying also silences display().
    const auto edited = [this] {
        if (!m_displaying)
            emit recordEdited();
    };
    for (QLineEdit* edit :
         {m_actual, m_readability, m_balanceError, m_repeatability, m_flaskTolerance, m_deviceNominal,
          m_deviceTolerance, m_temperatureRange, m_purityTolerance, m_stockTolerance, m_secondTolerance})
        connect(edit, &QLineEdit::textEdited, this, edited);
    for (QComboBox* box : {m_actualUnit, m_standard, m_flaskClass, m_device, m_deviceClass})
        connect(box, &QComboBox::activated, this, edited);
}

} // namespace ui
