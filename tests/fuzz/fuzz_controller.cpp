// Fuzz target of the form's controller: the input is read as a sequence of user actions on the main window
// and its dialogs, the focus following what each action asks for as the window would move it. After every
// action the report is composed and the form checked (tests/fuzz/formchecks.h).
//
// Each action is one byte, then its arguments: a selector byte (a digit '0'..'9' means 0..9, any other byte
// its value, taken modulo the number of choices) or a text up to '\n' (at most 40 bytes; NUL and CR dropped).
//   c sel      click a control that is enabled and shown (edits, boxes, radio buttons, buttons, the compound
//              line): the focused edit is left first
//   t text     type into the focused edit (the whole text), or into the name list's edit field
//   u sel sel  pick a unit in a unit box that is enabled and shown
//   o sel      click a radio button (Solid, Solution 1, H2O, Solution 2)
//   l          click "Source: ": the name list opens and takes the focus
//   e / T / B  Enter, Tab, Shift+Tab on the focused control
//   n          New
//   d sel sel  insert a row of the database window (two selector bytes: the row)
//   m text text  the molar-mass dialog's OK with its abbreviation and its molar mass
//   x          the molar-mass dialog's Cancel
//   r / D      Show Lab Report / Show Database (toggles)
//   h          the report and database windows hide themselves
//   i text     type a formula into the input line and press Enter
// Any other byte is the action of that value modulo the number of actions.
#include "form/controltable.h"
#include "form/formcontroller.h"
#include "form/formcontrols.h"
#include "tests/fuzz/checks.h"
#include "tests/fuzz/formchecks.h"
#include "tests/fuzz/targets.h"

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace {

using form::Control;

constexpr std::size_t kMaxText = 40;
// Each action may compose the report several times; under the sanitizers a longer sequence would pass the
// one-second budget of an input without any one action being slow.
constexpr int kMaxActions = 32;
constexpr std::string_view kActions = "ctuolTeBndmxrDhi";

class Reader {
public:
    Reader(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
    bool atEnd() const { return m_pos >= m_size; }
    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    std::size_t select(std::size_t count)
    {
        const std::uint8_t b = byte();
        const std::size_t value = b >= '0' && b <= '9' ? b - '0' : b;
        return count == 0 ? 0 : value % count;
    }
    std::string text()
    {
        std::string out;
        while (!atEnd()) {
            const char c = static_cast<char>(m_data[m_pos++]);
            if (c == '\n')
                break;
            if (c != '\0' && c != '\r' && out.size() < kMaxText)
                out += c;
        }
        fuzz::defuseNonFiniteWords(out);
        return out;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

bool isEdit(Control control)
{
    switch (control) {
    case Control::InputLine:
    case Control::Volume0:
    case Control::Concentration0:
    case Control::Concentration1:
    case Control::Concentration2:
    case Control::Density0:
    case Control::Density1:
    case Control::Density2:
    case Control::Temperature:
    case Control::HydrateEdit:
        return true;
    default:
        return false;
    }
}

bool isUnitBox(Control control)
{
    switch (control) {
    case Control::VolumeUnit0:
    case Control::VolumeUnit1:
    case Control::VolumeUnit2:
    case Control::ConcentrationUnit0:
    case Control::ConcentrationUnit1:
    case Control::ConcentrationUnit2:
    case Control::PurityUnit:
    case Control::DensityUnit0:
    case Control::DensityUnit1:
    case Control::DensityUnit2:
    case Control::MassUnit:
    case Control::TemperatureUnit:
        return true;
    default:
        return false;
    }
}

bool isClickable(Control control)
{
    return isEdit(control) || isUnitBox(control) || control == Control::SolidRadio ||
           control == Control::Solution1Radio || control == Control::WaterRadio || control == Control::Solution2Radio ||
           control == Control::ShowDatabaseButton || control == Control::ShowReportButton ||
           control == Control::CompoundLine || control == Control::SourceLabel || control == Control::Volume1 ||
           control == Control::Volume2;
}

std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mday = 1;
    return when;
}

// The main window around the controller: the focus, and the name list's edit field.
class Window {
public:
    void run(Reader& in);

private:
    void handle(const form::Effects& effects, int depth = 0);
    void moveFocus(Control next, int depth);
    std::vector<Control> shown(bool (*kind)(Control)) const;
    void checkEffects(const form::Effects& effects);

    form::FormController m_form{fixedTime};
    Control m_focus = Control::InputLine;
    std::string m_nameText; // what the name list's edit field holds
    std::string m_action;
};

std::vector<Control> Window::shown(bool (*kind)(Control)) const
{
    std::vector<Control> controls;
    for (const form::ControlRow& row : form::controlTable()) {
        const Control control = row.control;
        const auto& state = m_form.state()[control];
        if (kind(control) && state.enabled && state.visible)
            controls.push_back(control);
    }
    return controls;
}

void Window::checkEffects(const form::Effects& effects)
{
    const int count = m_form.table().count();
    fuzz::require(effects.candidateCount >= 0 && effects.candidateCount <= count, "candidate count out of range",
                  m_action);
    fuzz::require(effects.selectDatabaseRow >= -1 && effects.selectDatabaseRow < count,
                  "database row to select out of range", m_action);
    if (effects.focus != Control::None && effects.focus != Control::ReportHideButton &&
        effects.focus != Control::DatabaseNameList) {
        bool known = false;
        for (const form::ControlRow& row : form::controlTable())
            known |= row.control == effects.focus;
        fuzz::require(known, "focus asked for an unknown control", m_action);
    }
}

// Applies what an action asks of the window: the focus moves, and leaving an edit or the name list is
// itself an event for the controller.
void Window::handle(const form::Effects& effects, int depth)
{
    checkEffects(effects);
    if (effects.focus != Control::None)
        moveFocus(effects.focus, depth);
}

void Window::moveFocus(Control next, int depth)
{
    if (next == m_focus || depth > 8)
        return;
    const Control previous = m_focus;
    m_focus = next;
    if (previous == Control::NameChoiceList && m_form.state()[Control::NameChoiceList].visible) {
        handle(m_form.chooseName(m_nameText), depth + 1);
    } else if (isEdit(previous)) {
        handle(m_form.leaveEdit(previous, next), depth + 1);
    }
    if (next == Control::NameChoiceList)
        m_nameText = m_form.compound().name.str();
}

void Window::run(Reader& in)
{
    for (int n = 0; n < kMaxActions && !in.atEnd(); ++n) {
        std::uint8_t op = in.byte();
        if (kActions.find(static_cast<char>(op)) == std::string_view::npos)
            op = static_cast<std::uint8_t>(kActions[op % kActions.size()]);
        m_action = std::string(1, static_cast<char>(op));
        switch (op) {
        case 'c': {
            const auto controls = shown(isClickable);
            const Control target = controls[in.select(controls.size())];
            m_action += " " + std::to_string(static_cast<int>(target));
            moveFocus(target, 0);
            if (target == Control::CompoundLine || target == Control::SourceLabel) {
                handle(m_form.openNameList());
            } else if (target == Control::SolidRadio || target == Control::Solution1Radio ||
                       target == Control::WaterRadio || target == Control::Solution2Radio) {
                handle(m_form.clickRadio(target));
            } else if (target == Control::ShowReportButton || target == Control::ShowDatabaseButton) {
                handle(m_form.enter(target));
            }
            break;
        }
        case 't': {
            const std::string text = in.text();
            m_action += " " + std::to_string(static_cast<int>(m_focus)) + " " + text;
            if (m_focus == Control::NameChoiceList)
                m_nameText = text;
            else if (isEdit(m_focus) && m_form.state()[m_focus].enabled)
                handle(m_form.typeText(m_focus, text));
            break;
        }
        case 'u': {
            const auto boxes = shown(isUnitBox);
            const Control box = boxes[in.select(boxes.size())];
            const int index = static_cast<int>(in.select(m_form.state()[box].items.size()));
            m_action += " " + std::to_string(static_cast<int>(box)) + " " + std::to_string(index);
            moveFocus(box, 0);
            handle(m_form.selectUnit(box, index));
            break;
        }
        case 'o': {
            constexpr Control radios[] = {Control::SolidRadio, Control::Solution1Radio, Control::WaterRadio,
                                          Control::Solution2Radio};
            const Control radio = radios[in.select(4)];
            m_action += " " + std::to_string(static_cast<int>(radio));
            moveFocus(radio, 0);
            handle(m_form.clickRadio(radio));
            break;
        }
        case 'l':
            moveFocus(Control::SourceLabel, 0);
            handle(m_form.openNameList());
            break;
        case 'e':
            handle(m_form.enter(m_focus));
            break;
        case 'T':
            handle(m_form.tab(m_focus));
            break;
        case 'B':
            handle(m_form.backTab(m_focus));
            break;
        case 'n':
            handle(m_form.newProblem());
            break;
        case 'd': {
            const std::size_t high = in.select(256);
            const int row =
                static_cast<int>((high * 256 + in.select(256)) % static_cast<std::size_t>(m_form.table().count()));
            m_action += " " + std::to_string(row);
            handle(m_form.insertDatabaseRow(row));
            break;
        }
        case 'm': {
            const std::string abbreviation = in.text();
            const std::string mass = in.text();
            m_action += " " + abbreviation + " " + mass;
            handle(m_form.acceptMolarMass(abbreviation, mass).effects);
            break;
        }
        case 'x':
            handle(m_form.cancelMolarMass());
            break;
        case 'r':
            handle(m_form.toggleReport());
            break;
        case 'D':
            handle(m_form.toggleDatabase());
            break;
        case 'h':
            m_form.hideReport();
            m_form.hideDatabase();
            break;
        case 'i': {
            const std::string text = in.text();
            m_action += " " + text;
            moveFocus(Control::InputLine, 0);
            handle(m_form.typeText(Control::InputLine, text));
            handle(m_form.enter(m_focus));
            break;
        }
        default:
            break;
        }
        fuzz::checkForm(m_form, m_action);
    }
}

} // namespace

void fuzz::runController(const std::uint8_t* data, std::size_t size)
{
    Reader in(data, size);
    Window window;
    window.run(in);
}
