// The program's look chosen from the environment: BREVANT_THEME=dark starts it with the Fusion style and a
// dark palette, whatever the desktop offers (for a desktop without a dark theme, and for trying the dark
// colours); without it the desktop's own style and palette apply. BREVANT_FONT_POINTS=14 sets the system
// font's size, for a desktop without a font setting.
#pragma once

#include <QPalette>

namespace ui {

// A dark palette for the Fusion style: light text on dark grey fields and panels.
QPalette darkPalette();
// Applies BREVANT_FONT_POINTS and BREVANT_THEME (dark, or light/empty for the desktop's own).
void applyThemeFromEnvironment();

} // namespace ui
