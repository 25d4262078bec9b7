// The database window alone (lists, sorting, details, scrolling, insert and hide) and in the program beside
// the main window (start-up, toggling, selecting the found row, candidates, handing a compound over).
#include "app/commandrouter.h"
#include "app/database/databasedialog.h"
#include "app/database/databaselink.h"
#include "app/mainwindow.h"
#include "app/report/reportconnections.h"
#include "app/report/reportwindow.h"
#include "data/compoundtable.h"

#include <QAction>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

using ui::DatabaseControl;

// The database dialog alone: each test gets a new table and a new dialog without parent, both
// deleted in cleanup.
class DatabaseDialogTest : public QObject {
    Q_OBJECT

private:
    data::CompoundTable* table = nullptr;
    ui::DatabaseDialog* dialog = nullptr;

    // Returns the control cast to T; qFatal stops the whole run when the control is missing or of
    // another type.
    template <typename T = QWidget>
    T* widget(DatabaseControl id) const
    {
        auto* w = qobject_cast<T*>(dialog->control(id));
        if (!w)
            qFatal("control %d missing", int(id));
        return w;
    }
    QListWidget* formulas() const { return widget<QListWidget>(DatabaseControl::FormulaList); }
    QListWidget* names() const { return widget<QListWidget>(DatabaseControl::NameList); }
    QScrollBar* bar() const { return widget<QScrollBar>(DatabaseControl::ScrollBar); }
    // Reads the text of a control that is a QLabel.
    QString text(DatabaseControl id) const { return widget<QLabel>(id)->text(); }

