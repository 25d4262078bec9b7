// The fixed layout under the system's font and screen: the factor the windows grow by (form/layoutscale.h)
// and the room a text has in a line edit, where a text the form writes is fitted.
#pragma once

#include <QFont>

class QLineEdit;

namespace ui {

// The layout's factor for the application's font on the primary screen; 1 at the font the layout was
// drawn for.
double layoutScale();
// The system font's pixel height over the height the layout was drawn for (not limited by the screen).
double systemFontRatio();

// The pixels a line edit's text may take without being scrolled or cut.
int textRoom(const QLineEdit& line);
// Shows the line's text in `font`, or in the largest smaller size of it in which the text fits whole.
void fitText(QLineEdit& line, const QFont& font);

} // namespace ui
