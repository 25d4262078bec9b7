// The NFPA 704 hazard diamond of the database window: the four coloured fields with the ratings of the
// selected compound written into them.
#pragma once

#include <QWidget>

class QLabel;

namespace ui {

// Paints the diamond at the fixed size it has under the standard dialog font (118 x 113 pixels), scaled
// evenly to the space it is given, and keeps the five rating boxes in place over it.
// For a screen reader it is one picture whose name reads the four ratings and the special hazard.
class NfpaDiamond : public QWidget {
    Q_OBJECT
public:
    explicit NfpaDiamond(QWidget* parent = nullptr);

    // Empty texts leave the fields blank (no compound selected yet).
    void setRatings(const QString& health, const QString& flammability, const QString& instability,
                    const QString& special, const QString& specialStrike);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Box {
        QLabel* label;
        QRect pixels; // at the standard size, in the diamond's own coordinates
    };
    QLabel* addBox(const char* name, const QRect& pixels, const QColor& textColour, bool whiteBackground);
    void placeBoxes();
    QTransform layoutTransform() const;

    QList<Box> m_boxes;
    QLabel* m_health = nullptr;
    QLabel* m_flammability = nullptr;
    QLabel* m_instability = nullptr;
    QLabel* m_special = nullptr;
    QLabel* m_specialStrike = nullptr;
};

} // namespace ui