    // The row under a point just inside the viewport's top-left corner is the first visible row,
    // -1 when there is none.
    static int visibleTop(QListWidget* list) { return list->indexAt(QPoint(3, 3)).row(); }
    // The shared scroll bar and both lists move together, one row per bar step, so all three must
    // show the same top row.
    void expectTop(int row) const
    {
        QCOMPARE(bar()->value(), row);
        QCOMPARE(visibleTop(formulas()), row);
        QCOMPARE(visibleTop(names()), row);
    }
    // The display position of the first row named exactly so, or -1.
    int positionOf(const QString& name) const
    {
        const auto found = names()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : names()->row(found.front());
    }
    // The row is scrolled into view first, because a row outside the viewport has its rectangle
    // outside it too and the click would miss.
    void click(QListWidget* list, int row) const
    {
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    // Sends a vertical wheel event at the widget's centre; 120 is one notch upward, -120 one notch
    // downward.
    void wheel(QWidget* target, int delta) const
    {
        const QPointF at(target->width() / 2.0, target->height() / 2.0);
        QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &event);
    }

private slots:
    // A new table each time, so a sort or candidate list left by one test does not reach the next.
    void init()
    {
        table = new data::CompoundTable;
        dialog = new ui::DatabaseDialog(*table);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    // The dialog is deleted before the table it was built on.
    void cleanup()
    {
        delete dialog;
        delete table;
    }

    void startsWithTheWholeTableByName()
    {
        // Both lists hold all 176 rows, ordered by name.
        QCOMPARE(formulas()->count(), 176);
        QCOMPARE(names()->count(), 176);
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Acetaldehyde"));
        QCOMPARE(formulas()->item(0)->text(), QStringLiteral("C2H4O"));
        QCOMPARE(names()->item(175)->text(), QStringLiteral("Zinc sulfate"));
        QCOMPARE(bar()->minimum(), 0);
        // With 18 rows to a page, the last page starts at row 176 − 18 = 158.
        QCOMPARE(bar()->maximum(), 158);
        QCOMPARE(bar()->pageStep(), 18);
        // Nothing is selected at the start, the details show their heading and the diamond's boxes
        // are empty.
        QCOMPARE(dialog->selectedPosition(), -1);
        QCOMPARE(text(DatabaseControl::DetailsLine1), QStringLiteral("      NFPA 704  COLOR  CODE"));
        QCOMPARE(text(DatabaseControl::HealthBox), QString());
        QVERIFY(!widget(DatabaseControl::NameSortButton)->toolTip().isEmpty());
        // Both sort buttons share one tooltip.
        QCOMPARE(widget(DatabaseControl::FormulaSortButton)->toolTip(),
                 widget(DatabaseControl::NameSortButton)->toolTip());
        QVERIFY(!widget(DatabaseControl::HomeLink)->toolTip().isEmpty());
    }

    void sortButtonsReorderBothListsRowForRow()
    {
        // A row is selected first, to show what a sort does to the selection and the details.
        dialog->selectPosition(5);
        auto* byName = widget<QPushButton>(DatabaseControl::NameSortButton);
        auto* byFormula = widget<QPushButton>(DatabaseControl::FormulaSortButton);

        // Clicking name sort while already sorted by name reverses the order.
        byName->click();
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Zinc sulfate"));
        QCOMPARE(formulas()->item(0)->text(), QStringLiteral("ZnSO4"));
        // The sort drops the selection, yet the details still show the compound of position 5 from
        // before the sort.
        QCOMPARE(dialog->selectedPosition(), -1);
        QCOMPARE(text(DatabaseControl::DetailsLine1), QStringLiteral("Name: Aluminium chloride"));

        // Sorting by formula puts the formulas in ascending order and carries the names with their
        // rows.
        byFormula->click();
        QCOMPARE(formulas()->item(0)->text(), QStringLiteral("Ag2SO4"));
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Silver sulfate"));
        QCOMPARE(formulas()->item(175)->text(), QStringLiteral("ZnSO4"));

        byName->click();
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Acetaldehyde"));
        // For the first, a middle and the last position the formula list matches the table row
        // that tableRowAt maps it to.
        for (int position : {0, 87, 175})
            QCOMPARE(formulas()->item(position)->text(),
                     QString::fromLatin1(table->row(dialog->tableRowAt(position)).formula.c_str()));
    }

    void clickShowsDetailsAndDiamond()
    {
        const int position = positionOf(QStringLiteral("Sulfuric acid"));
        // Not the first row, so the click has to scroll and select.
        QVERIFY(position > 0);
        click(names(), position);
        QCOMPARE(names()->currentRow(), position);
        QCOMPARE(dialog->selectedPosition(), position);
        QCOMPARE(formulas()->item(position)->text(), QStringLiteral("H2SO4"));
        // After the click both lists and the bar show the same top row.
        QCOMPARE(visibleTop(formulas()), visibleTop(names()));
        QCOMPARE(bar()->value(), visibleTop(names()));

        const QStringList lines = {text(DatabaseControl::DetailsLine1), text(DatabaseControl::DetailsLine2),
                                   text(DatabaseControl::DetailsLine3), text(DatabaseControl::DetailsLine4),
                                   text(DatabaseControl::DetailsLine5), text(DatabaseControl::DetailsLine6)};
        // Six details lines; the fifth is empty for this compound.
        QCOMPARE(lines, QStringList({"Name: Sulfuric acid", "Formula: H2SO4", "Formula weight: 98.078 g/mol",
                                     "CAS Number: 7664-93-9", "", "Density equation: YES"}));
        QCOMPARE(text(DatabaseControl::HealthBox), QStringLiteral("3"));
        QCOMPARE(text(DatabaseControl::FlammabilityBox), QStringLiteral("0"));
        QCOMPARE(text(DatabaseControl::InstabilityBox), QStringLiteral("2"));
        QCOMPARE(text(DatabaseControl::SpecialBox), QStringLiteral("W"));
        // The special rating "W" is drawn with a strike line, which compounds without it leave
        // empty.
        QCOMPARE(text(DatabaseControl::SpecialStrikeBox), QStringLiteral("----"));

        // Clicking in the formula list selects the same row in the name list.
        click(formulas(), positionOf(QStringLiteral("Copper(II) sulfate")));
        QCOMPARE(names()->selectedItems().front()->text(), QStringLiteral("Copper(II) sulfate"));
        QCOMPARE(text(DatabaseControl::DetailsLine5), QStringLiteral("Source: 7758-99-8 (pentahydrate)"));
        QCOMPARE(text(DatabaseControl::SpecialStrikeBox), QString());

        // The four fields are painted in their colours behind the transparent digit boxes.
        auto* diamond = widget(DatabaseControl::HealthBox)->parentWidget();
        // The diamond is grabbed into an image, and one pixel just inside each box's top-left
        // corner gives the colour painted behind its digit.
        const QImage image = diamond->grab().toImage();
        const auto colourAt = [&](DatabaseControl box) {
            return QColor(image.pixel(widget(box)->geometry().topLeft() + QPoint(1, 1)));
        };
        QCOMPARE(colourAt(DatabaseControl::HealthBox), QColor(0, 0, 255));
        QCOMPARE(colourAt(DatabaseControl::FlammabilityBox), QColor(255, 0, 0));
        QCOMPARE(colourAt(DatabaseControl::InstabilityBox), QColor(255, 255, 0));
        QCOMPARE(colourAt(DatabaseControl::SpecialBox), QColor(255, 255, 255));
    }

    void diamondToolTipNamesWhoPublishedTheRatings()
    {
        auto* box = widget(DatabaseControl::HealthBox);
        auto* diamond = box->parentWidget();
        // With nothing selected the diamond has no tooltip.
        QCOMPARE(diamond->toolTip(), QString());

        click(names(), positionOf(QStringLiteral("Acetone")));
        QCOMPARE(diamond->toolTip(), QStringLiteral("NFPA 704 ratings: PubChem (HSDB)"));
        // Hovering a digit shows it too: the boxes have no tooltip of their own and pass the request on.
        const QPoint centre = box->rect().center();
        // A tooltip request sent straight to the digit box, at its centre with the matching global
        // position.
        QHelpEvent hover(QEvent::ToolTip, centre, box->mapToGlobal(centre));
        QApplication::sendEvent(box, &hover);
        // Tooltips show asynchronously, so QTRY_COMPARE polls until the text matches or its
        // timeout runs out.
        QTRY_COMPARE(QToolTip::text(), diamond->toolTip());
        // The tooltip is hidden so it does not stay up into later tests.
        QToolTip::hideText();

        click(names(), positionOf(QStringLiteral("Ammonium carbonate")));
        QCOMPARE(diamond->toolTip(), QStringLiteral("NFPA 704 ratings: not from a published source"));
    }

    void wheelAndBarMoveBothLists()
    {
        // Scrolling up at the top stays at 0; one notch down moves 3 rows, whether on a list or on
        // the bar.
        expectTop(0);
        wheel(formulas()->viewport(), 120);
        expectTop(0);
        wheel(names()->viewport(), -120);
        expectTop(3);
        wheel(bar(), -120);
        expectTop(6);
        // The bar moves both lists, and one notch up from 2 stops at 0.
        bar()->setValue(2);
        expectTop(2);
        wheel(formulas()->viewport(), 120);
        expectTop(0);
        // Small touchpad deltas add up to one step.
        for (int i = 0; i < 3; ++i)
            wheel(names()->viewport(), -40);
        expectTop(3);

        // From 3, a page step of 18 gives 21 and one single step back gives 20.
        bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        expectTop(21);
        bar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        expectTop(20);
        bar()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(bar()->value(), 158);
        QCOMPARE(visibleTop(formulas()), visibleTop(names()));
        // At the maximum the last row lies wholly inside the viewport.
        QVERIFY(names()->visualItemRect(names()->item(175)).bottom() <= names()->viewport()->height());
    }

    void enterAndDoubleClickInsertTheSelectedRow()
    {
        // insertRequested carries a table row; hidden is emitted as the dialog hides.
        QSignalSpy inserted(dialog, &ui::DatabaseDialog::insertRequested);
        QSignalSpy hidden(dialog, &ui::DatabaseDialog::hidden);

        const int sulfuric = positionOf(QStringLiteral("Sulfuric acid"));
        dialog->selectPosition(sulfuric);
        // Return in the name list inserts the selected row, Sulfuric acid, as table row 162, and
        // hides the dialog.
        QTest::keyClick(names(), Qt::Key_Return);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.takeFirst().at(0).toInt(), 162);
        QCOMPARE(hidden.count(), 1);
        QVERIFY(!dialog->isVisible());

        // Inserting hid the dialog, so it is shown again before each further way of inserting.
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        const int glucose = positionOf(QStringLiteral("Glucose"));
        QListWidget* list = formulas();
        list->scrollToItem(list->item(glucose));
        // A real double click: a click, then the second press that the system reports as a double click.
        const QPoint at = list->visualItemRect(list->item(glucose)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(inserted.count(), 1);
        // The double click in the formula list inserts Glucose, table row 56.
        QCOMPARE(inserted.takeFirst().at(0).toInt(), 56);

        dialog->show();
        dialog->selectPosition(0);
        // The Insert button inserts the selected row, here the one at position 0.
        widget<QPushButton>(DatabaseControl::InsertButton)->click();
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.takeFirst().at(0).toInt(), 0);
    }

