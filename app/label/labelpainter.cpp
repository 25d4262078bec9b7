/*
 * Draws label jobs with QPainter for both the previews and the printer, in millimetres turned into
 * device pixels by a pxPerMm factor. paintLabelPage places each label of one page through
 * paintLabel, which draws the label's text lines and, when the layout has one, the hazard diamond.
 * The preview style also draws the page outline, the sheet's positions and each label's border.
 * labelFont sizes text in millimetres so that it comes out the same size on any device, and
 * printLabels drives a full-page printer page by page.
 */
#include "app/label/labelpainter.h"

#include "app/textconv.h"
#include "report/labeldiamond.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPolygonF>
#include <QPrinter>

namespace ui {

namespace {

constexpr double kCapHeightEm = 0.716; // Liberation Sans, as Arial: the diamond's digits centre on it

QColor rgb(std::uint32_t value)
{
    return QColor::fromRgb(static_cast<QRgb>(value));
}

// Draws the diamond from the core's polygon, line and text tables, which are given in frame units.
// `scale` maps one frame unit to device pixels so that the diamond fills frame.widthMm. The pen is
// one frame unit wide and non-cosmetic, so it scales with the drawing.
void paintDiamond(QPainter& painter, const report::LabelDiamondBox& frame, const report::LabelHazards& hazards,
                  QPointF origin, double pxPerMm)
{
    // One frame pixel of the database window's drawing in device pixels.
    const double scale = frame.widthMm / report::kDiamondFrameWidth * pxPerMm;
    const auto at = [&](double x, double y) { return QPointF(origin.x() + x * scale, origin.y() + y * scale); };
    painter.save();
    QPen pen(Qt::black, scale);
    pen.setCosmetic(false);
    painter.setPen(pen);
    for (const report::DiamondPart& part : report::kDiamondParts) {
        QPolygonF polygon;
        // points holds x and y values one after the other, so each step of two makes one corner.
        for (std::size_t i = 0; i < part.points.size(); i += 2)
            polygon << at(part.points[i], part.points[i + 1]);
        painter.setBrush(rgb(part.rgb));
        painter.drawPolygon(polygon);
    }
    for (const auto& line : report::kDiamondLines)
        painter.drawLine(at(line[0], line[1]), at(line[2], line[3]));

    // The font size is taken from frame units to millimetres by the same ratio as the shape.
    const double fontMm = report::kDiamondFontSize * frame.widthMm / report::kDiamondFrameWidth;
    const QFont font = labelFont(report::FontWeight::Bold, fontMm, pxPerMm, *painter.device());
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    for (const report::DiamondText& box : report::diamondTexts(hazards)) {
        const QString text = toQString(box.text);
        // The baseline sits half a cap height below the box's vertical middle, so the
        // capital-height digits are centred. Horizontally, each text is centred by its measured
        // advance.
        const double baseline = box.y + (box.height + kCapHeightEm * report::kDiamondFontSize) / 2;
        const QPointF centre = at(box.x + box.width / 2, baseline);
        painter.setPen(rgb(box.rgb));
        painter.drawText(QPointF(centre.x() - metrics.horizontalAdvance(text) / 2, centre.y()), text);
    }
    // The strike line is drawn over the texts only when diamondStrike reports one, at a width
    // scaled from frame units.
    if (const report::DiamondStrike strike = report::diamondStrike(hazards); strike.struck) {
        painter.setPen(QPen(Qt::black, report::kDiamondStrikeWidth * scale));
        painter.drawLine(at(strike.x1, strike.y), at(strike.x2, strike.y));
    }
    painter.restore();
}

} // namespace

// Builds the label font with kerning and hinting off and outline fonts preferred, so that glyph
// widths do not depend on the device's resolution. The point size is chosen so that one em
// measures sizeMm on the device. For example, 3 mm at 600/25.4 px/mm on a 600 dpi device is about
// 70.9 pixels, and 70.9 × 72 / 600 gives about 8.5 pt.
QFont labelFont(report::FontWeight weight, double sizeMm, double pxPerMm, const QPaintDevice& device)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(weight == report::FontWeight::Bold);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferOutline);
    // A point on this device is logicalDpiY / 72 pixels; the em must come out as sizeMm millimetres.
    const double devicePixels = sizeMm * pxPerMm;
    font.setPointSizeF(devicePixels * 72.0 / device.logicalDpiY());
    return font;
}

