/*
 * Tests the event log that the debug manager writes as lines of fields separated by semicolons.
 * The formatting of one line is checked on its own first; the other tests log through
 * ROOT_DebugManager into a temporary data folder and read the file back. A new file starts with
 * two header lines, followed by one line per event. The file name is shared mutable state in
 * CONSTANTS, so a test that needs a known name sets it before its first write.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/base/datetime.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/CONSTANTS.h"

namespace Root {
namespace {

using LogType = ROOT_DebugManager::LogType;

TEST(CsvEventLogLine, FieldsAndValues) {
    struct Case {
        double seconds;
        std::string msg;
        std::string names;
        std::vector<std::string> values;
        std::string expected;
    };
    // Seconds are written with four decimals, so 0.12345 becomes 0.1235. Each line-break character
    // turns into one space, which is why "\r\n" leaves two.
    const std::vector<Case> cases = {
        // A prompt: empty names, no values, so the line ends with the separator after the message.
        {12.5, "some message", "", {}, "12.5000;Error;some message;"},
        {0.12345, "Customer served", "Customer / Customer ID / Success?", {"Ann", "7", "True"},
         "0.1235;Error;Customer served;Customer / Customer ID / Success?;Ann;7;True"},
        // More values than the header's four columns: every one is written.
        {3, "m", "n", {"1", "2", "3", "4", "5", "6"}, "3.0000;Error;m;n;1;2;3;4;5;6"},
        // A ";" is kept and spreads over two columns.
        {1, "a;b", "", {}, "1.0000;Error;a;b;"},
        // Line breaks cannot start a line of their own.
        {1, "first\nsecond\r\nthird", "x\ny", {"v\r1"}, "1.0000;Error;first second  third;x y;v 1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CsvEventLog::Line(c.seconds, "Error", c.msg, c.names, c.values), c.expected);
    }
}

// A debug manager writing into a temporary data folder.
class CsvEventLogTest : public testing::Test {
protected:
    void SetUp() override {
        state.emplace("csv-event-log");
        // Kept as a copy, so the tests can still find the first folder after one of them moves the
        // data path.
        dataFolder = state->dataFolder();
        debug = engine::GameObject::create("Debug").addComponent<ROOT_DebugManager>();
    }
    // Ends the scoped state here, while the loop is still alive, instead of leaving it to the
    // order in which members are destroyed.
    void TearDown() override { state.reset(); }

    std::vector<std::string> fileLines(const std::string& name) const {
        // A file that cannot be read gives an empty list, so a comparison fails with a readable
        // difference.
        return engine::readLines(dataFolder / "log" / name).value_or(std::vector<std::string>{});
    }

    engine::Loop loop;
    std::optional<testing_support::ScopedGameState> state;
    std::filesystem::path dataFolder;
    ROOT_DebugManager* debug = nullptr;
};

TEST_F(CsvEventLogTest, FirstLineCreatesTheFileNamedAfterTheStartWithItsHeader) {
    // The name is year, month, day, hour, minute and second, two digits each: 2024-03-07 09:05:02
    // gives 240307090502.
    CsvEventLog::NameAfterStart(*engine::DateTime::fromParts(2024, 3, 7, 9, 5, 2));
    EXPECT_EQ(CONSTANTS::LOG_FILE_NAME, "240307090502.csv");
    loop.tick(0.25);
    // Two ticks of 0.25 add up to the 0.5000 in the expected lines, so the time comes from the
    // loop and not from the wall clock.
    loop.tick(0.25);
    debug->SaveLogFile(LogType::Root, "Level started", "Level ID", {"1_1"});
    const std::vector<std::string> header = {std::string(CsvEventLog::SeparatorLine),
                                             std::string(CsvEventLog::ColumnLine)};
    EXPECT_EQ(header[1], "seconds since start;log type;event message;value names;value1;value2;value3;value4");
    std::vector<std::string> expected = header;
    expected.push_back("0.5000;Root;Level started;Level ID;1_1");
    EXPECT_EQ(fileLines("240307090502.csv"), expected);

    // A later line adds only itself.
    debug->SaveLogFile(LogType::Gameplay, "Order", "", {});
    expected.push_back("0.5000;Gameplay;Order;");
    EXPECT_EQ(fileLines("240307090502.csv"), expected);
    const std::optional<std::string> text = engine::readText(dataFolder / "log" / "240307090502.csv");
    ASSERT_TRUE(text);
    // The closing line break lets the next append start on a line of its own.
    EXPECT_EQ(text->back(), '\n');
    EXPECT_EQ(text->find('\r'), std::string::npos);
}

TEST_F(CsvEventLogTest, TheFolderIsTheLogFileDirectoryFixedAtItsFirstUse) {
    // By now the folder has been used, so it is fixed before setData below moves the data path.
    EXPECT_EQ(CsvEventLog::Folder(), std::filesystem::path(CONSTANTS::LOG_FILE_DIRECTORY()));
    EXPECT_EQ(CsvEventLog::Folder(), dataFolder / "log");

    const std::filesystem::path later = dataFolder / "later";
    engine::Paths::setData(later);
    CONSTANTS::LOG_FILE_NAME = "fixed.csv";
    debug->SaveLogFile(LogType::Default, "m", "", {});
    // Three lines are the two header lines and the event.
    EXPECT_EQ(fileLines("fixed.csv").size(), 3u) << "still in the folder of the first use";
    EXPECT_FALSE(std::filesystem::exists(later / "log"));
}

TEST_F(CsvEventLogTest, EveryLogTypeIsWrittenByName) {
    CONSTANTS::LOG_FILE_NAME = "types.csv";
    // No tick comes before these writes, so each line carries the time 0.0000.
    for (LogType type : {LogType::Default, LogType::Root, LogType::Gameplay, LogType::Warning, LogType::Error,
                         LogType::Services}) {
        debug->SaveLogFile(type, "m", "", {});
    }
    const std::vector<std::string> lines = fileLines("types.csv");
    // Skips the two header lines and compares only the events.
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()),
              (std::vector<std::string>{"0.0000;Default;m;", "0.0000;Root;m;", "0.0000;Gameplay;m;",
                                        "0.0000;Warning;m;", "0.0000;Error;m;", "0.0000;Services;m;"}));
}

TEST_F(CsvEventLogTest, AFileNotNamedAtStartUpIsNamedAfterTheFirstLine) {
    debug->SaveLogFile(LogType::Default, "early", "", {});
    // The name depends on the current time, so only its shape can be checked: twelve digits and
    // the extension. regex_match has to cover the whole name.
    EXPECT_TRUE(std::regex_match(CONSTANTS::LOG_FILE_NAME, std::regex("[0-9]{12}\\.csv")))
        << CONSTANTS::LOG_FILE_NAME;
    EXPECT_EQ(fileLines(CONSTANTS::LOG_FILE_NAME).size(), 3u);
}

TEST_F(CsvEventLogTest, AFieldWithALineBreakStaysOnItsLine) {
    CONSTANTS::LOG_FILE_NAME = "forged.csv";
    // The text after the break looks like a complete log line. With the break turned into a space,
    // the file has three lines, not four, and the text stays part of the warning.
    debug->PromptWarning("bad\n0.0000;Error;forged", false);
    EXPECT_EQ(fileLines("forged.csv"),
              (std::vector<std::string>{std::string(CsvEventLog::SeparatorLine), std::string(CsvEventLog::ColumnLine),
                                        "0.0000;Warning;bad 0.0000;Error;forged;"}));
}

TEST_F(CsvEventLogTest, AnUnwritableLogIsReportedOnceAndTheGameGoesOn) {
    // A file where the folder should be: no folder can be made, whatever the user's rights.
    std::filesystem::create_directories(dataFolder);
    ASSERT_TRUE(engine::Appender(dataFolder / "log").appendLine("in the way"));
    CONSTANTS::LOG_FILE_NAME = "lost.csv";
    engine::LogCapture log;
    EXPECT_NO_THROW(debug->SaveLogFile(LogType::Default, "one", "", {}));
    EXPECT_NO_THROW(debug->SaveLogFile(LogType::Default, "two", "", {}));
    debug->PromptWarning("three", false);
    // Three writes fail, but only the first is reported, so a lost log does not flood the engine's
    // own log.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    // The warning is still kept in memory although its line could not be written.
    EXPECT_EQ(debug->WarningLog(), std::vector<std::string>{"three"});
}

}  // namespace
}  // namespace Root
