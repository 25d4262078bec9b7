#include "app/database/databasedialog.h"

#include "app/accessibility.h"
#include "app/database/nfpadiamond.h"
#include "app/textconv.h"
#include "brevant/config.h"
#include "data/compoundtable.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

constexpr int kNotchDelta = 120; // one wheel notch in eighths of a degree

int selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    return items.isEmpty() ? -1 : list->row(items.front());
}

} // namespace

DatabaseDialog::DatabaseDialog(data::CompoundTable& table, QWidget* parent) : QDialog(parent), m_table(table)
{
    buildUi();
    connectUi();
    database::sortDisplayOrder(m_table, m_sortButtons.lastColumn(), m_sortButtons.lastDirection());
    fillLists(m_table.count());
}

DatabaseDialog::~DatabaseDialog()
{
    // The lists report their teardown while this object is half destroyed: nothing may react to it.
    m_syncing = true;
}

void DatabaseDialog::present()
{
    show();
    raise();
    if (!testAttribute(Qt::WA_ShowWithoutActivating))
        activateWindow();
    m_nameList->setFocus(Qt::OtherFocusReason);
}

void DatabaseDialog::sortBy(database::SortColumn column)
{
    database::sortDisplayOrder(m_table, column, m_sortButtons.click(column));
    fillLists(m_table.count());
    m_showingCandidates = false;
    m_nameList->setFocus(Qt::OtherFocusReason);
}

void DatabaseDialog::restoreFullList()
{
    database::sortDisplayOrder(m_table, m_sortButtons.lastColumn(), m_sortButtons.lastDirection());
    fillLists(m_table.count());
    m_showingCandidates = false;
}

void DatabaseDialog::listCandidates(int count)
{
    fillLists(count);
    m_showingCandidates = listedRows() < m_table.count();
    selectPosition(0);
}

void DatabaseDialog::fillLists(int count)
{
    count = std::clamp(count, 0, m_table.count());
    m_syncing = true;
    m_formulaList->clear();
    m_nameList->clear();
    // Each list takes its rows in one insertion, not one model change per row.
    const std::vector<int>& order = m_table.displayOrder();
    QStringList formulas;
    QStringList names;
    formulas.reserve(count);
    names.reserve(count);
    for (int position = 0; position < count; ++position) {
        const data::CompoundRecord& row = m_table.row(order[std::size_t(position)]);
        formulas.append(toQString(row.formula.view()));
        names.append(toQString(row.name.view()));
    }
    m_formulaList->addItems(formulas);
    m_nameList->addItems(names);
    m_scrollBar->setRange(0, database::scrollMaximum(count));
    m_syncing = false;
    // The lists show their first rows again; the bar goes back with them.
    setTopRow(0);
}

int DatabaseDialog::listedRows() const
{
    return m_formulaList->count();
}

int DatabaseDialog::tableRowAt(int position) const
{
    if (position < 0 || position >= listedRows())
        return -1;
    return m_table.displayOrder()[std::size_t(position)];
}

int DatabaseDialog::selectedPosition() const
{
    return selectedRow(m_formulaList);
}

int DatabaseDialog::topRow() const
{
    return m_scrollBar->value();
}

void DatabaseDialog::selectPosition(int position)
{
    if (position < 0 || position >= listedRows()) {
        m_formulaList->clearSelection();
        m_nameList->clearSelection();
        return;
    }
    m_formulaList->setCurrentRow(position);
    // Bring the row into view with as little scrolling as possible, even while the window is hidden.
    const int top = topRow();
    if (position < top)
        setTopRow(position);
    else if (position >= top + database::kRowsPerPage)
        setTopRow(position - database::kRowsPerPage + 1);
}

void DatabaseDialog::listSelectionChanged(QListWidget* from, QListWidget* to)
{
    if (m_syncing)
        return;
    const int position = selectedRow(from);
    if (position < 0)
        return;
    m_syncing = true;
    to->setCurrentRow(position);
    m_syncing = false;
    showDetails(position);
    setTopRow(from->verticalScrollBar()->value());
    // The formula list leads: keys pressed next move its selection, and the name list follows.
    if (from == m_nameList && m_nameList->hasFocus())
        m_formulaList->setFocus(Qt::OtherFocusReason);
}

