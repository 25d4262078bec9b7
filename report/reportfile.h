// The report as a file: its default name, the banner the report window shows before any report exists,
// and writing the report's bytes to a path without ever destroying what was there on failure.
#pragma once

#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

namespace report {

// "<formula>_<dd-mm-yyyy>" for the formula the user typed (Windows-1252) and the given local date. The
// formula must not choose the folder or break the name: path separators, ':', '*', '?', '"', '<', '>',
// '|' and control characters become '_', and so do leading dots (a name made only of dots, or a hidden
// file). A '%' in the formula stays a plain character.
std::string defaultFileName(std::string_view formula, const std::tm& date);

// The report window's text before any report exists: an empty line, the title line, the date line (English
// month name, 24-hour time) and an empty line, with CR LF line ends.
std::string reportBanner(const std::tm& now);

struct SaveResult {
    bool saved = false;
    std::string message; // when not saved: what failed and where, for the user (UTF-8 path)
};

// Writes `bytes` to `target` exactly as they are (no conversion, no terminator). The bytes go to a new
// temporary file in the target's folder, flushed to the disk, which then replaces the target in one
// rename: a failure (folder missing or not writable, disk full, a directory in the target's place) leaves
// an existing target as it was and removes the temporary file. An existing target keeps its permissions;
// a symbolic link is followed, also a dangling one, so the file it points to is written and the link
// stays. Anything else that is not a regular file (a FIFO, a device) is refused with a message.
SaveResult saveReportFile(const std::filesystem::path& target, std::string_view bytes);

} // namespace report
