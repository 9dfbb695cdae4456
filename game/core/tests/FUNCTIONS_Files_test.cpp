/*
 * Checks the file, JSON, path and build-config helpers of FUNCTIONS by their exact results and by
 * how many errors they log. The file tests write through the helper first and then read the result
 * back from a folder named after the running test. The GetValue and list tests read one shared
 * JSON object, parsed on first use, and a LogCapture made before the calls counts what those calls
 * log. The build-config test sets static CONSTANTS switches, so it resets them before and after.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {
namespace {

using engine::LogCapture;
using engine::LogLevel;

class FilesTest : public testing::Test {
protected:
    // Deletes what an earlier run left behind, because the append test would otherwise find old
    // lines. The folder is not created here, so WriteToFile has to make it.
    void SetUp() override {
        folder = std::filesystem::path(testing::TempDir()) / "functions_files" /
                 testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
};

TEST_F(FilesTest, WriteToFileCreatesTheFolderThenAppendsOrReplaces) {
    const std::string directory = (folder / "log" / "nested").string();
    EXPECT_TRUE(FUNCTIONS::WriteToFile("first", directory, "a.csv", true));
    // The append flag keeps "first", and each call ends its text with a line feed.
    EXPECT_TRUE(FUNCTIONS::WriteToFile("second", directory, "a.csv", true));
    EXPECT_EQ(engine::readText(folder / "log" / "nested" / "a.csv"), "first\nsecond\n");

    EXPECT_TRUE(FUNCTIONS::WriteToFile("only", directory, "a.csv", false));
    EXPECT_EQ(engine::readText(folder / "log" / "nested" / "a.csv"), "only\n");
}

TEST_F(FilesTest, WriteToFileReportsAFileThatCannotBeWritten) {
    // A folder already has the name of the file to be written, so the file cannot be opened for
    // writing.
    std::filesystem::create_directories(folder / "taken");
    LogCapture log;
    EXPECT_FALSE(FUNCTIONS::WriteToFile("x", folder.string(), "taken", false));
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

TEST_F(FilesTest, APathPartFromDataIsOneNameOrAnErrorNamingItsUse) {
    LogCapture log;
    EXPECT_TRUE(FUNCTIONS::IsSafePathPart("ab_scene_1_diner", "bundle"));
    EXPECT_EQ(log.count(LogLevel::Error), 0u);
    // Either kind of slash, the parent folder and an absolute path are refused, with one error
    // each, which makes the four counted below.
    for (const char* name : {"a/b", "a\\b", "..", "/x"}) {
        EXPECT_FALSE(FUNCTIONS::IsSafePathPart(name, "bundle")) << name;
    }
    EXPECT_EQ(log.count(LogLevel::Error), 4u);
    EXPECT_TRUE(log.contains("bundle: name \"..\" refused"));
}

TEST_F(FilesTest, ReadLinesSplitsAtEveryLineFeed) {
    // WriteToFile adds a line feed, so the file holds "a\r\nb\n". The split keeps the carriage
    // return and gives an empty last element after the final line feed.
    ASSERT_TRUE(FUNCTIONS::WriteToFile("a\r\nb", folder.string(), "lines.txt", false));
    EXPECT_EQ(FUNCTIONS::ReadLinesFromFile((folder / "lines.txt").string()),
              (std::vector<std::string>{"a\r", "b", ""}));

    LogCapture log;
    EXPECT_TRUE(FUNCTIONS::ReadLinesFromFile((folder / "missing.txt").string()).empty());
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

TEST(Json, DeserializeGivesTheTopLevelObjectOnly) {
    const auto map = FUNCTIONS::DeserializeJson(R"({"a": 1, "b": [true, "x"]})");
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(map->size(), 2u);
    EXPECT_EQ(map->at("a"), 1);

    LogCapture log;
    // Well-formed JSON whose top level is a list or a string gives no map and logs nothing. Only
    // the broken text further down logs an error.
    EXPECT_FALSE(FUNCTIONS::DeserializeJson("[1, 2]").has_value());
    EXPECT_FALSE(FUNCTIONS::DeserializeJson("\"text\"").has_value());
    EXPECT_TRUE(log.lines().empty());
    EXPECT_FALSE(FUNCTIONS::DeserializeJson("{\"a\": ").has_value());
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

const FUNCTIONS::JsonMap& Values() {
    // Parsed once, on the first call. The optional is dereferenced unchecked, so the text must
    // stay a valid JSON object.
    static const FUNCTIONS::JsonMap map = *FUNCTIONS::DeserializeJson(R"({
        "int": 42, "negative": -3, "half": 2.5, "fraction": 3.7, "huge": 1e20, "big": 4294967295,
        "text": "17", "textFloat": "1.25", "word": "abc", "yes": true, "trueText": " True ",
        "null": null, "list": [1, 2], "object": {"a": 1}, "ints": [1, "2", 3.0], "mixed": [1, {}, 3]
    })");
    return map;
}

template <class T>
struct ValueCase {
    const char* key;
    T expected;
    // False means that GetValue must log exactly one error and return the fallback, so expected
    // then equals the fallback.
    bool converts;
};

template <class T>
void ExpectValues(const std::vector<ValueCase<T>>& cases, T fallback) {
    for (const ValueCase<T>& c : cases) {
        LogCapture log;
        EXPECT_EQ(FUNCTIONS::GetValue<T>(Values(), c.key, fallback), c.expected) << c.key;
        EXPECT_EQ(log.count(LogLevel::Error), c.converts ? 0u : 1u) << c.key;
    }
}

TEST(Json, GetValueConvertsOrReportsAndFallsBack) {
    // A missing key gives the fallback without an error. Fractions round to the nearest whole
    // number, and 2.5 goes to the even 2 while 3.7 goes to 4. The value 4294967295 is above the
    // int32_t maximum of 2147483647, so it is an error here but fits the wider types below.
    ExpectValues<int32_t>({{"int", 42, true},
                           {"missing", -1, true},
                           {"half", 2, true},
                           {"fraction", 4, true},
                           {"text", 17, true},
                           {"yes", 1, true},
                           {"huge", -1, false},
                           {"big", -1, false},
                           {"word", -1, false},
                           {"textFloat", -1, false},
                           {"null", -1, false},
                           {"list", -1, false},
                           {"object", -1, false}},
                          -1);
    ExpectValues<uint32_t>({{"big", 4294967295u, true}, {"negative", 7, false}}, 7);
    ExpectValues<int64_t>({{"huge", 0, false}, {"big", 4294967295, true}}, 0);
    ExpectValues<double>({{"half", 2.5, true}, {"textFloat", 1.25, true}, {"word", 0, false}}, 0);
    ExpectValues<float>({{"int", 42.0f, true}, {"null", 0.5f, false}}, 0.5f);
    ExpectValues<bool>({{"yes", true, true}, {"trueText", true, true}, {"int", true, true}, {"word", false, false}},
                       false);
    // A boolean becomes "True" with a capital letter, and null becomes an empty text without an
    // error, though null is an error for the number types.
    ExpectValues<std::string>({{"word", "abc", true},
                               {"int", "42", true},
                               {"half", "2.5", true},
                               {"yes", "True", true},
                               {"null", "", true},
                               {"list", "none", false}},
                              "none");
}

TEST(Json, ListValuesConvertEveryElementOrNone) {
    EXPECT_EQ(FUNCTIONS::GetListWithValuesOf<int32_t>(Values(), "ints"), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(FUNCTIONS::GetListWithValuesOf<std::string>(Values(), "ints"), (std::vector<std::string>{"1", "2", "3"}));
    LogCapture log;
    EXPECT_TRUE(FUNCTIONS::GetListWithValuesOf<int32_t>(Values(), "missing").empty());
    EXPECT_TRUE(FUNCTIONS::GetListWithValuesOf<int32_t>(Values(), "int").empty());
    EXPECT_TRUE(log.lines().empty());
    // The {} in the middle cannot convert, so the result is empty and not {1, 3}. A missing key or
    // a value that is no list, as above, is silent.
    EXPECT_TRUE(FUNCTIONS::GetListWithValuesOf<int32_t>(Values(), "mixed").empty());
    EXPECT_EQ(log.count(LogLevel::Error), 1u);
}

TEST(Paths, CutFullPathToAssetsStartsAtTheAssetsFolder) {
    // The cut is at the first matching folder, so a second "Assets" stays in the result. A path
    // without one comes back unchanged.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"/home/dev/proj/Assets/Art/a.png", "Assets/Art/a.png"},
        {"/home/dev/proj/assets/a.png", "assets/a.png"},
        {"/a/Assets/b/Assets/c.png", "Assets/b/Assets/c.png"},
        {"/home/dev/a.png", "/home/dev/a.png"},
        {"a.png", "a.png"},
        {"", ""},
    };
    for (const auto& [path, expected] : cases) EXPECT_EQ(FUNCTIONS::CutFullPathToAssets(path), expected) << path;
}

TEST(Files, ValidImageNamesEndWithAKnownFormat) {
    const std::vector<std::pair<std::string, bool>> cases{
        {"splash.png", true}, {"splash.jpg", true}, {"splash.PNG", false}, {"splash.jpeg", false}, {"png", false}};
    for (const auto& [name, valid] : cases) EXPECT_EQ(FUNCTIONS::IsValidImageFile(name), valid) << name;
}

TEST(Files, BuildConfigHasATrailingCommaAfterEachEntry) {
    CONSTANTS::ResetForTests();
    CONSTANTS::SetIF_ONLINE_MODE(true);
    CONSTANTS::SetIF_DEBUG_MODE(false);
    EXPECT_EQ(FUNCTIONS::EncodeBuildConfig(), "{\"online\": true,\"debug\": false,}");
    CONSTANTS::ResetForTests();
    // The value is written as given, without quotes, so a text value would need its own.
    EXPECT_EQ(FUNCTIONS::EncodeParam("k", "v"), "\"k\": v,");
}

}  // namespace
}  // namespace Root
