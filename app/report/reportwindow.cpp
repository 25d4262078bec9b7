#include "app/report/reportwindow.h"

#include "app/accessibility.h"
#include "app/dialogfont.h"
#include "app/textconv.h"
#include "brevant/config.h"
#include "data/strings.h"
#include "report/reportfile.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

#include <algorithm>

namespace ui {

namespace {

// The window's controls in dialog units. The main window gives the window its size, so the report text
// takes what the link above and the button row below leave; the link and the buttons keep their size.
constexpr int kMargin = 3;
constexpr int kLinkY = 2;
constexpr int kLinkWidth = 90;
constexpr int kLinkHeight = 10;
constexpr int kEditY = 13;
constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 16;
constexpr int kButtonGap = 7;    // between the report text and the buttons
constexpr int kBottomMargin = 4; // below the buttons

struct ButtonRow {
    int id;
    const char* objectName;
    const char* text;
    int x; // from the left edge of the button row
};
constexpr ButtonRow kButtons[] = {
    {4001, "saveButton", "&Save", 0},
    {4002, "printButton", "&Print", 48},
    {4003, "copyButton", "&Copy", 96},
    {ReportWindow::kHideButton, "hideButton", "&Hide", 145},
};
constexpr int kReportEditId = 4005;
constexpr int kButtonRowWidth = 145 + kButtonWidth;
// The size the window has until the main window sizes it: the report text at 206 x 240 units.
constexpr int kDesignWidth = 2 * kMargin + 206;
constexpr int kDesignHeight = kEditY + 240 + kButtonGap + kButtonHeight + kBottomMargin;
// The button row narrows with the window down to three quarters of its width.
constexpr int kMinimumWidth = 2 * kMargin + kButtonRowWidth * 3 / 4;
constexpr int kMinimumHeight = kEditY + 60 + kButtonGap + kButtonHeight + kBottomMargin;

// The report's CR LF line ends as the text control keeps them.
QString forDisplay(const std::string& cp1252)
{
    QString text = toQString(cp1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

} // namespace

ReportWindow::ReportWindow(QWidget* parent) : QDialog(parent)
{
    setObjectName("reportWindow");
    setWindowTitle("Laboratory Report");
    setModal(false);
    // Caption and close box only: the window has the size the main window gives it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The report's heading and data lines fit the window's width in the font it was drawn for.
    setFont(dialogFont());
    buildUi();
}

QPoint ReportWindow::dialogUnitsToPixels(int x, int y) const
{
    // Dialog units are a quarter of the average character width and an eighth of the character height of
    // the dialog font; the average width is that of the 52 Latin letters, as dialog templates measure it.
    const QFontMetrics metrics(font());
    const int letters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const int baseX = (letters / 26 + 1) / 2;
    const int baseY = metrics.height();
    return {(x * baseX + 2) / 4, (y * baseY + 4) / 8};
}

QSize ReportWindow::minimumFrameSize() const
{
    const QPoint extent = dialogUnitsToPixels(kMinimumWidth, kMinimumHeight);
    return {extent.x(), extent.y()};
}

void ReportWindow::layOut()
{
    const int width = this->width();
    const int height = this->height();
    const QPoint margin = dialogUnitsToPixels(kMargin, kBottomMargin);
    const QPoint link = dialogUnitsToPixels(kLinkWidth, kLinkHeight);
    const QPoint linkTop = dialogUnitsToPixels(0, kLinkY);
    // The address decides the link's width; it must not be clipped by the template's 90 units.
    const int linkWidth = std::min(std::max(link.x(), m_link->sizeHint().width()), width);
    m_link->setGeometry((width - linkWidth) / 2, linkTop.y(), linkWidth, link.y());

    const QPoint button = dialogUnitsToPixels(kButtonWidth, kButtonHeight);
    const int buttonY = height - margin.y() - button.y();
    const int fullRow = dialogUnitsToPixels(kButtonRowWidth, 0).x();
    const int rowWidth = std::min(fullRow, width - 2 * margin.x());
    const int rowX = (width - rowWidth) / 2;
    const auto scaled = [&](int dialogUnitsX) { return dialogUnitsToPixels(dialogUnitsX, 0).x() * rowWidth / fullRow; };
    for (const ButtonRow& row : kButtons) {
        auto* widget = findChild<QPushButton*>(QString::fromLatin1(row.objectName));
        widget->setGeometry(rowX + scaled(row.x), buttonY, scaled(kButtonWidth), button.y());
    }

    const int editY = dialogUnitsToPixels(0, kEditY).y();
    const int editBottom = buttonY - dialogUnitsToPixels(0, kButtonGap).y();
    m_edit->setGeometry(margin.x(), editY, width - 2 * margin.x(), editBottom - editY);
}

void ReportWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layOut();
}

void ReportWindow::buildUi()
{
    const QString url = QString::fromUtf8(config::kHomeUrl);
    auto* homeLink = new LinkLabel(this);
    homeLink->setAddress(url);
    homeLink->setAccessibleName(url);
    m_link = homeLink;
    m_link->setObjectName("homeLink");
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setTextFormat(Qt::RichText);
    m_link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), url.toHtmlEscaped()));
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_link->setToolTip(toQString(data::LoadString(10020).value_or("")));
    m_link->setCursor(Qt::PointingHandCursor);
    connect(m_link, &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });

    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName("reportEdit");
    // The report is composed from the form; what is typed here would be lost, so it is read, selected and
    // copied, not edited (Tab then leaves it for the buttons).
    m_edit->setReadOnly(true);
    m_edit->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_edit->setAccessibleName(QStringLiteral("Laboratory report"));
    m_edit->verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll the report"));
    m_edit->horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll the report sideways"));
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops every eight average characters, as edit controls have them.
    m_edit->setTabStopDistance(dialogUnitsToPixels(32, 0).x());

    for (const ButtonRow& row : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(row.text), this);
        button->setObjectName(QString::fromLatin1(row.objectName));
        // Enter in the report text must not press a button.
        button->setAutoDefault(false);
    }
    const auto request = [this](const char* name, Command command) {
        connect(findChild<QPushButton*>(QString::fromLatin1(name)), &QPushButton::clicked, this,
                [this, command] { emit commandRequested(command); });
    };
    request("saveButton", Command::SaveReport);
    request("printButton", Command::PrintReport);
    request("copyButton", Command::CopyReport);
    connect(findChild<QPushButton*>(QStringLiteral("hideButton")), &QPushButton::clicked, this,
            &ReportWindow::hideWindow);

    setMinimumSize(minimumFrameSize());
    const QPoint design = dialogUnitsToPixels(kDesignWidth, kDesignHeight);
    resize(design.x(), design.y());
    layOut();
}

