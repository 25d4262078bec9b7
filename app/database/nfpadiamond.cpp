/*
 * Paints the hazard diamond from polygons given in dialog pixels and lays rating labels over its
 * fields. kOrigin shifts those pixels into the widget's own coordinates. layoutTransform scales
 * the standard 118 x 113 picture evenly and centres it. paintEvent and placeBoxes both use that
 * same transform, so the labels stay on the painted fields at any size. Each box keeps its
 * standard-size rectangle, and the labels are placed only when the widget is resized.
 */
#include "app/database/nfpadiamond.h"

#include "app/accessibility.h"

#include <QLabel>
#include <QPainter>
#include <QPolygon>
#include <QTransform>

#include <algorithm>

namespace ui {

namespace {

// The diamond's corners at the standard size, in pixels of the dialog whose top left is kOrigin.
constexpr QPoint kOrigin(9, 313);
constexpr QSize kStandardSize(118, 113);

// Moves each point from dialog pixels to the diamond's own coordinates: (67, 313) becomes (58, 0),
// the top corner.
QPolygon polygon(std::initializer_list<QPoint> points)
{
    QPolygon result;
    for (const QPoint& p : points)
        result << p - kOrigin;
    return result;
}

// Applies the same shift to a box: boxRect(61, 336, 12, 15) is a 12 x 15 rectangle at (52, 23).
QRect boxRect(int x, int y, int width, int height)
{
    return QRect(QPoint(x, y) - kOrigin, QSize(width, height));
}

} // namespace

NfpaDiamond::NfpaDiamond(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("nfpaDiamond"));
    installAccessibleFactory();
    m_flammability = addBox("flammabilityBox", boxRect(61, 336, 12, 15), Qt::black, false);
    m_health = addBox("healthBox", boxRect(35, 362, 12, 15), Qt::white, false);
    m_instability = addBox("instabilityBox", boxRect(87, 362, 12, 15), Qt::black, false);
    // Only this box fills its background, so the diamond's colours show through the other boxes.
    m_special = addBox("specialBox", boxRect(50, 387, 35, 15), Qt::black, true);
    // Laid over the special box so that its dashes strike the W through.
    m_specialStrike = addBox("specialStrikeBox", boxRect(48, 388, 38, 15), Qt::black, false);
}

QLabel* NfpaDiamond::addBox(const char* name, const QRect& pixels, const QColor& textColour, bool whiteBackground)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setAlignment(Qt::AlignCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, textColour);
    // The white Window colour is set on every box, but it is drawn only where autoFillBackground
    // is on.
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(whiteBackground);
    // The rectangle is kept at the standard size; placeBoxes maps it through the current transform
    // on each resize.
    m_boxes.append({label, pixels});
    return label;
}

void NfpaDiamond::setRatings(const QString& health, const QString& flammability, const QString& instability,
                             const QString& special, const QString& specialStrike)
{
    m_health->setText(health);
    m_flammability->setText(flammability);
    m_instability->setText(instability);
    m_special->setText(special);
    m_specialStrike->setText(specialStrike);
}

QSize NfpaDiamond::sizeHint() const
{
    return kStandardSize;
}

QTransform NfpaDiamond::layoutTransform() const
{
    // Even scaling keeps the diamond square whatever the dialog units make of the space.
    const double scale = std::min(width() / double(kStandardSize.width()), height() / double(kStandardSize.height()));
    // Whichever axis is tighter sets the scale, and the other axis gets an even margin. A 236 x
    // 113 widget gives scale min(2, 1) = 1, dx (236 − 118) / 2 = 59 and dy 0.
    const double dx = (width() - kStandardSize.width() * scale) / 2;
    const double dy = (height() - kStandardSize.height() * scale) / 2;
    return QTransform(scale, 0, 0, scale, dx, dy);
}

void NfpaDiamond::placeBoxes()
{
    const QTransform transform = layoutTransform();
    for (const Box& box : std::as_const(m_boxes))
        box.label->setGeometry(transform.mapRect(box.pixels));
}

void NfpaDiamond::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeBoxes();
}

void NfpaDiamond::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setTransform(layoutTransform());
    // A pen of width 0 is cosmetic, one pixel wide, so the outlines stay thin whatever the scale.
    painter.setPen(QPen(Qt::black, 0));
    const struct {
        QColor colour;
        QPolygon points;
    } parts[] = {
        {Qt::white, polygon({{67, 313}, {122, 368}, {67, 423}, {12, 368}})},
        {QColor(255, 0, 0), polygon({{67, 316}, {93, 342}, {67, 368}, {41, 342}})},    // flammability
        {QColor(0, 0, 255), polygon({{41, 342}, {67, 368}, {41, 394}, {15, 368}})},    // health
        {QColor(255, 255, 0), polygon({{93, 342}, {119, 368}, {93, 394}, {67, 368}})}, // instability
        {Qt::white, polygon({{67, 368}, {93, 394}, {67, 420}, {41, 394}})},            // special
    };
    // Drawn in array order, so the white outer square lies under the four fields painted over it.
    for (const auto& part : parts) {
        painter.setBrush(part.colour);
        painter.drawPolygon(part.points);
    }
    // Two lines below the diamond with a gap between x 66 and 69, shifted by the same origin as
    // the polygons.
    painter.drawLine(QPoint(9, 425) - kOrigin, QPoint(66, 425) - kOrigin);
    painter.drawLine(QPoint(69, 425) - kOrigin, QPoint(126, 425) - kOrigin);
}

} // namespace ui
