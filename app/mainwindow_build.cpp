// The form's widgets, made from the control table in its order (which is also the stacking order).
#include "app/mainwindow.h"

#include "app/namechoicelist.h"
#include "app/scaling.h"
#include "app/textconv.h"
#include "form/accessibletext.h"
#include "form/controltable.h"
#include "form/layoutscale.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ui {

namespace {

using form::Control;
using form::ControlKind;

// Arial at a pixel height; on Linux fontconfig gives the metric-compatible Liberation Sans for it.
QFont arial(int pixelHeight, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    font.setItalic(italic);
    return font;
}

Qt::Alignment alignment(form::Alignment align)
{
    switch (align) {
    case form::Alignment::Left:
        return Qt::AlignLeft;
    case form::Alignment::Centre:
        return Qt::AlignHCenter;
    case form::Alignment::Right:
        return Qt::AlignRight;
    }
    return Qt::AlignLeft;
}

QStringList unitList(form::UnitList units)
{
    QStringList entries;
    for (const std::string& abbreviation : form::unitAbbreviations(units))
        entries << toQString(abbreviation);
    return entries;
}

// The widget of one row of the control table, with its starting text. What follows from the problem
// (enabling, selections, check marks, tooltips) is the form binding's to apply.
QWidget* makeControl(const form::ControlRow& row, QWidget* form)
{
    const QString text = toQString(row.text);
    switch (row.kind) {
    case ControlKind::LineEdit: {
        auto* edit = new QLineEdit(text, form);
        edit->setAlignment(alignment(row.alignment) | Qt::AlignVCenter);
        edit->setMaxLength(512);
        return edit;
    }
    case ControlKind::UnitBox: {
        auto* box = new QComboBox(form);
        const QStringList entries = unitList(row.units);
        box->addItems(entries);
        box->setMaxVisibleItems(static_cast<int>(entries.size()));
        return box;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(text, form);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignment(row.alignment) | Qt::AlignVCenter);
        return label;
    }
    case ControlKind::RadioButton:
        return new QRadioButton(text, form);
    case ControlKind::GroupBox:
        return new QGroupBox(text, form);
    case ControlKind::PushButton:
        return new QPushButton(text, form);
    case ControlKind::CompoundLine: {
        // A borderless edit on the panel's colour that keeps its selection visible; it is never typed into:
        // taking the focus opens the name choice list in its place.
        auto* line = new QLineEdit(text, form);
        line->setFrame(false);
        line->setAlignment(alignment(row.alignment) | Qt::AlignVCenter);
        line->setReadOnly(true);
        line->setAutoFillBackground(false);
        return line;
    }
    case ControlKind::NameChoiceList:
        return new NameChoiceList(form);
    }
    return nullptr;
}

} // namespace

void MainWindow::buildForm(QWidget* form)
{
    // The layout grows with the system font as dialog units do; where the screen stops it short of the
    // font's size, the controls in the system font get a font that shrinks alike.
    const auto scaled = [this](int pixels) { return form::scaledLength(pixels, m_scale); };
    QFont systemFont = QApplication::font();
    if (const double ratio = systemFontRatio(); ratio > m_scale && systemFont.pointSizeF() > 0)
        systemFont.setPointSizeF(systemFont.pointSizeF() * m_scale / ratio);
    for (const form::ControlRow& row : form::controlTable()) {
        QWidget* widget = makeControl(row, form);
        widget->setObjectName(
            QString::fromLatin1(row.objectName.data(), static_cast<qsizetype>(row.objectName.size())));
        widget->setGeometry(scaled(row.geometry.x), scaled(row.geometry.y), scaled(row.geometry.width),
                            scaled(row.geometry.height));
        if (row.font.pixelHeight > 0)
            widget->setFont(arial(scaled(row.font.pixelHeight), row.font.italic));
        else if (systemFont != QApplication::font())
            widget->setFont(systemFont);
        m_controls.emplace(row.control, widget);
        m_fonts.emplace(row.control, widget->font());
    }

    // A group box draws its frame half a line of its font below its top, so that the source group's lower
    // edge and the diluent group's upper edge meet as one line.
    for (Control group : {Control::SourceGroup, Control::DiluentGroup}) {
        QWidget* box = m_controls.at(group);
        box->setStyleSheet(QString("QGroupBox { margin-top: %1px; }").arg(box->fontMetrics().height() / 2));
    }

    // A result or density field is read with the label beside it.
    for (const auto& [control, widget] : m_controls) {
        if (const Control label = form::labelOf(control); label != Control::None)
            static_cast<QLabel*>(m_controls.at(label))->setBuddy(widget);
    }

    // The two pairs of radio buttons are separate groups, each with one button checked.
    for (auto [first, second] : {std::pair{Control::SolidRadio, Control::Solution1Radio},
                                 std::pair{Control::WaterRadio, Control::Solution2Radio}}) {
        auto* group = new QButtonGroup(form);
        group->addButton(static_cast<QRadioButton*>(m_controls.at(first)));
        group->addButton(static_cast<QRadioButton*>(m_controls.at(second)));
    }

    connect(static_cast<QPushButton*>(m_controls.at(Control::ShowDatabaseButton)), &QPushButton::clicked, this,
            [this] { emit commandRequested(Command::ShowDatabaseButton); });
    connect(static_cast<QPushButton*>(m_controls.at(Control::ShowReportButton)), &QPushButton::clicked, this,
            [this] { emit commandRequested(Command::ShowReportButton); });
}

} // namespace ui
