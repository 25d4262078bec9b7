#include "report/reportfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

std::tm dateOf(int day, int month, int year, int hour = 0, int minute = 0, int second = 0)
{
    std::tm t{};
    t.tm_mday = day;
    t.tm_mon = month - 1;
    t.tm_year = year - 1900;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    return t;
}

std::string readBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder per test, removed afterwards.
class ReportFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() /
                   ("brevant-report-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // Every entry of the folder, to see that no temporary file is left behind.
    std::size_t entryCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_folder), fs::directory_iterator()));
    }

    fs::path m_folder;
};

TEST(ReportFileName, IsTheFormulaAndTheDate)
{
    struct Case {
        const char* name;
        const char* formula;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", "CuSO4", "CuSO4_05-12-2026"},
        {"hydrate_sign_kept",
         "CuSO4\xD7"
         "5H2O",
         "CuSO4\xD7"
         "5H2O_05-12-2026"},
        {"path_separators", "../etc/passwd", "___etc_passwd_05-12-2026"},
        {"only_dots", "..", "___05-12-2026"},
        {"reserved_characters", "a:b*c?d\"e<f>g|h\\i", "a_b_c_d_e_f_g_h_i_05-12-2026"},
        {"control_characters",
         "a\tb\x01"
         "c\x7F",
         "a_b_c__05-12-2026"},
        {"percent_stays_plain", "50%d", "50%d_05-12-2026"},
        {"empty_formula", "", "_05-12-2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(report::defaultFileName(c.formula, dateOf(5, 12, 2026)), c.expected) << c.name;
}

TEST(ReportBanner, ShowsTitleAndDateInEnglish)
{
    EXPECT_EQ(report::reportBanner(dateOf(5, 3, 2026, 9, 7, 3)),
              "\r\n\t== Brevant - Laboratory Report ==\r\n\t     March 05, 2026  09:07:03\r\n\r\n");
}

TEST_F(ReportFileTest, SavesTheBytesUnchanged)
{
    // Windows-1252 "°", "µ" and "×", tabs and CR LF; no terminator, no byte-order mark.
    const std::string report = "\r\n\tCuSO4\xD7"
                               "5H2O\r\n20 \xB0"
                               "C, 5 \xB5L\r\n";
    const fs::path target = m_folder / "CuSO4_05-12-2026.txt";
    const report::SaveResult result = report::saveReportFile(target, report);
    EXPECT_TRUE(result.saved) << result.message;
    EXPECT_EQ(readBytes(target), report);
    EXPECT_EQ(entryCount(), 1u);

    // Saving again replaces the file as a whole, also with a shorter report.
    ASSERT_TRUE(report::saveReportFile(target, "x").saved);
    EXPECT_EQ(readBytes(target), "x");
    EXPECT_EQ(entryCount(), 1u);
}

TEST_F(ReportFileTest, SavesAnEmptyReportAsAnEmptyFile)
{
    const fs::path target = m_folder / "empty.txt";
    EXPECT_TRUE(report::saveReportFile(target, "").saved);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_EQ(fs::file_size(target), 0u);
}

TEST_F(ReportFileTest, FailureKeepsTheExistingFileAndSaysWhere)
{
    // A missing folder: nothing can be created there.
    const fs::path missing = m_folder / "no-such-folder" / "report.txt";
    report::SaveResult result = report::saveReportFile(missing, "new");
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.message.find("no-such-folder"), std::string::npos) << result.message;

    // A folder in the target's place: the temporary file could be written, but never renamed over it.
    const fs::path folderInTheWay = m_folder / "report.txt";
    fs::create_directory(folderInTheWay);
    fs::create_directory(folderInTheWay / "keep");
    result = report::saveReportFile(folderInTheWay, "new");
    EXPECT_FALSE(result.saved);
    EXPECT_NE(result.message.find("report.txt"), std::string::npos) << result.message;
    EXPECT_TRUE(fs::is_directory(folderInTheWay / "keep"));
    EXPECT_EQ(entryCount(), 1u) << "no temporary file left behind";
}

TEST_F(ReportFileTest, ReplacesTheFileALinkPointsTo)
{
    const fs::path real = m_folder / "real.txt";
    const fs::path link = m_folder / "link.txt";
    std::ofstream(real, std::ios::binary) << "old";
    fs::create_symlink(real, link);
    ASSERT_TRUE(report::saveReportFile(link, "new").saved);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readBytes(real), "new");
}

// A link whose target does not exist yet (the report it named was deleted) stays a link, and the report is
// written where it points, also through a relative link and a chain of links.
TEST_F(ReportFileTest, KeepsADanglingLinkAndWritesItsTarget)
{
    fs::create_directory(m_folder / "reports");
    const fs::path absolute = m_folder / "absolute.txt";
    fs::create_symlink(m_folder / "reports" / "a.txt", absolute);
    const fs::path relative = m_folder / "relative.txt";
    fs::create_symlink("reports/b.txt", relative);
    const fs::path chained = m_folder / "chained.txt";
    fs::create_symlink("relative.txt", chained);

    ASSERT_TRUE(report::saveReportFile(absolute, "one").saved);
    ASSERT_TRUE(report::saveReportFile(chained, "two").saved);
    for (const fs::path& link : {absolute, relative, chained})
        EXPECT_TRUE(fs::is_symlink(link)) << link;
    EXPECT_EQ(readBytes(m_folder / "reports" / "a.txt"), "one");
    EXPECT_EQ(readBytes(m_folder / "reports" / "b.txt"), "two");

    // A loop of links leads nowhere: refused, not followed for ever.
    fs::create_symlink("loop-b.txt", m_folder / "loop-a.txt");
    fs::create_symlink("loop-a.txt", m_folder / "loop-b.txt");
    const report::SaveResult loop = report::saveReportFile(m_folder / "loop-a.txt", "three");
    EXPECT_FALSE(loop.saved);
    EXPECT_TRUE(fs::is_symlink(m_folder / "loop-a.txt"));
}

// A FIFO would make the save wait for a reader for ever; a device is no report file either.
TEST_F(ReportFileTest, RefusesWhatIsNotARegularFile)
{
    const fs::path fifo = m_folder / "pipe.txt";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const fs::path& target : {fifo, fs::path("/dev/null")}) {
        const report::SaveResult result = report::saveReportFile(target, "new");
        EXPECT_FALSE(result.saved) << target;
        EXPECT_NE(result.message.find("not a regular file"), std::string::npos) << result.message;
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_EQ(entryCount(), 1u) << "no temporary file left behind";
}

// The new report goes to a new file that replaces the old one: whoever still holds the old file (a hard
// link here; a reader, or the disk after a failed write) keeps the old report whole.
TEST_F(ReportFileTest, WritesANewFileInsteadOfTruncatingTheOld)
{
    const fs::path target = m_folder / "report.txt";
    std::ofstream(target, std::ios::binary) << "old report";
    fs::create_hard_link(target, m_folder / "held.txt");
    ASSERT_TRUE(report::saveReportFile(target, "new report").saved);
    EXPECT_EQ(readBytes(target), "new report");
    EXPECT_EQ(readBytes(m_folder / "held.txt"), "old report");
}

} // namespace