void DatabaseDialog::showDetails(int position)
{
    const int row = tableRowAt(position);
    if (row < 0)
        return;
    const database::CompoundDetails details = database::compoundDetails(m_table.row(row));
    for (std::size_t i = 0; i < details.lines.size(); ++i)
        m_details[i]->setText(toQString(details.lines[i]));
    m_diamond->setRatings(toQString(details.health), toQString(details.flammability), toQString(details.instability),
                          toQString(details.special), toQString(details.specialStrike));
    m_diamond->setToolTip(toQString(details.ratingsSource));
    setAccessibleTexts(*m_diamond, toQString(details.spokenRatings), toQString(details.ratingsSource));
}

void DatabaseDialog::setTopRow(int row)
{
    if (m_syncing)
        return;
    m_syncing = true;
    m_scrollBar->setValue(row);
    const int top = m_scrollBar->value();
    m_formulaList->verticalScrollBar()->setValue(top);
    m_nameList->verticalScrollBar()->setValue(top);
    m_syncing = false;
}

void DatabaseDialog::scrollBarAction(int action)
{
    using R = database::ScrollRequest;
    R request = R::Other;
    switch (action) {
    case QAbstractSlider::SliderSingleStepSub:
        request = R::LineUp;
        break;
    case QAbstractSlider::SliderSingleStepAdd:
        request = R::LineDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        request = R::PageUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        request = R::PageDown;
        break;
    case QAbstractSlider::SliderMove:
        request = R::Thumb;
        break;
    case QAbstractSlider::SliderToMinimum:
        request = R::Top;
        break;
    case QAbstractSlider::SliderToMaximum:
        request = R::Bottom;
        break;
    default:
        break;
    }
    // While the action runs, value() is still the position it started from; the slider applies the
    // position set here once the action is over.
    m_scrollBar->setSliderPosition(
        database::scrollPosition(request, m_scrollBar->value(), m_scrollBar->maximum(), m_scrollBar->sliderPosition()));
}

void DatabaseDialog::wheel(int angleDelta)
{
    m_wheelRemainder += angleDelta;
    int top = topRow();
    while (std::abs(m_wheelRemainder) >= kNotchDelta) {
        const int step = m_wheelRemainder > 0 ? kNotchDelta : -kNotchDelta;
        top = database::wheelPosition(top, step, m_scrollBar->maximum());
        m_wheelRemainder -= step;
    }
    setTopRow(top);
}

void DatabaseDialog::insertSelected()
{
    const int row = tableRowAt(selectedPosition());
    if (row < 0)
        return;
    // The whole table comes back before the main window takes the row over, so that the position it then
    // finds for the row in the display order is one of the full list.
    if (m_showingCandidates)
        restoreFullList();
    hideDialog();
    emit insertRequested(row);
}

void DatabaseDialog::hideDialog()
{
    if (!isVisible())
        return;
    hide();
    emit hidden();
}

void DatabaseDialog::reject()
{
    hideDialog();
}

void DatabaseDialog::openHomePage()
{
    QDesktopServices::openUrl(QUrl(QString::fromUtf8(config::kHomeUrl)));
}

bool DatabaseDialog::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        m_nameList->setFocus(Qt::ActiveWindowFocusReason);
    return QDialog::event(event);
}

bool DatabaseDialog::eventFilter(QObject* watched, QEvent* event)
{
    const bool overList = watched == m_formulaList->viewport() || watched == m_nameList->viewport();
    if (event->type() == QEvent::Wheel && (overList || watched == m_scrollBar)) {
        wheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        return true;
    }
    if (overList && event->type() == QEvent::MouseButtonPress) {
        // A click below the last row takes the nearest row instead of clearing the selection, as a short
        // candidate list invites clicks there.
        auto* list = watched == m_formulaList->viewport() ? m_formulaList : m_nameList;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && list->count() > 0 &&
            !list->indexAt(mouse->position().toPoint()).isValid()) {
            list->setFocus(Qt::MouseFocusReason);
            list->setCurrentRow(list->count() - 1);
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && (watched == m_formulaList || watched == m_nameList)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            insertSelected();
            return true;
        }
    }
    if (watched == m_homeLink && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        openHomePage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ui