    void nothingIsInsertedWithoutASelection()
    {
        QSignalSpy inserted(dialog, &ui::DatabaseDialog::insertRequested);
        dialog->selectPosition(3);
        widget<QPushButton>(DatabaseControl::NameSortButton)->click(); // a sort drops the selection
        // Return and Enter in either list and the Insert button all do nothing without a
        // selection, and the dialog stays shown.
        QTest::keyClick(formulas(), Qt::Key_Return);
        QTest::keyClick(names(), Qt::Key_Enter);
        widget<QPushButton>(DatabaseControl::InsertButton)->click();
        QCOMPARE(inserted.count(), 0);
        QVERIFY(dialog->isVisible());
    }

    void activationFocusesTheNameList()
    {
        widget(DatabaseControl::InsertButton)->setFocus();
        QCOMPARE(dialog->focusWidget(), widget(DatabaseControl::InsertButton));
        // A window activation event sent straight to the dialog moves focus to the name list,
        // whatever had it before.
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(dialog, &activation);
        QCOMPARE(dialog->focusWidget(), names());
    }

    void escapeHideAndCloseHide()
    {
        QSignalSpy hidden(dialog, &ui::DatabaseDialog::hidden);
        // Escape, the Hide button and close() each hide the dialog and emit hidden once, three
        // times in all.
        QTest::keyClick(names(), Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
        dialog->show();
        widget<QPushButton>(DatabaseControl::HideButton)->click();
        QVERIFY(!dialog->isVisible());
        dialog->show();
        dialog->close();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(hidden.count(), 3);
        // Hiding keeps the whole table in the lists.
        QCOMPARE(formulas()->count(), 176);
    }

    void candidatesUntilTheWholeTableComesBack()
    {
        // A record holding only a formula weight matches two compounds.
        data::CompoundRecord record;
        record.formulaWeight = 180.156;
        QCOMPARE(data::LookupCompound(record, *table), 2);
        // The candidates replace the lists, sorted by name, with the first one selected and
        // detailed.
        dialog->listCandidates(2);
        QCOMPARE(names()->count(), 2);
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Fructose"));
        QCOMPARE(names()->item(1)->text(), QStringLiteral("Glucose"));
        QCOMPARE(dialog->selectedPosition(), 0);
        QCOMPARE(text(DatabaseControl::DetailsLine1), QStringLiteral("Name: Fructose"));
        // Two rows fit in one page, so the bar has nothing to scroll.
        QCOMPARE(bar()->maximum(), 0);

        // A click below the last row selects the nearest row, the second.
        QTest::mouseClick(names()->viewport(), Qt::LeftButton, {}, QPoint(5, names()->viewport()->height() - 3));
        QCOMPARE(dialog->selectedPosition(), 1); // below the last row: the nearest row
        click(formulas(), 0);
        QCOMPARE(dialog->selectedPosition(), 0);

        QSignalSpy inserted(dialog, &ui::DatabaseDialog::insertRequested);
        // Glucose is picked in the name list, and Return in the formula list inserts it as table
        // row 56.
        click(names(), 1);
        QTest::keyClick(formulas(), Qt::Key_Return);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.takeFirst().at(0).toInt(), 56);
        // By the time the main window looks for the row, the whole table is back in its sorted order.
        QCOMPARE(names()->count(), 176);
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Acetaldehyde"));
        QCOMPARE(table->row(table->displayOrder()[1]).name, "Acetamide");
        QCOMPARE(bar()->maximum(), 158);

        // A sort while candidates are shown brings the whole table back in that order.
        dialog->listCandidates(2);
        widget<QPushButton>(DatabaseControl::FormulaSortButton)->click();
        QCOMPARE(formulas()->count(), 176);
        QCOMPARE(formulas()->item(0)->text(), QStringLiteral("Ag2SO4"));
        widget<QPushButton>(DatabaseControl::NameSortButton)->click();
        dialog->restoreFullList(); // sorted as last sorted: names ascending
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Acetaldehyde"));
    }

