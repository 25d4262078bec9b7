// The form's controls: kind, place, text, font and initial state of each, in creation (and stacking) order.
#include "app/mainwindow.h"

#include "app/namechoicelist.h"
#include "app/textconv.h"
#include "app/widgettable.h"
#include "data/units.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

// Arial at a pixel height; on Linux fontconfig gives the metric-compatible Liberation Sans for it.
QFont arial(int pixelHeight, bool italic = false)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setItalic(italic);
    return font;
}

template <std::size_t N>
QStringList abbreviations(const std::array<data::UnitEntry, N>& table, std::size_t count = N)
{
    QStringList entries;
    for (std::size_t i = 0; i < count && i < N; ++i)
        entries << toQString(table[i].abbreviation);
    return entries;
}

class FormBuilder {
public:
    FormBuilder(QWidget* form, std::map<int, QWidget*>& controls) : m_form(form), m_controls(controls) {}

    template <typename W>
    W* add(W* widget, int id, QRect place, std::optional<QFont> font)
    {
        widget->setObjectName(
            QString::fromLatin1(objectNameOf(id).data(), static_cast<qsizetype>(objectNameOf(id).size())));
        widget->setGeometry(place);
        if (font)
            widget->setFont(*font);
        m_controls.emplace(id, widget);
        return widget;
    }

    QLineEdit* edit(int id, const char* text, QRect place, std::optional<QFont> font)
    {
        auto* edit = add(new QLineEdit(QString::fromUtf8(text), m_form), id, place, font);
        edit->setAlignment(Qt::AlignCenter);
        edit->setMaxLength(512);
        return edit;
    }

    QComboBox* unitBox(int id, QRect place, const QStringList& entries, int selection)
    {
        auto* box = add(new QComboBox(m_form), id, place, arial(12));
        box->addItems(entries);
        box->setCurrentIndex(selection);
        box->setMaxVisibleItems(entries.size());
        return box;
    }

    QLabel* label(int id, const char* text, QRect place, std::optional<QFont> font, Qt::Alignment align)
    {
        auto* label = add(new QLabel(QString::fromUtf8(text), m_form), id, place, font);
        label->setAlignment(align | Qt::AlignVCenter);
        return label;
    }

    QRadioButton* radio(int id, const char* text, QRect place, bool checked)
    {
        auto* button = add(new QRadioButton(QString::fromUtf8(text), m_form), id, place, arial(12));
        button->setChecked(checked);
        return button;
    }

private:
    QWidget* m_form;
    std::map<int, QWidget*>& m_controls;
};

} // namespace

