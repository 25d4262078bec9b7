/*
 * Builds the Print Label dialog, keeps one label job in step with its fields, and sends that job
 * to the printer, a PDF file or SVG files. Each field change runs refresh. refresh applies the
 * format's field rules to the boxes, rebuilds the job through the JobMaker from choices(), and
 * then updates the placement text, the messages, both previews and the output buttons. The
 * previews are given the address of m_job, which is reassigned on each refresh and never replaced
 * by another object. Printing and saving read the job made by the last refresh, so buildUi must
 * run before wire and refresh, which use its widgets.
 */
#include "app/label/labeldialog.h"

#include "app/label/labelpainter.h"
#include "app/label/labelpreview.h"
#include "app/textconv.h"
#include "report/reportfile.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace ui {

namespace {

const QString kErrorCaption = QStringLiteral("Error!");

// Converts a Qt path to a filesystem path through QFile::encodeName, which gives the file system's
// local 8-bit encoding, so the core's writers open the file the Qt dialog named. The byte count is
// passed explicitly so the whole encoded name is taken.
std::filesystem::path localPath(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    return std::filesystem::path(std::string(encoded.constData(), static_cast<std::size_t>(encoded.size())));
}

// Runs a modal save dialog that starts in the user's documents folder and proposes proposedName
// with the suffix, e.g. "NaCl" and "pdf" propose "NaCl.pdf". The default suffix is also appended
// when the user types a name without one. Returns an empty string when the dialog is cancelled or
// nothing is selected, and the callers then write nothing.
QString askForFile(QWidget* owner, const QString& caption, const QString& filter, const QString& suffix,
                   const std::string& proposedName)
{
    QFileDialog dialog(owner, caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({filter, QStringLiteral("All Files (*.*)")});
    dialog.setDefaultSuffix(suffix);
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(toQString(proposedName) + "." + suffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

LabelDialog::LabelDialog(JobMaker makeJob, const report::LabelChoices& initial, std::string proposedName,
                         QWidget* parent)
    : QDialog(parent), m_makeJob(std::move(makeJob)), m_proposedName(std::move(proposedName))
{
    setObjectName(QStringLiteral("labelDialog"));
    setWindowTitle(QStringLiteral("Print Label"));
    buildUi(initial);
    wire();
    refresh();
}

LabelDialog::~LabelDialog() = default;

void LabelDialog::buildUi(const report::LabelChoices& initial)
{
    m_format = new QComboBox(this);
    m_format->setObjectName(QStringLiteral("labelFormatCombo"));
    // Its open list is read as a list of its own, apart from the row label that names the box.
    m_format->view()->setAccessibleName(QStringLiteral("Label formats"));
    for (const report::LabelFormat& format : report::labelFormats())
        m_format->addItem(toQString(format.description), toQString(format.name));
    // findData gives -1 when the kept format name is not among the current formats, and std::max
    // turns that into index 0, so an unknown saved name falls back to the first format.
    m_format->setCurrentIndex(std::max(0, m_format->findData(toQString(initial.formatName))));

    m_firstPosition = new QSpinBox(this);
    m_firstPosition->setObjectName(QStringLiteral("firstPositionSpin"));
    m_firstPosition->setToolTip(QStringLiteral("The first free label of a partly used sheet, counted along the rows "
                                               "from the top left"));
    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("copiesSpin"));
    m_copies->setRange(1, report::kMaxLabelCopies);
    // The kept copy count is clamped into the box's range before it is shown, e.g. a kept 0
    // becomes 1.
    m_copies->setValue(std::clamp(initial.copies, 1, report::kMaxLabelCopies));
    m_preparer = new QLineEdit(toQString(initial.settings.preparer), this);
    m_preparer->setObjectName(QStringLiteral("preparerEdit"));
    m_useWithin = new QSpinBox(this);
    m_useWithin->setObjectName(QStringLiteral("useWithinSpin"));
    m_useWithin->setRange(0, report::kMaxUseWithinDays);
    m_useWithin->setSpecialValueText(QStringLiteral("no use-before date"));
    m_useWithin->setSuffix(QStringLiteral(" days"));
    // At 0 the box shows its special text instead of "0 days". QSpinBox clamps a kept value
    // outside 0..kMaxUseWithinDays into that range.
    m_useWithin->setValue(initial.settings.useWithinDays);
    m_note = new QLineEdit(toQString(initial.settings.note), this);
    m_note->setObjectName(QStringLiteral("noteEdit"));
    m_note->setPlaceholderText(QStringLiteral("e.g. Corrosive: gloves and goggles"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Format:"), m_format);
    form->addRow(QStringLiteral("First free &position:"), m_firstPosition);
    form->addRow(QStringLiteral("&Copies:"), m_copies);
    form->addRow(QStringLiteral("Prepared &by:"), m_preparer);
    form->addRow(QStringLiteral("&Use within:"), m_useWithin);
    form->addRow(QStringLiteral("&Note:"), m_note);

    m_placement = new QLabel(this);
    m_placement->setObjectName(QStringLiteral("placementLabel"));
    m_placement->setWordWrap(true);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("labelMessage"));
    m_message->setWordWrap(true);
    QPalette warning = m_message->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0, 0));
    m_message->setPalette(warning);

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addWidget(m_placement);
    left->addWidget(m_message);
    left->addStretch(1);

    m_labelPreview = new LabelPreview(LabelPreview::Show::Label, this);
    m_sheetPreview = new LabelPreview(LabelPreview::Show::FirstPage, this);
    auto* previews = new QHBoxLayout;
    previews->addWidget(m_labelPreview, 3);
    previews->addWidget(m_sheetPreview, 2);

    auto* top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addLayout(previews, 5);

    auto* buttons = new QDialogButtonBox(this);
    m_print = buttons->addButton(QStringLiteral("&Print..."), QDialogButtonBox::ActionRole);
    m_print->setObjectName(QStringLiteral("printLabelButton"));
    m_pdf = buttons->addButton(QStringLiteral("Save as P&DF..."), QDialogButtonBox::ActionRole);
    m_pdf->setObjectName(QStringLiteral("savePdfButton"));
    m_svg = buttons->addButton(QStringLiteral("Save as &SVG..."), QDialogButtonBox::ActionRole);
    m_svg->setObjectName(QStringLiteral("saveSvgButton"));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("closeButton"));
    // Only the Close button has a reject role, so only it ends the dialog. The three action
    // buttons have ActionRole, which emits neither accepted nor rejected, so the dialog stays open
    // after printing or saving.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(buttons);
    // The box still has its default range at this point. The constructor's refresh then sets the
    // range to 1..firstPositionMax, which moves a kept position that is out of range to the nearer
    // end.
    m_firstPosition->setValue(initial.firstPosition);
    // Room for a preview in which the smallest text of a label can still be read.
    resize(1040, 420);
}

void LabelDialog::wire()
{
    // Spin boxes emit valueChanged on each step and line edits emit textChanged on each keystroke,
    // so the job and the previews follow every edit.
    const auto update = [this] { refresh(); };
    connect(m_format, &QComboBox::currentIndexChanged, this, update);
    connect(m_firstPosition, &QSpinBox::valueChanged, this, update);
    connect(m_copies, &QSpinBox::valueChanged, this, update);
    connect(m_useWithin, &QSpinBox::valueChanged, this, update);
    connect(m_preparer, &QLineEdit::textChanged, this, update);
    connect(m_note, &QLineEdit::textChanged, this, update);
    connect(m_print, &QPushButton::clicked, this, &LabelDialog::print);
    connect(m_pdf, &QPushButton::clicked, this, &LabelDialog::savePdf);
    connect(m_svg, &QPushButton::clicked, this, &LabelDialog::saveSvg);
}

report::LabelChoices LabelDialog::choices() const
{
    report::LabelChoices choices;
    choices.formatName = fromQString(m_format->currentData().toString());
    // When the format's rules disable the position box, the choices carry position 1 whatever the
    // box still shows. A position kept from a sheet format therefore does not reach a format where
    // it does not apply.
    choices.firstPosition = m_firstPosition->isEnabled() ? m_firstPosition->value() : 1;
    choices.copies = m_copies->value();
    choices.settings.preparer = fromQString(m_preparer->text());
    choices.settings.useWithinDays = m_useWithin->value();
    choices.settings.note = fromQString(m_note->text());
    return choices;
}

void LabelDialog::refresh()
{
    // The format decides which fields apply; the spin box's range keeps the position on the sheet.
    const report::LabelFieldRules rules = report::labelFieldRules(fromQString(m_format->currentData().toString()));
    {
        // The position box's signals are blocked because setRange can clamp its value and emit
        // valueChanged, which would call refresh from inside itself. m_copies is not blocked, so a
        // new maximum below its value runs one nested refresh before this call goes on.
        const QSignalBlocker blocker(m_firstPosition);
        m_firstPosition->setRange(1, rules.firstPositionMax);
        m_firstPosition->setEnabled(rules.firstPositionEnabled);
        m_copies->setMaximum(rules.copiesMax);
    }
    // The job is rebuilt from the fields after the range changes, so it uses any clamped position
    // or copy count.
    m_job = m_makeJob(choices());
    const bool printable = m_job.printable();
    m_placement->setText(toQString(m_job.placement));
    QString message = toQString(m_job.message);
    // Joins the job's message and its warnings one per line. For example, message A with warnings
    // B and C gives A, B and C on three lines. With no message, the first warning starts the text
    // without a leading newline.
    for (const std::string& warning : m_job.warnings)
        message += (message.isEmpty() ? "" : "\n") + toQString(warning);
    m_message->setText(message);
    // The message label takes no room when there is nothing to say.
    m_message->setVisible(!message.isEmpty());
    m_labelPreview->setJob(&m_job);
    m_sheetPreview->setJob(&m_job);
    // The sheet preview is shown only when the format offers positions to choose from.
    m_sheetPreview->setVisible(rules.firstPositionEnabled);
    for (QPushButton* button : {m_print, m_pdf, m_svg})
        button->setEnabled(printable);
}

// Opens the system print dialog on a high-resolution printer that is already set to the format's
// exact page size, then draws every page through printLabels. Cancelling the dialog prints
// nothing.
void LabelDialog::print()
{
    // The job's format is dereferenced below only after this printable() check.
    if (!m_job.printable())
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(toQString(m_proposedName));
    printer.setPageLayout(labelPageLayout(*m_job.format));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("printLabelDialog"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!printLabels(printer, m_job)) {
        // When printing to a file, the failure message names that file; otherwise it names the
        // printer.
        const QString where = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
        QMessageBox::warning(this, kErrorCaption,
                             QStringLiteral("The labels could not be printed on \"%1\".").arg(where));
    }
}

// Hands the locally encoded path to writeLabelPdf, shows its message when it reports failure, and
// returns its saved flag. A job that cannot be printed returns false without a message.
bool LabelDialog::writePdf(const QString& path)
{
    if (!m_job.printable())
        return false;
    const report::SaveResult saved = writeLabelPdf(m_job, localPath(path));
    if (!saved.saved)
        QMessageBox::warning(this, kErrorCaption, QString::fromStdString(saved.message));
    return saved.saved;
}

// Writes each SVG page to the path that labelPagePath derives from `path` and the zero-based page
// index. It stops at the first page that fails and shows that page's message. With no pages it
// returns false without a message.
bool LabelDialog::writeSvg(const QString& path)
{
    const std::vector<std::string> pages = report::labelSvgPages(m_job);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        const report::SaveResult saved =
            report::saveReportFile(report::labelPagePath(localPath(path), static_cast<int>(page)), pages[page]);
        if (!saved.saved) {
            QMessageBox::warning(this, kErrorCaption, QString::fromLocal8Bit(saved.message));
            return false;
        }
    }
    return !pages.empty();
}

void LabelDialog::savePdf()
{
    const QString path = askForFile(this, QStringLiteral("Save Label as PDF"), QStringLiteral("PDF Files (*.pdf)"),
                                    "pdf", m_proposedName);
    // The result of writePdf is not needed here because a failure has already been shown in a
    // message box.
    if (!path.isEmpty())
        writePdf(path);
}

void LabelDialog::saveSvg()
{
    const QString path = askForFile(this, QStringLiteral("Save Label as SVG"), QStringLiteral("SVG Files (*.svg)"),
                                    "svg", m_proposedName);
    // A cancelled file dialog gives an empty path, and then no file is written.
    if (!path.isEmpty())
        writeSvg(path);
}

} // namespace ui