    void rowSelectedWhileHiddenIsInViewWhenShown()
    {
        // A dialog that was never shown, so the selection below happens while it is hidden.
        delete dialog; // one that was never shown, as at start-up
        dialog = new ui::DatabaseDialog(*table);
        const int position = positionOf(QStringLiteral("Zinc bromide"));
        dialog->selectPosition(position);
        // The details are filled even though the window is hidden.
        QCOMPARE(text(DatabaseControl::DetailsLine2), QStringLiteral("Formula: ZnBr2"));
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        // Once shown, the selected row is inside the viewport and both lists and the bar agree on
        // the top row.
        QCOMPARE(visibleTop(formulas()), visibleTop(names()));
        QCOMPARE(bar()->value(), visibleTop(names()));
        const QRect shown = names()->visualItemRect(names()->item(position));
        QVERIFY(shown.top() >= 0 && shown.bottom() <= names()->viewport()->height());
    }
};

// The database window beside the main window, put together as in the program; the dialog's Qt
// parent is the main window.
class DatabaseInProgramTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::MainWindow> window;
    std::unique_ptr<ui::CommandRouter> router;
    std::unique_ptr<ui::DatabaseDialog> database;
    QWidget* report = nullptr;

    // The name list, cast from the dialog's control.
    QListWidget* names() const { return qobject_cast<QListWidget*>(database->control(DatabaseControl::NameList)); }
    // Finds a form control by objectName among the main window's descendants.
    QWidget* formControl(const char* name) const { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
    const data::CompoundRecord& compound() const { return router->controller().compound(); }
    // The checked state of the first ShowDatabase action; the tests call refreshStates before
    // reading it.
    bool menuChecked() const { return window->actions(ui::Command::ShowDatabase).front()->isChecked(); }
    int positionOf(const QString& name) const
    {
        const auto found = names()->findItems(name, Qt::MatchExactly);
        return found.isEmpty() ? -1 : names()->row(found.front());
    }
    void enterFormula(const QString& formula)
    {
        auto* line = window->inputLine();
        // The main window is activated and waited for before typing, so the keys reach its input
        // line.
        window->activateWindow();
        // The main window's own activation: qWaitForWindowActive would count its transient database window.
        QTRY_COMPARE(QApplication::activeWindow(), window.get());
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, formula);
        QTest::keyClick(line, Qt::Key_Return);
    }
    // Scrolls the row into view before clicking its centre, as in the dialog test.
    void clickName(int position)
    {
        QListWidget* list = names();
        list->scrollToItem(list->item(position));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(position)).center());
    }

