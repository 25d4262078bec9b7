// The bottle label on the Qt side: the painted label keeps every text inside its edges in the font the layout
// measured, and draws the diamond; the dialog offers the fields of each format and refuses what cannot be
// printed; PDF files come through the printing path with one page per sheet; Print Label (Ctrl+L) opens the
// dialog with the kept choices and keeps them again.
#include "app/commandrouter.h"
#include "app/label/labeldialog.h"
#include "app/label/labellink.h"
#include "app/label/labelpainter.h"
#include "app/label/labelpreview.h"
#include "app/labelsettings.h"
#include "app/mainwindow.h"
#include "calc/quantity.h"
#include "data/builtintable.h"
#include "tests/gui/modaldialog.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

std::tm fixedDay()
{
    std::tm when{};
    // `tm_year` counts years since 1900 and `tm_mon` counts from 0, so these fields hold the
    // standard C offsets rather than calendar numbers. The other fields stay zero from the
    // value-initialisation above, which gives the labels one fixed day instead of the clock's.
    when.tm_year = 2026 - 1900;
    when.tm_mon = 11;
    when.tm_mday = 13;
    return when;
}

// Searches the built-in table for an exact name and returns the first match. An unknown name
// silently yields the empty record, so callers that depend on a real compound check its formula
// weight.
data::CompoundRecord builtIn(std::string_view name)
{
    for (const auto& row : data::builtInCompounds()) {
        if (row.name.view() == name)
            return row;
    }
    return data::emptyCompoundRecord();
}

// A problem of the form, calculated: `concentration` mol/L of a compound of the table.
struct Solution {
    // Starts from the startup problem; the constructor overwrites only the two formula weights and
    // the desired concentration.
    calc::SolutionProblem problem = calc::startupProblem();
    data::CompoundRecord compound;

    // The order matters: the compound is looked up first, its formula weight is copied into both
    // problem fields, and CalculateQuantity runs last, so the problem holds computed quantities
    // before any job is made from it.
    explicit Solution(std::string_view name, double concentration = 1)
    {
        compound = builtIn(name);
        problem.formulaWeight = problem.hydrateFormulaWeight = compound.formulaWeight;
        problem.concentration[calc::kDesired] = concentration;
        calc::CalculateQuantity(problem, compound);
    }
    // The lambda captures `this`, not a copy, so the Solution must outlive any dialog given this
    // maker. Changes made to `problem` or `compound` after construction are seen by every later
    // job. The tests below rely on this when they zero the formula weight or clear the CAS number.
    ui::LabelDialog::JobMaker maker() const
    {
        return [this](const report::LabelChoices& choices) {
            return report::makeLabelJob(problem, compound, nullptr, fixedDay(), choices);
        };
    }
    // Builds the same choices for every call: a fixed preparer and a 180-day use-within, with the
    // rest default. It goes through `maker()`, so direct jobs take the same path as the dialog's.
    report::LabelJob job(const std::string& format, const std::string& note = {}) const
    {
        report::LabelChoices choices;
        choices.formatName = format;
        choices.settings.preparer = "A. Chemist";
        choices.settings.useWithinDays = 180;
        choices.settings.note = note;
        return maker()(choices);
    }
};

// 12 px per mm is 12 × 25.4 = 304.8 dots per inch.
constexpr double kPxPerMm = 12; // about 300 dpi
constexpr int kBorderPx = 40;   // blank room around the label, where no ink may land

// The label alone on a larger white image, at kBorderPx from its edges.
QImage render(const report::LabelJob& job)
{
    // For a 70 x 37 label the image is 840 + 80 = 920 by 444 + 80 = 524 px. The cast truncates, so
    // 66.7 mm × 12 = 800.4 becomes 800 px.
    QImage image(static_cast<int>(job.layout.widthMm * kPxPerMm) + 2 * kBorderPx,
                 static_cast<int>(job.layout.heightMm * kPxPerMm) + 2 * kBorderPx, QImage::Format_RGB32);
    // The white fill means isInk and countColour see only what paintLabel draws.
    image.fill(Qt::white);
    QPainter painter(&image);
    // The label is painted offset by the border at kPxPerMm scale. `end()` finishes painting
    // before the image is returned by value.
    ui::paintLabel(painter, job.layout, job.content, QPointF(kBorderPx, kBorderPx), kPxPerMm);
    painter.end();
    return image;
}

