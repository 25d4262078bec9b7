/*
 * Checks what a user relies on after each action in a fuzz run. checkForm walks every control in
 * the control table, rejecting text, tooltips or list items that show inf or nan, and unit-box
 * selections outside their lists. It then limits the length of the result fields and of any
 * density the program derived. Finally it passes the current report to checkReport. Any failed
 * check goes to fuzz::require, which reports the input and does not return.
 */
#include "tests/fuzz/formchecks.h"

#include "form/controltable.h"
#include "form/formcontrols.h"
#include "tests/fuzz/checks.h"

#include <string>

namespace fuzz {

namespace {

using form::Control;

void checkReport(const form::FormController& controller, const std::string& report, std::string_view action)
{
    static constexpr std::string_view kHeading = "\r\n                    == Brevant - Laboratory Report ==\r\n";
    require(report.starts_with(kHeading), "report does not start with its heading", action);
    // The capacity includes the terminator, so the text must be strictly shorter.
    require(report.size() < kReportCapacity, "report longer than its buffer", action);
    // A report must compose to its end only when a solute with a formula weight is chosen. Without
    // one, only the heading and the line checks apply.
    if (controller.problem().formulaWeight != 0) {
        require(controller.reportCurrent(), "report of a solute did not compose to its end", action);
        require(report.ends_with("\r\n"), "report does not end with a line break", action);
    }
    std::size_t start = 0;
    // Splits the report at each CRLF. Any CR or LF that remains inside a piece is a stray line
    // end.
    while (start < report.size()) {
        std::size_t end = report.find("\r\n", start);
        if (end == std::string::npos)
            end = report.size();
        const std::string_view line = std::string_view(report).substr(start, end - start);
        // The explicit length 3 keeps the NUL in the set; a plain literal would end before it.
        require(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos,
                "report line holds a lone CR, LF or a NUL", line);
        require(line.size() <= kMaxReportLineLength, "report line too long", line);
        require(!hasNonFiniteNumber(line), "report line shows a number that is not finite", line);
        // On the last piece end equals size, so start passes the end and the loop stops.
        start = end + 2;
    }
}

} // namespace

void checkForm(form::FormController& controller, std::string_view action)
{
    const form::FormState& form = controller.state();
    for (const form::ControlRow& row : form::controlTable()) {
        const Control control = row.control;
        const form::ControlState& state = form[control];
        require(!hasNonFiniteNumber(state.text), "form text shows a number that is not finite", state.text);
        require(!hasNonFiniteNumber(state.toolTip), "tooltip shows a number that is not finite", state.toolTip);
        for (const std::string& item : state.items)
            require(!hasNonFiniteNumber(item), "list item shows a number that is not finite", item);
        // The name list is exempt from the selection check.
        if (!state.items.empty() && control != Control::NameChoiceList)
            require(state.selection >= 0 && state.selection < static_cast<int>(state.items.size()),
                    "unit box selection outside its list", action);
    }
    for (const Control result : {Control::Volume1, Control::Volume2}) {
        const std::string& text = form[result].text;
        require(text.size() <= kMaxResultFieldLength, "result longer than its field", text);
    }
    for (int role = 0; role < 3; ++role) {
        // A density the program derived (stored positive) is written by it; a typed one is the user's text.
        const std::string& text = form[form::densityEdit(role)].text;
        // Only a positive stored density was written by the program. A typed density is the user's
        // own text and may be any length.
        if (controller.problem().density[role] > 0)
            require(text.size() <= kMaxResultFieldLength, "derived density longer than its field", text);
    }
    checkReport(controller, controller.currentReport(), action);
}

} // namespace fuzz
