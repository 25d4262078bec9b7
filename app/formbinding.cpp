#include "app/formbinding.h"

#include "app/accessibility.h"
#include "app/mainwindow.h"
#include "app/namechoicelist.h"
#include "app/scaling.h"
#include "app/textconv.h"
#include "form/accessibletext.h"
#include "form/themecolours.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QToolTip>

#include <algorithm>

namespace ui {

namespace {

using form::Control;

QStringList toQStrings(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << toQString(text);
    return list;
}

QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items << box.itemText(i);
    return items;
}

form::Rgb toRgb(const QColor& colour)
{
    return {colour.red(), colour.green(), colour.blue()};
}

QColor toColour(form::Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Text and background of an edit, from the palette it would inherit: the form's blue and red on white under
// a light palette, readable on the palette's base under a dark one. Disabled edits keep the style's grey, as
// only an enabled edit asks for its colours.
void paintField(QWidget& widget, form::TextColour colour, form::Background background)
{
    QPalette palette = widget.parentWidget()->palette();
    const form::FieldPalette inherited{toRgb(palette.color(QPalette::Active, QPalette::Base)),
                                       toRgb(palette.color(QPalette::Active, QPalette::Button)),
                                       toRgb(palette.color(QPalette::Active, QPalette::Text))};
    const form::FieldColours colours = form::fieldColours(colour, background, inherited);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Text, toColour(colours.text));
        palette.setColor(group, QPalette::Base, toColour(colours.background));
    }
    if (widget.palette() != palette)
        widget.setPalette(palette);
}

// Labels that end in an ellipsis when their text is wider than they are; the whole text stays readable in
// the "fullText" property.
bool elides(Control control)
{
    return control == Control::HydrateFormulaLabel || control == Control::FirstResultLabel ||
           control == Control::SecondResultLabel;
}

// A tip wider than 225 pixels wraps at that width, as the form's tips always have; shorter ones stay plain.
QString wrappedTip(const QString& tip)
{
    constexpr int kMaxTipWidth = 225;
    const QFontMetrics metrics(QToolTip::font());
    const QStringList lines = tip.split('\n');
    const bool wide = std::any_of(lines.begin(), lines.end(), [&metrics](const QString& line) {
        return metrics.horizontalAdvance(line) > kMaxTipWidth;
    });
    if (!wide)
        return tip;
    return QString("<table width=\"%1\"><tr><td>%2</td></tr></table>")
        .arg(kMaxTipWidth)
        .arg(tip.toHtmlEscaped().replace('\n', "<br>"));
}

bool isMenu(const QWidget* widget)
{
    return qobject_cast<const QMenu*>(widget) != nullptr || qobject_cast<const QMenuBar*>(widget) != nullptr;
}

// Focus moves that only lend the keyboard to a menu: a popup opening, the menu bar taking the keys (Alt, or
// Alt and a letter), or the window system deactivating the window while one of our popups is open.
bool lentToAMenu(Qt::FocusReason reason)
{
    return reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason ||
           (reason == Qt::ActiveWindowFocusReason && QApplication::activePopupWidget() != nullptr);
}

} // namespace

FormBinding::FormBinding(form::FormController& controller, MainWindow& window,
                         std::function<void(const form::Effects&)> effects)
    : m_controller(controller), m_window(window), m_effects(std::move(effects))
{
    connectWidgets();
    applyState();
    // A new palette (a desktop switching to its dark theme) recolours the fields from it.
    if (QWidget* form = m_window.centralWidget())
        form->installEventFilter(this);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusLanded(now); });
}

void FormBinding::focusLanded(QWidget* now)
{
    if (!m_awayInMenu || m_applying || now == nullptr || isMenu(now))
        return;
    m_awayInMenu = false;
    QWidget* left = m_window.control(m_leftForMenu);
    if (left == nullptr || left == now || left->isAncestorOf(now))
        return;
    // From the menu bar to another control: the field is left after all.
    if (auto* line = qobject_cast<QLineEdit*>(left))
        line->deselect();
    handle(m_controller.leaveEdit(m_leftForMenu, m_window.controlOf(now)));
}

Control FormBinding::focusedControl() const
{
    return m_window.controlOf(QApplication::focusWidget());
}

bool FormBinding::focusControl(Control control, bool selectAll)
{
    QWidget* widget = m_window.control(control);
    if (widget == nullptr)
        return false;
    widget->setFocus(Qt::TabFocusReason);
    if (selectAll) {
        if (auto* line = qobject_cast<QLineEdit*>(widget))
            line->selectAll();
        else if (auto* names = qobject_cast<NameChoiceList*>(widget))
            names->edit()->selectAll();
    }
    return true;
}

void FormBinding::handle(const form::Effects& effects)
{
    // The receiver applies the new form state first, then the effects.
    m_effects(effects);
}

