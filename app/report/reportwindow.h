// The "Laboratory Report" window: shows the composed report (or the banner before any report exists) and
// forwards its Save, Print and Copy buttons to the main window's commands. It never changes the report
// itself: what the user types into its text is shown only, never saved, printed or copied.
#pragma once

#include "app/command.h"

#include <QDialog>

#include <ctime>
#include <string>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace ui {

class ReportWindow : public QDialog {
    Q_OBJECT
public:
    // Created hidden; the main window places and shows it.
    explicit ReportWindow(QWidget* parent = nullptr);

    // The text before any report: an empty line, the title, the date line of `now` and an empty line, with
    // the caret at the end.
    void setBanner(const std::tm& now);
    // Shows a composed report (Windows-1252, CR LF line ends).
    void setReport(const std::string& report);
    void clearReport();
    // What the text control shows, with '\n' line ends.
    QString text() const;

    QPlainTextEdit* reportEdit() const { return m_edit; }
    // Gives the focus to a control of the window by its number (4001 Save, 4002 Print, 4003 Copy, 4004 Hide,
    // 4005 the report text); false for any other number.
    bool focusControl(int controlId);
    static constexpr int kHideButton = 4004;

    // The dialog units of the template turned into pixels of the dialog font.
    QPoint dialogUnitsToPixels(int x, int y) const;
    // The smallest size at which every control is visible.
    QSize minimumFrameSize() const;

signals:
    // Save (2003), Print (2005) or Copy Report (2108) was asked for.
    void commandRequested(ui::Command command);
    // The window hid itself (its Hide button, the close box, Esc): the main window clears its flag.
    void hidden();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildUi();
    void layOut();
    void hideWindow();
    void moveCaretToEnd();

    QLabel* m_link = nullptr;
    QPlainTextEdit* m_edit = nullptr;
};

} // namespace ui
