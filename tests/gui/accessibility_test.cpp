// Every window as a screen reader gets it: the accessibility tree of each window walked whole, every
// control the user can operate named; the result fields read with their labels, the unit boxes with their
// quantity, red fields invalid with the reason, the NFPA diamond as one picture, the links as links.
#include "app/abbreviationsdialog.h"
#include "app/aboutdialog.h"
#include "app/commandrouter.h"
#include "app/database/databasedialog.h"
#include "app/database/databaselink.h"
#include "app/label/labeldialog.h"
#include "app/mainwindow.h"
#include "app/report/reportconnections.h"
#include "app/report/reportwindow.h"
#include "brevant/config.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// Given to the command router and to makeLabelJob as the date, so what they produce does not vary
// with the day the test runs; the fields follow std::tm's conventions, counting years from 1900
// and months from zero.
std::tm fixedDate()
{
    // The braces zero every field, so the hour, weekday and the rest are zero rather than
    // indeterminate.
    std::tm date{};
    date.tm_year = 126;
    date.tm_mon = 11;
    date.tm_mday = 12;
    return date;
}

// The roles a user can act on; walk counts only elements with these roles and demands a name only
// of them, so static text, groupings and graphics may stay unnamed, and any role not listed falls
// to false.
bool operable(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
    case QAccessible::RadioButton:
    case QAccessible::CheckBox:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::List:
    case QAccessible::ListItem:
    case QAccessible::Link:
    case QAccessible::ScrollBar:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::Table:
    case QAccessible::Tree:
    case QAccessible::PageTab:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return false;
    }
}

// Builds the failure line for one unnamed element: its role in hexadecimal, the class of its
// object, and the objectName of the nearest object up the parent chain that has one, so an
// anonymous child is found through its named ancestor.
QString describe(QAccessibleInterface* iface)
{
    QObject* object = iface->object();
    QString path;
    // Starts at the object itself, so a named element reports its own name; if nothing up the
    // chain is named, the path stays empty.
    for (QObject* o = object; o != nullptr; o = o->parent()) {
        if (!o->objectName().isEmpty()) {
            path = o->objectName();
            break;
        }
    }
    // The role is printed in base 16 without padding, and the second arg fills %2 and %3 at once;
    // with no object the class part reads "no object".
    return QString("role 0x%1 (%2 in %3)")
        .arg(int(iface->role()), 0, 16)
        .arg(object != nullptr ? object->metaObject()->className() : "no object", path);
}

// Walks the tree below `iface` and lists every operable element without a name; counts what it saw.
void walk(QAccessibleInterface* iface, QStringList& unnamed, int& operableCount, int depth = 0)
{
    // A null interface ends that branch, and the depth cap of 40 bounds the recursion however deep
    // the tree is.
    if (iface == nullptr || depth > 40)
        return;
    // A hidden menu item (an unused entry of the recent list) is not presented, so it needs no name.
    const auto* action = qobject_cast<const QAction*>(iface->object());
    // Elements not backed by a QAction are always considered; action-backed ones only while the
    // action is visible.
    if (operable(iface->role()) && (action == nullptr || action->isVisible())) {
        // Named elements are counted too, so the count is the lower-bound check's measure of how
        // much of the tree was reached.
        ++operableCount;
        // Trimmed, so a name made only of spaces counts as missing.
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            unnamed << describe(iface);
    }
    // Depth first, child by child, each one level deeper.
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), unnamed, operableCount, depth + 1);
}

// Short form of queryAccessibleInterface; the tests read names, descriptions, relations, roles and
// states through what it returns.
QAccessibleInterface* of(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

// Each private slot is one test; init builds the whole program before it and cleanup tears it down
// after, so no test sees another's input or open windows.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ui::MainWindow> m_window;
    std::unique_ptr<ui::CommandRouter> m_router;
    std::unique_ptr<ui::DatabaseDialog> m_database;
    // Not owned here: cleanup never deletes it, and init sets it anew for each test.
    ui::ReportWindow* m_report = nullptr;

    // Looks a form control up on the main window by its form::Control id.
    QWidget* control(form::Control control) const { return m_window->control(control); }
    // Types a formula as a user would: focus, select all so the keys replace the old input instead
    // of appending to it, then Return to evaluate.
    void enterFormula(const QString& formula)
    {
        auto* line = m_window->inputLine();
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, formula);
        QTest::keyClick(line, Qt::Key_Return);
    }
    // Fails with the window's objectName and every unnamed element joined by "; "; atLeast keeps a
    // walk that stopped at the frame from passing with nothing to check.
    void expectAllNamed(QWidget* window, int atLeast)
    {
        QStringList unnamed;
        int count = 0;
        walk(of(window), unnamed, count);
        QVERIFY2(unnamed.isEmpty(), qPrintable(window->objectName() + ": " + unnamed.join("; ")));
        // The walk reached the controls, not just the window's frame.
        QVERIFY2(count >= atLeast,
                 qPrintable(QString("%1: %2 operable elements").arg(window->objectName()).arg(count)));
    }

