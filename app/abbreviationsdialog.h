// The "Abbreviations of Chemical Compounds" dialog: gives a solute the formula engine cannot weigh (a trade
// name, a ligand's short form, an unknown symbol) a name and a hand-typed molar mass, which may itself be an
// expression ("2*58.44", "NaCl+H2O"). The form controller checks and takes over what is typed; the dialog
// shows its answers.
#pragma once

#include "form/formcontroller.h"

#include <QDialog>
#include <QUrl>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ui {

class AbbreviationsDialog : public QDialog {
    Q_OBJECT
public:
    // Opens with the input line's text as the abbreviation and the solute's formula weight as the molar
    // mass. helpPage is the page on abbreviations that the link at the bottom opens.
    AbbreviationsDialog(form::FormController& controller, QUrl helpPage, QWidget* parent = nullptr);

    // How the help link opens its page (QDesktopServices::openUrl unless replaced).
    void setUrlOpener(std::function<bool(const QUrl&)> open) { m_openUrl = std::move(open); }

    QLineEdit* abbreviationEdit() const { return m_abbreviation; }
    QLineEdit* molarMassEdit() const { return m_molarMass; }

signals:
    // The controller changed the form (OK, Cancel) or the dialog closed: the main window shows the form
    // anew and does what the effects ask. On closing, the focus goes to the final volume, all selected.
    void effectsReady(const form::Effects& effects);

public slots:
    void accept() override;
    void reject() override;

private:
    void buildUi();
    void finish(int result);
    void selectMolarMass();

    form::FormController& m_controller;
    QUrl m_helpPage;
    std::function<bool(const QUrl&)> m_openUrl;
    QLineEdit* m_abbreviation = nullptr;
    QLineEdit* m_molarMass = nullptr;
};

} // namespace ui
