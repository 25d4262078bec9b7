// Faults already filed (issue 11) and being fixed on other branches. While a flag is true the fuzz targets
// do not stop on that class of fault, so that they can go on finding others; once the fix is merged, the
// flag and the code it guards go.
#pragma once

namespace fuzz {

// Issue 11, point 11: the engine's own results that are not finite ("inf" for 1.7976931348623157e308).
inline constexpr bool kSkipEngineNonFinite = true;

// Issue 11, point 11: the engine's input text growing past its 509-character limit (128 x "ln").
inline constexpr bool kSkipEngineInputGrowth = true;

} // namespace fuzz
