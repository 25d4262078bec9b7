// Problem files: what the window saves opens again as the same problem (and is what brevant-calc reads with
// --state), and a file that is no such problem is refused with one line saying why.
#include "form/problemfile.h"

#include "data/units.h"
#include "form/controltable.h"
#include "form/formcontrols.h"
#include "text/format.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

using form::Control;
using form::FormController;
using nlohmann::json;

// Every FormController here is given this function, so forms built at different moments see one
// and the same time and can be compared.
std::tm fixedTime()
{
    std::tm when{};
    when.tm_year = 126;
    when.tm_mon = 2;
    when.tm_mday = 14;
    when.tm_hour = 9;
    return when;
}

// Searches the compound table by name. When no row matches, it records a non-fatal failure and
// returns -1, so the remaining checks still run.
int rowNamed(const FormController& form, std::string_view name)
{
    for (int i = 0; i < form.table().count(); ++i) {
        if (form.table().row(i).name.view() == name)
            return i;
    }
    ADD_FAILURE() << "no row " << name;
    return -1;
}

// Types the formula into the input line and presses enter there, the way a user picks a compound.
void enter(FormController& form, std::string_view formula)
{
    form.typeText(Control::InputLine, formula);
    form.enter(Control::InputLine);
}

// Typing and then leaving the edit, as a user moving on to the next field does, so the form acts
// on the text.
void type(FormController& form, Control edit, std::string_view text)
{
    form.typeText(edit, text);
    form.leaveEdit(edit);
}

// A problem as a user sets it up in the window, one per mode and way of naming the solute.
struct UserSetup {
    const char* name;
    // Drives the form through the user's steps, starting from a fresh form.
    std::function<void(FormController&)> run;
};

// Other tests take setups by position: 1 is the hydrate, 2 the stock dilution and 3 the mixing
// problem. The numbers given to selectUnit are positions in the unit boxes.
const UserSetup kSetups[] = {
    {"start-up problem, NaCl", [](FormController& f) { enter(f, "NaCl"); }},
    {"hydrate on hand, purity in promil, mass in mg",
     [](FormController& f) {
         enter(f, "CuSO4");
         type(f, Control::HydrateEdit, "5");
         f.selectUnit(Control::PurityUnit, 2);
         // A comma as the decimal mark, as a user may type it.
         type(f, Control::Concentration1, "98,5");
         f.selectUnit(Control::MassUnit, 3);
         f.selectUnit(Control::VolumeUnit0, 2);
         type(f, Control::Volume0, "250");
         type(f, Control::Temperature, "25");
     }},
    {"stock solution diluted with water",
     [](FormController& f) {
         enter(f, "HCl");
         f.clickRadio(Control::Solution1Radio);
         f.selectUnit(Control::ConcentrationUnit0, 4);
         type(f, Control::Concentration0, "0.5");
     }},
    {"two solutions mixed",
     [](FormController& f) {
         enter(f, "NaOH");
         f.clickRadio(Control::Solution1Radio);
         f.clickRadio(Control::Solution2Radio);
         type(f, Control::Concentration1, "2");
         type(f, Control::Concentration2, "0.05");
     }},
    {"a name with a typed molar mass",
     [](FormController& f) {
         enter(f, "Tris");
         // Supplies the molar mass for a name from which the form cannot work one out.
         f.acceptMolarMass("Tris", "121.14");
         type(f, Control::Concentration0, "0.02");
     }},
    {"a compound chosen from the database", [](FormController& f) { f.insertDatabaseRow(rowNamed(f, "Acetone")); }},
};

// What the user reads in the form: every shown field's text, unit box's choice and radio button. (A hidden box
// is no part of the problem: under a solid, the first solution's unit box is not kept apart from the purity's.)
void expectSameForm(const FormController& expected, const FormController& actual)
{
    // A control hidden in only one of the two forms is still checked, so a difference in what is
    // shown shows up in the visible comparison.
    for (const form::ControlRow& row : form::controlTable()) {
        const form::ControlState& want = expected.state()[row.control];
        const form::ControlState& got = actual.state()[row.control];
        if (!want.visible && !got.visible)
            continue;
        EXPECT_EQ(got.text, want.text) << row.objectName;
        EXPECT_EQ(got.selection, want.selection) << row.objectName;
        EXPECT_EQ(got.checked, want.checked) << row.objectName;
        EXPECT_EQ(got.enabled, want.enabled) << row.objectName;
        EXPECT_EQ(got.visible, want.visible) << row.objectName;
    }
}

