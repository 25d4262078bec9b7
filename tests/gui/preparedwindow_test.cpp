// The Prepared Solution window beside the main window: reached from the View menu, following the current
// problem, recording what the user types through the router, and keeping the balance and glassware.
#include "app/commandrouter.h"
#include "app/mainwindow.h"
#include "app/prepared/preparedlink.h"
#include "app/prepared/preparedwindow.h"
#include "app/preparedsettings.h"
#include "report/clock.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A fixed time for the router's clock, so the text it stamps does not depend on when the test
// runs; the fields not set stay zero from the value-initialisation.
std::tm firstOfJanuary()
{
    std::tm t{};
    t.tm_mday = 1;
    t.tm_year = 126;
    return t;
}

// A main window with its router and the Prepared Solution window, the settings in a file of the test's own.
struct Program {
    // The settings factory captures the path by value and opens a new QSettings on the test's own
    // INI file each time it is called.
    explicit Program(const QString& settingsFile)
    {
        // `window` is declared before `router`, so it is already built when the router takes it
        // here, and the router is destroyed first at the end.
        router = std::make_unique<ui::CommandRouter>(window, report::fixedClock(firstOfJanuary()));
        prepared = ui::attachPreparedWindow(*router, window, [settingsFile] {
            return std::make_unique<QSettings>(settingsFile, QSettings::IniFormat);
        });
        window.show();
    }
    // The widget's text and the controller's record of the typing are set separately, so the input
    // line shows the formula and the controller evaluates the same text.
    void enterFormula(const QString& formula)
    {
        window.inputLine()->setFocus();
        window.inputLine()->setText(formula);
        router->controller().typeText(form::Control::InputLine, formula.toStdString());
        router->run(ui::Command::EvaluateInput);
    }
    template <typename Widget>
    Widget* find(const char* name) const
    {
        // findChild searches all descendants of the Prepared window by object name, not the main
        // window.
        auto* widget = prepared->findChild<Widget*>(name);
        // A missing widget stops the whole run here rather than crashing later on a null pointer.
        if (widget == nullptr)
            qFatal("no widget %s", name);
        return widget;
    }
    QString text(const char* label) const { return find<QLabel>(label)->text(); }
    // Types into a field of the window as the user does, replacing its text.
    void type(const char* edit, const QString& text) const
    {
        auto* field = find<QLineEdit>(edit);
        // keyClicks sends real key events, so the edit reports the change as user editing, which
        // setText would not do.
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    ui::MainWindow window;
    std::unique_ptr<ui::CommandRouter> router;
    ui::PreparedWindow* prepared = nullptr;
};

} // namespace

class PreparedWindowTest : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_dir.isValid()); }
    void theViewMenuShowsAndHidesIt();
    void theAmountTypedGivesTheConcentrationItsUncertaintyAndTheBudget();
    void followsTheProblemFromWeighingToMeasuring();
    void theBalanceIsKeptAndColoursTheMassResult();
    void settingsThatCannotBeReadLeaveTheDefaults();

private:
    QString settingsFile() const { return m_dir.filePath("brevant.conf"); }
    // One directory for the whole test object: init does not remove the settings file, so what one
    // test writes is still there for the next.
    QTemporaryDir m_dir;
};

// The action's checked state follows the window only after refreshStates, which is why it is
// called before each check; running the command twice shows and then hides the window.
void PreparedWindowTest::theViewMenuShowsAndHidesIt()
{
    Program program(settingsFile());
    const std::vector<QAction*> actions = program.window.actions(ui::Command::ShowPrepared);
    QCOMPARE(actions.size(), 1u);
    QCOMPARE(actions.front()->text(), QStringLiteral("Show &Prepared Solution..."));
    QVERIFY(actions.front()->shortcut().isEmpty());
    QVERIFY(!program.prepared->isVisible());

    program.router->run(ui::Command::ShowPrepared);
    QVERIFY(program.prepared->isVisible());
    QCOMPARE(program.prepared->windowTitle(), QStringLiteral("Prepared Solution"));
    program.router->refreshStates();
    QVERIFY(actions.front()->isChecked());

    program.router->run(ui::Command::ShowPrepared);
    QVERIFY(!program.prepared->isVisible());
    program.router->refreshStates();
    QVERIFY(!actions.front()->isChecked());
}