void FormBinding::connectWidgets()
{
    for (const form::ControlRow& row : form::controlTable()) {
        const Control control = row.control;
        QWidget* widget = m_window.control(control);
        if (widget == nullptr)
            continue;
        if (control == Control::CompoundLine || control == Control::SourceLabel) {
            widget->installEventFilter(this);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            line->installEventFilter(this);
            connect(line, &QLineEdit::textChanged, this, [this, control, line](const QString& text) {
                if (m_applying)
                    return;
                // What the user types shows in the field's own size, whatever a message before it needed.
                if (const QFont own = m_window.controlFont(control); line->font() != own)
                    line->setFont(own);
                handle(m_controller.typeText(control, fromQString(text)));
            });
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            connect(box, &QComboBox::activated, this,
                    [this, control](int index) { handle(m_controller.selectUnit(control, index)); });
        } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
            connect(radio, &QRadioButton::clicked, this, [this, control] { handle(m_controller.clickRadio(control)); });
        } else if (auto* names = qobject_cast<NameChoiceList*>(widget)) {
            // A typed or picked name is the controller's to keep, or the next form update would undo it.
            connect(names->edit(), &QLineEdit::textChanged, this, [this](const QString& text) {
                if (!m_applying)
                    handle(m_controller.typeText(Control::NameChoiceList, fromQString(text)));
            });
            connect(names, &NameChoiceList::left, this,
                    [this, names] { handle(m_controller.chooseName(fromQString(names->text()))); });
            connect(names, &NameChoiceList::accepted, this, [this] { handle(m_controller.acceptNameList()); });
        }
    }
}

bool FormBinding::eventFilter(QObject* watched, QEvent* event)
{
    // Hiding or showing controls while the form state is applied can move the focus in passing; those moves
    // are not the user's.
    if (m_applying)
        return false;
    if (watched == m_window.centralWidget()) {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
            applyColours();
        return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    const Control control = m_window.controlOf(widget);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (control == Control::CompoundLine)
            handle(m_controller.openNameList());
        break;
    case QEvent::FocusOut: {
        if (control == Control::CompoundLine)
            break;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!lentToAMenu(reason)) {
            m_awayInMenu = false;
            handle(m_controller.leaveEdit(control, focusedControl()));
            break;
        }
        // Opening a menu or a drop-down list does not leave the edit: the line is evaluated when the user
        // really leaves it, and the Edit commands act where its caret and selection were.
        if (reason != Qt::PopupFocusReason) {
            m_leftForMenu = control;
            m_awayInMenu = true;
        }
        auto* line = qobject_cast<QLineEdit*>(widget);
        if (reason == Qt::MenuBarFocusReason && line != nullptr) {
            // A line edit drops its selection when the menu bar takes the keys but keeps it for a popup; it
            // is told the latter.
            QFocusEvent asPopup(QEvent::FocusOut, Qt::PopupFocusReason);
            QCoreApplication::sendEvent(line, &asPopup);
            return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
        if (control == Control::SourceLabel)
            handle(m_controller.openNameList());
        break;
    default:
        break;
    }
    return false;
}

void FormBinding::applyState()
{
    const bool wasApplying = m_applying;
    m_applying = true;
    for (const auto& [control, state] : m_controller.state().controls)
        applyControl(control, state);
    m_applying = wasApplying;
}

void FormBinding::applyColours()
{
    for (const auto& [control, state] : m_controller.state().controls) {
        if (auto* line = qobject_cast<QLineEdit*>(m_window.control(control)))
            paintField(*line, state.colour, state.background);
    }
}

void FormBinding::applyControl(Control control, const form::ControlState& state)
{
    QWidget* widget = m_window.control(control);
    if (widget == nullptr)
        return;
    const QString text = toQString(state.text);

    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        // A text the form writes is shown from its start, as an edit control does: a field too narrow for
        // "Expression is too long !" or a long result cuts its end, not its first letters.
        if (line->text() != text) {
            line->setText(text);
            line->setCursorPosition(0);
            // A message such as "Expression is too long !" is shown whole, in a smaller size if need be.
            fitText(*line, m_window.controlFont(control));
        }
        paintField(*line, state.colour, state.background);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        const QStringList items = toQStrings(state.items);
        if (!items.isEmpty() && itemsOf(*box) != items) {
            box->clear();
            box->addItems(items);
            box->setMaxVisibleItems(static_cast<int>(items.size()));
        }
        if (state.selection >= 0 && box->currentIndex() != state.selection)
            box->setCurrentIndex(state.selection);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        QString shown = text;
        if (elides(control)) {
            label->setProperty("fullText", text);
            shown = label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
        }
        if (label->text() != shown)
            label->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        if (!text.isEmpty() && button->text() != text)
            button->setText(text);
        if (qobject_cast<QRadioButton*>(button) != nullptr && state.checked && !button->isChecked())
            button->setChecked(true);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        if (group->title() != text)
            group->setTitle(text);
    } else if (auto* names = qobject_cast<NameChoiceList*>(widget)) {
        names->setItems(toQStrings(state.items));
        names->setText(text);
    }

    if (widget->isEnabled() != state.enabled)
        widget->setEnabled(state.enabled);
    if (widget->isHidden() == state.visible)
        widget->setVisible(state.visible);
    const QString tip = wrappedTip(toQString(state.toolTip));
    if (widget->toolTip() != tip)
        widget->setToolTip(tip);
    const form::AccessibleText spoken = form::accessibleText(control, m_controller.state());
    QString description = toQString(spoken.description);
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // Qt names a combo box on Linux by its current text and leaves the field's name to relations; the
        // description carries the quantity there.
        description = description.isEmpty() ? toQString(spoken.name) : toQString(spoken.name) + ": " + description;
        setAccessibleTexts(*box->view(), toQString(spoken.name).section(',', 0, 0), QString());
        for (int i = 0; i < box->count(); ++i) {
            if (box->itemText(i).trimmed().isEmpty())
                box->setItemData(i, QStringLiteral("fraction"), Qt::AccessibleTextRole);
        }
    }
    setAccessibleTexts(*widget, toQString(spoken.name), description);
}

} // namespace ui
