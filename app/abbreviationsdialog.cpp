/*
 * Runs the modal dialog in which the user gives a solute a name and a hand-typed molar mass. Both
 * texts go to the form controller, and the dialog changes its fields and focus to match the status
 * the controller returns. The constructor fills the fields from the controller's input line, cut
 * to kFieldLength characters, and from the problem's formula weight, then chooses where focus
 * starts. accept always emits the controller's effects but closes only on Accepted. Both accept
 * and reject leave through finish, which emits one more effect that moves focus to the Volume0
 * control, all selected, and then ends exec.
 */
#include "app/abbreviationsdialog.h"

#include "app/accessibility.h"
#include "app/textconv.h"
#include "data/strings.h"
#include "text/format.h"

#include <QApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

namespace ui {

namespace {

// The fields hold at most this many characters when read; longer texts are answered with "Error !".
constexpr int kFieldLength = 29;
// Replaces an over-long field's text and is left selected, so the user's next keystroke overwrites
// it.
const QString kFieldError = QStringLiteral("Error !");
const QString kTitle = QStringLiteral("Abbreviations of Chemical Compounds");
// Counted in title-bar heights: with a 20-pixel caption this adds 100 pixels to the title's width.
constexpr int kCaptionButtonRoom = 5; // caption heights beside the title: icon, three buttons, padding

// The label is created with the given parent, which owns it. Every caption in the dialog is
// centred through this helper.
QLabel* centredLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

// m_openUrl is called only when the link is clicked, so a setUrlOpener call made after
// construction still takes effect.
AbbreviationsDialog::AbbreviationsDialog(form::FormController& controller, QUrl helpPage, QWidget* parent)
    : QDialog(parent), m_controller(controller), m_helpPage(std::move(helpPage)),
      m_openUrl([](const QUrl& url) { return QDesktopServices::openUrl(url); })
{
    setObjectName("abbreviationsDialog");
    setWindowTitle(kTitle);
    setModal(true);
    buildUi();

    // A 40-character input line shows only its first 29 characters. A shorter text passes through
    // unchanged, because substr stops at the end of the string.
    const std::string abbreviation = m_controller.state()[form::Control::InputLine].text.substr(0, kFieldLength);
    const double formulaWeight = m_controller.problem().formulaWeight;
    m_abbreviation->setText(toQString(abbreviation));
    // %g keeps six significant digits: 58.44 shows as "58.44", 123.4567 as "123.457" and an
    // unknown weight as "0".
    m_molarMass->setText(toQString(text::format("%g", formulaWeight)));
    if (!abbreviation.empty()) {
        // The solute is named but weighs exactly zero, so the engine could not weigh its formula.
        // The title says so, and the user is asked for the mass.
        if (formulaWeight == 0)
            setWindowTitle(QStringLiteral("Unknown Empirical Formula"));
        // With a name already given, the mass is what is left to type. It gets focus with its text
        // selected, so typing replaces it.
        selectMolarMass();
    } else {
        // With no name yet, the user starts with the abbreviation.
        m_abbreviation->setFocus();
    }
}

void AbbreviationsDialog::buildUi()
{
    auto* layout = new QVBoxLayout(this);
    QLabel* abbreviationLabel = centredLabel(QStringLiteral("Abbreviation of chemical compound (fragment, ion)"), this);
    layout->addWidget(abbreviationLabel);
    m_abbreviation = new QLineEdit(this);
    m_abbreviation->setObjectName("abbreviationEdit");
    // Read with the label above it, whose text names the field.
    abbreviationLabel->setBuddy(m_abbreviation);
    m_abbreviation->setAccessibleName(QStringLiteral("Abbreviation of chemical compound"));
    m_abbreviation->setAccessibleDescription(QStringLiteral("A name for the formula: a fragment, an ion"));
    m_abbreviation->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_abbreviation);
    QLabel* massLabel = centredLabel(QStringLiteral("Enter molecular mass of a compound (Required data!)"), this);
    layout->addWidget(massLabel);
    m_molarMass = new QLineEdit(this);
    m_molarMass->setObjectName("molarMassEdit");
    // Lets the label's text serve as the field's visible caption, just as with the abbreviation
    // field.
    massLabel->setBuddy(m_molarMass);
    m_molarMass->setAccessibleName(QStringLiteral("Molecular mass of the compound"));
    m_molarMass->setAccessibleDescription(QStringLiteral("Required; a number or an expression, in g/mol"));
    m_molarMass->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_molarMass);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName("okButton");
    // Enter pressed in either edit presses OK.
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName("cancelButton");
    // Cancel does not become the default button when it has focus, so Enter keeps going to OK.
    cancel->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    layout->addLayout(buttons);
    // Both buttons go to the overridden accept and reject, so the controller hears about every
    // close.
    connect(ok, &QPushButton::clicked, this, &AbbreviationsDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &AbbreviationsDialog::reject);