bool isInk(QRgb pixel)
{
    // A gray level below 200 counts as ink, so white and the faintest anti-aliasing fringes are
    // ignored.
    return qGray(pixel) < 200;
}

// Counts pixels that match the colour exactly, over the QRect's inclusive right and bottom edges.
// Blended edge shades never count. The area must lie within the image.
int countColour(const QImage& image, const QRect& area, QRgb colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    return count;
}

QRect diamondArea(const report::LabelJob& job)
{
    // Converts the diamond box from mm to pixels with the same border offset and scale as render.
    // `toAlignedRect()` rounds outward, so fractional edges stay inside the area.
    const report::LabelDiamondBox& d = job.layout.diamond;
    return QRectF(kBorderPx + d.xMm * kPxPerMm, kBorderPx + d.yMm * kPxPerMm, d.widthMm * kPxPerMm,
                  d.heightMm * kPxPerMm)
        .toAlignedRect();
}

} // namespace

class LabelDialogTest : public QObject {
    Q_OBJECT
private slots:
    void paintedTextsStayInsideTheLabel_data();
    void paintedTextsStayInsideTheLabel();
    void theDiamondIsDrawnWithItsColoursAndTheStruckW();
    void theDialogOffersTheFieldsOfTheFormat();
    void whatCannotBePrintedDisablesTheOutputs();
    void pdfHasOnePagePerSheetOfTheFormatsSize_data();
    void pdfHasOnePagePerSheetOfTheFormatsSize();
    void svgExportWritesEverySheet();
    void keptChoicesReadBackAndBadOnesReadAsDefaults();
    void ctrlLOpensTheDialogWithTheKeptChoices();
};

// Each row gives a compound from the table, a format name (width x height in mm for single labels)
// and a note. An empty note leaves that text out of the layout input.
void LabelDialogTest::paintedTextsStayInsideTheLabel_data()
{
    QTest::addColumn<QString>("compound");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("note");
    QTest::newRow("sulfuric acid 70x37") << "Sulfuric acid"
                                         << "70x37"
                                         << "Corrosive: gloves and goggles";
    QTest::newRow("small label") << "Sodium chloride"
                                 << "50x25"
                                 << "";
    QTest::newRow("large label") << "Copper(II) sulfate"
                                 << "100x50"
                                 << "Keep closed";
    // A long name and note shrink and then wrap on the smallest label.
    QTest::newRow("long name wraps") << "Potassium hexacyanoferrate(III)"
                                     << "50x25"
                                     << "Teaching lab, week 3: return the bottle to shelf B";
}

// Checks three things per row: the layout reports no warnings, each laid-out line width matches
// what Qt measures, and no ink falls outside the label.
void LabelDialogTest::paintedTextsStayInsideTheLabel()
{
    QFETCH(QString, compound);
    QFETCH(QString, format);
    QFETCH(QString, note);
    // Every row uses 0.5 mol/L.
    const Solution solution(compound.toStdString(), 0.5);
    // builtIn returns an empty record for an unknown name, so this guards against a table name
    // that does not match.
    QVERIFY2(solution.compound.formulaWeight > 0, qPrintable(compound));
    const report::LabelJob job = solution.job(format.toStdString(), note.toStdString());
    QVERIFY2(job.printable(), job.message.c_str());
    // The layout reports no text that does not fit.
    QVERIFY(job.layout.warnings.empty());

    const QImage image = render(job);
    // Qt sets the texts in the font the layout measured, at its size: each line as wide as counted.
    for (const report::LabelTextBox& box : job.layout.texts) {
        // The size in points becomes mm through kPointMm, then pixels through kPxPerMm. The image
        // is passed so the font and metrics use its resolution.
        const QFont font = ui::labelFont(box.weight, box.fontSizePt * report::kPointMm, kPxPerMm, image);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
        const QFontMetricsF metrics(font, &image);
        for (const report::LabelTextLine& line : box.lines) {
            // Lines are treated as Latin-1 bytes, the same encoding the dialog test expects for a
            // non-ASCII letter.
            const double drawn = metrics.horizontalAdvance(QString::fromLatin1(line.text.c_str()));
            // The tolerance is 2% of the drawn width plus 1 px. A 300 px line may be laid out
            // anywhere from 293 to 307 px.
            QVERIFY2(std::abs(drawn - line.widthMm * kPxPerMm) <= 0.02 * drawn + 1,
                     qPrintable(QString("%1: drawn %2 px, laid out %3 px")
                                    .arg(line.text.c_str())
                                    .arg(drawn)
                                    .arg(line.widthMm * kPxPerMm)));
        }
    }
    // No ink outside the label's edges: nothing was cut off at them either.
    const QRect label(kBorderPx, kBorderPx, static_cast<int>(job.layout.widthMm * kPxPerMm),
                      static_cast<int>(job.layout.heightMm * kPxPerMm));
    int inside = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!isInk(image.pixel(x, y)))
                continue;
            // One pixel of slack on each side admits anti-aliasing on the border and the pixel the
            // truncated label width drops.
            QVERIFY2(label.adjusted(-1, -1, 1, 1).contains(x, y), qPrintable(QString("ink at %1, %2").arg(x).arg(y)));
            ++inside;
        }
    }
    // More than 1000 ink pixels proves something was painted, so the edge check cannot pass on a
    // blank image.
    QVERIFY(inside > 1000);
}

