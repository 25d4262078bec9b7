// The font of the companion windows, whose layouts were drawn for an 8-point sans-serif dialog font: Arial
// (Liberation Sans, metrically the same, on Linux) 11 pixels high at the system font the layout was drawn
// for, growing with the layout (app/scaling.h). In pixels, as the windows' sizes are.
#pragma once

#include "app/scaling.h"
#include "form/layoutscale.h"

#include <QFont>

namespace ui {

inline QFont dialogFont(int pixelHeight = 11)
{
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(form::scaledLength(pixelHeight, layoutScale()));
    font.setWeight(QFont::Normal);
    return font;
}

} // namespace ui
