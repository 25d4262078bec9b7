// Control lookups by role shared by the form controller's sources.
#pragma once

#include "form/formcontroller.h"

#include <cstddef>

namespace form {

inline constexpr std::size_t kReadLength = 29;     // characters of a field that are read
inline constexpr std::size_t kMaxInputLength = 30; // longer input lines are not evaluated

Control concentrationEdit(int role);
Control densityEdit(int role);
Control densityBox(int role);
Control densityLabel(int role);
Control concentrationBox(int role);
Control volumeBox(int role);

// Combines the effects of a later step into those of the operation: later focus and selections win.
void merge(Effects& into, const Effects& later);

} // namespace form