void LabelDialogTest::theDiamondIsDrawnWithItsColoursAndTheStruckW()
{
    const Solution acid("Sulfuric acid");
    // The struck-W checks below depend on the record's `special` being 2 or 3.
    QVERIFY(acid.compound.special == 2 || acid.compound.special == 3);
    const report::LabelJob struck = acid.job("70x37");
    QVERIFY(struck.layout.hasDiamond);
    const QImage image = render(struck);
    const QRect diamond = diamondArea(struck);
    // Health blue, flammability red, instability yellow, each a sizeable area.
    const int quarter = diamond.width() * diamond.height() / 40;
    QVERIFY(countColour(image, diamond, qRgb(0, 0, 255)) > quarter);
    QVERIFY(countColour(image, diamond, qRgb(255, 0, 0)) > quarter);
    QVERIFY(countColour(image, diamond, qRgb(255, 255, 0)) > quarter);
    // The special quarter's W is struck through: the same ratings without the stroke differ just there.
    report::LabelJob plain = struck;
    plain.content.hazards.waterStruck = false;
    const QImage unstruck = render(plain);
    // The images must differ; otherwise the loop below would pass with nothing compared.
    QVERIFY(image != unstruck);
    // This is the lower half of the diamond's bounding box, from its centre row down. Every
    // differing pixel must fall inside it.
    const QRect lowerHalf(diamond.left(), diamond.center().y(), diamond.width(), diamond.height() / 2);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != unstruck.pixel(x, y))
                QVERIFY2(lowerHalf.contains(x, y), qPrintable(QString("differs at %1, %2").arg(x).arg(y)));

    // A solute named by hand carries no ratings and gets no diamond: no colour at all.
    Solution byHand("Sodium chloride");
    // Only the CAS number is emptied; the formula weight stays, so the job is still built and only
    // the diamond drops.
    byHand.compound.cas.assign("");
    const report::LabelJob none = byHand.job("70x37");
    QVERIFY(!none.layout.hasDiamond);
    const QImage bare = render(none);
    // Any pure blue or red pixel would mean diamond colours were painted.
    QCOMPARE(countColour(bare, bare.rect(), qRgb(0, 0, 255)) + countColour(bare, bare.rect(), qRgb(255, 0, 0)), 0);
}

