/*
 * Qt Test cases for the dialog that names a compound and takes its molar mass, each driving a real
 * form::FormController. Most tests first enter a formula the engine cannot weigh, so that the
 * dialog opens titled "Unknown Empirical Formula". They then act through typeMolarMass, which
 * overwrites the mass field and presses OK. The results are read back from the controller's state
 * and problem, and from effectsReady signals caught by a QSignalSpy. The last group opens the
 * dialog from a real MainWindow through the CommandRouter. There, whenModal is given its handler
 * before the key press that brings the dialog up.
 */
#include "app/abbreviationsdialog.h"
#include "app/abbreviationslink.h"
#include "app/commandrouter.h"
#include "app/mainwindow.h"
#include "tests/gui/modaldialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>

#include <algorithm>

using form::Control;

namespace {

// A controller whose input line held a formula the engine cannot weigh, as after Enter on it.
void enterUnknownFormula(form::FormController& controller, const char* formula)
{
    // QVERIFY and QCOMPARE in this void helper return only from the helper on failure, so the
    // calling test goes on and stops at its own next check.
    controller.typeText(Control::InputLine, formula);
    const form::Effects effects = controller.evaluateInput(Control::InputLine);
    // An unweighable formula is what asks for the dialog; its formulaWeight stays 0.0, which the
    // dialog then shows as "0".
    QVERIFY(effects.openMolarMassDialog);
    QCOMPARE(controller.problem().formulaWeight, 0.0);
}

void typeMolarMass(ui::AbbreviationsDialog& dialog, const QString& mass)
{
    // Selecting all first makes the typed keys replace the shown text, such as the preset "0",
    // instead of being added to it.
    dialog.molarMassEdit()->selectAll();
    QTest::keyClicks(dialog.molarMassEdit(), mass);
    // The buttons are found by object name, so the names "okButton" and "cancelButton" must stay
    // as they are for these tests to find them.
    QTest::mouseClick(dialog.findChild<QPushButton*>("okButton"), Qt::LeftButton);
}

// The dialog is never made to load this path: the help-link test compares it with the URL handed
// to its replaced opener.
const QUrl kHelpPage = QUrl::fromLocalFile("/help/brevant_help/abbreviations_of_chemicals.html");

} // namespace

class AbbreviationsDialogTest : public QObject {
    Q_OBJECT
private slots:
    void namesAnUnknownFormula();
    void refusesMassesThatAreNoMass_data();
    void refusesMassesThatAreNoMass();
    void takesAnExpressionAsTheMass();
    void answersOverLongFieldsWithError();
    void cancelEmptiesTheResults();
    void helpLinkOpensTheAbbreviationsPage();
    void opensByItselfForAFormulaWithoutMass();
    void isWideEnoughForItsTitle();
};

void AbbreviationsDialogTest::namesAnUnknownFormula()
{
    form::FormController controller;
    enterUnknownFormula(controller, "EDTA");
    ui::AbbreviationsDialog dialog(controller, kHelpPage);
    QSignalSpy effects(&dialog, &ui::AbbreviationsDialog::effectsReady);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Unknown Empirical Formula"));
    QCOMPARE(dialog.abbreviationEdit()->text(), QStringLiteral("EDTA"));
    QCOMPARE(dialog.molarMassEdit()->text(), QStringLiteral("0"));
    // The preset mass is selected and focused so that the first key typed replaces it.
    QCOMPARE(dialog.molarMassEdit()->selectedText(), QStringLiteral("0"));
    QVERIFY(dialog.molarMassEdit()->hasFocus());

    typeMolarMass(dialog, "292.24");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(controller.problem().formulaWeight, 292.24);
    QCOMPARE(controller.state()[Control::InputLine].text, std::string("EDTA"));
    QCOMPARE(controller.state()[Control::HydrateFormulaLabel].text, std::string("EDTA"));
    QVERIFY(controller.state()[Control::CompoundLine].text.find("EDTA") != std::string::npos);
    const std::vector<std::string>& names = controller.state()[Control::NameChoiceList].items;
    QCOMPARE(std::count(names.begin(), names.end(), std::string("EDTA")), 1);
    // The main window learns of the change, and the focus goes to the final volume at the end.
    QVERIFY(effects.count() >= 2);
    const auto last = effects.last().at(0).value<form::Effects>();
    QCOMPARE(last.focus, Control::Volume0);
    QVERIFY(last.selectAll);

    // Accepting the same name again keeps it once in the list.
    ui::AbbreviationsDialog again(controller, kHelpPage);
    QCOMPARE(again.windowTitle(), QStringLiteral("Abbreviations of Chemical Compounds"));
    QCOMPARE(again.molarMassEdit()->text(), QStringLiteral("292.24"));
    again.show();
    typeMolarMass(again, "292.24");
    const std::vector<std::string>& after = controller.state()[Control::NameChoiceList].items;
    QCOMPARE(std::count(after.begin(), after.end(), std::string("EDTA")), 1);
}

