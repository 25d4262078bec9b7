// The main window wired to its controller: what the user sees after start-up, typing, picking units and
// modes, the focus chain, the accelerators from other windows and the Edit and Insert commands.
#include "app/aboutdialog.h"
#include "app/acceleratorfilter.h"
#include "app/commandrouter.h"
#include "app/commandtable.h"
#include "app/formbinding.h"
#include "app/mainwindow.h"
#include "app/namechoicelist.h"
#include "app/scaling.h"
#include "brevant/config.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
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

// Colours the tests compare a control's active text colour against: blue is what the input fields
// start with, and red is what out-of-range values and negative results turn to.
const QColor kBlue(64, 64, 255);
const QColor kRed(255, 0, 0);

// Passed to every router the tests build, so whatever the router asks of the date, each run gets
// the same value back whatever the clock says; the fields not set here stay zero from the braces.
std::tm fixedDate()
{
    std::tm date{};
    date.tm_year = 126;
    date.tm_mon = 11;
    date.tm_mday = 12;
    date.tm_hour = 10;
    return date;
}

// Reads the Text role of the Active colour group; comparing whole QColor values means the alpha
// channel has to match as well.
QColor textColour(const QWidget* widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Text);
}

} // namespace

// A companion dialog as the others are: it asks for commands through its signal.
class StandInDialog : public QWidget {
    Q_OBJECT
signals:
    // The test emits this itself once CommandRouter::connectDialog has taken the dialog, to see a
    // command arrive the way a companion window would send it.
    void commandRequested(ui::Command command);
};

