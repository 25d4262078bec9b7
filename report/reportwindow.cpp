#include "report/reportwindow.h"

#include "app/textconv.h"
#include "brevant/config.h"
#include "data/strings.h"
#include "report/reportfile.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QUrl>

namespace ui {

namespace {

// Control places of the window in dialog units: x, y, width, height.
struct Place {
    int x, y, width, height;
};
constexpr Place kLinkPlace{60, 2, 90, 10};
constexpr Place kEditPlace{3, 13, 206, 240};
constexpr int kButtonY = 260;
constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 16;

struct ButtonRow {
    const char* objectName;
    const char* text;
    int x;
};
constexpr ButtonRow kButtons[] = {
    {"saveButton", "&Save", 9},
    {"printButton", "&Print", 57},
    {"copyButton", "&Copy", 105},
    {"hideButton", "&Hide", 154},
};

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
    const QPoint extent = dialogUnitsToPixels(kEditPlace.x * 2 + kEditPlace.width, kButtonY + kButtonHeight + 4);
    return {extent.x(), extent.y()};
}

void ReportWindow::buildUi()
{
    const auto place = [this](QWidget* widget, Place p) {
        const QPoint topLeft = dialogUnitsToPixels(p.x, p.y);
        const QPoint size = dialogUnitsToPixels(p.width, p.height);
        widget->setGeometry(topLeft.x(), topLeft.y(), size.x(), size.y());
    };

    const QString url = QString::fromUtf8(config::kHomeUrl);
    m_link = new QLabel(this);
    m_link->setObjectName("homeLink");
    m_link->setAlignment(Qt::AlignCenter);
    m_link->setTextFormat(Qt::RichText);
    m_link->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), url.toHtmlEscaped()));
    m_link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    m_link->setToolTip(toQString(data::LoadString(10020).value_or("")));
    m_link->setCursor(Qt::PointingHandCursor);
    place(m_link, kLinkPlace);
    connect(m_link, &QLabel::linkActivated, this, [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });

    m_edit = new QPlainTextEdit(this);
    m_edit->setObjectName("reportEdit");
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops every eight average characters, as edit controls have them.
    m_edit->setTabStopDistance(dialogUnitsToPixels(32, 0).x());
    place(m_edit, kEditPlace);

    for (const ButtonRow& row : kButtons) {
        auto* button = new QPushButton(QString::fromLatin1(row.text), this);
        button->setObjectName(QString::fromLatin1(row.objectName));
        // Enter in the report text must not press a button.
        button->setAutoDefault(false);
        place(button, {row.x, kButtonY, kButtonWidth, kButtonHeight});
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
    resize(minimumFrameSize());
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