void LabelDialogTest::theDialogOffersTheFieldsOfTheFormat()
{
    const Solution solution("Sodium chloride", 0.1);
    // Default choices select the 70x37 single label, as the first comparison shows.
    ui::LabelDialog dialog(solution.maker(), report::LabelChoices{}, "NaCl_label_13-12-2026");
    dialog.show();
    auto* format = dialog.findChild<QComboBox*>("labelFormatCombo");
    auto* first = dialog.findChild<QSpinBox*>("firstPositionSpin");
    auto* copies = dialog.findChild<QSpinBox*>("copiesSpin");
    auto* placement = dialog.findChild<QLabel*>("placementLabel");
    auto* sheet = dialog.findChild<ui::LabelPreview*>("sheetPreview");
    auto* label = dialog.findChild<ui::LabelPreview*>("labelPreview");
    // Widgets are found by object name, so renaming one in the dialog stops the test here.
    QVERIFY(format && first && copies && placement && sheet && label);

    // A single label: no positions, no sheet preview; the preview keeps the label's proportions.
    QCOMPARE(format->currentData().toString(), QStringLiteral("70x37"));
    QVERIFY(!first->isEnabled());
    // `isVisible()` is true only once the dialog is shown, which is why `show()` comes first.
    QVERIFY(!sheet->isVisible());
    QCOMPARE(placement->text(), QStringLiteral("Format: single label, 70 x 37 mm; 1 copy"));
    QVERIFY(label->pixelsPerMm() > 0);
    QVERIFY(label->origin().x() >= 0 && label->origin().y() >= 0);
    // The label's 70 x 37 mm at the preview scale, plus its origin, must fit the widget within
    // half a pixel in both directions, so it is not clipped.
    QVERIFY(label->origin().x() + 70 * label->pixelsPerMm() <= label->width() + 0.5);
    QVERIFY(label->origin().y() + 37 * label->pixelsPerMm() <= label->height() + 0.5);

    // `findData` matches the item's data, the format name, not its visible text.
    format->setCurrentIndex(format->findData("a4-3x8-70x37"));
    QVERIFY(first->isEnabled());
    // A 3 x 8 sheet has 24 positions.
    QCOMPARE(first->maximum(), 24);
    QVERIFY(sheet->isVisible());
    // Five copies from position 23 take 23 and 24 on sheet 1, then 1 to 3 on sheet 2, giving two
    // pages.
    first->setValue(23);
    copies->setValue(5);
    QCOMPARE(placement->text(), QStringLiteral("Format: A4 sheet, 3 x 8 labels of 70 x 37 mm; 5 copies from position "
                                               "23: sheet 1 positions 23-24, sheet 2 positions 1-3"));
    QCOMPARE(dialog.job().plan.pageCount, 2);

    // Back to a single label: the position no longer applies.
    format->setCurrentIndex(format->findData("50x25"));
    QVERIFY(!first->isEnabled());
    // Switching to a single label resets the first position to 1 in the choices.
    QCOMPARE(dialog.choices().firstPosition, 1);
    QVERIFY(dialog.job().printable());

    // Each setting reaches the label as typed.
    dialog.findChild<QLineEdit*>("preparerEdit")->setText(QStringLiteral("J. Müller"));
    dialog.findChild<QSpinBox*>("useWithinSpin")->setValue(30);
    QCOMPARE(dialog.job().content.prepared, std::string("Prepared 2026-12-13 by J. M\xFCller"));
    // Use-before is the fixed day plus the 30 days set, which carries over into the next month and
    // year.
    QCOMPARE(dialog.job().content.useBefore, std::string("Use before 2027-01-12"));
}

void LabelDialogTest::whatCannotBePrintedDisablesTheOutputs()
{
    Solution solution("Sodium chloride");
    // The maker reads the solution through its pointer, so the zero formula weight reaches the job
    // the dialog builds.
    solution.problem.formulaWeight = 0;
    ui::LabelDialog dialog(solution.maker(), report::LabelChoices{}, "label");
    dialog.show();
    for (const char* name : {"printLabelButton", "savePdfButton", "saveSvgButton"})
        QVERIFY2(!dialog.findChild<QPushButton*>(name)->isEnabled(), name);
    auto* message = dialog.findChild<QLabel*>("labelMessage");
    QVERIFY(message->isVisible());
    QCOMPARE(message->text(), QStringLiteral("No solute to label: enter a formula or choose a compound first."));
    QTemporaryDir folder;
    // writePdf refuses an unprintable job before creating any file.
    QVERIFY(!dialog.writePdf(folder.filePath("none.pdf")));
    QVERIFY(!QFile::exists(folder.filePath("none.pdf")));
}

void LabelDialogTest::pdfHasOnePagePerSheetOfTheFormatsSize_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("copies");
    QTest::addColumn<int>("pages");
    QTest::addColumn<double>("widthMm");
    QTest::addColumn<double>("heightMm");
    QTest::newRow("one 70x37 label") << "70x37" << 1 << 1 << 1 << 70.0 << 37.0;
    QTest::newRow("three 100x50 labels") << "100x50" << 1 << 3 << 3 << 100.0 << 50.0;
    // A4 paper is 210 x 297 mm, and five copies from position 23 fill two sheets.
    QTest::newRow("A4 from position 23") << "a4-3x8-70x37" << 23 << 5 << 2 << 210.0 << 297.0;
    // 3 x 10 is 30 labels per sheet, so 61 labels need 30 + 30 + 1 = 3 sheets of 215.9 x 279.4 mm.
    QTest::newRow("Letter, 61 labels") << "letter-3x10-66.7x25.4" << 1 << 61 << 3 << 215.9 << 279.4;
}

