/*
 * Keeps a line edit above a self-sorting list. The list's current entry is copied into the edit. A
 * double-click copies the entry and emits accepted(). When the focus leaves both widgets, left()
 * is emitted. Leaving is watched application-wide through focusChanged. A move from inside to the
 * menu bar or a menu is held in m_awayInMenu and judged by where the focus lands next. setItems
 * rebuilds the list only when the sorted entries differ.
 */
#include "app/namechoicelist.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

namespace ui {

NameChoiceList::NameChoiceList(QWidget* parent)
    : QFrame(parent), m_edit(new QLineEdit(this)), m_list(new QListWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_edit);
    layout->addWidget(m_list, 1);
    m_list->setSortingEnabled(true);
    m_list->setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(m_edit);
    m_edit->setAccessibleName(QStringLiteral("Compound name"));
    m_edit->setAccessibleDescription(QStringLiteral("Type a name or pick one of the list; Enter keeps it"));
    m_list->setAccessibleName(QStringLiteral("Names and synonyms of the compound"));

    connect(m_list, &QListWidget::currentTextChanged, this, [this](const QString& entry) {
        // Clearing the list makes the current text empty, and without this check that would wipe
        // the edit.
        if (!entry.isEmpty())
            m_edit->setText(entry);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        m_edit->setText(item->text());
        emit accepted();
    });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inside = [this](QWidget* w) { return w != nullptr && (w == this || isAncestorOf(w)); };
        const auto isMenu = [](QWidget* w) {
            return qobject_cast<QMenu*>(w) != nullptr || qobject_cast<QMenuBar*>(w) != nullptr;
        };
        // A hidden widget cannot be left, so it also forgets any pending trip through the menus.
        if (!isVisible()) {
            m_awayInMenu = false;
            return;
        }
        // The menu bar taking the keys is not the list being left; where the focus goes from there decides.
        if (isMenu(now)) {
            m_awayInMenu = m_awayInMenu || inside(old);
            return;
        }
        // Example: edit to menu bar sets m_awayInMenu and emits nothing. Then menu bar to a widget
        // outside counts as having been inside and emits left(), while menu bar back to the edit
        // emits nothing.
        const bool wasInside = inside(old) || (m_awayInMenu && (old == nullptr || isMenu(old)));
        m_awayInMenu = false;
        if (wasInside && !inside(now))
            emit left();
    });
}

QString NameChoiceList::text() const
{
    return m_edit->text();
}

void NameChoiceList::setText(const QString& text)
{
    // Setting only a different text leaves the cursor and undo history alone when a caller repeats
    // the current text.
    if (m_edit->text() != text)
        m_edit->setText(text);
}

QStringList NameChoiceList::items() const
{
    QStringList entries;
    for (int i = 0; i < m_list->count(); ++i)
        entries << m_list->item(i)->text();
    return entries;
}

void NameChoiceList::setItems(const QStringList& entries)
{
    QStringList sorted = entries;
    sorted.sort();
    // The list keeps its items sorted, so an equal sorted copy means the same entries in any
    // order, and no rebuild is needed.
    if (items() == sorted)
        return;
    // Blocked so that clear() does not send an empty current text or a first item into the edit.
    const QSignalBlocker block(m_list);
    m_list->clear();
    m_list->addItems(entries);
}

} // namespace ui