// QTest runs each private slot as a test, calling init before and cleanup after every one, so each
// test starts with a fresh window and router. A slot with a _data twin runs once per row of that
// twin.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::MainWindow> m_window;
    // Built from a reference to *m_window, so it has to go before the window does; cleanup resets
    // it first, and the declaration order gives the same order on destruction.
    std::unique_ptr<ui::CommandRouter> m_router;

    // A control of the form by its object name ("volume0Edit").
    template <typename W = QWidget>
    W* control(const char* name) const
    {
        // findChild searches all descendants by object name and type, giving nullptr when the name
        // is absent or the widget is of another class. qFatal stops the whole run with the name in
        // the message, instead of letting a later call fail on a null pointer.
        auto* widget = m_window->findChild<W*>(QString::fromLatin1(name));
        if (widget == nullptr)
            qFatal("control %s missing or of another kind", name);
        return widget;
    }
    QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
    QComboBox* box(const char* name) const { return control<QComboBox>(name); }
    QString label(const char* name) const
    {
        // A label may carry a dynamic property fullText; when it is set, its value is taken in
        // place of the text the label shows.
        const QVariant full = control<QLabel>(name)->property("fullText");
        return full.isValid() ? full.toString() : control<QLabel>(name)->text();
    }
    // The model the controller reads the form into, so tests can check the numbers themselves as
    // well as the texts shown.
    const calc::SolutionProblem& problem() const { return m_router->controller().problem(); }
    // Null when no widget of the application has the keyboard focus.
    QWidget* focused() const { return QApplication::focusWidget(); }

    // Types into an edit as the user does: focus, select its text, type over it.
    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* line = edit(name);
        line->setFocus();
        // Selecting first makes the typed text replace the old one instead of adding to it;
        // keyClicks then sends one key event per character, so the edit's change handling runs as
        // it would for a user.
        line->selectAll();
        QTest::keyClicks(line, text);
    }
    // From each control, one Tab or Shift+Tab must lead to the next one.
    struct Move {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    // Each move sets the focus on its own start control, so the order of the moves does not matter
    // and a wrong step does not carry over to the next one.
    void followChain(std::span<const Move> moves)
    {
        for (const Move& move : moves) {
            QWidget* from = control(move.from);
            from->setFocus();
            // Backtab is sent with Shift held, as the keyboard delivers Shift+Tab.
            QTest::keyClick(from, move.key, move.key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            // Maps the focused widget back to its control and then to its object name, only for
            // the failure message.
            const std::string_view landed = form::objectNameOf(m_window->controlOf(focused()));
            // QVERIFY2 returns from this helper alone, not from the test calling it, which is why
            // callers check QTest::currentTestFailed afterwards.
            QVERIFY2(focused() == control(move.to),
                     qPrintable(QString("%1 -> %2, got %3").arg(move.from, move.to, QString::fromLatin1(landed))));
        }
    }
    void enterFormula(const QString& formula)
    {
        typeInto("inputLine", formula);
        // Return is what makes the form evaluate the formula; typing alone leaves the model
        // untouched.
        QTest::keyClick(edit("inputLine"), Qt::Key_Return);
    }

    // Opens the Edit menu by keyboard: Alt+E, or a tap on Alt (the menu bar takes the keys) and then E.
    bool openEditMenuByKeyboard(bool altTapped)
    {
        // The tap path gives up and returns false when the tap did not move the focus to the menu
        // bar, since the E that follows would then go to the wrong widget.
        if (altTapped) {
            // As the window system reports a tap on Alt: the press carries the modifier, the release not. The
            // menu bar watches the window for it.
            QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::AltModifier);
            // A new QEvent starts out accepted; ignore() makes the override arrive unaccepted, so
            // no widget is taken to claim Alt as its own key.
            override.ignore();
            QApplication::sendEvent(focused(), &override);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
            QApplication::sendEvent(focused(), &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
            QApplication::sendEvent(focused(), &release);
            if (qobject_cast<QMenuBar*>(focused()) == nullptr)
                return false;
            // With the menu bar holding the keys, a plain E opens the menu whose mnemonic it is.
            QTest::keyClick(focused(), Qt::Key_E);
        } else {
            QTest::keyClick(focused(), Qt::Key_E, Qt::AltModifier);
        }
        // Opening a popup may take a round of the event loop; qWaitFor processes events until the
        // Edit popup is the active one, or gives up after its default timeout and returns false.
        return QTest::qWaitFor(
            [this] { return QApplication::activePopupWidget() == m_window->popup(ui::MenuPopup::Edit); });
    }

private slots:
    // Each test gets a window shown and active, since focus changes and key events need an active
    // window. The URL opener reports success without opening anything, so F1 launches no browser.
    // The focus ends on the input line, where startsWithTheDefaultForm expects it.
    void init()
    {
        m_window = std::make_unique<ui::MainWindow>();
        m_router = std::make_unique<ui::CommandRouter>(*m_window, fixedDate);
        m_router->setUrlOpener([](const QUrl&) { return true; });
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        edit("inputLine")->setFocus();
    }

    // The router goes first because it refers to the window. Resetting pointers that are already
    // empty does nothing, so calling this from inside a test is harmless.
    void cleanup()
    {
        m_router.reset();
        m_window.reset();
    }

    // Checks the form as built and first filled: each field's text and enabled state, each unit
    // box's shown unit, enabled state and visibility, the number of choices in several boxes, the
    // radio buttons, labels, a few places and fonts, tooltips and text colours.
    void startsWithTheDefaultForm()
    {
        QCOMPARE(m_window->windowTitle(), QString("Brevant"));
        QCOMPARE(m_window->centralWidget()->size(), QSize(ui::MainWindow::kFormWidth, ui::MainWindow::kFormHeight));
        QCOMPARE(focused(), edit("inputLine"));

        struct Field {
            const char* name;
            const char* text;
            bool enabled;
        };
        // The disabled density fields stay empty or read-only until a unit needs them; the first
        // solution's concentration shows a hint text while the source is a solid.
        const Field fields[] = {
            {"inputLine", "", true},
            {"volume0Edit", "1000", true},
            {"concentration0Edit", "0.1", true},
            {"density0Edit", "", false},
            {"concentration1Edit", "Purity of ...", true},
            {"density1Edit", "", false},
            {"temperatureEdit", "20", true},
            {"concentration2Edit", "0", false},
            {"density2Edit", "0.9982", false},
            {"volume1Edit", "", true},
            {"volume2Edit", "", true},
            {"hydrateEdit", "", true},
        };
        for (const Field& field : fields) {
            QVERIFY2(edit(field.name)->text() == field.text, field.name);
            QVERIFY2(edit(field.name)->isEnabled() == field.enabled, field.name);
        }
        struct Unit {
            const char* name;
            const char* shown;
            bool enabled;
            bool visible;
        };
        // The two boxes that are not visible belong to a solution as the source; with the solid
        // checked, the purity and mass boxes sit in their place, as
        // radioButtonsSwitchTheSourceAndDiluentPanels shows.
        const Unit units[] = {
            {"volumeUnit0Box", "mL", true, true},          {"concentrationUnit0Box", "mol/L", true, true},
            {"densityUnit0Box", "kg/L", false, true},      {"purityUnitBox", "%", true, true},
            {"concentrationUnit1Box", "%", true, false},   {"densityUnit1Box", "kg/L", false, true},
            {"temperatureUnitBox", "\u00b0C", true, true}, {"concentrationUnit2Box", "%", false, true},
            {"densityUnit2Box", "kg/L", false, true},      {"massUnitBox", "g", true, true},
            {"volumeUnit1Box", "mL", true, false},         {"volumeUnit2Box", "mL", true, true},
        };
        for (const Unit& unit : units) {
            QComboBox* b = box(unit.name);
            QVERIFY2(b->currentText() == QString::fromUtf8(unit.shown), unit.name);
            QVERIFY2(b->isEnabled() == unit.enabled, unit.name);
            QVERIFY2(b->isVisible() == unit.visible, unit.name);
        }
        QCOMPARE(box("concentrationUnit0Box")->count(), 20); // the 16 units, then µmol/L, nmol/L, ppb and % w/v
        QCOMPARE(box("volumeUnit0Box")->count(), 10);
        QCOMPARE(box("purityUnitBox")->count(), 4);
        QCOMPARE(box("massUnitBox")->count(), 6);

        QVERIFY(control<QRadioButton>("solidRadio")->isChecked());
        QVERIFY(!control<QRadioButton>("solution1Radio")->isChecked());
        QVERIFY(control<QRadioButton>("waterRadio")->isChecked());
        QVERIFY(!control<QRadioButton>("solution2Radio")->isChecked());
        QCOMPARE(label("result1Label"), QString("m ="));
        QCOMPARE(label("result2Label"), QString("V (H2O) ="));
        QCOMPARE(label("density2Label"), QString("Density of H2O ="));
        QVERIFY(!control<QLabel>("density0Label")->isEnabled());
        QVERIFY(!control<QLabel>("hydrateTimesLabel")->isEnabled());
        QVERIFY(!control<QLabel>("hydrateWaterLabel")->isEnabled());
        QVERIFY(!control("nameChoiceList")->isVisible());
        // The field shows the hint text, yet the model already holds a purity of 100.
        QCOMPARE(problem().concentration[1], 100.0);

        // Places and fonts of a few controls that show the layout's units.
        QCOMPARE(edit("inputLine")->geometry(), QRect(10, 17, 143, 25));
        QCOMPARE(edit("inputLine")->font().pixelSize(), 14);
        QCOMPARE(edit("compoundLine")->font().pixelSize(), 13);
        QVERIFY(edit("compoundLine")->font().italic());
        QCOMPARE(control("showReportButton")->geometry(), QRect(1, 339, 320, 24));

        QCOMPARE(edit("inputLine")->toolTip(), QString("Desired solution"));
        QCOMPARE(edit("volume0Edit")->toolTip(), QString("Final volume"));
        QCOMPARE(box("volumeUnit0Box")->toolTip(), QString("Volume - milliliter"));
        QCOMPARE(textColour(edit("inputLine")), kBlue);
        QCOMPARE(textColour(edit("volume0Edit")), kBlue);
        QCOMPARE(textColour(edit("concentration0Edit")), kBlue);
    }

    // Builds its own window, so the fixture's window and router are dropped first and this is the
    // only main window alive. The texts are recorded before any router exists and compared again
    // after the router has been built on the window.
    void startingTextsAreNotOverwritten()
    {
        // The window builder and the controller start from the same control table: the first form update
        // leaves every text the window was built with.
        cleanup();
        // Reads the text a widget of each known kind carries; any other kind gives an empty
        // string, so it compares equal on both sides.
        const auto textOf = [](const QWidget* widget) {
            if (const auto* line = qobject_cast<const QLineEdit*>(widget))
                return line->text();
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                return label->text();
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                return button->text();
            if (const auto* group = qobject_cast<const QGroupBox*>(widget))
                return group->title();
            return QString();
        };
        // Built on the stack and destroyed when the test ends, after the local router, since the
        // router is declared later.
        ui::MainWindow window;
        std::map<form::Control, QString> built;
        for (const form::ControlRow& row : form::controlTable())
            built[row.control] = textOf(window.control(row.control));
        QCOMPARE(built[form::Control::Concentration1], QString("Purity of ..."));
        QCOMPARE(built[form::Control::HydrateTimesLabel], QString("\u00d7"));
        ui::CommandRouter router(window, fixedDate);
        for (const form::ControlRow& row : form::controlTable())
            QVERIFY2(textOf(window.control(row.control)) == built[row.control], row.objectName.data());
    }

    // Walks the control table and checks that the round trip between enum value, widget and object
    // name closes in every direction. The findChild comparison also shows that no earlier widget
    // in the tree carries the same name.
    void everyControlIsFoundByNumberAndName()
    {
        for (const form::ControlRow& row : form::controlTable()) {
            QWidget* byNumber = m_window->control(row.control);
            QVERIFY2(byNumber != nullptr, row.objectName.data());
            QCOMPARE(byNumber->objectName().toStdString(), std::string(row.objectName));
            QCOMPARE(m_window->findChild<QWidget*>(byNumber->objectName()), byNumber);
            QCOMPARE(m_window->controlOf(byNumber), row.control);
            QCOMPARE(form::controlNamed(row.objectName), row.control);
        }
    }

    // Each row gives what is typed, what the line shows after Enter, the number of waters filled
    // in, the result label and the compound line, which carries two leading spaces and one
    // trailing space.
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
        // A formula the table knows as a hydrate fills in its water count, and the × in the label
        // shows the water as part of what is weighed.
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
        QCOMPARE(edit("inputLine")->text(), shown);
        QCOMPARE(edit("hydrateEdit")->text(), hydrate);
        // The × and water labels are enabled exactly when a water count was filled in, so the
        // typed hydrate leaves them disabled.
        QCOMPARE(control<QLabel>("hydrateTimesLabel")->isEnabled(), !hydrate.isEmpty());
        QCOMPARE(control<QLabel>("hydrateWaterLabel")->isEnabled(), !hydrate.isEmpty());
        QCOMPARE(label("hydrateFormulaLabel"), shown);
        QCOMPARE(label("result1Label"), resultLabel);
        QCOMPARE(edit("compoundLine")->text(), compound);
        // The buttons of the companion windows stay disabled until those windows exist.
        QVERIFY(!control("showDatabaseButton")->isEnabled());
        QVERIFY(!control("showReportButton")->isEnabled());
        // Evaluating a formula sets the purity to 100, replacing the hint text.
        QCOMPARE(edit("concentration1Edit")->text(), QString("100"));
        // 0.1 mol/L in 1000 mL of the pentahydrate (249.68 g/mol) is close to 25 g.
        QVERIFY2(std::abs(edit("volume1Edit")->text().toDouble() - 24.97) < 0.01,
                 qPrintable(edit("volume1Edit")->text()));
        QVERIFY(!edit("volume2Edit")->text().isEmpty());
        // Enter moves on like Tab, with the next field's text selected.
        QCOMPARE(focused(), edit("volume0Edit"));
        QCOMPARE(edit("volume0Edit")->selectedText(), QString("1000"));
    }

    // A formula over the length the form accepts is replaced by a message in the field, and the
    // model keeps a formula weight of 0.
    void anOverlongLineShowsItsMessageFromTheStart()
    {
        enterFormula("NaCl+NaCl+NaCl+NaCl+NaCl+NaCl+K"); // 31 characters
        QLineEdit* input = edit("inputLine");
        QCOMPARE(input->text(), QString("Expression is too long !"));
        QCOMPARE(problem().formulaWeight, 0.0);
        // The message is wider than the field in its own size: it shows whole in a smaller one, the caret
        // before it.
        QVERIFY(input->fontMetrics().horizontalAdvance(input->text()) <= ui::textRoom(*input));
        // The window's font for the input line is the size the field was built with; the message
        // needs a smaller one.
        QVERIFY(input->font().pixelSize() < m_window->controlFont(form::Control::InputLine).pixelSize());
        QCOMPARE(input->cursorPosition(), 0);
        // The caret's rectangle must lie inside the field, so the caret is drawn where the user
        // can see it.
        QVERIFY(input->rect().contains(input->inputMethodQuery(Qt::ImCursorRectangle).toRect()));
    }

    // The model reads 12,5 as 12.5 with the first keystrokes and the results follow at once, while
    // the field keeps the text as typed. Only Tab, leaving the field, rewrites it with a point and
    // moves on to the unit box.
    void aDecimalCommaIsTakenOverAtOnce()
    {
        enterFormula("NaCl");
        const QString before = edit("volume1Edit")->text();
        typeInto("volume0Edit", "12,5");
        QCOMPARE(problem().volume[0], 12.5);
        QVERIFY(edit("volume1Edit")->text() != before);
        QCOMPARE(edit("volume0Edit")->text(), QString("12,5"));
        QTest::keyClick(edit("volume0Edit"), Qt::Key_Tab);
        QCOMPARE(edit("volume0Edit")->text(), QString("12.5"));
        QCOMPARE(focused(), box("volumeUnit0Box"));
    }

    void aUnitChangeIsReadAgain()
    {
        enterFormula("NaCl");
        // With NaCl at 0.1 mol/L in 1000 mL the field holds 5.8443 (g).
        const double massInGrams = edit("volume1Edit")->text().toDouble();
        box("volumeUnit0Box")->setFocus();
        // A combo box with focus moves to the next item on Down, which after mL is L.
        QTest::keyClick(box("volumeUnit0Box"), Qt::Key_Down); // mL -> L
        QCOMPARE(box("volumeUnit0Box")->currentText(), QString("L"));
        // The model keeps the unit as a number; for liters it is 2.
        QCOMPARE(problem().volumeUnit[0], 2);
        QCOMPARE(box("volumeUnit0Box")->toolTip(), QString("Volume - liter"));
        // A thousand times the volume needs a thousand times the mass: 5.8443 becomes about
        // 5844.3, and the tolerance of one old mass (5.8443) absorbs rounding in the shown digits.
        QVERIFY(std::abs(edit("volume1Edit")->text().toDouble() - massInGrams * 1000) < massInGrams);
    }

    // Each radio button swaps which controls are shown or enabled, moves the focus to the field
    // that now matters, and renames labels; switching back restores the starting values.
    void radioButtonsSwitchTheSourceAndDiluentPanels()
    {
        enterFormula("NaCl");
        // With a solution as the source, the concentration and volume unit boxes take the place of
        // the purity and mass boxes, and the result becomes a volume.
        QTest::mouseClick(control("solution1Radio"), Qt::LeftButton);
        QCOMPARE(problem().source, calc::SourceKind::Solution);
        QVERIFY(box("concentrationUnit1Box")->isVisible() && !box("purityUnitBox")->isVisible());
        QVERIFY(box("volumeUnit1Box")->isVisible() && !box("massUnitBox")->isVisible());
        QCOMPARE(edit("concentration1Edit")->toolTip(), QString("Concentration of first solution"));
        QCOMPARE(focused(), edit("concentration1Edit"));
        QVERIFY(label("result1Label").startsWith("V ("));

        // A solution as the diluent enables its concentration and disables the temperature, which
        // is only needed for water.
        QTest::mouseClick(control("solution2Radio"), Qt::LeftButton);
        QCOMPARE(problem().diluent, calc::DiluentKind::Solution);
        QVERIFY(edit("concentration2Edit")->isEnabled() && box("concentrationUnit2Box")->isEnabled());
        QVERIFY(!edit("temperatureEdit")->isEnabled() && !box("temperatureUnitBox")->isEnabled());
        QCOMPARE(label("density2Label"), QString("Density ="));
        QCOMPARE(focused(), edit("concentration2Edit"));

        QTest::mouseClick(control("waterRadio"), Qt::LeftButton);
        QCOMPARE(problem().diluent, calc::DiluentKind::Water);
        QVERIFY(!edit("concentration2Edit")->isEnabled() && edit("temperatureEdit")->isEnabled());
        // Back to water, the diluent concentration is reset to 0.
        QCOMPARE(edit("concentration2Edit")->text(), QString("0"));
        QCOMPARE(label("density2Label"), QString("Density of H2O ="));

        // The 37 typed here is not kept: choosing the solid resets the purity to 100 in the field
        // and in the model.
        typeInto("concentration1Edit", "37");
        QTest::mouseClick(control("solidRadio"), Qt::LeftButton);
        QCOMPARE(problem().source, calc::SourceKind::Solid);
        QCOMPARE(edit("concentration1Edit")->text(), QString("100"));
        QCOMPARE(problem().concentration[1], 100.0);
        QVERIFY(box("purityUnitBox")->isVisible() && box("massUnitBox")->isVisible() &&
                !box("concentrationUnit1Box")->isVisible());
        QCOMPARE(edit("concentration1Edit")->toolTip(), QString("Purity of solid compound"));
    }

    void tabAndShiftTabFollowTheFocusChain()
    {
        // The chain passes the two push buttons, which are enabled while their windows exist.
        QWidget report;
        // These plain widgets are never shown; they only have to exist so that the router enables
        // the buttons that open them.
        QWidget database;
        m_router->setReportWindow(&report);
        m_router->setDatabaseWindow(&database);
        enterFormula("NaCl");
        // Each row is an independent move from its own start control. Where the chain skips a
        // control, as from massUnitBox to volume2Edit, that step is simply not checked here.
        const Move moves[] = {
            {"volume0Edit", Qt::Key_Tab, "volumeUnit0Box"},
            {"volumeUnit0Box", Qt::Key_Tab, "concentration0Edit"},
            {"concentration0Edit", Qt::Key_Tab, "concentrationUnit0Box"},
            {"concentrationUnit0Box", Qt::Key_Tab, "concentration1Edit"},
            {"concentration1Edit", Qt::Key_Tab, "purityUnitBox"},
            {"purityUnitBox", Qt::Key_Tab, "showReportButton"},
            {"showReportButton", Qt::Key_Tab, "volume1Edit"},
            {"volume1Edit", Qt::Key_Tab, "massUnitBox"},
            {"volume2Edit", Qt::Key_Tab, "volumeUnit2Box"},
            {"volumeUnit2Box", Qt::Key_Tab, "inputLine"},
            {"volume0Edit", Qt::Key_Backtab, "inputLine"},
            {"inputLine", Qt::Key_Backtab, "showDatabaseButton"},
            {"concentration1Edit", Qt::Key_Backtab, "hydrateEdit"},
        };
        followChain(moves);
        // A failed check inside followChain only left the helper, so the test has to stop here on
        // its own.
        if (QTest::currentTestFailed())
            return;

        // Two solutions mixed: the chain runs through both concentrations instead of the purity.
        QTest::mouseClick(control("solution1Radio"), Qt::LeftButton);
        // Both sources and diluent as solutions, so the concentration and volume boxes of the
        // solutions are in the chain.
        QTest::mouseClick(control("solution2Radio"), Qt::LeftButton);
        const Move mixing[] = {
            {"concentration1Edit", Qt::Key_Tab, "concentrationUnit1Box"},
            {"concentrationUnit1Box", Qt::Key_Tab, "concentration2Edit"},
            {"concentration2Edit", Qt::Key_Tab, "concentrationUnit2Box"},
            {"volume1Edit", Qt::Key_Tab, "volumeUnit1Box"},
            {"concentration2Edit", Qt::Key_Backtab, "concentrationUnit1Box"},
        };
        followChain(mixing);
        if (QTest::currentTestFailed())
            return;
        // Back to solid and water, so the chain of the first list holds again for the part that
        // follows.
        QTest::mouseClick(control("solidRadio"), Qt::LeftButton);
        QTest::mouseClick(control("waterRadio"), Qt::LeftButton);

        // A mass fraction without a density sends the chain through the density of that row.
        box("concentrationUnit0Box")->setFocus();
        // Home on a combo box picks its first item, which enables the density field of that row.
        QTest::keyClick(box("concentrationUnit0Box"), Qt::Key_Home); // the first unit, a mass fraction
        QVERIFY(edit("density0Edit")->isEnabled());
        edit("density0Edit")->clear();
        // With a density of 0 the row lacks a density, so Tab from the unit box goes to the
        // density field instead of on to the purity.
        QTest::keyClicks(edit("density0Edit"), "0");
        box("concentrationUnit0Box")->setFocus();
        QTest::keyClick(box("concentrationUnit0Box"), Qt::Key_Tab);
        QCOMPARE(focused(), edit("density0Edit"));
    }

    // A second top-level window with its own focused field: the main window's accelerators have to
    // act from there too.
    void acceleratorsWorkFromAnotherWindow()
    {
        QWidget other;
        auto* field = new QLineEdit(&other);
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        field->setFocus();

        // F11 toggles staying on top; the router's flag and the window's flag are both set.
        QTest::keyClick(field, Qt::Key_F11);
        QVERIFY(m_router->topmost());
        QVERIFY(m_window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

        edit("volume0Edit")->setText("250");
        // Ctrl+N resets the form, so the volume typed over goes back to its starting value.
        QTest::keyClick(field, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(edit("volume0Edit")->text(), QString("1000"));

        // Esc clears the focused field, whichever window it is in, unless that window moves its own focus
        // with the navigation keys; the other accelerators still reach the main window from there.
        field->setText("abc");
        QTest::keyClick(field, Qt::Key_Escape);
        QCOMPARE(field->text(), QString());
        // After this call the other window keeps Escape for its own navigation, so its field is
        // left alone, while F11 still reaches the main window and toggles staying on top off
        // again.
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
        // The report window is given without a callback, and the database window with one the
        // router calls to show it.
        m_router->setReportWindow(&report);
        // A companion may show itself once the router has placed it.
        bool shownByItself = false;
        m_router->setDatabaseWindow(&database, [&] {
            shownByItself = true;
            database.show();
        });
        int reportChanges = 0;
        // Counts each time the router reports that the report changed.
        connect(m_router.get(), &ui::CommandRouter::reportChanged, this, [&reportChanges] { ++reportChanges; });
        enterFormula("NaCl");

        // F10 toggles the report: it shows beside the main window, with its top level with the
        // main window's frame.
        QTest::keyClick(edit("volume0Edit"), Qt::Key_F10);
        QVERIFY(report.isVisible());
        QCOMPARE(report.pos().y(), m_window->frameGeometry().y());
        QCOMPARE(reportChanges, 1);
        // Each calculation while the report is shown emits the signal again, so the count rises
        // past 1.
        typeInto("concentration0Edit", "0.2"); // while the report is shown, every calculation recomposes it
        QVERIFY(reportChanges > 1);

        // F9 shows the database through its own callback, gives it the main window's size and top,
        // and hides the report, so the two never show together.
        QTest::keyClick(edit("concentration0Edit"), Qt::Key_F9);
        QVERIFY(database.isVisible());
        QVERIFY(shownByItself);
        QCOMPARE(database.size(), m_window->size());
        QCOMPARE(database.pos().y(), m_window->frameGeometry().y());
        QVERIFY(!report.isVisible());
        // The View menu sets its check marks when it is about to show, so the signal is emitted by
        // hand to read them.
        emit m_window->popup(ui::MenuPopup::View)->aboutToShow();
        QVERIFY(m_window->actions(Command::ShowDatabase).front()->isChecked());
        QVERIFY(!m_window->actions(Command::ShowReport).front()->isChecked());

        // The push button toggles too: a second request hides the database.
        QTest::mouseClick(control("showDatabaseButton"), Qt::LeftButton);
        QVERIFY(!database.isVisible());

        // A companion that hides itself is shown again by the next toggle.
        QTest::keyClick(edit("volume0Edit"), Qt::Key_F10);
        QVERIFY(report.isVisible());
        // Hidden behind the router's back; the next F10 still shows it, so the toggle goes by
        // whether the window is visible.
        report.hide();
        QTest::keyClick(edit("volume0Edit"), Qt::Key_F10);
        QVERIFY(report.isVisible());

        // Commands from a companion window run like the main window's own.
        StandInDialog dialog;
        // After connectDialog, the dialog's signal runs the command: New empties the input line.
        m_router->connectDialog(&dialog);
        emit dialog.commandRequested(Command::New);
        QCOMPARE(edit("inputLine")->text(), QString());

        // Closing the main window hides the companion with it.
        m_window->close();
        QVERIFY(!report.isVisible());
    }

    // Ctrl+Y wraps the selection in brackets, or the whole line when nothing is selected, as one
    // undo step; an empty line stays empty.
    void encloseExpressionBracketsTheSelectionOrTheLine()
    {
        QLineEdit* input = edit("inputLine");
        input->setText("Cu(OH)2");
        // Selects two characters from position 3 of Cu(OH)2, the OH, which becomes (OH):
        // Cu((OH))2.
        input->setSelection(3, 2);
        QTest::keyClick(input, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(input->text(), QString("Cu((OH))2"));
        // One undo brings back the line before the brackets.
        input->undo();
        QCOMPARE(input->text(), QString("Cu(OH)2"));

        input->deselect();
        QTest::keyClick(input, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(input->text(), QString("(Cu(OH)2)"));

        input->clear();
        m_router->run(Command::EncloseExpression);
        QCOMPARE(input->text(), QString());
    }

    // Delete removes the character before the caret, or the selection, on the input line even
    // while another field has the focus; with the caret at the start nothing changes.
    void editDeleteRemovesTheCharacterBeforeTheCaret()
    {
        QLineEdit* input = edit("inputLine");
        input->setText("NaCl");
        // The caret between C and l of NaCl: Delete takes the C and leaves Nal.
        input->setCursorPosition(3);
        edit("volume0Edit")->setFocus(); // Delete acts on the input line wherever the focus is
        QAction* remove = m_window->actions(Command::Delete).front();
        remove->trigger();
        QCOMPARE(input->text(), QString("Nal"));
        input->setCursorPosition(0);
        remove->trigger();
        QCOMPARE(input->text(), QString("Nal"));
        // Selects al from position 1 of Nal, which goes as a whole and leaves N.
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

    // Opening the Edit menu by keyboard moves the focus away from the input line, yet the typed
    // formula must not be evaluated until the user really leaves the field.
    void aMenuOpenedByKeyboardDoesNotEvaluateTheInputLine()
    {
        QFETCH(bool, altTapped);
        // New clears the line and the model, so a weight of 0 and an empty result show that
        // nothing was evaluated.
        m_router->run(Command::New);
        QTest::keyClicks(edit("inputLine"), "KCl");
        QVERIFY(openEditMenuByKeyboard(altTapped));
        QCOMPARE(problem().formulaWeight, 0.0);
        QCOMPARE(edit("volume1Edit")->text(), QString());

        // Esc closes the menu, a second Esc leaves the menu bar: the typed text is still there, unevaluated.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        // After the Alt tap the menu bar may still hold the focus; a second Escape gives it back
        // to the input line.
        if (focused() != edit("inputLine"))
            QTest::keyClick(focused(), Qt::Key_Escape);
        QCOMPARE(focused(), edit("inputLine"));
        QCOMPARE(edit("inputLine")->text(), QString("KCl"));
        QCOMPARE(problem().formulaWeight, 0.0);
        QCOMPARE(edit("volume1Edit")->text(), QString());

        // Leaving the field for real after the menu trip evaluates it.
        QVERIFY(openEditMenuByKeyboard(altTapped));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        // A click in another field is a real departure: the formula is evaluated and the weight
        // lands between 74 and 75, around the molar mass of KCl.
        edit("volume0Edit")->setFocus(Qt::MouseFocusReason);
        QVERIFY(problem().formulaWeight > 74 && problem().formulaWeight < 75);
        QVERIFY(!edit("volume1Edit")->text().isEmpty());
    }

    void editDeleteChosenByKeyboardActsAtTheCaret_data()
    {
        QTest::addColumn<bool>("altTapped");
        QTest::newRow("Alt+E") << false;
        QTest::newRow("Alt, then E") << true;
    }

    // D is the mnemonic of Delete in the Edit menu; chosen from there it works on the caret or the
    // selection that the input line had before the menu opened.
    void editDeleteChosenByKeyboardActsAtTheCaret()
    {
        QFETCH(bool, altTapped);
        QLineEdit* input = edit("inputLine");
        QTest::keyClicks(input, "NaCl");
        // Caret after the C of NaCl: the C goes, leaving Nal with the caret one place back, at 2.
        input->setCursorPosition(3);
        QVERIFY(openEditMenuByKeyboard(altTapped));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(input->text(), QString("Nal"));
        QCOMPARE(input->cursorPosition(), 2);

        // A selection made before the menu opened is what goes.
        input->setText("NaCl");
        // Selects aC from position 1 of NaCl, leaving Nl; the menu trip still leaves the formula
        // unevaluated.
        input->setSelection(1, 2);
        QVERIFY(openEditMenuByKeyboard(altTapped));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QCOMPARE(input->text(), QString("Nl"));
        QCOMPARE(problem().formulaWeight, 0.0);
    }

    // Insert commands put a bracketed fragment in place of the selection as one undo step, and
    // from another field they write at the input line's caret without taking the focus.
    void insertFragmentsReplaceTheSelectionUndoably()
    {
        QLineEdit* input = edit("inputLine");
        input->setText("K2X");
        // Selects the X of K2X, which the fragment replaces: K2(SO4).
        input->setSelection(2, 1);
        m_router->run(Command::InsertSO4);
        QCOMPARE(input->text(), QString("K2(SO4)"));
        input->undo();
        QCOMPARE(input->text(), QString("K2X"));
        // From elsewhere the fragment goes to the input line's caret, and the focus stays.
        input->setText("K2");
        edit("volume0Edit")->setFocus();
        m_router->run(Command::InsertCr2O7);
        QCOMPARE(input->text(), QString("K2(Cr2O7)"));
        QCOMPARE(focused(), edit("volume0Edit"));
    }

    // Escape empties the focused field, and the model reads the empty field as 0.
    void escapeClearsTheFocusedFieldAndTheFormTakesItOver()
    {
        enterFormula("NaCl");
        edit("concentration0Edit")->setFocus();
        QTest::keyClick(edit("concentration0Edit"), Qt::Key_Escape);
        QCOMPARE(edit("concentration0Edit")->text(), QString());
        QCOMPARE(problem().concentration[0], 0.0);
    }

    // Ctrl+N from any field puts back the starting values, water as the diluent, and no hydrate,
    // clears the results and the model's density and weight, and returns the focus to the input
    // line.
    void newResetsTheProblemAndTheForm()
    {
        enterFormula("CuSO4*5H2O");
        typeInto("volume0Edit", "250");
        QTest::mouseClick(control("solution2Radio"), Qt::LeftButton);
        QTest::keyClick(edit("concentration2Edit"), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(edit("inputLine")->text(), QString());
        QCOMPARE(edit("volume0Edit")->text(), QString("1000"));
        QCOMPARE(edit("hydrateEdit")->text(), QString());
        QCOMPARE(edit("volume1Edit")->text(), QString());
        QVERIFY(control<QRadioButton>("waterRadio")->isChecked());
        QVERIFY(!control<QLabel>("hydrateTimesLabel")->isEnabled());
        QCOMPARE(problem().density[0], 0.0);
        QCOMPARE(problem().formulaWeight, 0.0);
        QCOMPARE(focused(), edit("inputLine"));
    }

    void densityAboveItsRangeAndNegativeWaterShowInRed()
    {
        enterFormula("HCl");
        // Only a compound with a density limit is checked for a density out of range, so the test
        // needs one above 0.
        QVERIFY(m_router->controller().compound().densityLimit > 0);
        box("concentrationUnit0Box")->setFocus();
        // setCurrentIndex alone does not emit activated, which QComboBox emits only on user
        // choice, so it is emitted by hand to have the form take over the mass percent.
        box("concentrationUnit0Box")->setCurrentIndex(1);
        emit box("concentrationUnit0Box")->activated(1); // mass percent
        const int limit = m_router->controller().compound().densityLimit;
        // Three above the limit turns the density red; the limit itself is still in range.
        typeInto("concentration0Edit", QString::number(limit + 3));
        QCOMPARE(textColour(edit("density0Edit")), kRed);
        typeInto("concentration0Edit", QString::number(limit));
        QVERIFY(textColour(edit("density0Edit")) != kRed);

        // A first solution weaker than the desired one needs more than the final volume: the volume of water
        // comes out negative.
        QTest::mouseClick(control("solution1Radio"), Qt::LeftButton);
        // Integer division rounds down: a limit of 37 would type 18, half the desired
        // concentration or less.
        typeInto("concentration1Edit", QString::number(limit / 2));
        QVERIFY2(edit("volume2Edit")->text().startsWith('-'), qPrintable(edit("volume2Edit")->text()));
        QCOMPARE(textColour(edit("volume2Edit")), kRed);
    }

    // An impossible purity, a negative water count or values whose result overflows leave the
    // results empty, and the bad field turns red.
    void impossibleOrOverflowingValuesLeaveTheResultsEmpty()
    {
        enterFormula("NaCl");
        const QString purityTip = edit("concentration1Edit")->toolTip();
        // A negative purity turns red, its tooltip is replaced by one giving the allowed range,
        // and both results are emptied.
        typeInto("concentration1Edit", "-50");
        QCOMPARE(textColour(edit("concentration1Edit")), kRed);
        QVERIFY2(edit("concentration1Edit")->toolTip().contains("above 0 and at most 100"),
                 qPrintable(edit("concentration1Edit")->toolTip()));
        QCOMPARE(edit("volume1Edit")->text(), QString());
        QCOMPARE(edit("volume2Edit")->text(), QString());
        // A valid purity brings back the colour, the original tooltip and the result.
        typeInto("concentration1Edit", "98");
        QVERIFY(textColour(edit("concentration1Edit")) != kRed);
        QCOMPARE(edit("concentration1Edit")->toolTip(), purityTip);
        QCOMPARE(edit("volume1Edit")->text(), QString("5.9635")); // 5.8443 g / 0.98

        typeInto("hydrateEdit", "-1");
        QCOMPARE(textColour(edit("hydrateEdit")), kRed);
        QCOMPARE(edit("volume1Edit")->text(), QString());
        // A bad water count empties the mass, while the compound line keeps its name.
        QCOMPARE(edit("compoundLine")->text(), QString("  Sodium chloride "));
        // Back to 0 so the hydrate field is valid for what follows.
        typeInto("hydrateEdit", "0");

        // HI, a final volume of -1 and a concentration of 1e308 gave -inf.
        enterFormula("HI");
        // A negative volume and a concentration near the largest double must give empty results,
        // not a number.
        typeInto("volume0Edit", "-1");
        typeInto("concentration0Edit", "1e308");
        QCOMPARE(edit("volume1Edit")->text(), QString());
        QCOMPARE(edit("volume2Edit")->text(), QString());
    }

    // A click on the source label swaps the compound line for the name choice list; leaving the
    // list takes over the typed name.
    void nameChoiceListReplacesTheCompoundLine()
    {
        enterFormula("NaCl");
        auto* names = m_window->nameChoiceList();
        // The list opens with the compound's names among its items and hides the compound line.
        QTest::mouseClick(control("sourceLabel"), Qt::LeftButton);
        QVERIFY(names->isVisible());
        QVERIFY(!edit("compoundLine")->isVisible());
        QVERIFY(names->items().contains("Sodium chloride"));
        names->edit()->setText("Table salt");
        // Moving the focus away closes the list and shows the typed name in the compound line,
        // padded with two leading spaces and one trailing one.
        edit("volume0Edit")->setFocus();
        QVERIFY(!names->isVisible());
        QVERIFY(edit("compoundLine")->isVisible());
        QCOMPARE(edit("compoundLine")->text(), QString("  Table salt "));
    }

    void nameChoiceListKeepsTheNameOnEnter()
    {
        enterFormula("CH3COOH");
        // The name the table gives the compound, to compare the list's starting text against.
        const QString tableName = QString::fromStdString(m_router->controller().compound().name.str());
        auto* names = m_window->nameChoiceList();
        // The QVERIFY and QCOMPARE in this lambda return only from the lambda, so a failed check
        // lets the test go on.
        const auto open = [&] {
            QTest::mouseClick(control("sourceLabel"), Qt::LeftButton);
            QVERIFY(names->isVisible());
            QCOMPARE(focused(), names->edit());
        };
        // The field opens with the current name: looking and leaving changes nothing.
        open();
        QCOMPARE(names->edit()->text(), tableName);
        // A mouse focus change closes the list, and the unchanged name stays.
        edit("volume0Edit")->setFocus(Qt::MouseFocusReason);
        QVERIFY(!names->isVisible());
        QCOMPARE(edit("compoundLine")->text(), "  " + tableName + " ");

        // A typed name and Enter; a trip to the menus by keyboard in between leaves the list open.
        open();
        names->edit()->selectAll();
        QTest::keyClicks(names->edit(), "My vinegar");
        // The Alt tap moves the focus to the menu bar and the Escapes bring it back to the list's
        // edit, which stays open with the typed text not yet taken over.
        QVERIFY(openEditMenuByKeyboard(true));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activePopupWidget() == nullptr);
        QTest::keyClick(focused(), Qt::Key_Escape);
        QVERIFY(names->isVisible());
        QCOMPARE(focused(), names->edit());
        // Until Enter, the model still holds the table's name.
        QCOMPARE(m_router->controller().compound().name.view(), tableName.toStdString());
        QTest::keyClick(names->edit(), Qt::Key_Return);
        QVERIFY(!names->isVisible());
        QCOMPARE(edit("compoundLine")->text(), QString("  My vinegar "));
        QCOMPARE(m_router->controller().compound().name, "My vinegar");
        // Enter commits the name and moves the focus on from the button after the list, to the
        // first result.
        QCOMPARE(focused(), edit("volume1Edit")); // on from the "Show Lab Report" button, as Enter does

        // A picked name and Enter.
        open();
        QListWidget* list = names->list();
        const QList<QListWidgetItem*> found = list->findItems("Vinegar acid", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // A click at the centre of the item's rectangle picks it and copies its text into the
        // edit.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
        QCOMPARE(names->edit()->text(), QString("Vinegar acid"));
        QTest::keyClick(focused(), Qt::Key_Return);
        QVERIFY(!names->isVisible());
        QCOMPARE(edit("compoundLine")->text(), QString("  Vinegar acid "));
        QCOMPARE(m_router->controller().compound().name, "Vinegar acid");
    }

    // The Edit menu sets its enabled commands when it is about to show, so the signal is emitted
    // by hand after each change to the focused field.
    void editMenuEnablingFollowsTheFocusedControl()
    {
        QMenu* menu = m_window->popup(ui::MenuPopup::Edit);
        auto action = [this](Command command) { return m_window->actions(command).front(); };
        QLineEdit* input = edit("inputLine");
        input->setFocus();
        // Paste is enabled because the clipboard holds text; Delete too, while Undo and Cut have
        // nothing to act on in an empty line.
        QApplication::clipboard()->setText("NaCl");
        emit menu->aboutToShow();
        QVERIFY(!action(Command::Undo)->isEnabled());
        QVERIFY(!action(Command::Cut)->isEnabled());
        QVERIFY(action(Command::Paste)->isEnabled());
        QVERIFY(action(Command::Delete)->isEnabled());

        // Typing gives an undo step and selecting all gives something to cut and copy.
        QTest::keyClicks(input, "KCl");
        input->selectAll();
        emit menu->aboutToShow();
        QVERIFY(action(Command::Undo)->isEnabled());
        QVERIFY(action(Command::Cut)->isEnabled());
        QVERIFY(action(Command::Copy)->isEnabled());

        // The commands whose windows do not exist yet stay disabled.
        emit m_window->popup(ui::MenuPopup::File)->aboutToShow();
        QVERIFY(!action(Command::SaveReport)->isEnabled());
        QVERIFY(!control("showDatabaseButton")->isEnabled());
        QVERIFY(action(Command::New)->isEnabled());

        emit m_window->popup(ui::MenuPopup::View)->aboutToShow();
        QVERIFY(!action(Command::AlwaysOnTop)->isChecked());
        // The View menu's check mark follows the router's staying-on-top state once the menu
        // updates.
        m_router->run(Command::AlwaysOnTop);
        emit m_window->popup(ui::MenuPopup::View)->aboutToShow();
        QVERIFY(action(Command::AlwaysOnTop)->isChecked());
    }

    void menusCarryTheirTextsInOrder()
    {
        QStringList edit;
        // Separators are actions of the menu too; they are written as a dash to keep their places
        // in the list.
        for (QAction* action : m_window->popup(ui::MenuPopup::Edit)->actions())
            edit << (action->isSeparator() ? QString("-") : action->text());
        QCOMPARE(edit, (QStringList{"&Undo\tCtrl + Z", "-", "Cu&t\tCtrl + X", "&Copy\tCtrl + C", "&Paste\tCtrl + V",
                                    "&Delete\tDel", "-", "Select &All\tCtrl + A", "&Enclose Expression\tCtrl + Y", "-",
                                    "Clear Input Line\tEsc"}));
        // Abbreviations has two actions that carry the same command.
        QCOMPARE(m_window->actions(Command::Abbreviations).size(), std::size_t(2));
        // The sum counts 18 actions of the Insert menu, separators included.
        QCOMPARE(m_window->popup(ui::MenuPopup::Insert)->actions().size(), 2 + 5 + 1 + 4 + 1 + 5);
    }

    void onlineHelpOpensTheIntroductionPage()
    {
        QUrl opened;
        // Records the URL instead of opening it and reports success.
        m_router->setUrlOpener([&opened](const QUrl& url) {
            opened = url;
            return true;
        });
        QTest::keyClick(edit("inputLine"), Qt::Key_F1);
        QVERIFY(opened.isLocalFile());
        QVERIFY(opened.path().endsWith("/brevant_help/introduction.html"));
        // The page has to exist on disk, not only be named right.
        QVERIFY2(QFileInfo::exists(opened.toLocalFile()), qPrintable(opened.toLocalFile()));
        // run gives 1 for OnlineHelp and 0 for NoOperation.
        QCOMPARE(m_router->run(Command::OnlineHelp), 1);
        QCOMPARE(m_router->run(Command::NoOperation), 0);
    }

    void aboutBoxShowsTheProgram()
    {
        QString title;
        QStringList texts;
        // Shift+F1 opens the about box modally and keyClick returns only when it is closed; the
        // zero-delay timer fires inside the dialog's own event loop, reads its title and labels,
        // and closes it by its button.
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
        QTest::keyClick(edit("inputLine"), Qt::Key_F1, Qt::ShiftModifier);
        QCOMPARE(title, QString("About Brevant"));
        QVERIFY(texts.contains("Brevant"));
        // The version and the day of this build, not a date of long ago.
        QVERIFY(texts.contains(QString("Version: %1").arg(config::kVersion)));
        QVERIFY(texts.contains(ui::aboutDateText(config::kBuildDate)));
        // The build date text names the month in full, the day without a leading zero, and the
        // four-digit year.
        QVERIFY(QRegularExpression("^Built [A-Z][a-z]+ [0-9]{1,2}, [0-9]{4}$")
                    .match(ui::aboutDateText(config::kBuildDate))
                    .hasMatch());
        QCOMPARE(ui::aboutDateText("2013-09-02"), QString("Built September 2, 2013"));
        QCOMPARE(ui::aboutDateText("2026-11-01"), QString("Built November 1, 2026"));
        QVERIFY(!m_router->topmost());
    }

    // mainWindowPosition takes a screen rectangle and a second number; on a screen smaller than
    // the window the result goes negative instead of being clamped.
    void theMainWindowIsCentredAsAlways()
    {
        QCOMPARE(ui::mainWindowPosition(QRect(0, 0, 1280, 1024), 20), QPoint(478, 267));
        QCOMPARE(ui::mainWindowPosition(QRect(0, 0, 300, 400), 20), QPoint(-12, -45));
    }

    // The environment variable names the locale this run was started under; setlocale with nullptr
    // only queries LC_NUMERIC, so the check shows the run really got that locale before the form
    // is exercised.
    void resultsDoNotDependOnTheLocale()
    {
        // Run once under C and once under de_DE.UTF-8 (see CMakeLists.txt): the form must read the same.
        if (const char* expected = std::getenv("BREVANT_EXPECT_LOCALE"))
            QVERIFY2(QByteArray(std::setlocale(LC_NUMERIC, nullptr)).startsWith(expected),
                     std::setlocale(LC_NUMERIC, nullptr));
        enterFormula("K2Cr2O7");
        // A decimal comma typed must be read the same under either locale, and rewritten with a
        // point on Tab.
        typeInto("volume0Edit", "12,5");
        QTest::keyClick(edit("volume0Edit"), Qt::Key_Tab);
        QCOMPARE(edit("volume0Edit")->text(), QString("12.5"));
        QCOMPARE(problem().volume[0], 12.5);
        QCOMPARE(edit("inputLine")->text(), QString("K2Cr2O7"));
        // 0.1 mol/L of 294.18 g/mol in 12.5 mL.
        QCOMPARE(edit("volume1Edit")->text(), QString("0.36773"));
        QCOMPARE(edit("density2Edit")->text(), QString("0.9982"));
        box("temperatureUnitBox")->setFocus();
        // End picks the last temperature unit; 20 degrees Celsius becomes 20 × 9 / 5 + 32 = 68.
        QTest::keyClick(box("temperatureUnitBox"), Qt::Key_End); // degree Fahrenheit
        QCOMPARE(edit("temperatureEdit")->text(), QString("68"));
    }
};

// Builds the application object, runs every private slot of the class as a test in declaration
// order, and includes the moc output, which the Q_OBJECT classes defined in this file need.
QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
