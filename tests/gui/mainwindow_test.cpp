// The main window wired to its controller: what the user sees after start-up, typing, picking units and
// modes, the focus chain, the accelerators from other windows and the Edit and Insert commands.
#include "app/aboutdialog.h"
#include "app/acceleratorfilter.h"
#include "app/commandrouter.h"
#include "app/commandtable.h"
#include "app/formbinding.h"
#include "app/mainwindow.h"
#include "app/namechoicelist.h"
#include "app/widgettable.h"
#include "brevant/config.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <clocale>
#include <cstdlib>
#include <memory>
#include <span>

using ui::Command;

namespace {

const QColor kBlue(64, 64, 255);
const QColor kRed(255, 0, 0);

std::tm fixedDate()
{
    std::tm date{};
    date.tm_year = 126;
    date.tm_mon = 11;
    date.tm_mday = 12;
    date.tm_hour = 10;
    return date;
}

QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

// A companion dialog as the others are: it asks for commands through its signal.
class StandInDialog : public QWidget {
    Q_OBJECT
signals:
    void commandRequested(ui::Command command);
};

class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::MainWindow> m_window;
    std::unique_ptr<ui::CommandRouter> m_router;

    template <typename W = QWidget>
    W* control(int id) const
    {
        auto* widget = qobject_cast<W*>(m_window->control(id));
        if (widget == nullptr)
            qFatal("control %d missing or of another kind", id);
        return widget;
    }
    QLineEdit* edit(int id) const { return control<QLineEdit>(id); }
    QComboBox* box(int id) const { return control<QComboBox>(id); }
    QString label(int id) const
    {
        const QVariant full = control<QLabel>(id)->property("fullText");
        return full.isValid() ? full.toString() : control<QLabel>(id)->text();
    }
    const calc::SolutionProblem& problem() const { return m_router->controller().problem(); }
    QWidget* focused() const { return QApplication::focusWidget(); }

