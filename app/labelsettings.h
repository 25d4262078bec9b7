// The label dialog's remembered choices, kept in the program's settings under "label/": the format or sheet,
// who prepares the solutions and for how many days they keep. The first free position, the copies and the
// free line belong to one printing and are not kept.
#pragma once

#include "report/labeljob.h"

class QSettings;

namespace ui {

// The choices the dialog starts with: the kept ones, each checked (an unknown format or a number of days out
// of range reads as the default), the rest as for a new printing.
report::LabelChoices loadLabelChoices(const QSettings& settings);

// Keeps the choices that are kept.
void saveLabelChoices(QSettings& settings, const report::LabelChoices& choices);

} // namespace ui
