// Bottle labels drawn with QPainter from the core's layout: the same drawing for the dialog's preview, the
// printer and the PDF file, in Liberation Sans (the font the layout measured) and with the NFPA 704 diamond as
// the database window draws it.
#pragma once

#include "report/labeljob.h"

#include <QFont>
#include <QPointF>

class QPageLayout;
class QPaintDevice;
class QPainter;
class QPrinter;

namespace ui {

// The font of a label text of `sizeMm` (its em) on a device drawn at `pxPerMm` device pixels per millimetre:
// Liberation Sans without hinting or kerning, so that advances are those the layout counted with.
QFont labelFont(report::FontWeight weight, double sizeMm, double pxPerMm, const QPaintDevice& device);

// Draws one label with its top-left corner at `topLeft` (device pixels). Nothing outside the label is drawn:
// the layout has kept every text inside it.
void paintLabel(QPainter& painter, const report::LabelLayout& layout, const report::LabelContent& content,
                QPointF topLeft, double pxPerMm);

// How a page is drawn: as printed (the labels alone), or as the preview shows it (the paper, the positions
// used before this printing greyed, the free ones outlined).
enum class PageStyle { Print, Preview };

// Draws page `page` (from 0) of a printable job with the page's top-left corner at `topLeft`.
void paintLabelPage(QPainter& painter, const report::LabelJob& job, int page, QPointF topLeft, double pxPerMm,
                    PageStyle style);

// The paper of the job's format (a single label is its own page), without margins.
QPageLayout labelPageLayout(const report::LabelFormat& format);

// Prints every page of a printable job on the printer as it is set up (full page, no margins: the format's
// positions are measured from the paper's edge). False when nothing is printable or the printer could not be
// opened.
bool printLabels(QPrinter& printer, const report::LabelJob& job);

} // namespace ui