private slots:
    // Order matters: the router needs the window, the report window attaches to both, and the
    // database dialog needs the table held by the router's controller and takes the main window as
    // its parent.
    void init()
    {
        m_window = std::make_unique<ui::MainWindow>();
        m_router = std::make_unique<ui::CommandRouter>(*m_window, fixedDate);
        m_router->setUrlOpener([](const QUrl&) { return true; });
        m_report = ui::attachReportWindow(*m_router, *m_window);
        m_database = std::make_unique<ui::DatabaseDialog>(m_router->controller().table(), m_window.get());
        ui::linkDatabaseDialog(*m_database, *m_router, *m_window);
        m_window->show();
        // The window is shown and exposed before any test, so the accessibility tree holds the
        // shown widgets.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    // The database dialog goes first because the main window is its Qt parent and would otherwise
    // delete it under the unique_ptr; the router goes before the window it was built on.
    void cleanup()
    {
        m_database.reset();
        m_router.reset();
        m_window.reset();
    }

    void everyOperableElementOfEveryWindowHasAName()
    {
        // A formula first, so the result fields and unit boxes hold values while they are read.
        enterFormula("HCl");
        // The main window in each of its modes, with the name choice list open at the end.
        for (const auto& [source, diluent] : {std::pair{form::Control::Solution1Radio, form::Control::Solution2Radio},
                                              std::pair{form::Control::SolidRadio, form::Control::WaterRadio}}) {
            // Clicking the source then the diluent radio switches the form's mode; the two pairs
            // give the two-solution mode and the solid-in-water mode.
            QTest::mouseClick(control(source), Qt::LeftButton);
            QTest::mouseClick(control(diluent), Qt::LeftButton);
            expectAllNamed(m_window.get(), 30);
        }
        // Each menu popup of the main window is walked on its own, with at least three named
        // items.
        for (ui::MenuPopup popup : {ui::MenuPopup::File, ui::MenuPopup::Edit, ui::MenuPopup::View})
            expectAllNamed(m_window->popup(popup), 3);
        // Clicking the source label opens the name choice list; it must be visible before the walk
        // so its rows are in the tree.
        QTest::mouseClick(control(form::Control::SourceLabel), Qt::LeftButton);
        QVERIFY(control(form::Control::NameChoiceList)->isVisible());
        expectAllNamed(m_window.get(), 30);

        // Each window is opened through the router as the user would and checked visible before it
        // is walked.
        m_router->run(ui::Command::ShowReport);
        QVERIFY(m_report->isVisible());
        expectAllNamed(m_report, 6);
        m_router->run(ui::Command::ShowDatabase);
        QVERIFY(m_database->isVisible());
        expectAllNamed(m_database.get(), 8);

        // The dialogs below live on the stack and are destroyed when the slot returns.
        ui::AbbreviationsDialog abbreviations(m_router->controller(), QUrl("https://example.org/abbreviations.html"));
        abbreviations.show();
        expectAllNamed(&abbreviations, 5);
        ui::AboutDialog about;
        about.show();
        expectAllNamed(&about, 1);
        // The lambda captures the controller by reference and builds the label job from its
        // current problem and compound each time the dialog asks.
        const form::FormController& controller = m_router->controller();
        ui::LabelDialog label(
            [&controller](const report::LabelChoices& choices) {
                return report::makeLabelJob(controller.problem(), controller.compound(), nullptr, fixedDate(), choices);
            },
            report::LabelChoices{}, "label");
        label.show();
        expectAllNamed(&label, 8);
    }

    // "m (NaCl) =" names the first result, through the label that labels it; the unit boxes say whose unit.
    void fieldsAreReadWithTheirLabelsAndQuantities()
    {
        enterFormula("NaCl");
        // Volume1 is the first result field; its name comes from the label that labels it.
        QAccessibleInterface* result = of(control(form::Control::Volume1));
        QCOMPARE(result->text(QAccessible::Name), QString("m (NaCl) ="));
        // Exactly one labelling relation, and it points at FirstResultLabel with the same text.
        const auto labels = result->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.front().first->object(), control(form::Control::FirstResultLabel));
        QCOMPARE(labels.front().first->text(QAccessible::Name), QString("m (NaCl) ="));
        // The second result field is labelled by the second result label in the same way.
        QCOMPARE(of(control(form::Control::Volume2))->relations(QAccessible::Label).front().first->object(),
                 control(form::Control::SecondResultLabel));

        // Qt names a combo box on Linux by its current text ("mL"); the quantity is in its description there.
        QCOMPARE(control(form::Control::VolumeUnit0)->accessibleName(), QString("Final volume unit, mL"));
        // The description begins with the same name followed by ": " and further text.
        QVERIFY(of(control(form::Control::VolumeUnit0))
                    ->text(QAccessible::Description)
                    .startsWith("Final volume unit, mL: "));
        QCOMPARE(of(control(form::Control::Volume0))->text(QAccessible::Name), QString("Final volume"));
        // The input line's value is the text typed into it.
        QCOMPARE(of(control(form::Control::InputLine))->text(QAccessible::Value), QString("NaCl"));
        // A unit picked with the keyboard renames the box.
        auto* box = control(form::Control::VolumeUnit0);
        box->setFocus();
        // Down on a focused combo box picks the next unit without opening the list, so the name
        // follows from mL to L.
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->accessibleName(), QString("Final volume unit, L"));
        QVERIFY(!of(box)->text(QAccessible::Description).isEmpty());
    }

    void redFieldsSayTheyAreInvalidAndWhy()
    {
        // HCl gives a form where a too-high stock concentration drives the water volume below
        // zero.
        enterFormula("HCl");
        auto* concentration = qobject_cast<QLineEdit*>(control(form::Control::Concentration0));
        concentration->setFocus();
        concentration->selectAll();
        // No Return is pressed: the description changes while the keys are typed.
        QTest::keyClicks(concentration, "20"); // mol/L: more than the stock solution holds
        QAccessibleInterface* water = of(control(form::Control::Volume2));
        // Volume2 is the water field; its description starts with "Invalid: " followed by the
        // reason.
        QVERIFY(water->text(QAccessible::Description).startsWith("Invalid: The volume is negative"));
        concentration->selectAll();
        QTest::keyClicks(concentration, "1");
        // With a concentration of 1 the field is valid again and the prefix is gone.
        QVERIFY(!water->text(QAccessible::Description).startsWith("Invalid"));
    }

    void theDiamondIsOnePictureAndTheLinksAreLinks()
    {
        // The database dialog is found by object names, so the checks go through the same widgets
        // a screen reader meets.
        m_router->run(ui::Command::ShowDatabase);
        auto* names = m_database->findChild<QListWidget*>("nameList");
        const auto found = names->findItems("Sulfuric acid", Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // Selecting by position in the name list fills the details and the diamond.
        m_database->selectPosition(names->row(found.front()));
        QAccessibleInterface* diamond = of(m_database->findChild<QWidget*>("nfpaDiamond"));
        // One Graphic with no children: the digit boxes are not exposed one by one, so the ratings
        // are read as one name.
        QCOMPARE(diamond->role(), QAccessible::Graphic);
        QCOMPARE(diamond->childCount(), 0);
        QCOMPARE(diamond->text(QAccessible::Name),
                 QString("Health 3, Flammability 0, Instability 2, special: reacts with water"));
        QVERIFY(diamond->text(QAccessible::Description).startsWith("NFPA 704 ratings: "));

        // The home address is read from the config constant as UTF-8 and compared with the link's
        // value in both windows that carry a "homeLink".
        const QString home = QString::fromUtf8(config::kHomeUrl);
        for (QWidget* window : std::initializer_list<QWidget*>{m_database.get(), m_report}) {
            QAccessibleInterface* link = of(window->findChild<QWidget*>("homeLink"));
            QCOMPARE(link->role(), QAccessible::Link);
            // The linked state tells a reader that this is something to follow, not plain text.
            QVERIFY(link->state().linked);
            QCOMPARE(link->text(QAccessible::Value), home);
        }
        // The dialog is not shown; its accessible interfaces are queried all the same.
        ui::AbbreviationsDialog abbreviations(m_router->controller(), QUrl("https://example.org/abbreviations.html"));
        QAccessibleInterface* help = of(abbreviations.findChild<QWidget*>("helpLink"));
        QCOMPARE(help->role(), QAccessible::Link);
        QCOMPARE(help->text(QAccessible::Value), QString("https://example.org/abbreviations.html"));
        // Its fields are read with the labels above them.
        QCOMPARE(of(abbreviations.findChild<QWidget*>("molarMassEdit"))->relations(QAccessible::Label).size(), 1);
    }

    // The report is read and copied, not typed into; the keyboard still moves and selects in it.
    void theReportTextIsReadOnlyAndKeyboardReachable()
    {
        // The report is shown through the router so its text holds a report.
        m_router->run(ui::Command::ShowReport);
        auto* edit = m_report->findChild<QPlainTextEdit*>("reportEdit");
        // The read-only state is read from the interface, as a reader sees it.
        QVERIFY(of(edit)->state().readOnly);
        const QString before = edit->toPlainText();
        edit->setFocus();
        // Typed letters must leave the text as it was.
        QTest::keyClicks(edit, "xyz");
        QCOMPARE(edit->toPlainText(), before);
        // Ctrl+Home goes to the start and Shift+Down extends a selection by one line, so keyboard
        // selection still works while editing does not.
        QTest::keyClick(edit, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Down, Qt::ShiftModifier);
        QVERIFY(edit->textCursor().hasSelection());
    }
};

// QTEST_MAIN supplies main(): it creates the application object and runs each private slot as a
// test, with init before and cleanup after each.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