void PreparedWindowTest::theAmountTypedGivesTheConcentrationItsUncertaintyAndTheBudget()
{
    Program program(settingsFile());
    // NaCl at 0.1 mol/L in 1000 mL needs 5.8443 g, so 5.8512 g gives 5.8512 / 5.8443 × 0.1 =
    // 0.100118 mol/L, that is +0.118 %.
    program.enterFormula("NaCl"); // 0.1 mol/L in 1000 mL
    program.router->run(ui::Command::ShowPrepared);
    QCOMPARE(program.text("actualConcentrationLabel"), QStringLiteral("Enter the mass weighed."));

    // A comma is taken as the decimal separator: the stored amount is 5.8512, while the field
    // keeps the comma.
    program.type("actualEdit", "5,8512");
    QCOMPARE(program.router->controller().asPreparedInput().actualAmount, 5.8512);
    QCOMPARE(program.find<QLineEdit>("actualEdit")->text(), QStringLiteral("5,8512")); // left as typed
    QCOMPARE(program.text("actualConcentrationLabel"), QStringLiteral("c (actual) = 0.100118 mol/L"));
    QCOMPARE(program.text("deviationLabel"), QStringLiteral("Deviation from 0.1 mol/L: +0.118 %"));
    QCOMPARE(program.text("uncertaintyLabel"), QStringLiteral("U (k = 2) = 0.000103 mol/L (0.102 %)"));

    auto* table = program.find<QTableWidget>("budgetTable");
    // Column 5 holds each input's share of the budget; the chart reports the same shares as
    // percentages, the flask tolerance at about 10.18.
    QCOMPARE(table->rowCount(), 4); // mass, purity, flask tolerance, temperature
    QCOMPARE(table->item(3, 0)->text(), QStringLiteral("V0, temperature"));
    QCOMPARE(table->item(3, 5)->text(), QStringLiteral("89.7 %"));
    const auto shares = program.find<ui::ShareChart>("shareChart")->shares();
    QCOMPARE(shares.size(), 4);
    QCOMPARE(shares[2].first, QStringLiteral("V0, flask tolerance"));
    QVERIFY(qAbs(shares[2].second - 10.18) < 0.01);

    // The unit box takes the amount in another unit; the report shows the section.
    auto* unit = program.find<QComboBox>("actualUnitBox");
    // 5851.2 mg is 5.8512 g, so once the unit is mg the concentration must be the same as above.
    program.type("actualEdit", "5851.2");
    unit->setCurrentIndex(unit->findText("mg"));
    // setCurrentIndex does not emit activated, which Qt emits only for a user's choice, so it is
    // emitted here by hand.
    emit unit->activated(unit->currentIndex());
    QCOMPARE(program.text("actualConcentrationLabel"), QStringLiteral("c (actual) = 0.100118 mol/L"));
    // The report uses CRLF line ends and a four-space indent for this line.
    QVERIFY(program.router->controller().currentReport().find("    m(NaCl) weighed = 5851.2 mg\r\n") !=
            std::string::npos);
}

