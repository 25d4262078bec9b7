// Labels as SVG documents (UTF-8), drawn from their layout without a window system: the texts in Liberation
// Sans (Arial) and the NFPA 704 diamond as the database window draws it.
#pragma once

#include "report/labelformats.h"
#include "report/labellayout.h"

#include <string>

namespace report {

// One label, the document's size that of the label (width and height in mm, one user unit a millimetre).
std::string labelSvg(const LabelLayout& layout, const LabelContent& content);

// One page of a plan: the page's size, every label the plan puts on page `page` (from 0) at its place. The
// layout is that of one label of the format.
std::string labelPageSvg(const LabelFormat& format, const LabelPlan& plan, int page, const LabelLayout& layout,
                         const LabelContent& content);

} // namespace report
