// brevant --print-label: the bottle label drawn as PDF by the desktop program's own printing, from the
// options of brevant-calc label, with no window and no display.
#pragma once

#include "form/programoptions.h"

namespace ui {

// Runs the whole mode, the application object included (made here on the offscreen platform, from the
// arguments before --print-label alone). Returns the exit status: 0 when the PDF is written, 2 for bad options
// (one line on stderr), 1 when a file cannot be written.
int runPrintLabel(int argc, char* argv[], const form::ProgramRequest& request);

} // namespace ui
