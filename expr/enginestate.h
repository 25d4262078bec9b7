// The state of one expression engine: the texts of the last evaluation, the memory and the settings that
// the "#" commands change. One state per input line, kept by its owner between evaluations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace expr {

// Field capacities in bytes, terminator included: a text holds at most capacity - 1 characters. The engine
// answers a text that would not fit with error 1001 ("Expression is too long") instead of writing past it.
inline constexpr std::size_t kInputCapacity = 510;
inline constexpr std::size_t kWorkCapacity = 638;
inline constexpr std::size_t kResultCapacity = 126;
inline constexpr std::size_t kDisplayCapacity = 126;
inline constexpr std::size_t kMemoryCapacity = 128;

inline constexpr std::size_t kMaxInputLength = kInputCapacity - 1;     // 509
inline constexpr std::size_t kMaxWorkLength = kWorkCapacity - 1;       // 637
inline constexpr std::size_t kMaxResultLength = kResultCapacity - 1;   // 125
inline constexpr std::size_t kMaxDisplayLength = kDisplayCapacity - 1; // 125
inline constexpr std::size_t kMaxMemoryLength = kMemoryCapacity - 1;   // 127

// Values of EngineState::angleMode.
inline constexpr std::int32_t kRadians = 0;
inline constexpr std::int32_t kDegrees = 1;
inline constexpr std::int32_t kGrads = 2;

// Values of EngineState::numberFormat.
inline constexpr std::int32_t kGeneralFormat = 0;
inline constexpr std::int32_t kScientificFormat = 1;
inline constexpr std::int32_t kFixedFormat = 2;

// Texts are Windows-1252 ("\xD7" is the multiplication sign). A default-constructed state has empty texts and
// every setting 0: radians, general format, no digits, no grouping, bare function names, decimal point.
struct EngineState {
    std::string input;   // the text to evaluate; afterwards the normalised text with function names written back
    std::string work;    // the expression as last rewritten before evaluation; the second root of an equation
    std::string result;  // the value at full precision ("%.15g"), or an error message
    std::string display; // the value formatted by the settings, or an error message; also the previous answer
    std::string memory;  // the stored number as text; empty when nothing is stored

    std::int32_t angleMode = 0;    // kRadians, kDegrees or kGrads
    std::int32_t numberFormat = 0; // kGeneralFormat, kScientificFormat or kFixedFormat
    std::int32_t digits = 0;       // decimals of the scientific and fixed formats (shown at most 80)
    std::int32_t grouping = 0;     // non-zero: digits grouped by three with blanks in the display
    std::int32_t tokenStyle = 0;   // function names written back bare ("sin", 0) or marked (":sin", non-zero)
    std::int32_t decimalComma = 0; // non-zero: "," for "." in input, work and display after an evaluation
};

} // namespace expr
