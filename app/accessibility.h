// What the accessibility interface needs beyond Qt's defaults: labels that are links (read as a link, with
// their address), and widgets drawn as one picture whose parts are not read one by one (the NFPA diamond).
#pragma once

#include <QLabel>

namespace ui {

// A label that acts as a hyperlink: screen readers get the link role, the linked state and the address as
// its value.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

    void setAddress(const QString& address) { m_address = address; }
    QString address() const { return m_address; }

private:
    QString m_address;
};

// Makes Qt build the program's own accessibility interfaces (LinkLabel, NfpaDiamond). Safe to call more
// than once; the widgets call it when they are made.
void installAccessibleFactory();

// Sets a widget's accessible name and description where they differ from what it has, so that no change
// event is sent for nothing.
void setAccessibleTexts(QWidget& widget, const QString& name, const QString& description);

} // namespace ui
