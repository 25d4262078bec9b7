// The accelerator table: each bound key runs its command, and keys the edit controls keep are not bound.
#include "app/commandtable.h"

#include <QTest>

using ui::Command;

// Lets ui::Command be a column of the data table and be fetched with QFETCH.
Q_DECLARE_METATYPE(ui::Command)

class CommandTableTest : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a key combination with the command it must run; the row's name is the key as
    // written.
    void keysRunTheirCommands_data()
    {
        QTest::addColumn<QKeyCombination>("key");
        QTest::addColumn<Command>("command");
        const auto ctrl = [](Qt::Key key) { return QKeyCombination(Qt::ControlModifier, key); };
        QTest::newRow("Ctrl+A") << ctrl(Qt::Key_A) << Command::SelectAll;
        QTest::newRow("Ctrl+N") << ctrl(Qt::Key_N) << Command::New;
        QTest::newRow("Ctrl+L") << ctrl(Qt::Key_L) << Command::PrintLabel;
        QTest::newRow("Ctrl+P") << ctrl(Qt::Key_P) << Command::PrintReport;
        QTest::newRow("Ctrl+R") << ctrl(Qt::Key_R) << Command::CopyReport;
        QTest::newRow("Ctrl+S") << ctrl(Qt::Key_S) << Command::SaveReport;
        QTest::newRow("Ctrl+Y") << ctrl(Qt::Key_Y) << Command::EncloseExpression;
        QTest::newRow("F1") << QKeyCombination(Qt::Key_F1) << Command::OnlineHelp;
        QTest::newRow("Shift+F1") << QKeyCombination(Qt::ShiftModifier, Qt::Key_F1) << Command::About;
        QTest::newRow("F8") << QKeyCombination(Qt::Key_F8) << Command::Abbreviations;
        QTest::newRow("F9") << QKeyCombination(Qt::Key_F9) << Command::ShowDatabase;
        QTest::newRow("F10") << QKeyCombination(Qt::Key_F10) << Command::ShowReport;
        QTest::newRow("F11") << QKeyCombination(Qt::Key_F11) << Command::AlwaysOnTop;
        // F12 is bound, to NoOperation, so the lookup finds it as a bound key.
        QTest::newRow("F12") << QKeyCombination(Qt::Key_F12) << Command::NoOperation;
        QTest::newRow("Esc") << QKeyCombination(Qt::Key_Escape) << Command::ClearInputLine;
        QTest::newRow("Enter") << QKeyCombination(Qt::Key_Return) << Command::Enter;
        // Keypad Enter carries the keypad modifier and is a different key from Return; both run
        // Enter.
        QTest::newRow("keypad Enter") << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter) << Command::Enter;
        QTest::newRow("Tab") << QKeyCombination(Qt::Key_Tab) << Command::Tab;
        // Shift+Tab reaches the program as Backtab with Shift, and Backtab without Shift must give
        // BackTab as well.
        QTest::newRow("Shift+Tab") << QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab) << Command::BackTab;
        QTest::newRow("Backtab without Shift") << QKeyCombination(Qt::Key_Backtab) << Command::BackTab;
    }

    // Runs once for each row of the data table above.
    void keysRunTheirCommands()
    {
        QFETCH(QKeyCombination, key);
        QFETCH(Command, command);
        Command found{};
        // The lookup reports through its return value whether the key is bound and writes the
        // command through the pointer.
        QVERIFY(ui::acceleratorCommand(key, &found));
        // Compared as integers, so a mismatch prints two numbers.
        QCOMPARE(static_cast<int>(found), static_cast<int>(command));
    }

    // Undo, cut, copy, paste, Delete, a plain letter and Shift+F2 must stay with the edit
    // controls; a plain A is not bound, although Ctrl+A is.
    void keysOfTheEditControlsAreNotBound()
    {
        Command found{};
        for (QKeyCombination key :
             {QKeyCombination(Qt::ControlModifier, Qt::Key_Z), QKeyCombination(Qt::ControlModifier, Qt::Key_X),
              QKeyCombination(Qt::ControlModifier, Qt::Key_C), QKeyCombination(Qt::ControlModifier, Qt::Key_V),
              QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::Key_A),
              QKeyCombination(Qt::ShiftModifier, Qt::Key_F2)})
            QVERIFY2(!ui::acceleratorCommand(key, &found), qPrintable(QKeySequence(key).toString()));
    }
};

// No window is needed, so the guiless main gives a core application only.
QTEST_GUILESS_MAIN(CommandTableTest)
#include "commandtable_test.moc"