void PreparedWindowTest::followsTheProblemFromWeighingToMeasuring()
{
    Program program(settingsFile());
    program.enterFormula("HCl");
    program.router->run(ui::Command::ShowPrepared);
    // control returns a plain widget; qobject_cast gives null if it is not a button, which the
    // next check catches.
    auto* solution = qobject_cast<QAbstractButton*>(program.window.control(form::Control::Solution1Radio));
    QVERIFY(solution != nullptr);
    // Clicking the solution radio turns weighing a solid into measuring the volume of a first
    // solution; the window must follow with mL, the device box, and no balance readability.
    solution->click();
    QCOMPARE(program.find<QLabel>("preparedProblem")->text(), QStringLiteral("HCl: 0.1 mol/L in 1000 mL"));
    QVERIFY(program.text("actualConcentrationLabel").startsWith("Enter the volume of the first solution"));
    QCOMPARE(program.find<QComboBox>("actualUnitBox")->currentText(), QStringLiteral("mL"));
    QVERIFY(program.find<QComboBox>("deviceBox")->isEnabled());
    QVERIFY(!program.find<QLineEdit>("readabilityEdit")->isEnabled());
}

void PreparedWindowTest::theBalanceIsKeptAndColoursTheMassResult()
{
    {
        // The inner block ends before `again` is built, so this Program and its router are gone
        // before the settings are read back.
        Program program(settingsFile());
        program.enterFormula("NaCl"); // 5.8443 g to weigh
        program.router->run(ui::Command::ShowPrepared);
        auto* mass = qobject_cast<QLineEdit*>(program.window.control(form::Control::Volume1));
        const QColor usual = mass->palette().color(QPalette::Text);
        // The readability is typed in mg and stored in g: 10 mg becomes 0.01 g; the 8.2 g minimum
        // weight is above the 5.8443 g to weigh, so the mass is flagged.
        program.type("readabilityEdit", "10"); // mg: the minimum weight becomes 8.2 g
        QCOMPARE(program.router->controller().asPreparedInput().balance.readabilityG, 0.01);
        QVERIFY(mass->toolTip().contains("below the minimum weight of the balance, 8.2 g"));
        QCOMPARE(mass->palette().color(QPalette::Text), QColor(255, 0, 0));
        QVERIFY(program.text("minimumWeightLabel").startsWith("8.2 g"));
        // Index 1 of the flask class box is class B, which the next start must find.
        program.find<QComboBox>("flaskClassBox")->setCurrentIndex(1);
        emit program.find<QComboBox>("flaskClassBox")->activated(1);
        program.type("readabilityEdit", "0.1");
        QCOMPARE(mass->palette().color(QPalette::Text), usual);
        // The last readability typed, 1 mg, is 0.001 g: the value the next start must read back.
        program.type("readabilityEdit", "1");
    }
    // A new start finds the balance and the flask as they were left; the amount is not kept.
    Program again(settingsFile());
    const calc::AsPreparedInput& input = again.router->controller().asPreparedInput();
    QCOMPARE(input.balance.readabilityG, 0.001);
    QCOMPARE(input.flask.glassClass, 'B');
    QCOMPARE(input.actualAmount, 0.0);
}

void PreparedWindowTest::settingsThatCannotBeReadLeaveTheDefaults()
{
    // The values are written straight into the INI file, and loadPreparedSettings reads them from
    // this same object; the temperature range is the only valid one and must be taken, while every
    // other entry must fall back to the default.
    QSettings settings(settingsFile(), QSettings::IniFormat);
    settings.setValue("asPrepared/readabilityG", "none");
    settings.setValue("asPrepared/balanceErrorG", -1);
    settings.setValue("asPrepared/flaskClass", "C");
    settings.setValue("asPrepared/deviceKind", "volumetric flask");
    settings.setValue("asPrepared/temperatureRangeK", 2);
    const calc::AsPreparedInput input = ui::loadPreparedSettings(settings);
    const calc::AsPreparedInput defaults;
    QCOMPARE(input.balance.readabilityG, defaults.balance.readabilityG);
    QCOMPARE(input.balance.maxErrorG, defaults.balance.maxErrorG);
    QCOMPARE(input.flask.glassClass, defaults.flask.glassClass);
    QVERIFY(input.device.kind == defaults.device.kind);
    QCOMPARE(input.temperatureRangeK, 2.0);
}

QTEST_MAIN(PreparedWindowTest)
#include "preparedwindow_test.moc"
