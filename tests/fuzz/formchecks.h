// What a user relies on after every action on the form, checked by the controller and state-file targets.
#pragma once

#include "form/formcontroller.h"

namespace fuzz {

// Characters a result field may hold: what the form reads back from a field.
inline constexpr std::size_t kMaxResultFieldLength = 29;
// Longest report line: the longest fixed paragraph is 446 characters; one with numbers and names stays
// below this.
inline constexpr std::size_t kMaxReportLineLength = 512;
// The report's buffer (terminator included).
inline constexpr std::size_t kReportCapacity = 8192;

// Composes the report as saving or printing would, and checks the form and the report: no number that is
// not finite in any text the form shows, results within their fields, the report complete and within its
// buffer and lines. `action` names what was done last, for the message of a failed check.
void checkForm(form::FormController& controller, std::string_view action);

} // namespace fuzz
