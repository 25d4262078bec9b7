#include "report/reportfile.h"

#include "report/reportcomposer.h"

#include "text/format.h"

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include <unistd.h>

namespace report {

namespace {

bool cannotStandInFileName(unsigned char c)
{
    switch (c) {
    case '/':
    case '\\':
    case ':':
    case '*':
    case '?':
    case '"':
    case '<':
    case '>':
    case '|':
        return true;
    default:
        return c < 0x20 || c == 0x7F;
    }
}

std::string failure(std::string_view what, const std::filesystem::path& where, const std::error_code& error)
{
    return text::format("%s \"%s\": %s.", std::string(what), where.string(), error.message());
}

} // namespace

std::string defaultFileName(std::string_view formula, const std::tm& date)
{
    std::string name(formula);
    bool leading = true;
    for (char& c : name) {
        if (leading && c == '.') {
            c = '_';
            continue;
        }
        leading = false;
        if (cannotStandInFileName(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name + text::format("_%02d-%02d-%04d", date.tm_mday, date.tm_mon + 1, date.tm_year + 1900);
}

std::string reportBanner(const std::tm& now)
{
    return "\r\n\t== Brevant - Laboratory Report ==\r\n\t     " + reportDate(now) + "\r\n\r\n";
}

SaveResult saveReportFile(const std::filesystem::path& requested, std::string_view bytes)
{
    namespace fs = std::filesystem;
    std::error_code error;

    // Replace the file a link points to, not the link: follow the chain by hand, so that a dangling link
    // (whose target does not exist yet) is kept too and its target is created.
    fs::path target = requested;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(target, error)); ++hops) {
        if (hops == 40)
            return {false, failure("The report could not be saved as", requested,
                                   std::make_error_code(std::errc::too_many_symbolic_link_levels))};
        const fs::path link = fs::read_symlink(target, error);
        if (error)
            return {false, failure("The report could not be saved as", target, error)};
        target = link.is_absolute() ? link : target.parent_path() / link;
    }
    error.clear();
    const fs::file_status status = fs::status(target, error);
    if (fs::is_directory(status))
        return {false,
                failure("The report could not be saved as", target, std::make_error_code(std::errc::is_a_directory))};
    // A FIFO, a device or a socket is no report file: opening a FIFO for writing would wait for a reader
    // for ever, and a rename would replace the special file.
    if (fs::exists(status) && !fs::is_regular_file(status))
        return {false,
                text::format("The report could not be saved as \"%s\": it is not a regular file.", target.string())};
    error.clear();
    if (fs::exists(status)) {
        // A file the user may not write stays as it is, even though the folder would allow replacing it.
        errno = 0;
        std::FILE* existing = std::fopen(target.c_str(), "ab");
        if (!existing)
            return {false, failure("The report could not be saved as", target,
                                   std::error_code(errno != 0 ? errno : EACCES, std::generic_category()))};
        std::fclose(existing);
    }
    error.clear();

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::random_device seed;
    std::mt19937 random(seed());
    fs::path temporary;
    std::FILE* file = nullptr;
    for (int attempt = 0; attempt < 16 && !file; ++attempt) {
        temporary = folder / text::format(".brevant-%08x.tmp", static_cast<unsigned>(random()));
        errno = 0;
        file = std::fopen(temporary.c_str(), "wbx"); // exclusive: never write into someone else's file
        if (!file && errno != EEXIST)
            break;
    }
    if (!file) {
        const int code = errno != 0 ? errno : EIO;
        return {false, failure("The report could not be saved in the folder", folder,
                               std::error_code(code, std::generic_category()))};
    }

    errno = 0;
    // On the disk before the rename: a crash after it must not leave an empty file in the old one's place.
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         ::fsync(::fileno(file)) == 0;
    const int writeError = errno;
    errno = 0;
    const bool closed = std::fclose(file) == 0; // a full disk often shows only here
    const int closeError = errno;
    if (!written || !closed) {
        const int code = !written ? writeError : closeError;
        fs::remove(temporary, error);
        return {false, failure("The report could not be written to", target,
                               std::error_code(code != 0 ? code : EIO, std::generic_category()))};
    }

    if (fs::exists(target, error)) {
        const fs::perms permissions = fs::status(target, error).permissions();
        if (!error)
            fs::permissions(temporary, permissions, error);
        error.clear();
    }
    fs::rename(temporary, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return {false, failure("The report could not be saved as", target, error)};
    }
    return {true, {}};
}

} // namespace report