TEST(ProblemFile, OpensAsTheProblemThatWasSavedWithItsResultsAndReport)
{
    for (const UserSetup& setup : kSetups) {
        SCOPED_TRACE(setup.name);
        FormController saved(fixedTime);
        setup.run(saved);
        // Only a complete problem is worth saving, so the round trip stops here if the setup left
        // something out.
        ASSERT_EQ(saved.problem().missing, calc::Missing::Nothing);
        const std::string file = form::problemFileText(saved);
        // The written text ends with a newline.
        ASSERT_EQ(file.back(), '\n');

        std::string error;
        // The last argument is the program name used in messages, as in "unknown to this Brevant".
        const auto loaded = form::readProblem(file, error, "Brevant");
        ASSERT_TRUE(loaded) << error;
        EXPECT_EQ(error, "");
        FormController opened(fixedTime);
        // Opening means restoring the read compound and problem into a fresh form.
        opened.restore(loaded->compound, loaded->problem);

        expectSameForm(saved, opened);
        EXPECT_EQ(opened.currentReport(), saved.currentReport());
        EXPECT_EQ(opened.warnings(), saved.warnings());
        // Saved again, the problem writes the very same file: nothing was lost on the way.
        EXPECT_EQ(form::problemFileText(opened), file);
    }
}

// Restoring must leave nothing of the problem shown before it, whether its mode, its compound or
// its units.
TEST(ProblemFile, OpensOverAnotherProblemAsOnAFreshForm)
{
    FormController saved(fixedTime);
    kSetups[1].run(saved);
    std::string error;
    const auto loaded = form::readProblem(form::problemFileText(saved), error, "Brevant");
    ASSERT_TRUE(loaded) << error;

    // The window opens a file over whatever it shows: a mixing problem of another compound.
    FormController busy(fixedTime);
    kSetups[3].run(busy);
    // The form still holds the mixing problem for NaOH when the hydrate problem is restored over
    // it.
    busy.restore(loaded->compound, loaded->problem);
    expectSameForm(saved, busy);
    EXPECT_EQ(busy.currentReport(), saved.currentReport());
}

TEST(ProblemFile, ReadsFilesWrittenBeforeTheFormatHadANameAndVersion)
{
    FormController saved(fixedTime);
    kSetups[2].run(saved);
    // Removing format and version gives a file like the earlier ones, which must still be
    // accepted.
    json state = json::parse(form::problemFileText(saved));
    state.erase("format");
    state.erase("version");
    std::string error;
    const auto loaded = form::readProblem(state.dump(), error, "Brevant");
    ASSERT_TRUE(loaded) << error;
    // The 0.5 typed for the stock solution comes back unchanged.
    EXPECT_DOUBLE_EQ(loaded->problem.concentration[0], 0.5);
}

// A valid file's JSON, changed by `edit`, must be refused with exactly `message`.
struct Refusal {
    const char* name;
    std::function<void(json&)> edit;
    // Compared whole, so the exact wording and the field path in it are tested.
    std::string message;
};

TEST(ProblemFile, RefusesWhatIsNoProblemSayingWhy)
{
    FormController saved(fixedTime);
    kSetups[1].run(saved);
    const json valid = json::parse(form::problemFileText(saved));
    // The highest valid index is the unit count less one, and the refusal names it.
    const std::string lastVolumeUnit = std::to_string(data::kVolumeUnits.size() - 1);
    // The message names the compound and its formula and ends with its formula weight in three
    // decimals, as the last case shows.
    const std::string notInTable = "the compound \"" + valid["compound"]["name"].get<std::string>() + "\" (\"" +
                                   valid["compound"]["formula"].get<std::string>() + "\", key ";
    const Refusal refusals[] = {
        {"another format", [](json& s) { s["format"] = "brevant-mass"; },
         "the format is \"brevant-mass\", not brevant-problem"},
        {"a later version", [](json& s) { s["version"] = 2; },
         "version 2 of brevant-problem is unknown to this Brevant (it reads version 1)"},
        {"no problem", [](json& s) { s.erase("problem"); }, "missing field problem"},
        {"a unit index out of range", [](json& s) { s["problem"]["volumeUnit"][0] = 99; },
         "field problem.volumeUnit[0] is not a whole number from 0 to " + lastVolumeUnit},
        {"a text where a number belongs", [](json& s) { s["problem"]["volume"][0] = "250"; },
         "field problem.volume[0] is not a finite number"},
        {"an NFPA rating out of range", [](json& s) { s["compound"]["health"] = 7; },
         "field compound.health is not a whole number from 0 to 4"},
        {"a purity above 100 %",
         [](json& s) {
             // A purity of 150 in the "%" unit (index 1) is out of range even though every index
             // is valid.
             s["problem"]["concentration"][1] = 150;
             s["problem"]["concentrationUnit"][1] = 1;
             s["problem"]["concentrationUnitName"][1] = "%";
         },
         "field problem.concentration[1]: The purity must be above 0 and at most 100 % (1 as a plain fraction)"},
        {"a compound the table lacks", [](json& s) { s["compound"]["formulaWeight"] = 123.456; },
         notInTable + "123.456) is not in the table of compounds"},
        {"a table index that leads to another row", [](json& s) { s["compound"]["tableIndex"] = 0; },
         notInTable + text::format("%.3f", valid["compound"]["formulaWeight"].get<double>()) +
             ") is not in the table of compounds"},
    };
    // Each refusal starts from its own copy of the valid file, so only one thing is wrong at a
    // time.
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        json state = valid;
        refusal.edit(state);
        std::string error;
        // The file is written indented, as a saved file would be.
        EXPECT_FALSE(form::readProblem(state.dump(2), error, "Brevant"));
        EXPECT_EQ(error, refusal.message);
    }
}