// Each row is typed as the mass and must leave the dialog open with nothing stored.
void AbbreviationsDialogTest::refusesMassesThatAreNoMass_data()
{
    QTest::addColumn<QString>("mass");
    QTest::newRow("starts_with_zero") << "0.5";
    QTest::newRow("zero") << "0";
    QTest::newRow("unknown_symbol") << "Xq";
    QTest::newRow("empty") << "";
}

void AbbreviationsDialogTest::refusesMassesThatAreNoMass()
{
    QFETCH(QString, mass);
    form::FormController controller;
    enterUnknownFormula(controller, "EDTA");
    ui::AbbreviationsDialog dialog(controller, kHelpPage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    typeMolarMass(dialog, mass);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.molarMassEdit()->hasFocus());
    // A refused text is left selected so that it can be typed over at once.
    if (!mass.isEmpty())
        QCOMPARE(dialog.molarMassEdit()->selectedText(), mass);
    QCOMPARE(controller.problem().formulaWeight, 0.0);
    // On refusal the compound does not take the name either, not only the weight.
    QVERIFY(controller.compound().name.view() != "EDTA");
}

void AbbreviationsDialogTest::takesAnExpressionAsTheMass()
{
    form::FormController controller;
    enterUnknownFormula(controller, "EDTA");
    ui::AbbreviationsDialog dialog(controller, kHelpPage);
    dialog.show();
    // A product, not a hydrate: the first '*' is not turned into '+'.
    typeMolarMass(dialog, "2*58.44");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The field is rewritten with the evaluated value: 2 × 58.44 = 116.88.
    QCOMPARE(dialog.molarMassEdit()->text(), QStringLiteral("116.88"));
    QCOMPARE(controller.problem().formulaWeight, 116.88);
}

void AbbreviationsDialogTest::answersOverLongFieldsWithError()
{
    form::FormController controller;
    enterUnknownFormula(controller, "EDTA");
    ui::AbbreviationsDialog dialog(controller, kHelpPage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // 31 characters overfill the mass field: it shows "Error !" and the dialog stays open.
    typeMolarMass(dialog, QString(31, '1'));
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.molarMassEdit()->text(), QStringLiteral("Error !"));

    // An overlong name is answered in the name field alone; the valid mass typed with it stays as
    // typed.
    dialog.abbreviationEdit()->setText(QString(31, 'A'));
    typeMolarMass(dialog, "292.24");
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.abbreviationEdit()->text(), QStringLiteral("Error !"));
    QCOMPARE(dialog.molarMassEdit()->text(), QStringLiteral("292.24"));
}

void AbbreviationsDialogTest::cancelEmptiesTheResults()
{
    form::FormController controller;
    controller.typeText(Control::InputLine, "NaCl");
    controller.evaluateInput(Control::InputLine);
    // NaCl is weighed and calculated at once, so there are results for Cancel to empty.
    QVERIFY(!controller.state()[Control::Volume1].text.empty());
    ui::AbbreviationsDialog dialog(controller, kHelpPage);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Abbreviations of Chemical Compounds"));
    QSignalSpy effects(&dialog, &ui::AbbreviationsDialog::effectsReady);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
    QVERIFY(controller.state()[Control::Volume1].text.empty());
    QVERIFY(controller.state()[Control::Volume2].text.empty());
    QCOMPARE(effects.last().at(0).value<form::Effects>().focus, Control::Volume0);
}

