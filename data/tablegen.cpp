// Build-time generator: turns the compound table data file (tab-separated, UTF-8) into a C++ source
// with the rows as constant records in Windows-1252. Fails the build on any malformed row, so a bad edit
// of the data file never reaches the program.
//
// Usage: brevant-tablegen compounds.tsv output.cpp

#include "text/cp1252.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::size_t kRowCount = 176;

const std::vector<std::string> kColumns = {
    "row",
    "formulaWeight",
    "formula",
    "name",
    "cas",
    "synonyms",
    "health",
    "flammability",
    "instability",
    "special",
    "nfpaSource",
    "densityTemperature",
    "reagentPercent",
    "a0",
    "a1",
    "a2",
    "a3",
    "a4",
    "a5",
    "a6",
    "densityLimit",
    "sourceKind",
    "hydrateTenths",
    "hydrateCas",
};

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    if (!line.empty() && line.back() == '\t')
        cells.emplace_back();
    return cells;
}

[[noreturn]] void fail(std::size_t lineNumber, const std::string& message)
{
    std::cerr << "compound table, line " << lineNumber << ": " << message << '\n';
    std::exit(1);
}

// A C++ string literal of Windows-1252 bytes; octal escapes cannot run into a following digit.
std::string literal(const std::string& utf8, std::size_t capacity, std::size_t lineNumber, const char* field)
{
    const std::string bytes = text::fromUtf8(utf8);
    if (bytes.size() >= capacity)
        fail(lineNumber, std::string(field) + " longer than " + std::to_string(capacity - 1) + " characters");
    if (bytes.find('?') != std::string::npos && utf8.find('?') == std::string::npos)
        fail(lineNumber, std::string(field) + " holds a character Windows-1252 cannot hold");
    std::string out = "\"";
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == '"' || b == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || b >= 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\%03o", b);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string real(const std::string& cell, std::size_t lineNumber, const char* field)
{
    double value = 0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || result.ec != std::errc() || result.ptr != cell.data() + cell.size())
        fail(lineNumber, std::string(field) + " is not a number: '" + cell + "'");
    // The text as written is a valid C++ literal and gives the very double the fitting tools read.
    return cell.find_first_of(".eE") == std::string::npos ? cell + ".0" : cell;
}

// The publisher keys of the data file, as the names of data::NfpaSource.
std::string nfpaSource(const std::string& cell, std::size_t lineNumber)
{
    static const std::vector<std::pair<std::string, std::string>> kSources = {
        {"unsourced", "Unsourced"}, {"given", "Given"},
        {"hsdb", "PubChemHsdb"},    {"wikipedia", "Wikipedia"},
        {"sds", "SupplierSds"},     {"cameo", "CameoChemicals"},
        {"icsc", "SafetyCard"},     {"njrtk", "NewJerseyFactSheet"},
    };
    std::string known;
    for (const auto& [key, name] : kSources) {
        if (cell == key)
            return "NfpaSource::" + name;
        known += ' ' + key;
    }
    fail(lineNumber, "nfpaSource must be one of" + known + ": '" + cell + "'");
}

std::string integer(const std::string& cell, std::size_t lineNumber, const char* field, int low, int high)
{
    int value = 0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    if (cell.empty() || result.ec != std::errc() || result.ptr != cell.data() + cell.size() || value < low ||
        value > high)
        fail(lineNumber, std::string(field) + " must be a whole number from " + std::to_string(low) + " to " +
                             std::to_string(high) + ": '" + cell + "'");
    return cell;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: brevant-tablegen compounds.tsv output.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "cannot read " << argv[1] << '\n';
        return 1;
    }
    std::string line;
    std::getline(in, line);
    if (split(line) != kColumns)
        fail(
            1, "the header must name the columns " + [] {
                std::string all;
                for (const auto& c : kColumns)
                    all += c + ' ';
                return all;
            }());

    std::ostringstream rows;
    std::size_t count = 0;
    std::size_t lineNumber = 1;
    while (std::getline(in, line)) {
        ++lineNumber;
        if (line.empty())
            continue;
        const auto c = split(line);
        if (c.size() != kColumns.size())
            fail(lineNumber, "expected " + std::to_string(kColumns.size()) + " tab-separated cells, found " +
                                 std::to_string(c.size()));
        ++count;
        if (c[0] != std::to_string(count))
            fail(lineNumber, "row number " + c[0] + " out of order (expected " + std::to_string(count) + ")");
        rows << "    CompoundRecord{\n"
             << "        .formulaWeight = " << real(c[1], lineNumber, "formulaWeight") << ",\n"
             << "        .formula = " << literal(c[2], 30, lineNumber, "formula") << ",\n"
             << "        .name = " << literal(c[3], 62, lineNumber, "name") << ",\n"
             << "        .cas = " << literal(c[4], 30, lineNumber, "cas") << ",\n"
             << "        .synonyms = " << literal(c[5], 510, lineNumber, "synonyms") << ",\n"
             << "        .health = " << integer(c[6], lineNumber, "health", 0, 4) << ",\n"
             << "        .flammability = " << integer(c[7], lineNumber, "flammability", 0, 4) << ",\n"
             << "        .instability = " << integer(c[8], lineNumber, "instability", 0, 4) << ",\n"
             << "        .special = " << integer(c[9], lineNumber, "special", 0, 3) << ",\n"
             << "        .densityTemperature = " << real(c[11], lineNumber, "densityTemperature") << ",\n"
             << "        .reagentPercent = " << real(c[12], lineNumber, "reagentPercent") << ",\n"
             << "        .densityCoefficients = {";
        for (int k = 0; k < 7; ++k)
            rows << (k ? ", " : "") << real(c[13 + k], lineNumber, "density coefficient");
        rows << "},\n"
             << "        .densityLimit = " << integer(c[20], lineNumber, "densityLimit", 0, 100) << ",\n"
             << "        .sourceKind = data::SourceKind::"
             << (std::stoi(integer(c[21], lineNumber, "sourceKind", 0, 1)) == 1 ? "Solution" : "Solid") << ",\n"
             << "        .hydrateTenths = " << integer(c[22], lineNumber, "hydrateTenths", 0, 200) << ",\n"
             << "        .hydrateCas = " << literal(c[23], 32, lineNumber, "hydrateCas") << ",\n"
             << "        .tableIndex = 0,\n"
             << "        .nfpaSource = " << nfpaSource(c[10], lineNumber) << ",\n"
             << "    },\n";
    }
    if (count != kRowCount)
        fail(lineNumber, "the table must hold " + std::to_string(kRowCount) + " rows, found " + std::to_string(count));

    std::ofstream out(argv[2]);
    out << "// Generated from data/compounds.tsv by brevant-tablegen; do not edit.\n"
        << "#include \"data/builtintable.h\"\n\n"
        << "namespace data {\n\n"
        << "namespace {\n\n"
        << "constexpr std::array<CompoundRecord, kBuiltInCompoundCount> kRows = {\n"
        << rows.str() << "};\n\n"
        << "} // namespace\n\n"
        << "const std::array<CompoundRecord, kBuiltInCompoundCount>& builtInCompounds()\n{\n"
        << "    return kRows;\n}\n\n"
        << "} // namespace data\n";
    return out ? 0 : 1;
}
