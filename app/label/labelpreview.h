// The label dialog's preview: the label at its real proportions, or the first sheet with the positions the
// copies take, drawn by the same painter code as the printed page.
#pragma once

#include "report/labeljob.h"

#include <QWidget>

namespace ui {

class LabelPreview : public QWidget {
    Q_OBJECT
public:
    enum class Show { Label, FirstPage };

    LabelPreview(Show show, QWidget* parent = nullptr);

    // The job to draw; one that is not printable shows its message instead.
    void setJob(const report::LabelJob* job);

    // Where the label (or the page) goes in the widget, and at what scale: the largest that fits, centred.
    double pixelsPerMm() const;
    QPointF origin() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSizeF drawnSizeMm() const;

    Show m_show;
    const report::LabelJob* m_job = nullptr;
};

} // namespace ui
