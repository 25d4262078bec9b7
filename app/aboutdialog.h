// The About box: the program's icon, name, version and date, and what the program is for.
#pragma once

#include <QDialog>
#include <QString>

namespace ui {

// "Built September 2, 2013" for "2013-09-02": the line under the version.
QString aboutDateText(const char* isoDate);

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace ui
