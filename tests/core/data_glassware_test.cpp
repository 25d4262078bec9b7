/*
 * Tests the glassware tolerance table and its lookup. The table must hold, in order, the rows of
 * two reference CSV files under the source tree, and findGlassware must pick the right device for
 * a kind, tolerance system, class and volume. A small CSV reader turns each file into header-keyed
 * maps, and kindColumn rebuilds the file's kind text from a table row so the two can be compared.
 * Glass and piston rows are split from the table by kind, and each half is compared row by row
 * with its own file.
 */
#include "data/glassware.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using data::GlasswareKind;
using data::ToleranceSystem;

// One CSV line into its fields; a field in double quotes may hold commas.
std::vector<std::string> csvFields(const std::string& line)
{
    // Starts with one empty field, so a line without commas, or an empty one, still yields one
    // field; each unquoted comma opens the next.
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (char ch : line) {
        // Quotes only toggle the state and never reach the field text, so "a,b" gives a,b as one
        // field; carriage returns are dropped so CRLF files give the same fields as LF ones.
        if (ch == '"')
            quoted = !quoted;
        else if (ch == ',' && !quoted)
            fields.emplace_back();
        else if (ch != '\r')
            fields.back() += ch;
    }
    return fields;
}

// Reads a CSV from data/reference under BREVANT_SOURCE_DIR; the first line is the header, and each
// later non-empty line becomes a map from header name to field.
std::vector<std::map<std::string, std::string>> readCsv(const std::string& name)
{
    std::ifstream in(std::string(BREVANT_SOURCE_DIR) + "/data/reference/" + name);
    // A missing file fails softly: getline then reads nothing, the header is one empty field and
    // no rows come back, so the caller's size comparison reports it as well.
    EXPECT_TRUE(in) << name;
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = csvFields(line);
    std::vector<std::map<std::string, std::string>> rows;
    while (std::getline(in, line)) {
        if (line.empty())
            continue;
        const std::vector<std::string> fields = csvFields(line);
        // A row whose field count differs is reported but still kept with the fields both sides
        // have; a column it lacks then makes the caller's at() throw, which gtest records as a
        // failure.
        EXPECT_EQ(fields.size(), header.size()) << line;
        std::map<std::string, std::string> row;
        for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i)
            row[header[i]] = fields[i];
        rows.push_back(row);
    }
    return rows;
}

// Relative comparison within 1e-12 of b, so values parsed from text match the stored doubles
// despite decimal rounding; with b = 0 only an exact 0 passes.
bool near(double a, double b)
{
    return std::fabs(a - b) <= 1e-12 * std::fabs(b);
}

// The kind column of the glassware file: burettes carry their division ("burette_div_0.05mL").
std::string kindColumn(const data::GlasswareRow& row)
{
    switch (row.kind) {
    case GlasswareKind::VolumetricFlask:
        return "volumetric_flask";
    case GlasswareKind::OneMarkPipette:
        return "one_mark_pipette";
    case GlasswareKind::GraduatedPipette:
        return "graduated_pipette";
    case GlasswareKind::GraduatedCylinder:
        return "graduated_cylinder";
    case GlasswareKind::Burette: {
        std::ostringstream text;
        // Default stream formatting prints the division without trailing zeros, so a division of
        // 0.05 gives burette_div_0.05mL.
        text << "burette_div_" << row.divisionML << "mL";
        return text.str();
    }
    case GlasswareKind::PistonPipette:
        return "piston";
    }
    // Reached only for a kind value outside the listed enumerators, which then matches no file
    // row.
    return "";
}