TEST(ProblemFile, RefusesBytesThatAreNoJsonObject)
{
    // A file of only whitespace counts as empty. A JSON error reports its line or an overflowing
    // number. A byte-order mark is skipped, and an empty object then fails first on the compound,
    // since a missing format or version is allowed.
    const std::pair<std::string, std::string> cases[] = {
        {"", "the file is empty"},
        {" \r\n\t", "the file is empty"},
        {"{\n  \"format\": \"brevant-problem\",\n  \"version\": 1,\n", "not valid JSON (line 4)"},
        {"NaCl 1000 mL", "not valid JSON (line 1)"},
        {"{\"problem\": {\"volume\": [1e999, 0, 0]}}", "not valid JSON (a number out of range)"},
        {"\xEF\xBB\xBF{}", "missing field compound"},
        {"[1, 2]", "the state is not a JSON object"},
        {"\"brevant-problem\"", "the state is not a JSON object"},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(bytes);
        std::string error;
        EXPECT_FALSE(form::readProblem(bytes, error, "Brevant"));
        EXPECT_EQ(error, message);
    }
}

TEST(ProblemFile, ChecksTheCompoundAgainstTheTable)
{
    // An empty string means the compound is accepted.
    const data::CompoundTable table;
    data::CompoundRecord unknown = data::emptyCompoundRecord();
    unknown.formula.assign("Tris");
    // A record with key 0 and a formula the table lacks is not checked against the table.
    EXPECT_EQ(form::checkTableCompound(unknown, table), "") << "key 0: a formula the table does not know";

    data::CompoundRecord row = table.row(10);
    row.tableIndex = 10;
    EXPECT_EQ(form::checkTableCompound(row, table), "");
    // Still to be chosen among candidates: the row less the row count.
    row.tableIndex = 10 - table.count();
    // With a table of N rows, both 10 and 10 − N lead to row 10.
    EXPECT_EQ(form::checkTableCompound(row, table), "");
    // N and −N − 1 lie outside the table, and 11 leads to a row other than the record's.
    for (int index : {table.count(), -table.count() - 1, 11}) {
        row.tableIndex = index;
        EXPECT_NE(form::checkTableCompound(row, table), "") << index;
    }
}

TEST(ProblemFile, ReadsAWholeFileOrSaysWhyNot)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brevant_problemfile_test";
    // Cleared first, so leftovers from an earlier run cannot change the outcome.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "p.brevant.json";
    // Written in binary so the "\r\n" stays as it is, and the read must return the very same
    // bytes.
    std::ofstream(file, std::ios::binary) << "{\r\n}";

    std::string error;
    EXPECT_EQ(form::readWholeFile(file, error), std::optional<std::string>("{\r\n}"));
    EXPECT_FALSE(form::readWholeFile(folder / "gone.json", error));
    EXPECT_EQ(error, "cannot read '" + (folder / "gone.json").string() + "': no such file");
    // A folder exists but is refused as no regular file.
    EXPECT_FALSE(form::readWholeFile(folder, error));
    EXPECT_EQ(error, "cannot read '" + folder.string() + "': not a regular file");
    // The folder is removed again, leaving nothing behind in the temporary directory.
    std::filesystem::remove_all(folder);
}

} // namespace
