// Control lookups by role shared by the form controller's sources.
#pragma once

#include "form/formcontroller.h"

#include <cstddef>

namespace form {

inline constexpr std::size_t kReadLength = 29;     // characters of a field that are read
inline constexpr std::size_t kMaxInputLength = 30; // longer input lines are not evaluated

// The controls of one kind in the problem's rows, by role (calc::kDesired, kSource, kSecond).
inline Control concentrationEdit(int role)
{
    return kConcentrationEdits.at(role);
}
inline Control densityEdit(int role)
{
    return kDensityEdits.at(role);
}
inline Control densityBox(int role)
{
    return kDensityBoxes.at(role);
}
inline Control densityLabel(int role)
{
    return kDensityLabels.at(role);
}
inline Control concentrationBox(int role)
{
    return kConcentrationBoxes.at(role);
}
inline Control volumeBox(int role)
{
    return kVolumeBoxes.at(role);
}

// Combines the effects of a later step into those of the operation: later focus and selections win.
void merge(Effects& into, const Effects& later);

} // namespace form