void LabelDialogTest::pdfHasOnePagePerSheetOfTheFormatsSize()
{
    QFETCH(QString, format);
    QFETCH(int, first);
    QFETCH(int, copies);
    QFETCH(int, pages);
    QFETCH(double, widthMm);
    QFETCH(double, heightMm);
    const Solution solution("Sulfuric acid");
    report::LabelChoices choices;
    choices.formatName = format.toStdString();
    choices.firstPosition = first;
    choices.copies = copies;
    ui::LabelDialog dialog(solution.maker(), choices, "label");
    // The page count comes from the job's plan before anything is written.
    QCOMPARE(dialog.job().plan.pageCount, pages);

    QTemporaryDir folder;
    const QString path = folder.filePath("labels.pdf");
    QVERIFY(dialog.writePdf(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF-"));
    // Latin-1 keeps each byte as one character, so binary streams do not break the search. The
    // `[^s]` excludes the `/Pages` tree node, leaving only page objects.
    QCOMPARE(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")), pages);
    // Every page is the paper of the format, in points.
    const QRegularExpression mediaBox("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]");
    auto boxes = mediaBox.globalMatch(QString::fromLatin1(pdf));
    int seen = 0;
    while (boxes.hasNext()) {
        const auto box = boxes.next();
        // Millimetres become points by × 72 / 25.4, so 70 mm is about 198.4 pt, with 1 pt of
        // tolerance.
        QVERIFY2(std::abs(box.captured(1).toDouble() - widthMm * 72 / 25.4) < 1, qPrintable(box.captured(0)));
        QVERIFY2(std::abs(box.captured(2).toDouble() - heightMm * 72 / 25.4) < 1, qPrintable(box.captured(0)));
        ++seen;
    }
    // At least one box must match; otherwise the loop checks nothing.
    QVERIFY(seen >= 1);
}

void LabelDialogTest::svgExportWritesEverySheet()
{
    const Solution solution("Sodium chloride", 0.1);
    report::LabelChoices choices;
    // A 3 x 7 sheet has 21 positions. Three copies from position 20 use 20 and 21, then 1 on a
    // second sheet, so exactly two files come out: the given name and one with "-2" added.
    choices.formatName = "a4-3x7-63.5x38.1";
    choices.firstPosition = 20;
    choices.copies = 3;
    ui::LabelDialog dialog(solution.maker(), choices, "label");
    QTemporaryDir folder;
    QVERIFY(dialog.writeSvg(folder.filePath("nacl.svg")));
    for (const char* name : {"nacl.svg", "nacl-2.svg"}) {
        QFile file(folder.filePath(name));
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        // The title is written in capitals in the SVG text.
        QVERIFY(file.readAll().contains("SODIUM CHLORIDE"));
    }
    QVERIFY(!QFile::exists(folder.filePath("nacl-3.svg")));
}

void LabelDialogTest::keptChoicesReadBackAndBadOnesReadAsDefaults()
{
    QTemporaryDir folder;
    QSettings settings(folder.filePath("brevant.ini"), QSettings::IniFormat);
    report::LabelChoices kept;
    kept.formatName = "letter-2x5-101.6x50.8";
    kept.firstPosition = 4;
    kept.copies = 9;
    // The settings are given in the order preparer, use-within days, note, as the comparisons
    // below show.
    kept.settings = {"J. M\xFCller", 90, "a note"};
    ui::saveLabelChoices(settings, kept);
    const report::LabelChoices read = ui::loadLabelChoices(settings);
    QCOMPARE(read.formatName, kept.formatName);
    QCOMPARE(read.settings.preparer, kept.settings.preparer);
    QCOMPARE(read.settings.useWithinDays, 90);
    // One printing's position, copies and note are not kept.
    QCOMPARE(read.firstPosition, 1);
    QCOMPARE(read.copies, 1);
    QCOMPARE(read.settings.note, std::string());

    // An unknown format name reads as kDefaultLabelFormat. An out-of-range day count, or a value
    // that is not a number, reads as 0.
    settings.setValue("label/format", "90x90");
    settings.setValue("label/useWithinDays", 99999);
    QCOMPARE(ui::loadLabelChoices(settings).formatName, std::string(report::kDefaultLabelFormat));
    QCOMPARE(ui::loadLabelChoices(settings).settings.useWithinDays, 0);
    settings.setValue("label/useWithinDays", "soon");
    QCOMPARE(ui::loadLabelChoices(settings).settings.useWithinDays, 0);
}

void LabelDialogTest::ctrlLOpensTheDialogWithTheKeptChoices()
{
    ui::MainWindow window;
    ui::CommandRouter router(window);
    // The action is fetched afresh each time, and `front()` needs the command to have at least one
    // action.
    const auto action = [&window] { return window.actions(ui::Command::PrintLabel).front(); };
    // In the File menu after Print Report, disabled until the dialog is attached.
    const QList<QAction*> file = window.popup(ui::MenuPopup::File)->actions();
    const qsizetype print = file.indexOf(window.actions(ui::Command::PrintReport).front());
    // `indexOf` gives -1 when Print Report is absent, and the bound keeps `file[print + 1]` in
    // range.
    QVERIFY(print >= 0 && print + 1 < file.size());
    QCOMPARE(file[print + 1], action());
    // The "&" marks the menu mnemonic, and the shortcut text follows a tab.
    QCOMPARE(action()->text(), QStringLiteral("Print &Label...\tCtrl + L"));
    QVERIFY(!router.available(ui::Command::PrintLabel));

    QTemporaryDir folder;
    QSettings settings(folder.filePath("brevant.ini"), QSettings::IniFormat);
    settings.setValue("label/preparer", "A. Chemist");
    // Attaching after the menu checks shows that the command is unavailable until now. The
    // preparer stored in the file should prefill the dialog.
    ui::attachLabelDialog(router, window, settings);
    QVERIFY(router.available(ui::Command::PrintLabel));
    window.show();
    window.activateWindow();
    // The window must be active so the key clicks below reach the input line.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    auto* input = qobject_cast<QLineEdit*>(window.control(form::Control::InputLine));
    input->setFocus();
    // Entering NaCl and pressing Return sets the compound, whose name the label title then shows
    // in capitals.
    QTest::keyClicks(input, "NaCl");
    QTest::keyClick(input, Qt::Key_Return);

    QString preparer;
    QString title;
    // The handler is registered before the key click that opens the modal dialog; it reads values
    // and closes the dialog from inside.
    whenModal<ui::LabelDialog>([&](ui::LabelDialog* dialog) {
        preparer = dialog->findChild<QLineEdit*>("preparerEdit")->text();
        title = QString::fromLatin1(dialog->job().content.title.c_str());
        // The dialog is rejected after the change, yet the new value is expected in the settings
        // afterwards.
        dialog->findChild<QSpinBox*>("useWithinSpin")->setValue(14);
        dialog->reject();
    });
    QTest::keyClick(input, Qt::Key_L, Qt::ControlModifier);
    QCOMPARE(preparer, QStringLiteral("A. Chemist"));
    QCOMPARE(title, QStringLiteral("SODIUM CHLORIDE"));
    QCOMPARE(settings.value("label/useWithinDays").toInt(), 14);

    // With the mass actually weighed recorded, the bottle carries the concentration made, not the target.
    calc::AsPreparedInput weighed = router.controller().asPreparedInput();
    // The recorded amount replaces the calculated one, so the label's concentration is derived
    // from it.
    weighed.actualAmount = 5.8512;
    router.apply(router.controller().setAsPrepared(weighed));
    bool asPrepared = false;
    QString concentration;
    whenModal<ui::LabelDialog>([&](ui::LabelDialog* dialog) {
        asPrepared = dialog->job().content.asPrepared;
        concentration = QString::fromLatin1(dialog->job().content.concentration.c_str());
        dialog->reject();
    });
    QTest::keyClick(input, Qt::Key_L, Qt::ControlModifier);
    QVERIFY(asPrepared);
    // `startsWith` ignores whatever digits and unit follow the expected prefix.
    QVERIFY2(concentration.startsWith(QStringLiteral("c = 0.10012")), qPrintable(concentration));
}

QTEST_MAIN(LabelDialogTest)
#include "labeldialog_test.moc"