TEST(Glassware, TableHoldsExactlyTheRowsOfTheDataFiles)
{
    std::vector<data::GlasswareRow> glass;
    std::vector<data::GlasswareRow> piston;
    // Piston pipettes come from a separate file, so the table is split by kind; each half keeps
    // the table's order.
    for (const auto& row : data::glasswareRows())
        (row.kind == GlasswareKind::PistonPipette ? piston : glass).push_back(row);

    const auto glassFile = readCsv("glassware-tolerances.csv");
    // ASSERT stops the test on a count mismatch, so the index loop below never reads past either
    // list.
    ASSERT_EQ(glass.size(), glassFile.size());
    for (std::size_t i = 0; i < glass.size(); ++i) {
        const auto& file = glassFile[i];
        // Tags every failure in this iteration with the file row's kind, standard and nominal,
        // because an index alone says little.
        SCOPED_TRACE(file.at("kind") + " " + file.at("standard") + " " + file.at("nominal_mL"));
        EXPECT_EQ(kindColumn(glass[i]), file.at("kind"));
        EXPECT_EQ(glass[i].standard, file.at("standard"));
        EXPECT_EQ(std::string(1, glass[i].glassClass), file.at("class"));
        EXPECT_TRUE(near(glass[i].nominalML, std::stod(file.at("nominal_mL"))));
        EXPECT_TRUE(near(glass[i].toleranceML, std::stod(file.at("tolerance_mL"))));
        // Glass rows carry no random error; only piston pipettes have one.
        EXPECT_EQ(glass[i].randomML, 0);
        // Only the ISO standards and the German ordinance (which agrees with ISO 1042) count as ISO.
        const bool iso = file.at("standard").rfind("ISO", 0) == 0 || file.at("standard").rfind("Eichordnung", 0) == 0;
        // rfind with position 0 can only match at the start, which makes the two calls above
        // prefix tests.
        EXPECT_EQ(glass[i].system, iso ? ToleranceSystem::Iso : ToleranceSystem::Us);
    }

    const auto pistonFile = readCsv("piston-pipette-errors.csv");
    ASSERT_EQ(piston.size(), pistonFile.size());
    for (std::size_t i = 0; i < piston.size(); ++i) {
        const auto& file = pistonFile[i];
        SCOPED_TRACE(file.at("nominal_uL"));
        EXPECT_EQ(piston[i].standard, file.at("standard"));
        // The piston file gives microlitres while the table stores millilitres, so table values
        // are scaled by 1000 before the relative comparison.
        EXPECT_TRUE(near(piston[i].nominalML * 1000, std::stod(file.at("nominal_uL"))));
        EXPECT_TRUE(near(piston[i].toleranceML * 1000, std::stod(file.at("max_systematic_error_uL"))));
        EXPECT_TRUE(near(piston[i].randomML * 1000, std::stod(file.at("max_random_error_uL"))));
        // Every piston row counts as ISO, whatever its standard column says.
        EXPECT_EQ(piston[i].system, ToleranceSystem::Iso);
    }
}

