// Faults already filed (issue 11) and being fixed on other branches. While a flag is true the fuzz targets
// do not stop on that class of fault, so that they can go on finding others; once the fix is merged, set
// the flag to false, see the target stay quiet, and delete the flag with the code it guards.
#pragma once

namespace fuzz {

// Issue 11, points 7 and 11: results that are not finite ("inf", "nan") or that are written as a number of
// hundreds of digits, in the engine, the form and the report.
inline constexpr bool kSkipNonFiniteResults = true;

// Issue 11, point 11: the engine's input text growing past its 509-character limit (128 x "ln").
inline constexpr bool kSkipEngineInputGrowth = true;

// Issue 11, point 11: the print geometry overflowing an int for resolutions beyond about 1e9 dpi.
inline constexpr bool kSkipPrintGeometryOverflow = true;

// Issue 11, point 11: a state file's null (NaN) and huge values taken without a check.
inline constexpr bool kSkipUncheckedStateValues = true;

} // namespace fuzz
