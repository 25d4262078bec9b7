#include "app/scaling.h"

#include "app/mainwindow.h"
#include "form/layoutscale.h"

#include <QApplication>
#include <QFontInfo>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>

namespace ui {

namespace {

double systemFontPixels()
{
    const QFont font = QApplication::font();
    if (font.pixelSize() > 0)
        return font.pixelSize();
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
    return font.pointSizeF() * dpi / 72.0;
}

} // namespace

double systemFontRatio()
{
    return systemFontPixels() / form::kDesignFontPixels;
}

double layoutScale()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return 1.0;
    const QRect area = screen->availableGeometry();
    // What does not grow with the layout: the frame, the caption and the menu bar in the system font.
    QStyle* style = QApplication::style();
    const int caption = style->pixelMetric(QStyle::PM_TitleBarHeight);
    const int menuBar =
        QFontMetrics(QApplication::font()).height() + 2 * style->pixelMetric(QStyle::PM_MenuBarVMargin) + 8;
    const int frame = 2 * 4;
    return form::layoutScale(systemFontPixels(), {area.x(), area.y(), area.width(), area.height()},
                             MainWindow::kFormWidth, MainWindow::kFormHeight, frame, caption + menuBar + frame);
}

int textRoom(const QLineEdit& line)
{
    QStyleOptionFrame option;
    option.initFrom(&line);
    option.rect = line.rect();
    option.lineWidth = line.hasFrame() ? line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &line) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = line.style()->subElementRect(QStyle::SE_LineEditContents, &option, &line);
    const QMargins margins = line.textMargins();
    // A line edit keeps two pixels free on each side of its text, and one for the cursor.
    constexpr int kLineEditMargin = 2;
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin - 1;
}

void fitText(QLineEdit& line, const QFont& font)
{
    QFont fitted = font;
    const int room = textRoom(line);
    // Down to two thirds of the size: below that a text is better scrolled than read.
    const int smallest = std::max(6, font.pixelSize() * 2 / 3);
    while (fitted.pixelSize() > smallest && QFontMetrics(fitted).horizontalAdvance(line.text()) > room)
        fitted.setPixelSize(fitted.pixelSize() - 1);
    if (line.font() != fitted)
        line.setFont(fitted);
}

} // namespace ui
