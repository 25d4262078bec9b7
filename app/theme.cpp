/*
 * Applies the environment's font size and theme to the whole application and builds the fixed dark
 * palette used for the dark theme. applyThemeFromEnvironment sets the font first and then returns
 * early unless the theme is dark. Only in that case are the Fusion style and darkPalette()
 * applied, so any other value leaves the desktop's style and palette untouched.
 */
#include "app/theme.h"

#include <QApplication>
#include <QFont>
#include <QStyleFactory>

namespace ui {

QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(42, 42, 42);
    const QColor text(230, 230, 230);
    const QColor disabled(127, 127, 127);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, QColor(66, 66, 66));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(90, 160, 255));
    palette.setColor(QPalette::LinkVisited, QColor(170, 130, 255));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Light, QColor(80, 80, 80));
    palette.setColor(QPalette::Midlight, QColor(66, 66, 66));
    palette.setColor(QPalette::Mid, QColor(40, 40, 40));
    palette.setColor(QPalette::Dark, QColor(30, 30, 30));
    palette.setColor(QPalette::Shadow, QColor(20, 20, 20));
    // Every disabled text role gets one grey, so greyed-out labels, fields and buttons read alike
    // on the dark panels.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabled);
    // A disabled field takes the panel colour rather than the darker base, so it blends into the
    // window and looks inactive.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    return palette;
}

void applyThemeFromEnvironment()
{
    // A system font size to try the layout with where the desktop offers no setting (9 to 14 are tested).
    bool isNumber = false;
    // The value counts only if it parses as an integer from 6 to 48 points. Otherwise, for example
    // "abc" or "100", the font is left as it is.
    if (const int points = qEnvironmentVariableIntValue("BREVANT_FONT_POINTS", &isNumber);
        isNumber && points >= 6 && points <= 48) {
        QFont font = QApplication::font();
        font.setPointSize(points);
        QApplication::setFont(font);
    }
    // Surrounding spaces and case are ignored, so " Dark " matches, while any other value or an
    // unset variable keeps the desktop's look.
    const QByteArray theme = qgetenv("BREVANT_THEME").trimmed().toLower();
    if (theme != "dark")
        return;
    // If the Fusion style cannot be created, the dark palette is still applied over the current
    // style.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setPalette(darkPalette());
}

} // namespace ui
