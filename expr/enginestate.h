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

// The unit of the arguments of the trigonometric functions and of the results of their inverses.
enum class AngleMode : std::int32_t { Radians = 0, Degrees = 1, Grads = 2 };

// How the display shows a value: "%.15g", "%.*e" or "%.*f" with the state's digits.
enum class NumberFormat : std::int32_t { General = 0, Scientific = 1, Fixed = 2 };

// What a line holds, as the stages before evaluation classify it.
enum class InputKind : int {
    NumbersOnly = 0,
    Functions = 1,            // function letters (or letters that may start a name: a l m p s t)
    Elements = 2,             // element symbols
    FunctionsAndElements = 3, // both
    Quadratic = 4,            // an equation in x ("x^2" or "x**2")
    SettingCommand = 9,       // "#" and a setting
};

// Texts are Windows-1252 ("\xD7" is the multiplication sign). A default-constructed state has empty texts and
// every setting 0: radians, general format, no digits, no grouping, bare function names, decimal point.
struct EngineState {
    std::string input;   // the text to evaluate; afterwards the normalised text with function names written back
    std::string work;    // the expression as last rewritten before evaluation; the second root of an equation
    std::string result;  // the value at full precision ("%.15g"), or an error message
    std::string display; // the value formatted by the settings, or an error message; also the previous answer
    std::string memory;  // the stored number as text; empty when nothing is stored

    AngleMode angleMode = AngleMode::Radians;
    NumberFormat numberFormat = NumberFormat::General;
    std::int32_t digits = 0;       // decimals of the scientific and fixed formats (shown at most 80)
    std::int32_t grouping = 0;     // non-zero: digits grouped by three with blanks in the display
    std::int32_t tokenStyle = 0;   // function names written back bare ("sin", 0) or marked (":sin", non-zero)
    std::int32_t decimalComma = 0; // non-zero: "," for "." in input, work and display after an evaluation
};

} // namespace expr