TEST(Glassware, FindsTheDeviceThatMeasuresAVolume)
{
    // One lookup: the request's fields, then the nominal and tolerance expected of the row it
    // finds.
    struct Case {
        const char* name;
        GlasswareKind kind;
        ToleranceSystem system;
        char glassClass;
        double volumeML;
        double nominalML; // 0: nothing found
        double toleranceML;
    };
    // NaN compares false with every size, so a NaN request must find nothing.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Graduated kinds and piston pipettes expect the smallest nominal at or above the volume (a
    // burette for 8 mL gets the 10 mL one, a piston pipette for 0.15 mL the 0.2 mL one), while
    // flasks and one-mark pipettes need an exact nominal, so 9.9 mL finds nothing.
    const Case cases[] = {
        {"iso flask A", GlasswareKind::VolumetricFlask, ToleranceSystem::Iso, 'A', 1000, 1000, 0.4},
        {"iso flask B", GlasswareKind::VolumetricFlask, ToleranceSystem::Iso, 'B', 100, 100, 0.2},
        {"us flask A", GlasswareKind::VolumetricFlask, ToleranceSystem::Us, 'A', 1000, 1000, 0.3},
        {"german flask of 3 L", GlasswareKind::VolumetricFlask, ToleranceSystem::Iso, 'A', 3000, 3000, 0.8},
        // A flask holds its nominal volume only; there is no 750 mL flask, nor a US 200 mL one in the table.
        {"flask of no standard size", GlasswareKind::VolumetricFlask, ToleranceSystem::Iso, 'A', 750, 0, 0},
        {"us flask not listed", GlasswareKind::VolumetricFlask, ToleranceSystem::Us, 'A', 200, 0, 0},
        {"one-mark pipette", GlasswareKind::OneMarkPipette, ToleranceSystem::Iso, 'A', 10, 10, 0.02},
        {"one-mark pipette B", GlasswareKind::OneMarkPipette, ToleranceSystem::Iso, 'B', 100, 100, 0.15},
        {"us one-mark pipette", GlasswareKind::OneMarkPipette, ToleranceSystem::Us, 'A', 1, 1, 0.006},
        {"pipette between sizes", GlasswareKind::OneMarkPipette, ToleranceSystem::Iso, 'A', 9.9, 0, 0},
        // Graduated devices: the smallest that holds the volume, whatever system was asked when only one lists it.
        {"cylinder from the us table", GlasswareKind::GraduatedCylinder, ToleranceSystem::Iso, 'A', 30, 50, 0.25},
        {"cylinder at its nominal", GlasswareKind::GraduatedCylinder, ToleranceSystem::Us, 'B', 100, 100, 1},
        {"cylinder above the table", GlasswareKind::GraduatedCylinder, ToleranceSystem::Us, 'A', 1000, 0, 0},
        {"burette of two divisions", GlasswareKind::Burette, ToleranceSystem::Iso, 'A', 25, 25, 0.05},
        {"burette below a size", GlasswareKind::Burette, ToleranceSystem::Us, 'A', 8, 10, 0.03},
        {"graduated pipette", GlasswareKind::GraduatedPipette, ToleranceSystem::Iso, 'A', 4, 5, 0.02},
        {"graduated pipette B unlisted", GlasswareKind::GraduatedPipette, ToleranceSystem::Us, 'B', 4, 0, 0},
        {"piston pipette, class ignored", GlasswareKind::PistonPipette, ToleranceSystem::Us, 'B', 0.15, 0.2, 0.0016},
        {"no volume", GlasswareKind::Burette, ToleranceSystem::Iso, 'A', 0, 0, 0},
        {"negative volume", GlasswareKind::GraduatedCylinder, ToleranceSystem::Us, 'A', -5, 0, 0},
        {"not a number", GlasswareKind::GraduatedCylinder, ToleranceSystem::Us, 'A', nan, 0, 0},
    };
    // A nominal of 0 marks a case that expects no row, so no case that should find a device may
    // use 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = data::findGlassware(c.kind, c.system, c.glassClass, c.volumeML);
        if (c.nominalML == 0) {
            EXPECT_FALSE(row.has_value());
            continue;
        }
        // ASSERT ends the whole test on a missing row, so the dereferences below never touch an
        // empty optional.
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(row->kind, c.kind);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, not a relative tolerance like
        // near().
        EXPECT_DOUBLE_EQ(row->nominalML, c.nominalML);
        EXPECT_DOUBLE_EQ(row->toleranceML, c.toleranceML);
    }
    // A piston pipette brings its random error along; a flask found by a volume in litres times 1000 too.
    EXPECT_DOUBLE_EQ(data::findGlassware(GlasswareKind::PistonPipette, ToleranceSystem::Iso, 'A', 0.15)->randomML,
                     0.0006);
    // An optional tests true when it holds a row; 0.25 * 1000 is exactly 250.0, a listed ISO class
    // A size.
    EXPECT_TRUE(data::findGlassware(GlasswareKind::VolumetricFlask, ToleranceSystem::Iso, 'A', 0.25 * 1000));
}

TEST(Glassware, StandardFlaskVolumesOfASystemAndClass)
{
    // Vector equality checks order and count too, so the function must return the sizes ascending
    // and without repeats.
    const std::vector<double> isoA = {1, 2, 5, 10, 20, 25, 50, 100, 200, 250, 500, 1000, 2000, 3000, 5000, 10000};
    EXPECT_EQ(data::standardFlaskVolumesML(ToleranceSystem::Iso, 'A'), isoA);
    const std::vector<double> usB = {25, 50, 100, 250, 500, 1000};
    // The US class B list is shorter, so sizes listed only for another system or class must not
    // appear in it.
    EXPECT_EQ(data::standardFlaskVolumesML(ToleranceSystem::Us, 'B'), usB);
}

} // namespace