private slots:
    void init()
    {
        window = std::make_unique<ui::MainWindow>();
        // This router is built without a date function.
        router = std::make_unique<ui::CommandRouter>(*window);
        router->setUrlOpener([](const QUrl&) { return true; });
        report = ui::attachReportWindow(*router, *window);
        database = std::make_unique<ui::DatabaseDialog>(router->controller().table(), window.get());
        ui::linkDatabaseDialog(*database, *router, *window);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The attribute is set only while the dialog is first shown, so it appears without taking
        // activation from the main window, and cleared so that later shows activate it.
        database->setAttribute(Qt::WA_ShowWithoutActivating);
        router->run(ui::Command::ShowDatabase); // as at start-up
        database->setAttribute(Qt::WA_ShowWithoutActivating, false);
        QVERIFY(QTest::qWaitForWindowExposed(database.get()));
    }
    void cleanup()
    {
        // The dialog is reset first, as the main window is its parent; the router then goes before
        // the window it refers to.
        database.reset();
        router.reset();
        window.reset();
    }

    void shownBesideTheMainWindowAndToggled()
    {
        QVERIFY(database->isVisible());
        // Same top edge as the main window and no overlap with it.
        QCOMPARE(database->frameGeometry().top(), window->frameGeometry().top());
        QVERIFY(!database->frameGeometry().intersects(window->frameGeometry()));
        QVERIFY(formControl("showDatabaseButton")->isEnabled());
        // The menu state is read only after refreshStates.
        router->refreshStates();
        QVERIFY(menuChecked());

        // ShowDatabase toggles: a second run hides the window, and ShowDatabaseButton shows it
        // with focus on the name list.
        router->run(ui::Command::ShowDatabase);
        QVERIFY(!database->isVisible());
        router->refreshStates();
        QVERIFY(!menuChecked());
        router->run(ui::Command::ShowDatabaseButton);
        QVERIFY(database->isVisible());
        QCOMPARE(database->focusWidget(), names());

        // The two companions take turns beside the main window.
        router->run(ui::Command::ShowReport);
        QVERIFY(report->isVisible());
        QVERIFY(!database->isVisible());
        router->run(ui::Command::ShowDatabase);
        QVERIFY(database->isVisible());
        QVERIFY(!report->isVisible());
    }

    void hasTheMainWindowsSizeWithEveryControlWhole()
    {
        // Two passes: the second runs after hiding and showing again, so a re-shown window is
        // checked as well.
        for (int toggle = 0; toggle < 2; ++toggle) {
            QCOMPARE(database->size(), window->size());
            QCOMPARE(database->frameGeometry().top(), window->frameGeometry().top());
            // Every visible direct child must lie wholly inside the dialog.
            for (QWidget* child : database->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (child->isVisible())
                    QVERIFY2(database->rect().contains(child->geometry()), qPrintable(child->objectName()));
            }
            // The legend is read whole: no line is cut short.
            for (auto id :
                 {DatabaseControl::DetailsLine1, DatabaseControl::DetailsLine2, DatabaseControl::DetailsLine3,
                  DatabaseControl::DetailsLine4, DatabaseControl::DetailsLine5, DatabaseControl::DetailsLine6}) {
                auto* line = qobject_cast<QLabel*>(database->control(id));
                QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width(),
                         qPrintable(line->text()));
                // The font's height may exceed the line's height by at most 2 px.
                QVERIFY(line->fontMetrics().height() <= line->height() + 2);
            }
            // Hide and show again for the second pass.
            router->run(ui::Command::ShowDatabase);
            router->run(ui::Command::ShowDatabase);
        }
    }

    void staysOnTheScreenWhereNeitherSideHasRoom()
    {
        const QRect area = window->screen()->availableGeometry();
        const int width = window->frameGeometry().width();
        // For example, a 600 px window is skipped on a screen at least 3 × 600 + 20 = 1820 px
        // wide.
        if (area.width() >= 3 * width + 20)
            QSKIP("the screen has room beside a centred window");
        // Centred horizontally and 10 px below the top of the available area, leaving neither side
        // room enough.
        window->move(area.center().x() - width / 2, area.y() + 10);
        // Hidden and shown again so the placement is worked out for the new position.
        router->run(ui::Command::ShowDatabase);
        router->run(ui::Command::ShowDatabase);
        QVERIFY(database->isVisible());
        const QRect main = window->frameGeometry();
        const QRect placed = database->frameGeometry();
        QVERIFY2(area.contains(placed), qPrintable(QString("%1,%2").arg(placed.x()).arg(placed.y())));
        // Against the screen edge where it covers less of the main window.
        const auto covered = [&main](int left) {
            // Horizontal overlap with the main window of a window of the main window's width
            // placed at `left`; for a main window from 500 to 1099, left 0 gives 600 − 500 = 100.
            return std::max(0, std::min(left + main.width(), main.right() + 1) - std::max(left, main.left()));
        };
        // The lesser overlap of the two placements against the screen's left or right edge; the
        // actual placement must have it.
        const int least = std::min(covered(area.left()), covered(area.right() + 1 - placed.width()));
        QCOMPARE(covered(placed.left()), least);
    }

    void aFormulaWithOneMatchSelectsItsRow()
    {
        // A formula with one match selects table row 140 in the dialog, fills its details and
        // leaves the dialog shown.
        enterFormula("NaCl");
        QCOMPARE(compound().name, "Sodium chloride");
        QCOMPARE(database->tableRowAt(database->selectedPosition()), 140);
        QCOMPARE(names()->selectedItems().front()->text(), QStringLiteral("Sodium chloride"));
        QCOMPARE(qobject_cast<QLabel*>(database->control(DatabaseControl::DetailsLine1))->text(),
                 QStringLiteral("Name: Sodium chloride"));
        QVERIFY(database->isVisible());
    }

    void doubleClickAndEnterHandTheCompoundOver()
    {
        const int sulfuric = positionOf(QStringLiteral("Sulfuric acid"));
        // A click, then the double click on the same row, hands Sulfuric acid over: the dialog
        // hides, the input line gets its formula, focus goes to the first volume field and the
        // results are filled.
        clickName(sulfuric);
        const QPoint at = names()->visualItemRect(names()->item(sulfuric)).center();
        QTest::mouseDClick(names()->viewport(), Qt::LeftButton, {}, at);
        QVERIFY(!database->isVisible());
        QCOMPARE(compound().name, "Sulfuric acid");
        QCOMPARE(compound().tableIndex, 162);
        QCOMPARE(window->inputLine()->text(), QStringLiteral("H2SO4"));
        QCOMPARE(window->focusWidget(), formControl("volume0Edit"));
        QVERIFY(!qobject_cast<QLineEdit*>(formControl("volume1Edit"))->text().isEmpty());
        // The menu shows the dialog as hidden.
        router->refreshStates();
        QVERIFY(!menuChecked());
        // The row stays selected for the next time the window is shown.
        QCOMPARE(database->tableRowAt(database->selectedPosition()), 162);

        // Shown again, a click and Return hand a second compound over.
        router->run(ui::Command::ShowDatabase);
        clickName(positionOf(QStringLiteral("Sodium chloride")));
        QTest::keyClick(names(), Qt::Key_Return);
        QVERIFY(!database->isVisible());
        QCOMPARE(compound().name, "Sodium chloride");
        QCOMPARE(window->inputLine()->text(), QStringLiteral("NaCl"));
    }

    void candidatesOfAnAmbiguousFormulaUpToGlucose()
    {
        // The dialog is hidden first, so the test shows that the candidates bring it back.
        router->run(ui::Command::ShowDatabase); // hidden: the candidates show it again
        enterFormula("C6H12O6");
        QVERIFY(database->isVisible());
        QCOMPARE(names()->count(), 2);
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Fructose"));
        QCOMPARE(names()->item(1)->text(), QStringLiteral("Glucose"));
        QCOMPARE(database->selectedPosition(), 0);
        QCOMPARE(database->focusWidget(), names());
        // The first candidate is already the compound before the user picks.
        QCOMPARE(compound().name, "Fructose");

        // Picking the second candidate hands Glucose over and brings back the whole table, with
        // Glucose selected in it.
        clickName(1);
        QTest::keyClick(names(), Qt::Key_Return);
        QVERIFY(!database->isVisible());
        QCOMPARE(compound().name, "Glucose");
        QCOMPARE(compound().tableIndex, 56);
        QCOMPARE(window->inputLine()->text(), QStringLiteral("C6H12O6"));
        QCOMPARE(names()->count(), 176);
        QCOMPARE(names()->item(0)->text(), QStringLiteral("Acetaldehyde"));
        QCOMPARE(names()->selectedItems().front()->text(), QStringLiteral("Glucose"));
        QVERIFY(!qobject_cast<QLineEdit*>(formControl("volume1Edit"))->text().isEmpty());
    }

    void hideAndEscapeGiveTheInputLineBack()
    {
        // The Hide button returns focus to the main window's input line and unchecks the menu.
        qobject_cast<QPushButton*>(database->control(DatabaseControl::HideButton))->click();
        QVERIFY(!database->isVisible());
        QCOMPARE(window->focusWidget(), window->inputLine());
        router->refreshStates();
        QVERIFY(!menuChecked());

        router->run(ui::Command::ShowDatabase);
        QVERIFY(database->isVisible());
        // Escape in the name list hides the dialog too, and ShowDatabase shows it again.
        QTest::keyClick(names(), Qt::Key_Escape);
        QVERIFY(!database->isVisible());
        router->run(ui::Command::ShowDatabase);
        QVERIFY(database->isVisible());
    }
};

// Both test classes run in one executable and share one application object.
int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    DatabaseDialogTest alone;
    DatabaseInProgramTest inProgram;
    const int failures = QTest::qExec(&alone, argc, argv);
    // Each qExec returns its number of failures, so the sum is zero only when both classes pass.
    return failures + QTest::qExec(&inProgram, argc, argv);
}

#include "databasedialog_test.moc"
