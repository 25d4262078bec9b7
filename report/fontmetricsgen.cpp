// Build-time generator: reads the advance widths and the vertical metrics of Liberation Sans (regular and
// bold; metric-compatible with Arial, the program's font) from the TrueType files of fonts-liberation and
// writes them as a C++ table indexed by Windows-1252 byte, so that labels are laid out without a window
// system or a font library. Reads the 'head', 'hhea', 'hmtx' and 'cmap' (format 4) tables only; kerning is
// not applied. Fails the build on a file that is not such a font.
//
// Usage: brevant-fontmetricsgen LiberationSans-Regular.ttf LiberationSans-Bold.ttf output.cpp

#include "text/cp1252.h"

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FontError {
    std::string message;
};

class Font {
public:
    explicit Font(const std::string& path) : m_path(path)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            throw FontError{path + ": cannot read"};
        m_bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        const std::uint32_t version = u32(0);
        if (version != 0x00010000 && version != 0x74727565) // TrueType outlines ("true" on old Macs)
            throw FontError{path + ": not a TrueType font"};
        const std::uint16_t tables = u16(4);
        for (std::uint16_t i = 0; i < tables; ++i) {
            const std::size_t record = 12 + 16 * std::size_t(i);
            const std::string tag(m_bytes.begin() + long(record), m_bytes.begin() + long(record) + 4);
            const std::uint32_t offset = u32(record + 8);
            if (tag == "head")
                m_head = offset;
            else if (tag == "hhea")
                m_hhea = offset;
            else if (tag == "hmtx")
                m_hmtx = offset;
            else if (tag == "cmap")
                m_cmap = offset;
        }
        if (!m_head || !m_hhea || !m_hmtx || !m_cmap)
            throw FontError{path + ": a table is missing (head, hhea, hmtx or cmap)"};
        findUnicodeMap();
    }

    int unitsPerEm() const { return u16(*m_head + 18); }
    int ascender() const { return s16(*m_hhea + 4); }
    int descender() const { return -s16(*m_hhea + 6); }
    int lineGap() const { return s16(*m_hhea + 8); }

    int advance(char32_t codePoint) const
    {
        const std::uint16_t metrics = u16(*m_hhea + 34);
        if (metrics == 0)
            throw FontError{m_path + ": no horizontal metrics"};
        std::uint16_t glyph = glyphOf(codePoint);
        if (glyph >= metrics)
            glyph = static_cast<std::uint16_t>(metrics - 1); // monospaced tail: the last advance holds
        return u16(*m_hmtx + 4 * std::size_t(glyph));
    }

private:
    std::uint8_t byte(std::size_t at) const
    {
        if (at >= m_bytes.size())
            throw FontError{m_path + ": truncated"};
        return static_cast<std::uint8_t>(m_bytes[at]);
    }
    std::uint16_t u16(std::size_t at) const { return static_cast<std::uint16_t>(byte(at) << 8 | byte(at + 1)); }
    std::int16_t s16(std::size_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::size_t at) const { return std::uint32_t(u16(at)) << 16 | u16(at + 2); }

    // The Windows Unicode BMP subtable (platform 3, encoding 1), or a Unicode-platform one, in format 4.
    void findUnicodeMap()
    {
        const std::uint16_t count = u16(*m_cmap + 2);
        for (std::uint16_t i = 0; i < count; ++i) {
            const std::size_t record = *m_cmap + 4 + 8 * std::size_t(i);
            const std::uint16_t platform = u16(record);
            const std::uint16_t encoding = u16(record + 2);
            const std::size_t subtable = *m_cmap + u32(record + 4);
            if (((platform == 3 && encoding == 1) || platform == 0) && u16(subtable) == 4) {
                m_map = subtable;
                return;
            }
        }
        throw FontError{m_path + ": no Unicode character map of format 4"};
    }

    std::uint16_t glyphOf(char32_t codePoint) const
    {
        if (codePoint > 0xFFFF)
            return 0;
        const std::size_t segments = u16(m_map + 6) / 2;
        const std::size_t ends = m_map + 14;
        const std::size_t starts = ends + 2 * segments + 2;
        const std::size_t deltas = starts + 2 * segments;
        const std::size_t rangeOffsets = deltas + 2 * segments;
        for (std::size_t i = 0; i < segments; ++i) {
            if (u16(ends + 2 * i) < codePoint)
                continue;
            const std::uint16_t start = u16(starts + 2 * i);
            if (start > codePoint)
                return 0;
            const std::uint16_t delta = u16(deltas + 2 * i);
            const std::size_t rangeOffsetAt = rangeOffsets + 2 * i;
            const std::uint16_t rangeOffset = u16(rangeOffsetAt);
            if (rangeOffset == 0)
                return static_cast<std::uint16_t>(codePoint + delta);
            const std::uint16_t glyph = u16(rangeOffsetAt + rangeOffset + 2 * (codePoint - start));
            return glyph == 0 ? 0 : static_cast<std::uint16_t>(glyph + delta);
        }
        return 0;
    }

    std::string m_path;
    std::vector<char> m_bytes;
    std::optional<std::size_t> m_head, m_hhea, m_hmtx, m_cmap;
    std::size_t m_map = 0;
};

void writeFont(std::ostream& out, const char* name, const Font& font)
{
    out << "const FontMetrics " << name << " = {\n    " << font.unitsPerEm() << ", " << font.ascender() << ", "
        << font.descender() << ", " << font.lineGap() << ",\n    {{";
    for (int byte = 0; byte < 256; ++byte) {
        // Control characters take no room; every other byte is measured as the character it stands for.
        const int width = byte < 0x20 || byte == 0x7F ? 0 : font.advance(text::toCodePoint(static_cast<char>(byte)));
        out << (byte % 16 == 0 ? "\n        " : " ") << width << (byte < 255 ? "," : "");
    }
    out << "\n    }},\n};\n";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: brevant-fontmetricsgen Regular.ttf Bold.ttf output.cpp\n";
        return 2;
    }
    try {
        const Font regular(argv[1]);
        const Font bold(argv[2]);
        std::ostringstream out;
        out << "// Generated at build time by brevant-fontmetricsgen from the fonts-liberation files; do not edit.\n"
            << "#include \"report/textmetrics.h\"\n\nnamespace report::detail {\n\n";
        writeFont(out, "kLiberationSansRegular", regular);
        out << '\n';
        writeFont(out, "kLiberationSansBold", bold);
        out << "\n} // namespace report::detail\n";
        std::ofstream file(argv[3], std::ios::binary);
        file << out.str();
        if (!file.flush()) {
            std::cerr << argv[3] << ": cannot write\n";
            return 1;
        }
    } catch (const FontError& error) {
        std::cerr << "brevant-fontmetricsgen: " << error.message << '\n';
        return 1;
    }
    return 0;
}