void ReportWindow::setBanner(const std::tm& now)
{
    m_edit->setPlainText(forDisplay(report::reportBanner(now)));
    moveCaretToEnd();
}

void ReportWindow::setReport(const std::string& report)
{
    m_edit->setPlainText(forDisplay(report));
}

void ReportWindow::clearReport()
{
    m_edit->clear();
}

QString ReportWindow::text() const
{
    return m_edit->toPlainText();
}

bool ReportWindow::focusControl(int controlId)
{
    QWidget* target = controlId == kReportEditId ? m_edit : nullptr;
    for (const ButtonRow& row : kButtons) {
        if (row.id == controlId)
            target = findChild<QPushButton*>(QString::fromLatin1(row.objectName));
    }
    if (target == nullptr)
        return false;
    activateWindow();
    target->setFocus(Qt::OtherFocusReason);
    return true;
}

void ReportWindow::hideWindow()
{
    hide();
    emit hidden();
}

void ReportWindow::moveCaretToEnd()
{
    QTextCursor cursor = m_edit->textCursor();
    cursor.movePosition(QTextCursor::End);
    m_edit->setTextCursor(cursor);
}

void ReportWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    hideWindow();
}

void ReportWindow::reject()
{
    hideWindow();
}

void ReportWindow::changeEvent(QEvent* event)
{
    // Leaving the window drops any selection, so that no text stays highlighted behind other windows.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        QScrollBar* bar = m_edit->verticalScrollBar();
        const int position = bar->value();
        moveCaretToEnd();
        bar->setValue(position);
    }
    QDialog::changeEvent(event);
}

} // namespace ui