    // Types into an edit as the user does: focus, select its text, type over it.
    void typeInto(int id, const QString& text)
    {
        QLineEdit* line = edit(id);
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    // From each control, one Tab or Shift+Tab must lead to the next one.
    struct Move {
        int from;
        Qt::Key key;
        int to;
    };
    void followChain(std::span<const Move> moves)
    {
        for (const Move& move : moves) {
            QWidget* from = m_window->control(move.from);
            from->setFocus();
            QTest::keyClick(from, move.key, move.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(focused() == m_window->control(move.to),
                     qPrintable(
                         QString("%1 -> %2, got %3").arg(move.from).arg(move.to).arg(m_window->controlId(focused()))));
        }
    }
    void enterFormula(const QString& formula)
    {
        typeInto(1310, formula);
        QTest::keyClick(edit(1310), Qt::Key_Return);
    }

    // Opens the Edit menu by keyboard: Alt+E, or a tap on Alt (the menu bar takes the keys) and then E.
    bool openEditMenuByKeyboard(bool altTapped)
    {
        if (altTapped) {
            // As the window system reports a tap on Alt: the press carries the modifier, the release not. The
            // menu bar watches the window for it.
            QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
            override.ignore();
            QApplication::sendEvent(focused(), &override);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QApplication::sendEvent(focused(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QApplication::sendEvent(focused(), &release);
            if (qobject_cast<QMenuBar*>(focused()) == nullptr)
                return false;
            QTest::keyClick(focused(), Qt::Key_E);
        } else {
            QTest::keyClick(focused(), Qt::Key_E, Qt::AltModifier);
        }
        return QTest::qWaitFor(
            [this] { return QApplication::activePopupWidget() == m_window->popup(ui::MenuPopup::Edit); });
    }

private slots:
    void init()
    {
        m_window = std::make_unique<ui::MainWindow>();
        m_router = std::make_unique<ui::CommandRouter>(*m_window, fixedDate);
        m_router->setUrlOpener([](const QUrl&) { return true; });
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        edit(1310)->setFocus();
    }

    void cleanup()
    {
        m_router.reset();
        m_window.reset();
    }

    void startsWithTheDefaultForm()
    {
        QCOMPARE(m_window->windowTitle(), QString("Brevant"));
        QCOMPARE(m_window->centralWidget()->size(), QSize(ui::MainWindow::kFormWidth, ui::MainWindow::kFormHeight));
        QCOMPARE(focused(), edit(1310));

        struct Field {
            int id;
            const char* text;
            bool enabled;
        };
        const Field fields[] = {
            {1310, "", true},
            {1400, "1000", true},
            {1410, "0.1", true},
            {1420, "", false},
            {1411, "Purity of ...", true},
            {1421, "", false},
            {1510, "20", true},
            {1412, "0", false},
            {1422, "0.9982", false},
            {1401, "", true},
            {1402, "", true},
            {1501, "", true},
        };
        for (const Field& field : fields) {
            QVERIFY2(edit(field.id)->text() == field.text, qPrintable(QString::number(field.id)));
            QVERIFY2(edit(field.id)->isEnabled() == field.enabled, qPrintable(QString::number(field.id)));
        }
        struct Unit {
            int id;
            const char* shown;
            bool enabled;
            bool visible;
        };
        const Unit units[] = {
            {1430, "mL", true, true},      {1440, "mol/L", true, true}, {1450, "kg/L", false, true},
            {1443, "%", true, true},       {1441, "%", true, false},    {1451, "kg/L", false, true},
            {1511, "\u00b0C", true, true}, {1442, "%", false, true},    {1452, "kg/L", false, true},
            {1459, "g", true, true},       {1431, "mL", true, false},   {1432, "mL", true, true},
        };
        for (const Unit& unit : units) {
            QComboBox* b = box(unit.id);
            QVERIFY2(b->currentText() == QString::fromUtf8(unit.shown), qPrintable(QString::number(unit.id)));
            QVERIFY2(b->isEnabled() == unit.enabled, qPrintable(QString::number(unit.id)));
            QVERIFY2(b->isVisible() == unit.visible, qPrintable(QString::number(unit.id)));
        }
        QCOMPARE(box(1440)->count(), 20); // the 16 units, then µmol/L, nmol/L, ppb and % w/v
        QCOMPARE(box(1430)->count(), 10);
        QCOMPARE(box(1443)->count(), 4);
        QCOMPARE(box(1459)->count(), 6);

        QVERIFY(control<QRadioButton>(1490)->isChecked());
        QVERIFY(!control<QRadioButton>(1491)->isChecked());
        QVERIFY(control<QRadioButton>(1495)->isChecked());
        QVERIFY(!control<QRadioButton>(1496)->isChecked());
        QCOMPARE(label(1462), QString("m ="));
        QCOMPARE(label(1463), QString("V (H2O) ="));
        QCOMPARE(label(1482), QString("Density of H2O ="));
        QVERIFY(!control<QLabel>(1480)->isEnabled());
        QVERIFY(!control<QLabel>(1503)->isEnabled());
        QVERIFY(!control<QLabel>(1502)->isEnabled());
        QVERIFY(!control(1380)->isVisible());
        QCOMPARE(problem().concentration[1], 100.0);

        // Places and fonts of a few controls that show the layout's units.
        QCOMPARE(edit(1310)->geometry(), QRect(10, 17, 143, 25));
        QCOMPARE(edit(1310)->font().pixelSize(), 14);
        QCOMPARE(edit(1381)->font().pixelSize(), 13);
        QVERIFY(edit(1381)->font().italic());
        QCOMPARE(control(1551)->geometry(), QRect(1, 339, 320, 24));

        QCOMPARE(edit(1310)->toolTip(), QString("Desired solution"));
        QCOMPARE(edit(1400)->toolTip(), QString("Final volume"));
        QCOMPARE(box(1430)->toolTip(), QString("Volume - milliliter"));
        QCOMPARE(textColour(edit(1310)), kBlue);
        QCOMPARE(textColour(edit(1400)), kBlue);
        QCOMPARE(textColour(edit(1410)), kBlue);
    }

    void everyControlIsFoundByNumberAndName()
    {
        for (const ui::WidgetRow& row : ui::widgetTable()) {
            QWidget* byNumber = m_window->control(row.controlId);
            QVERIFY2(byNumber != nullptr, qPrintable(QString::number(row.controlId)));
            QCOMPARE(byNumber->objectName().toStdString(), std::string(row.objectName));
            QCOMPARE(ui::findControl(*m_window, row.controlId), byNumber);
        }
    }

    void aFormulaAndEnterFillTheForm_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("hydrate");
        QTest::addColumn<QString>("resultLabel");
        QTest::addColumn<QString>("compound");
        // A hydrate typed with '*' is no table row: its water counts in the molar mass as typed. The table's
        // copper sulfate is the pentahydrate on hand.
        QTest::newRow("typed hydrate") << "CuSO4*5H2O"
                                       << "CuSO4+5H2O"
                                       << ""
                                       << "m (CuSO4+5H2O) ="
                                       << "  Unknown compound ";
        QTest::newRow("table hydrate") << "CuSO4"
                                       << "CuSO4"
                                       << "5" << QString::fromUtf8("m (CuSO4×5H2O) =")
                                       << "  Copper(II) sulfate pentahydrate ";
        // The engine repairs the case, and the line shows what was weighed.
        QTest::newRow("lower case") << "cuso4"
                                    << "CuSO4"
                                    << "5" << QString::fromUtf8("m (CuSO4×5H2O) =")
                                    << "  Copper(II) sulfate pentahydrate ";
    }

    void aFormulaAndEnterFillTheForm()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, hydrate);
        QFETCH(QString, resultLabel);
        QFETCH(QString, compound);
        enterFormula(typed);
        QCOMPARE(edit(1310)->text(), shown);
        QCOMPARE(edit(1501)->text(), hydrate);
        QCOMPARE(control<QLabel>(1503)->isEnabled(), !hydrate.isEmpty());
        QCOMPARE(control<QLabel>(1502)->isEnabled(), !hydrate.isEmpty());
        QCOMPARE(label(1500), shown);
        QCOMPARE(label(1462), resultLabel);
        QCOMPARE(edit(1381)->text(), compound);
        // The buttons of the companion windows stay disabled until those windows exist.
        QVERIFY(!control(1550)->isEnabled());
        QVERIFY(!control(1551)->isEnabled());
        QCOMPARE(edit(1411)->text(), QString("100"));
        // 0.1 mol/L in 1000 mL of the pentahydrate (249.68 g/mol) is close to 25 g.
        QVERIFY2(std::abs(edit(1401)->text().toDouble() - 24.97) < 0.01, qPrintable(edit(1401)->text()));
        QVERIFY(!edit(1402)->text().isEmpty());
        // Enter moves on like Tab, with the next field's text selected.
        QCOMPARE(focused(), edit(1400));
        QCOMPARE(edit(1400)->selectedText(), QString("1000"));
    }

    void anOverlongLineShowsItsMessageFromTheStart()
    {
        enterFormula("NaCl+NaCl+NaCl+NaCl+NaCl+NaCl+K"); // 31 characters
        QLineEdit* input = edit(1310);
        QCOMPARE(input->text(), QString("Expression is too long !"));
        QCOMPARE(problem().formulaWeight, 0.0);
        // The message is wider than the field: its first letters show, the caret before them.
        QVERIFY(input->fontMetrics().horizontalAdvance(input->text()) > input->width() - 8);
        QCOMPARE(input->cursorPosition(), 0);
        QVERIFY(input->rect().contains(input->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    }

    void aDecimalCommaIsTakenOverAtOnce()
    {
        enterFormula("NaCl");
        const QString before = edit(1401)->text();
        typeInto(1400, "12,5");
        QCOMPARE(problem().volume[0], 12.5);
        QVERIFY(edit(1401)->text() != before);
        QCOMPARE(edit(1400)->text(), QString("12,5"));
        QTest::keyClick(edit(1400), Qt::Key_Tab);
        QCOMPARE(edit(1400)->text(), QString("12.5"));
        QCOMPARE(focused(), box(1430));
    }

    void aUnitChangeIsReadAgain()
    {
        enterFormula("NaCl");
        const double massInGrams = edit(1401)->text().toDouble();
        box(1430)->setFocus();
        QTest::keyClick(box(1430), Qt::Key_Down); // mL -> L
        QCOMPARE(box(1430)->currentText(), QString("L"));
        QCOMPARE(problem().volumeUnit[0], 2);
        QCOMPARE(box(1430)->toolTip(), QString("Volume - liter"));
        QVERIFY(std::abs(edit(1401)->text().toDouble() - massInGrams * 1000) < massInGrams);
    }

    void radioButtonsSwitchTheSourceAndDiluentPanels()
    {
        enterFormula("NaCl");
        QTest::mouseClick(control(1491), Qt::LeftButton);
        QCOMPARE(m_router->controller().compound().sourceKind, 1);
        QVERIFY(box(1441)->isVisible() && !box(1443)->isVisible());
        QVERIFY(box(1431)->isVisible() && !box(1459)->isVisible());
        QCOMPARE(edit(1411)->toolTip(), QString("Concentration of first solution"));
        QCOMPARE(focused(), edit(1411));
        QVERIFY(label(1462).startsWith("V ("));

        QTest::mouseClick(control(1496), Qt::LeftButton);
        QCOMPARE(m_router->controller().compound().diluentKind, 4);
        QVERIFY(edit(1412)->isEnabled() && box(1442)->isEnabled());
        QVERIFY(!edit(1510)->isEnabled() && !box(1511)->isEnabled());
        QCOMPARE(label(1482), QString("Density ="));
        QCOMPARE(focused(), edit(1412));

        QTest::mouseClick(control(1495), Qt::LeftButton);
        QCOMPARE(m_router->controller().compound().diluentKind, 0);
        QVERIFY(!edit(1412)->isEnabled() && edit(1510)->isEnabled());
        QCOMPARE(edit(1412)->text(), QString("0"));
        QCOMPARE(label(1482), QString("Density of H2O ="));

        typeInto(1411, "37");
        QTest::mouseClick(control(1490), Qt::LeftButton);
        QCOMPARE(m_router->controller().compound().sourceKind, 0);
        QCOMPARE(edit(1411)->text(), QString("100"));
        QCOMPARE(problem().concentration[1], 100.0);
        QVERIFY(box(1443)->isVisible() && box(1459)->isVisible() && !box(1441)->isVisible());
        QCOMPARE(edit(1411)->toolTip(), QString("Purity of solid compound"));
    }

    void tabAndShiftTabFollowTheFocusChain()
    {
        // The chain passes the two push buttons, which are enabled while their windows exist.
        QWidget report;
        QWidget database;
        m_router->setReportWindow(&report);
        m_router->setDatabaseWindow(&database);
        enterFormula("NaCl");
        const Move moves[] = {
            {1400, Qt::Key_Tab, 1430},     {1430, Qt::Key_Tab, 1410},     {1410, Qt::Key_Tab, 1440},
            {1440, Qt::Key_Tab, 1411},     {1411, Qt::Key_Tab, 1443},     {1443, Qt::Key_Tab, 1551},
            {1551, Qt::Key_Tab, 1401},     {1401, Qt::Key_Tab, 1459},     {1402, Qt::Key_Tab, 1432},
            {1432, Qt::Key_Tab, 1310},     {1400, Qt::Key_Backtab, 1310}, {1310, Qt::Key_Backtab, 1550},
            {1411, Qt::Key_Backtab, 1501},
        };
        followChain(moves);
        if (QTest::currentTestFailed())
            return;

        // Two solutions mixed: the chain runs through both concentrations instead of the purity.
        QTest::mouseClick(control(1491), Qt::LeftButton);
        QTest::mouseClick(control(1496), Qt::LeftButton);
        const Move mixing[] = {
            {1411, Qt::Key_Tab, 1441}, {1441, Qt::Key_Tab, 1412},     {1412, Qt::Key_Tab, 1442},
            {1401, Qt::Key_Tab, 1431}, {1412, Qt::Key_Backtab, 1441},
        };
        followChain(mixing);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(control(1490), Qt::LeftButton);
        QTest::mouseClick(control(1495), Qt::LeftButton);

        // A mass fraction without a density sends the chain through the density of that row.
        box(1440)->setFocus();
        QTest::keyClick(box(1440), Qt::Key_Home); // the first unit, a mass fraction
        QVERIFY(edit(1420)->isEnabled());
        edit(1420)->clear();
        QTest::keyClicks(edit(1420), "0");
        box(1440)->setFocus();
        QTest::keyClick(box(1440), Qt::Key_Tab);
        QCOMPARE(focused(), edit(1420));
    }

    void acceleratorsWorkFromAnotherWindow()
    {
        QWidget other;
        auto* field = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        field->setFocus();

        QTest::keyClick(field, Qt::Key_F11);
        QVERIFY(m_router->topmost());
        QVERIFY(m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        edit(1400)->setText("250");
        QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(edit(1400)->text(), QString("1000"));

        // Esc clears the focused field, whichever window it is in, unless that window moves its own focus
        // with the navigation keys; the other accelerators still reach the main window from there.
        field->setText("abc");
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QString());
        ui::AcceleratorFilter::keepDialogNavigation(&other);
        field->setText("abc");
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QString("abc"));
        QTest::keyClick(field, Qt::Key_F11);
        QVERIFY(!m_router->topmost());
    }

    void companionWindowsToggleAndNeverShowTogether()
    {
        QWidget report;
        QWidget database;
        m_router->setReportWindow(&report);
        // A companion may show itself once the router has placed it.
        bool shownByItself = false;
        m_router->setDatabaseWindow(&database, [&] {
            shownByItself = true;
            database.show();
        });
        int reportChanges = 0;
        connect(m_router.get(), &ui::CommandRouter::reportChanged, this, [&reportChanges] { ++reportChanges; });
        enterFormula("NaCl");

        QTest::keyClick(edit(1400), Qt::Key_F10);
        QVERIFY(report.isVisible());
        QCOMPARE(report.pos().y(), m_window->frameGeometry().y());
        QCOMPARE(reportChanges, 1);
        typeInto(1410, "0.2"); // while the report is shown, every calculation recomposes it
        QVERIFY(reportChanges > 1);

        QTest::keyClick(edit(1410), Qt::Key_F9);
        QVERIFY(database.isVisible());
        QVERIFY(shownByItself);
        QCOMPARE(database.size(), m_window->size());
        QCOMPARE(database.pos().y(), m_window->frameGeometry().y());
        QVERIFY(!report.isVisible());
        emit m_window->popup(ui::MenuPopup::View)->aboutToShow();
        QVERIFY(m_window->actions(Command::ShowDatabase).front()->isChecked());
        QVERIFY(!m_window->actions(Command::ShowReport).front()->isChecked());

        QTest::mouseClick(control(1550), Qt::LeftButton);
        QVERIFY(!database.isVisible());

        // A companion that hides itself is shown again by the next toggle.
        QTest::keyClick(edit(1400), Qt::Key_F10);
        QVERIFY(report.isVisible());
        report.hide();
        QTest::keyClick(edit(1400), Qt::Key_F10);
        QVERIFY(report.isVisible());

        // Commands from a companion window run like the main window's own.
        StandInDialog dialog;
        m_router->connectDialog(&dialog);
        emit dialog.commandRequested(Command::New);
        QCOMPARE(edit(1310)->text(), QString());

        m_window->close();
        QVERIFY(!report.isVisible());
    }

    void encloseExpressionBracketsTheSelectionOrTheLine()
    {
        QLineEdit* input = edit(1310);
        input->setText("Cu(OH)2");
        input->setSelection(3, 2);
        QTest::keyClick(input, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(input->text(), QString("Cu((OH))2"));
        input->undo();
        QCOMPARE(input->text(), QString("Cu(OH)2"));

        input->deselect();
        QTest::keyClick(input, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(input->text(), QString("(Cu(OH)2)"));

        input->clear();
        m_router->run(Command::EncloseExpression);
        QCOMPARE(input->text(), QString());
    }

    void editDeleteRemovesTheCharacterBeforeTheCaret()
    {
        QLineEdit* input = edit(1310);
        input->setText("NaCl");
        input->setCursorPosition(3);
        edit(1400)->setFocus(); // Delete acts on the input line wherever the focus is
        QAction* remove = m_window->actions(Command::Delete).front();
        remove->trigger();
        QCOMPARE(input->text(), QString("Nal"));
        input->setCursorPosition(0);
        remove->trigger();
        QCOMPARE(input->text(), QString("Nal"));
        input->setSelection(1, 2);
        remove->trigger();
        QCOMPARE(input->text(), QString("N"));
    }

    void aMenuOpenedByKeyboardDoesNotEvaluateTheInputLine_data()
    {
        QTest::addColumn<bool>("altTapped");
        QTest::newRow("Alt+E") << false;
        QTest::newRow("Alt, then E") << true;
    }

    void aMenuOpenedByKeyboardDoesNotEvaluateTheInputLine()
    {
        QFETCH(bool, altTapped);
        m_router->run(Command::New);
        QTest::keyClicks(edit(1310), "KCl");
        QVERIFY(openEditMenuByKeyboard(altTapped));
        QCOMPARE(problem().formulaWeight, 0.0);
        QCOMPARE(edit(1401)->text(), QString());

        // Esc closes the menu, a second Esc leaves the menu bar: the typed text is still there, unevaluated.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        if (focused() != edit(1310))
            QTest::keyClick(focused(), Qt::Key_Escape);
        QCOMPARE(focused(), edit(1310));
        QCOMPARE(edit(1310)->text(), QString("KCl"));
        QCOMPARE(problem().formulaWeight, 0.0);
        QCOMPARE(edit(1401)->text(), QString());

        // Leaving the field for real after the menu trip evaluates it.
        QVERIFY(openEditMenuByKeyboard(altTapped));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        edit(1400)->setFocus(Qt::MouseFocusReason);
        QVERIFY(problem().formulaWeight > 74 && problem().formulaWeight < 75);
        QVERIFY(!edit(1401)->text().isEmpty());
    }

    void editDeleteChosenByKeyboardActsAtTheCaret_data()
    {
        QTest::addColumn<bool>("altTapped");
        QTest::newRow("Alt+E") << false;
        QTest::newRow("Alt, then E") << true;
    }

    void editDeleteChosenByKeyboardActsAtTheCaret()
    {
        QFETCH(bool, altTapped);
        QLineEdit* input = edit(1310);
        QTest::keyClicks(input, "NaCl");
        input->setCursorPosition(3);
        QVERIFY(openEditMenuByKeyboard(altTapped));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(input->text(), QString("Nal"));
        QCOMPARE(input->cursorPosition(), 2);

        // A selection made before the menu opened is what goes.
        input->setText("NaCl");
        input->setSelection(1, 2);
        QVERIFY(openEditMenuByKeyboard(altTapped));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(input->text(), QString("Nl"));
        QCOMPARE(problem().formulaWeight, 0.0);
    }

    void insertFragmentsReplaceTheSelectionUndoably()
    {
        QLineEdit* input = edit(1310);
        input->setText("K2X");
        input->setSelection(2, 1);
        m_router->run(Command::InsertSO4);
        QCOMPARE(input->text(), QString("K2(SO4)"));
        input->undo();
        QCOMPARE(input->text(), QString("K2X"));
        // From elsewhere the fragment goes to the input line's caret, and the focus stays.
        input->setText("K2");
        edit(1400)->setFocus();
        m_router->run(Command::InsertCr2O7);
        QCOMPARE(input->text(), QString("K2(Cr2O7)"));
        QCOMPARE(focused(), edit(1400));
    }

    void escapeClearsTheFocusedFieldAndTheFormTakesItOver()
    {
        enterFormula("NaCl");
        edit(1410)->setFocus();
        QTest::keyClick(edit(1410), Qt::Key_Escape);
        QCOMPARE(edit(1410)->text(), QString());
        QCOMPARE(problem().concentration[0], 0.0);
    }

    void newResetsTheProblemAndTheForm()
    {
        enterFormula("CuSO4*5H2O");
        typeInto(1400, "250");
        QTest::mouseClick(control(1496), Qt::LeftButton);
        QTest::keyClick(edit(1412), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(edit(1310)->text(), QString());
        QCOMPARE(edit(1400)->text(), QString("1000"));
        QCOMPARE(edit(1501)->text(), QString());
        QCOMPARE(edit(1401)->text(), QString());
        QVERIFY(control<QRadioButton>(1495)->isChecked());
        QVERIFY(!control<QLabel>(1503)->isEnabled());
        QCOMPARE(problem().density[0], 0.0);
        QCOMPARE(problem().formulaWeight, 0.0);
        QCOMPARE(focused(), edit(1310));
    }

    void densityAboveItsRangeAndNegativeWaterShowInRed()
    {
        enterFormula("HCl");
        QVERIFY(m_router->controller().compound().densityLimit > 0);
        box(1440)->setFocus();
        box(1440)->setCurrentIndex(1);
        emit box(1440)->activated(1); // mass percent
        const int limit = m_router->controller().compound().densityLimit;
        typeInto(1410, QString::number(limit + 3));
        QCOMPARE(textColour(edit(1420)), kRed);
        typeInto(1410, QString::number(limit));
        QVERIFY(textColour(edit(1420)) != kRed);

        // A first solution weaker than the desired one needs more than the final volume: the volume of water
        // comes out negative.
        QTest::mouseClick(control(1491), Qt::LeftButton);
        typeInto(1411, QString::number(limit / 2));
        QVERIFY2(edit(1402)->text().startsWith('-'), qPrintable(edit(1402)->text()));
        QCOMPARE(textColour(edit(1402)), kRed);
    }

    void impossibleOrOverflowingValuesLeaveTheResultsEmpty()
    {
        enterFormula("NaCl");
        const QString purityTip = edit(1411)->toolTip();
        typeInto(1411, "-50");
        QCOMPARE(textColour(edit(1411)), kRed);
        QVERIFY2(edit(1411)->toolTip().contains("above 0 and at most 100"), qPrintable(edit(1411)->toolTip()));
        QCOMPARE(edit(1401)->text(), QString());
        QCOMPARE(edit(1402)->text(), QString());
        typeInto(1411, "98");
        QVERIFY(textColour(edit(1411)) != kRed);
        QCOMPARE(edit(1411)->toolTip(), purityTip);
        QCOMPARE(edit(1401)->text(), QString("5.9635")); // 5.8443 g / 0.98

        typeInto(1501, "-1");
        QCOMPARE(textColour(edit(1501)), kRed);
        QCOMPARE(edit(1401)->text(), QString());
        QCOMPARE(edit(1381)->text(), QString("  Sodium chloride "));
        typeInto(1501, "0");

        // HI, a final volume of -1 and a concentration of 1e308 gave -inf.
        enterFormula("HI");
        typeInto(1400, "-1");
        typeInto(1410, "1e308");
        QCOMPARE(edit(1401)->text(), QString());
        QCOMPARE(edit(1402)->text(), QString());
    }

    void nameChoiceListReplacesTheCompoundLine()
    {
        enterFormula("NaCl");
        auto* names = m_window->nameChoiceList();
        QTest::mouseClick(control(1382), Qt::LeftButton);
        QVERIFY(names->isVisible());
        QVERIFY(!edit(1381)->isVisible());
        QVERIFY(names->items().contains("Sodium chloride"));
        names->edit()->setText("Table salt");
        edit(1400)->setFocus();
        QVERIFY(!names->isVisible());
        QVERIFY(edit(1381)->isVisible());
        QCOMPARE(edit(1381)->text(), QString("  Table salt "));
    }

    void nameChoiceListKeepsTheNameOnEnter()
    {
        enterFormula("CH3COOH");
        const QString tableName = QString::fromStdString(m_router->controller().compound().name.str());
        auto* names = m_window->nameChoiceList();
        const auto open = [&] {
            QTest::mouseClick(control(1382), Qt::LeftButton);
            QVERIFY(names->isVisible());
            QCOMPARE(focused(), names->edit());
        };
        // The field opens with the current name: looking and leaving changes nothing.
        open();
        QCOMPARE(names->edit()->text(), tableName);
        edit(1400)->setFocus(Qt::MouseFocusReason);
        QVERIFY(!names->isVisible());
        QCOMPARE(edit(1381)->text(), "  " + tableName + " ");

        // A typed name and Enter; a trip to the menus by keyboard in between leaves the list open.
        open();
        names->edit()->selectAll();
        QTest::keyClicks(names->edit(), "My vinegar");
        QVERIFY(openEditMenuByKeyboard(true));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(names->isVisible());
        QCOMPARE(focused(), names->edit());
        QCOMPARE(m_router->controller().compound().name.view(), tableName.toStdString());
        QTest::keyClick(names->edit(), Qt::Key_Return);
        QVERIFY(!names->isVisible());
        QCOMPARE(edit(1381)->text(), QString("  My vinegar "));
        QCOMPARE(m_router->controller().compound().name, "My vinegar");
        QCOMPARE(focused(), edit(1401)); // on from the "Show Lab Report" button, as Enter does

        // A picked name and Enter.
        open();
        QListWidget* list = names->list();
        const QList<QListWidgetItem*> found = list->findItems("Vinegar acid", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        QCOMPARE(names->edit()->text(), QString("Vinegar acid"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!names->isVisible());
        QCOMPARE(edit(1381)->text(), QString("  Vinegar acid "));
        QCOMPARE(m_router->controller().compound().name, "Vinegar acid");
    }

    void editMenuEnablingFollowsTheFocusedControl()
    {
        QMenu* menu = m_window->popup(ui::MenuPopup::Edit);
        auto action = [this](Command command) { return m_window->actions(command).front(); };
        QLineEdit* input = edit(1310);
        input->setFocus();
        QApplication::clipboard()->setText("NaCl");
        emit menu->aboutToShow();
        QVERIFY(!action(Command::Undo)->isEnabled());
        QVERIFY(!action(Command::Cut)->isEnabled());
        QVERIFY(action(Command::Paste)->isEnabled());
        QVERIFY(action(Command::Delete)->isEnabled());

        QTest::keyClicks(input, "KCl");
        input->selectAll();
        emit menu->aboutToShow();
        QVERIFY(action(Command::Undo)->isEnabled());
        QVERIFY(action(Command::Cut)->isEnabled());
        QVERIFY(action(Command::Copy)->isEnabled());

        // The commands whose windows do not exist yet stay disabled.
        emit m_window->popup(ui::MenuPopup::File)->aboutToShow();
        QVERIFY(!action(Command::SaveReport)->isEnabled());
        QVERIFY(!control(1550)->isEnabled());
        QVERIFY(action(Command::New)->isEnabled());

        emit m_window->popup(ui::MenuPopup::View)->aboutToShow();
        QVERIFY(!action(Command::AlwaysOnTop)->isChecked());
        m_router->run(Command::AlwaysOnTop);
        emit m_window->popup(ui::MenuPopup::View)->aboutToShow();
        QVERIFY(action(Command::AlwaysOnTop)->isChecked());
    }

    void menusCarryTheirTextsInOrder()
    {
        QStringList edit;
        for (QAction* action : m_window->popup(ui::MenuPopup::Edit)->actions())
            edit << (action->isSeparator() ? QString("-") : action->text());
        QCOMPARE(edit, (QStringList{"&Undo\tCtrl + Z", "-", "Cu&t\tCtrl + X", "&Copy\tCtrl + C", "&Paste\tCtrl + V",
                                    "&Delete\tDel", "-", "Select &All\tCtrl + A", "&Enclose Expression\tCtrl + Y", "-",
                                    "Clear Input Line\tEsc"}));
        QCOMPARE(m_window->actions(Command::Abbreviations).size(), std::size_t(2));
        QCOMPARE(m_window->popup(ui::MenuPopup::Insert)->actions().size(), 2 + 5 + 1 + 4 + 1 + 5);
    }

    void onlineHelpOpensTheIntroductionPage()
    {
        QUrl opened;
        m_router->setUrlOpener([&opened](const QUrl& url) {
            opened = url;
            return true;
        });
        QTest::keyClick(edit(1310), Qt::Key_F1);
        QVERIFY(opened.isLocalFile());
        QVERIFY(opened.path().endsWith("/brevant_help/introduction.html"));
        QVERIFY2(QFileInfo::exists(opened.toLocalFile()), qPrintable(opened.toLocalFile()));
        QCOMPARE(m_router->run(Command::OnlineHelp), 1);
        QCOMPARE(m_router->run(Command::NoOperation), 0);
    }

    void aboutBoxShowsTheProgram()
    {
        QString title;
        QStringList texts;
        QTimer::singleShot(0, this, [&] {
            auto* about = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (about == nullptr)
                return;
            title = about->windowTitle();
            for (QLabel* label : about->findChildren<QLabel*>())
                texts << label->text();
            // An accelerator of the main window does not reach past a modal dialog.
            QTest::keyClick(about, Qt::Key_F11);
            about->findChild<QPushButton*>("aboutCloseButton")->click();
        });
        QTest::keyClick(edit(1310), Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(title, QString("About Brevant"));
        QVERIFY(texts.contains("Brevant"));
        // The version and the day of this build, not a date of long ago.
        QVERIFY(texts.contains(QString("Version: %1").arg(config::kVersion)));
        QVERIFY(texts.contains(ui::aboutDateText(config::kBuildDate)));
        QVERIFY(QRegularExpression("^Built [A-Z][a-z]+ [0-9]{1,2}, [0-9]{4}$")
                    .match(ui::aboutDateText(config::kBuildDate))
                    .hasMatch());
        QCOMPARE(ui::aboutDateText("2013-09-02"), QString("Built September 2, 2013"));
        QCOMPARE(ui::aboutDateText("2026-11-01"), QString("Built November 1, 2026"));
        QVERIFY(!m_router->topmost());
    }

    void theMainWindowIsCentredAsAlways()
    {
        QCOMPARE(ui::mainWindowPosition(QRect(0, 0, 1280, 1024), 20), QPoint(478, 267));
        QCOMPARE(ui::mainWindowPosition(QRect(0, 0, 300, 400), 20), QPoint(-12, -45));
    }

    void resultsDoNotDependOnTheLocale()
    {
        // Run once under C and once under de_DE.UTF-8 (see CMakeLists.txt): the form must read the same.
        if (const char* expected = std::getenv("BREVANT_EXPECT_LOCALE"))
            QVERIFY2(QByteArray(std::setlocale(LC_NUMERIC, nullptr)).startsWith(expected),
                     std::setlocale(LC_NUMERIC, nullptr));
        enterFormula("K2Cr2O7");
        typeInto(1400, "12,5");
        QTest::keyClick(edit(1400), Qt::Key_Tab);
        QCOMPARE(edit(1400)->text(), QString("12.5"));
        QCOMPARE(problem().volume[0], 12.5);
        QCOMPARE(edit(1310)->text(), QString("K2Cr2O7"));
        // 0.1 mol/L of 294.18 g/mol in 12.5 mL.
        QCOMPARE(edit(1401)->text(), QString("0.36773"));
        QCOMPARE(edit(1422)->text(), QString("0.9982"));
        box(1511)->setFocus();
        QTest::keyClick(box(1511), Qt::Key_End); // degree Fahrenheit
        QCOMPARE(edit(1510)->text(), QString("68"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
