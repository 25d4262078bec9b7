// The font of the companion windows, whose layouts were drawn for an 8-point sans-serif dialog font: Arial
// (Liberation Sans, metrically the same, on Linux) 11 pixels high. In pixels, as the windows' sizes are.
#pragma once

#include <QFont>

namespace ui {

inline QFont dialogFont(int pixelHeight = 11)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelHeight);
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace ui