void paintLabel(QPainter& painter, const report::LabelLayout& layout, const report::LabelContent& content,
                QPointF topLeft, double pxPerMm)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(Qt::black);
    for (const report::LabelTextBox& box : layout.texts) {
        // fontSizePt is turned into millimetres through kPointMm before labelFont turns it into
        // device points.
        painter.setFont(labelFont(box.weight, box.fontSizePt * report::kPointMm, pxPerMm, *painter.device()));
        // drawText with a point places the text's baseline, not its top, at baselineMm.
        for (const report::LabelTextLine& line : box.lines)
            painter.drawText(QPointF(topLeft.x() + line.xMm * pxPerMm, topLeft.y() + line.baselineMm * pxPerMm),
                             toQString(line.text));
    }
    if (layout.hasDiamond)
        paintDiamond(painter, layout.diamond, content.hazards,
                     QPointF(topLeft.x() + layout.diamond.xMm * pxPerMm, topLeft.y() + layout.diamond.yMm * pxPerMm),
                     pxPerMm);
    painter.restore();
}

void paintLabelPage(QPainter& painter, const report::LabelJob& job, int page, QPointF topLeft, double pxPerMm,
                    PageStyle style)
{
    if (!job.printable())
        return;
    const report::LabelFormat& format = *job.format;
    const auto rect = [&](double xMm, double yMm, double widthMm, double heightMm) {
        return QRectF(topLeft.x() + xMm * pxPerMm, topLeft.y() + yMm * pxPerMm, widthMm * pxPerMm, heightMm * pxPerMm);
    };
    if (style == PageStyle::Preview) {
        painter.save();
        painter.setPen(QPen(Qt::darkGray, 0));
        painter.setBrush(Qt::white);
        painter.drawRect(rect(0, 0, format.pageWidthMm, format.pageHeightMm));
        // Every position of a sheet: the used ones greyed, the free ones outlined.
        const int used = report::usedPositions(job.plan, page);
        // The loop condition stops at once for a format that is not a sheet, so such a format gets
        // only the page outline. With 3 columns, slot 4 lies in row 1, column 1.
        for (int slot = 0; format.kind == report::LabelFormatKind::Sheet && slot < format.labelsPerPage(); ++slot) {
            const QRectF place = rect(format.leftMm + (slot % format.columns) * format.pitchXMm,
                                      format.topMm + (slot / format.columns) * format.pitchYMm, format.labelWidthMm,
                                      format.labelHeightMm);
            painter.setPen(QPen(Qt::lightGray, 0, Qt::DashLine));
            // The first `used` slots of the page, counted along the rows, are filled grey; the
            // rest are only outlined.
            painter.setBrush(slot < used ? QBrush(QColor(0xD8, 0xD8, 0xD8)) : QBrush(Qt::NoBrush));
            painter.drawRect(place);
        }
        painter.restore();
    }
    for (const report::PlacedLabel& label : job.plan.labels) {
        // The plan holds the labels of all pages, each with its page index, so only those of this
        // page are drawn.
        if (label.page != page)
            continue;
        // A zero-sized rect serves only to turn the label's millimetre position into a device
        // point.
        paintLabel(painter, job.layout, job.content, rect(label.xMm, label.yMm, 0, 0).topLeft(), pxPerMm);
        if (style == PageStyle::Preview && format.kind == report::LabelFormatKind::Sheet) {
            painter.save();
            painter.setPen(QPen(Qt::gray, 0));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect(label.xMm, label.yMm, format.labelWidthMm, format.labelHeightMm));
            painter.restore();
        }
    }
}

QPageLayout labelPageLayout(const report::LabelFormat& format)
{
    // ExactMatch keeps Qt from replacing the size with the nearest standard paper. The zero
    // margins leave the sheet's positions measured from the paper's edge.
    const QPageSize size(QSizeF(format.pageWidthMm, format.pageHeightMm), QPageSize::Millimeter, toQString(format.name),
                         QPageSize::ExactMatch);
    // A label wider than high is a portrait page of that width, so that the label printer feeds it as it is.
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Returns false when the job cannot be printed, when the painter cannot begin, or when the printer
// cannot start a new page; otherwise it returns the result of ending the painter.
bool printLabels(QPrinter& printer, const report::LabelJob& job)
{
    if (!job.printable())
        return false;
    // Full-page mode is set before begin so that it applies to the painting that follows.
    printer.setFullPage(true);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // Full page: device pixel 0 is the paper's edge, where the sheet's positions are measured from.
    const double pxPerMm = printer.logicalDpiX() / 25.4;
    for (int page = 0; page < job.plan.pageCount; ++page) {
        // newPage runs only before each page after the first, so pageCount pages come out with no
        // blank page at the end.
        if (page > 0 && !printer.newPage())
            return false;
        paintLabelPage(painter, job, page, QPointF(0, 0), pxPerMm, PageStyle::Print);
    }
    return painter.end();
}

} // namespace ui
