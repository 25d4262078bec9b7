// The fuzz targets' bodies: each takes one input and stops at the first failed check (tests/fuzz/checks.h).
// libFuzzer calls them through the entry_*.cpp files; the regression tests replay minimised findings.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// Lines through one expression engine state, as calculator lines or as the formula line.
void runEngine(const std::uint8_t* data, std::size_t size);
// A sequence of user actions on the form's controller.
void runController(const std::uint8_t* data, std::size_t size);
// The bytes of a "brevant-calc prepare --state" file.
void runState(const std::uint8_t* data, std::size_t size);
// Printer metrics, a width and a page range, then a report text for the print layout.
void runPrintLayout(const std::uint8_t* data, std::size_t size);

} // namespace fuzz
