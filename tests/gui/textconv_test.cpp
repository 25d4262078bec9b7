/*
 * Checks that ui::toQString and ui::fromQString round-trip code-page bytes through QString.
 */
#include "app/textconv.h"

#include <QTest>

class TextConvTest : public QObject {
    Q_OBJECT
private slots:
    void convertsTheSpecialCharactersBothWays()
    {
        // The literals are split after each hex escape, which would otherwise take in the
        // following digit or letter.
        const std::string cp1252 = "CuSO4\xD7"
                                   "5H2O at 20 \xB0"
                                   "C, 5 \xB5"
                                   "L";
        const QString shown = ui::toQString(cp1252);
        QCOMPARE(shown, QString::fromUtf8("CuSO4×5H2O at 20 °C, 5 µL"));
        QCOMPARE(ui::fromQString(shown), cp1252);
        // A character that the code page lacks becomes '?' on the way back.
        QCOMPARE(ui::fromQString(QString::fromUtf8("α")), std::string("?"));
    }
};

QTEST_GUILESS_MAIN(TextConvTest)
#include "textconv_test.moc"