void AbbreviationsDialogTest::helpLinkOpensTheAbbreviationsPage()
{
    form::FormController controller;
    ui::AbbreviationsDialog dialog(controller, kHelpPage);
    QUrl opened;
    // The opener is replaced so that no browser starts; returning true reports that the page was
    // opened.
    dialog.setUrlOpener([&opened](const QUrl& url) {
        opened = url;
        return true;
    });
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // With no unknown formula the title is the general one and the name field takes the focus.
    QVERIFY(dialog.abbreviationEdit()->hasFocus()); // nothing to name yet: the name comes first
    auto* link = dialog.findChild<QLabel*>("helpLink");
    QVERIFY(link);
    QVERIFY(!link->toolTip().isEmpty());
    QVERIFY(link->y() > dialog.findChild<QPushButton*>("okButton")->geometry().bottom()); // at the bottom
    // The signal is emitted directly, as a click on the label's link would emit it.
    emit link->linkActivated(QStringLiteral("help"));
    QCOMPARE(opened, kHelpPage);
}

void AbbreviationsDialogTest::opensByItselfForAFormulaWithoutMass()
{
    ui::MainWindow window;
    ui::CommandRouter router(window);
    ui::attachAbbreviationsDialog(router, window);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const form::FormController& controller = router.controller();

    QString title;
    QString shownMass;
    // The handler records what the dialog showed, then accepts 292.24 in it.
    whenModal<ui::AbbreviationsDialog>([&](ui::AbbreviationsDialog* dialog) {
        title = dialog->windowTitle();
        shownMass = dialog->molarMassEdit()->text();
        typeMolarMass(*dialog, "292.24");
    });
    auto* input = qobject_cast<QLineEdit*>(window.control(Control::InputLine));
    input->setFocus();
    QTest::keyClicks(input, "EDTA");
    // Return on the input line opens the dialog, and the handler above runs inside this call.
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(title, QStringLiteral("Unknown Empirical Formula"));
    QCOMPARE(shownMass, QStringLiteral("0"));
    QCOMPARE(input->text(), QStringLiteral("EDTA"));
    QCOMPARE(controller.problem().formulaWeight, 292.24);
    QVERIFY(controller.state()[Control::CompoundLine].text.find("EDTA") != std::string::npos);
    QVERIFY(!controller.state()[Control::Volume1].text.empty()); // calculated with the new molar mass
    auto* volume = qobject_cast<QLineEdit*>(window.control(Control::Volume0));
    // After acceptance the main window moves the focus to the final volume with all of its text
    // selected.
    QCOMPARE(window.focusWidget(), volume);
    QCOMPARE(volume->selectedText(), volume->text());

    // F8 opens it again; Cancel empties the two results.
    whenModal<ui::AbbreviationsDialog>([](ui::AbbreviationsDialog* dialog) {
        QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    });
    // F8 on the input line opens the dialog again through the router.
    QTest::keyClick(input, Qt::Key_F8);
    QVERIFY(controller.state()[Control::Volume1].text.empty());
    QVERIFY(controller.state()[Control::Volume2].text.empty());
    QVERIFY(qobject_cast<QLineEdit*>(window.control(Control::Volume1))->text().isEmpty());
    // Cancel clears the results but keeps the molar mass already given.
    QCOMPARE(controller.problem().formulaWeight, 292.24);
}

void AbbreviationsDialogTest::isWideEnoughForItsTitle()
{
    // The window manager shortens a title that does not fit beside the caption's icon and buttons; the
    // caption font is taken as the program's own, bold.
    form::FormController controller;
    ui::AbbreviationsDialog dialog(controller, kHelpPage);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Abbreviations of Chemical Compounds"));
    QFont caption = QApplication::font();
    caption.setBold(true);
    // Four title-bar heights are taken as the room for the caption's icon and buttons; on failure
    // the message reports the dialog's actual width.
    const int buttons = 4 * dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QVERIFY2(dialog.width() >= QFontMetrics(caption).horizontalAdvance(dialog.windowTitle()) + buttons,
             qPrintable(QString::number(dialog.width())));
}

// The test class is declared in this file, so its moc output is included here for Q_OBJECT.
QTEST_MAIN(AbbreviationsDialogTest)
#include "abbreviationsdialog_test.moc"
