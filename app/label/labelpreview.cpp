/*
 * The label dialog's preview: it keeps a pointer to a job and takes from it the size in
 * millimetres to draw (the label, or the format's page). It scales that to the largest size that
 * fits inside the margins and centres it, then paints with the same label painter as printing. A
 * missing or unprintable job shows its message on the grey background instead.
 */
#include "app/label/labelpreview.h"

#include "app/label/labelpainter.h"
#include "app/textconv.h"

#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

// Taken off twice from each dimension in pixelsPerMm, and used to inset the message rectangle.
constexpr int kMargin = 8; // pixels around the drawing, for its frame and shadow

} // namespace

LabelPreview::LabelPreview(Show show, QWidget* parent) : QWidget(parent), m_show(show)
{
    setObjectName(show == Show::Label ? QStringLiteral("labelPreview") : QStringLiteral("sheetPreview"));
    setMinimumSize(160, 100);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LabelPreview::setJob(const report::LabelJob* job)
{
    // Only the pointer is kept, so the job must stay alive while the widget can paint; the repaint
    // works out scale and origin from it again.
    m_job = job;
    update();
}

QSize LabelPreview::sizeHint() const
{
    return m_show == Show::Label ? QSize(420, 230) : QSize(200, 280);
}

QSizeF LabelPreview::drawnSizeMm() const
{
    if (m_job == nullptr || !m_job->printable())
        return {};
    if (m_show == Show::Label)
        return {m_job->layout.widthMm, m_job->layout.heightMm};
    return {m_job->format->pageWidthMm, m_job->format->pageHeightMm};
}

double LabelPreview::pixelsPerMm() const
{
    const QSizeF size = drawnSizeMm();
    if (size.isEmpty())
        return 0;
    // The smaller ratio keeps the whole drawing inside the margins: a 420×230 widget and a 100×50
    // mm label give min(404/100, 214/50) = 4.04 px/mm. A widget smaller than its margins would
    // give a negative ratio, which is clamped to 0.
    return std::max(0.0, std::min((width() - 2 * kMargin) / size.width(), (height() - 2 * kMargin) / size.height()));
}

QPointF LabelPreview::origin() const
{
    const QSizeF size = drawnSizeMm() * pixelsPerMm();
    return {(width() - size.width()) / 2, (height() - size.height()) / 2};
}

void LabelPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (m_job == nullptr || !m_job->printable()) {
        painter.setPen(palette().color(QPalette::BrightText));
        const QString message = m_job != nullptr ? toQString(m_job->message) : QString();
        painter.drawText(rect().adjusted(kMargin, kMargin, -kMargin, -kMargin), Qt::AlignCenter | Qt::TextWordWrap,
                         message);
        return;
    }
    const double scale = pixelsPerMm();
    const QPointF topLeft = origin();
    if (m_show == Show::Label) {
        const QRectF paper(topLeft, drawnSizeMm() * scale);
        // The shadow is the paper moved 3 pixels right and down in translucent black, drawn first
        // so that the white paper leaves only its edge showing.
        painter.fillRect(paper.translated(3, 3), QColor(0, 0, 0, 60));
        painter.fillRect(paper, Qt::white);
        paintLabel(painter, m_job->layout, m_job->content, topLeft, scale);
    } else {
        paintLabelPage(painter, *m_job, 0, topLeft, scale, PageStyle::Preview);
    }
}

} // namespace ui