void MainWindow::buildForm(QWidget* form)
{
    FormBuilder b(form, m_controls);
    const QStringList volumes = abbreviations(data::kVolumeUnits);
    const QStringList concentrations = abbreviations(data::kConcentrationUnits);
    const QStringList densities = abbreviations(data::kDensityUnits);
    const std::optional<QFont> systemFont;
    const Qt::Alignment left = Qt::AlignLeft;
    const Qt::Alignment right = Qt::AlignRight;

    b.edit(1310, "", {10, 17, 143, 25}, arial(14));
    b.add(new QGroupBox(form), 1498, {0, 118, 320, 122}, arial(12, true));
    b.add(new QGroupBox(form), 1499, {0, 230, 320, 109}, systemFont);
    b.label(1382, "Source: ", {10, 117, 53, 18}, systemFont, left);
    auto* showDatabase = b.add(new QPushButton("Show Database", form), 1550, {163, 16, 143, 27}, arial(12));
    auto* showReport = b.add(new QPushButton("Show Lab Report", form), 1551, {1, 339, 320, 24}, arial(12));
    b.edit(1400, "1000", {10, 53, 75, 23}, arial(12));
    b.unitBox(1430, {85, 53, 70, 23}, volumes, 1);
    b.edit(1410, "0.1", {163, 53, 75, 23}, arial(12));
    b.unitBox(1440, {238, 53, 70, 23}, concentrations, 5);
    b.edit(1420, "", {163, 83, 75, 23}, arial(12))->setEnabled(false);
    b.unitBox(1450, {238, 83, 70, 23}, densities, 2)->setEnabled(false);
    b.label(1480, "Density =", {12, 86, 145, 18}, arial(12), right)->setEnabled(false);
    b.radio(1490, "Solid", {15, 148, 50, 20}, true);
    b.radio(1491, "Solution 1 ", {15, 180, 72, 20}, false);
    auto* formula = b.label(1500, "", {93, 146, 128, 18}, arial(13), right);
    formula->setTextFormat(Qt::PlainText);
    b.label(1503, "\xC3\x97", {227, 145, 6, 18}, arial(13), Qt::AlignHCenter)->setEnabled(false);
    b.edit(1501, "", {238, 144, 27, 19}, arial(13));
    b.label(1502, "H2O", {269, 146, 30, 18}, arial(13), left)->setEnabled(false);
    b.edit(1411, "Purity of ...", {163, 178, 75, 23}, arial(12));
    b.unitBox(1441, {238, 178, 70, 23}, concentrations, 1);
    b.unitBox(1443, {238, 178, 70, 23}, abbreviations(data::kConcentrationUnits, data::kPurityUnitCount), 1);
    b.edit(1421, "", {163, 208, 75, 23}, arial(12))->setEnabled(false);
    b.unitBox(1451, {238, 208, 70, 23}, densities, 2)->setEnabled(false);
    b.label(1481, "Density =", {12, 211, 145, 18}, arial(12), right)->setEnabled(false);
    b.radio(1495, "H2O", {15, 248, 50, 23}, true);
    b.radio(1496, "Solution 2 ", {15, 278, 100, 23}, false);
    b.edit(1510, "20", {192, 247, 45, 23}, arial(12));
    b.unitBox(1511, {238, 247, 45, 23}, abbreviations(data::kTemperatureUnits), 0);
    b.edit(1412, "0", {163, 278, 75, 23}, arial(12))->setEnabled(false);
    b.unitBox(1442, {238, 278, 70, 23}, concentrations, 1)->setEnabled(false);
    b.edit(1422, "0.9982", {163, 308, 75, 23}, arial(12))->setEnabled(false);
    b.unitBox(1452, {238, 308, 70, 23}, densities, 2)->setEnabled(false);
    b.label(1482, "Density of H2O =", {12, 311, 145, 18}, arial(12), right)->setEnabled(false);
    b.edit(1401, "", {163, 376, 75, 23}, arial(12));
    b.unitBox(1431, {238, 376, 70, 23}, volumes, 1)->setVisible(false);
    b.unitBox(1459, {238, 376, 70, 23}, abbreviations(data::kMassUnits), 2);
    b.label(1462, "m =", {10, 379, 147, 18}, arial(12), right);
    b.edit(1402, "", {163, 410, 75, 23}, arial(12));
    b.unitBox(1432, {238, 410, 70, 23}, volumes, 1);
    b.label(1463, "V (H2O) =", {10, 413, 147, 18}, arial(12), right);

    // The compound line is a borderless edit on the panel's colour that keeps its selection visible; it is
    // never typed into: taking the focus opens the name choice list in its place.
    auto* compound = b.edit(1381, "", {58, 117, 250, 18}, arial(13, true));
    compound->setFrame(false);
    compound->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    compound->setReadOnly(true);
    compound->setAutoFillBackground(false);

    auto* names = b.add(new NameChoiceList(form), 1380, {62, 114, 246, 125}, arial(13));
    names->setVisible(false);

    // A group box draws its frame half a line of its font below its top, so that the source group's lower
    // edge and the diluent group's upper edge meet as one line.
    for (int id : {1498, 1499}) {
        QWidget* group = m_controls.at(id);
        group->setStyleSheet(QString("QGroupBox { margin-top: %1px; }").arg(group->fontMetrics().height() / 2));
    }

    // The two pairs of radio buttons are separate groups, each with one button checked.
    for (auto [first, second] : {std::pair{1490, 1491}, std::pair{1495, 1496}}) {
        auto* group = new QButtonGroup(form);
        group->addButton(static_cast<QRadioButton*>(m_controls.at(first)));
        group->addButton(static_cast<QRadioButton*>(m_controls.at(second)));
    }

    connect(showDatabase, &QPushButton::clicked, this, [this] { emit commandRequested(Command::ShowDatabaseButton); });
    connect(showReport, &QPushButton::clicked, this, [this] { emit commandRequested(Command::ShowReportButton); });
}

} // namespace ui
