// Print Label: the choices of one printing of bottle labels (format or sheet, first free position, copies,
// preparer, use-within days, a free line) with a live preview, then the system print dialog, a PDF file or
// SVG files. What the fields offer and what gets drawn come from the core's report::makeLabelJob.
#pragma once

#include "report/labeljob.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace ui {

class LabelPreview;

class LabelDialog : public QDialog {
    Q_OBJECT
public:
    // Makes the job of a choice for the problem the form holds.
    using JobMaker = std::function<report::LabelJob(const report::LabelChoices&)>;

    // `proposedName` is the file name the save dialogs propose, without its extension (Windows-1252).
    LabelDialog(JobMaker makeJob, const report::LabelChoices& initial, std::string proposedName,
                QWidget* parent = nullptr);
    ~LabelDialog() override;

    report::LabelChoices choices() const;
    const report::LabelJob& job() const { return m_job; }

    // Writes the labels as one PDF through the printing path, or as SVG (a sheet: one file per page), each
    // file complete or not at all. A failure is shown in a message box. True when written.
    bool writePdf(const QString& path);
    bool writeSvg(const QString& path);

private:
    void buildUi(const report::LabelChoices& initial);
    void wire();
    void refresh();
    void print();
    void savePdf();
    void saveSvg();

    JobMaker m_makeJob;
    std::string m_proposedName;
    report::LabelJob m_job;
    QComboBox* m_format = nullptr;
    QSpinBox* m_firstPosition = nullptr;
    QSpinBox* m_copies = nullptr;
    QLineEdit* m_preparer = nullptr;
    QSpinBox* m_useWithin = nullptr;
    QLineEdit* m_note = nullptr;
    QLabel* m_placement = nullptr;
    QLabel* m_message = nullptr;
    LabelPreview* m_labelPreview = nullptr;
    LabelPreview* m_sheetPreview = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_svg = nullptr;
};

} // namespace ui