    layout->addWidget(centredLabel(QStringLiteral("________________________________________________"), this));
    auto* link = new LinkLabel(this);
    link->setAlignment(Qt::AlignCenter);
    // Only the accessibility interface reads the stored address, as the link's value. Clicking the
    // link opens m_helpPage itself.
    link->setAddress(m_helpPage.toString());
    link->setAccessibleName(QStringLiteral("Online list of JOC-approved abbreviations"));
    link->setObjectName("helpLink");
    link->setTextFormat(Qt::RichText);
    // The href text is never used: the linkActivated handler ignores its argument.
    link->setText(QStringLiteral("<a href=\"help\">== Online list of JOC-approved abbreviations ==</a>"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setCursor(Qt::PointingHandCursor);
    // The tooltip is the string-table entry 10021, or empty text when the table has no such entry.
    link->setToolTip(toQString(data::LoadString(10021).value_or("")));
    connect(link, &QLabel::linkActivated, this, [this] { m_openUrl(m_helpPage); });
    layout->addWidget(link);
    // Wide enough for the window manager to show the title whole (the longer of its two titles), in a bold
    // caption font with room for the icon and three buttons beside it.
    QFont caption = QApplication::font();
    caption.setBold(true);
    // For example, a title 250 pixels wide with a 20-pixel caption gives 350.
    const int titleWidth = QFontMetrics(caption).horizontalAdvance(kTitle) +
                           kCaptionButtonRoom * style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QMargins margins = layout->contentsMargins();
    // Subtracting the margins makes the spacer plus margins equal titleWidth: 350 minus 11 on each
    // side gives a 328-pixel spacer.
    layout->addItem(new QSpacerItem(titleWidth - margins.left() - margins.right(), 0, QSizePolicy::Fixed));
    // The dialog keeps its size hint and cannot be resized, and the spacer sets its least width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Gives the mass field the focus with its whole text selected, so the next keystroke replaces it.
void AbbreviationsDialog::selectMolarMass()
{
    m_molarMass->setFocus();
    m_molarMass->selectAll();
}

void AbbreviationsDialog::accept()
{
    // The controller reads at most 29 characters of each field; it sees the whole text only to answer an
    // over-long one.
    const form::MolarMassResult result =
        m_controller.acceptMolarMass(fromQString(m_abbreviation->text()), fromQString(m_molarMass->text()));
    switch (result.status) {
    case form::MolarMassStatus::MassTooLong:
        // The over-long mass is replaced by the error text, which is left selected for retyping.
        m_molarMass->setText(kFieldError);
        selectMolarMass();
        break;
    case form::MolarMassStatus::MassEmpty:
        // An empty field has nothing to select, so it only gets the focus.
        m_molarMass->setFocus();
        break;
    case form::MolarMassStatus::MassStartsWithZero:
    // Shares the next step with a mass that starts with zero: the typed text stays and is selected
    // for correction.
    case form::MolarMassStatus::MassNotANumber:
        selectMolarMass();
        break;
    case form::MolarMassStatus::AbbreviationTooLong:
        // The mass field takes the text the controller returned for it, and the abbreviation shows
        // the error instead.
        m_molarMass->setText(toQString(result.massText));
        m_abbreviation->setText(kFieldError);
        m_abbreviation->setFocus();
        m_abbreviation->selectAll();
        break;
    case form::MolarMassStatus::Accepted:
        // The field shows the mass as the controller keeps it, which may differ from what was
        // typed.
        m_molarMass->setText(toQString(result.massText));
        break;
    }
    // Effects are emitted for every status, errors included, and before finish. The main window
    // therefore shows the controller's changes before the closing focus effect arrives.
    emit effectsReady(result.effects);
    if (result.status == form::MolarMassStatus::Accepted)
        finish(QDialog::Accepted);
}

void AbbreviationsDialog::reject()
{
    // The controller's own effects for the cancel come first; finish then adds the closing focus.
    emit effectsReady(m_controller.cancelMolarMass());
    finish(QDialog::Rejected);
}

// Runs last on either path, so its focus request follows the controller's effects. done then ends
// exec with the given result.
void AbbreviationsDialog::finish(int result)
{
    form::Effects closing;
    closing.focus = form::Control::Volume0;
    closing.selectAll = true;
    emit effectsReady(closing);
    done(result);
}

} // namespace ui
