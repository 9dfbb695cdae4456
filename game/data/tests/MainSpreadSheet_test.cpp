/*
 * Loads complete main spreadsheets from fixture files, with their tabs and the cutscenes document
 * they refer to, and then checks single sheets built from inline text. The first group needs a
 * shipped folder and a registered configuration before load is called, and its SetUp provides
 * both. The second group builds a sheet directly from sheetText, so the cells and the expected
 * rows stand side by side. Messages are checked in two places, the error list of the debug object
 * and a LogCapture, which has to exist before the sheet is constructed because reading happens in
 * the constructor.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/data/economy/ROOT_ResourcesSheet.h"
#include "game/data/levels/LocationsSheet.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/data/sheets/DictionarySheet.h"
#include "game/data/sheets/MasterValuesSheet.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/sheets/TutorialsSheet.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root::testing_sheets {
namespace {

using Texts = std::vector<std::string>;

// A sheet file's text from rows of cells.
std::string sheetText(const std::vector<Texts>& rows) {
    // The conditions on r and c put a comma before every row and cell except the first, so no rows
    // at all still give a valid empty list. Cells are not escaped and must not contain quotes or
    // backslashes. Rows may differ in length.
    std::string text = R"({"values": [)";
    for (size_t r = 0; r < rows.size(); ++r) {
        text += r ? ",[" : "[";
        for (size_t c = 0; c < rows[r].size(); ++c) text += (c ? ",\"" : "\"") + rows[r][c] + "\"";
        text += "]";
    }
    return text + "]}";
}

// Gives each test its own configuration object, so a test can change tab names without affecting
// the next one.
class MainSpreadSheetTest : public SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        // The tests name a document only by a short id such as "full"; its files are looked for
        // below this folder.
        engine::Paths::setShipped(fixtures() / "mainsheet");
        config = engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>();
        IMainManagerServices::SetConfig(config);
    }
    void TearDown() override {
        // The configuration is registered through a static function and would stay set after the
        // test, so it is withdrawn before the base class cleans up.
        IMainManagerServices::SetConfig(nullptr);
        SheetTest::TearDown();
    }

    // Plain pointer to the component made in SetUp. A test that changes its fields has to do so
    // before load, which reads the names from it.
    ROOT_MainConfig* config = nullptr;
};

TEST_F(MainSpreadSheetTest, LoadsEveryTabUnderItsNameAndThenTheCutscenesDocument) {
    ROOT_MainSpreadSheet main("full");
    load(main);
    // The lines below dereference the tabs, so the test stops at this point if loading failed.
    ASSERT_TRUE(main.IsLoaded());

    ASSERT_NE(main.SheetsHash(), nullptr);
    // A sheet's name is the document's display name, a slash and the tab name. The part before the
    // slash is the configuration's default, which another test replaces.
    EXPECT_EQ(main.SheetsHash()->sheetName(), "MainSpreadSheet/Spreadsheets");
    EXPECT_EQ(main.LocationsSheet()->sheetName(), "MainSpreadSheet/Locations");
    EXPECT_EQ(main.LocationsSheet()->Rows().at("1_diner").type, "TM");  // read with types
    EXPECT_EQ(main.NavbarSheet()->Rows().size(), 1u);
    EXPECT_EQ(main.StoryLevelsSheet()->Rows().size(), 2u);
    EXPECT_EQ(main.GameMasterValuesSheet()->Rows().at("lives"), "3");
    EXPECT_EQ(main.ResourcesSheet()->Rows().at(0).resourceCodeName, "coins");
    EXPECT_EQ(main.TutorialsSheet()->sheetName(), "MainSpreadSheet/Tutorials");
    EXPECT_EQ(main.TutorialsSheet()->Rows().at("tut_a").objectsToSelect, (Texts{"Door", "Window"}));

    std::string id;
    EXPECT_TRUE(main.TryGetSpreadSheetId("TM_Config", id));
    EXPECT_EQ(id, "tm");
    // Keys are compared with their case, so "tm_config" does not find the entry "TM_Config".
    EXPECT_FALSE(main.TryGetSpreadSheetId("tm_config", id));

    const CutscenesSpreadSheet* cutscenes = main.CutscenesSpreadSheet();
    ASSERT_NE(cutscenes, nullptr);
    EXPECT_EQ(cutscenes->SpreadsheetId(), "abc");
    EXPECT_TRUE(cutscenes->IsLoaded());
    EXPECT_TRUE(cutscenes->IsIntroAvailable());
    EXPECT_FALSE(cutscenes->IsOutroAvailable());  // a header only
    EXPECT_TRUE(cutscenes->IsCreditsAvailable());
    const struct {
        CutsceneType type;
        size_t rows;
    } cases[] = {{CutsceneType::Intro, 2}, {CutsceneType::Outro, 0}, {CutsceneType::Credits, 1}};
    // Outro shows that a sheet pointer does not mean an available cutscene: its sheet exists with
    // 0 rows although IsOutroAvailable is false.
    for (const auto& expected : cases) {
        const ROOT_TimelineSheet* sheet = cutscenes->GetTimelineSheetFromCutsceneType(expected.type);
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->IsGameCutscene());
        EXPECT_EQ(sheet->cutsceneType, expected.type);
        EXPECT_EQ(sheet->Rows().size(), expected.rows);
    }
    const ROOT_TimelineSheet& intro = *cutscenes->IntroSheet();
    EXPECT_EQ(intro.Rows()[0].ev, "SPAWN");
    EXPECT_EQ(intro.Rows()[0].actors, (Texts{"hero_1", "cat_2"}));
    EXPECT_EQ(intro.Rows()[1].ev, "...ACT");  // as written
    EXPECT_EQ(cutscenes->GetTimelineSheetFromCutsceneType(CutsceneType::None), nullptr);
    EXPECT_TRUE(debug->ErrorLog().empty());
}

TEST_F(MainSpreadSheetTest, TabNamesAndTheDisplayNameComeFromTheConfiguration) {
    // Both names are set before load. Changing the display name alters the part before the slash
    // for every tab checked below, while the navbar keeps its default tab name "Navbars".
    config->mainSpreadSheetName = "Main";
    config->masterValuesSheetName = "Missing";
    ROOT_MainSpreadSheet main("full");
    load(main);
    // A tab without a file does not make the document fail to load.
    ASSERT_TRUE(main.IsLoaded());
    EXPECT_EQ(main.Name(), "Main");
    EXPECT_EQ(main.GameMasterValuesSheet()->sheetName(), "Main/Missing");
    EXPECT_TRUE(main.GameMasterValuesSheet()->Rows().empty());  // no such file: an empty sheet
    EXPECT_EQ(main.NavbarSheet()->sheetName(), "Main/Navbars");
}

TEST_F(MainSpreadSheetTest, WithoutTheCutscenesKeyNoCutsceneIsAvailable) {
    ROOT_MainSpreadSheet main("nocut");
    load(main);
    ASSERT_TRUE(main.IsLoaded());
    const CutscenesSpreadSheet* cutscenes = main.CutscenesSpreadSheet();
    // The object exists even without the key; it only stays unloaded with an empty id. Callers can
    // ask it about cutscenes without first checking the pointer.
    ASSERT_NE(cutscenes, nullptr);
    EXPECT_EQ(cutscenes->SpreadsheetId(), "");
    EXPECT_FALSE(cutscenes->IsLoaded());
    EXPECT_FALSE(cutscenes->IsIntroAvailable());
    EXPECT_FALSE(cutscenes->IsOutroAvailable());
    EXPECT_FALSE(cutscenes->IsCreditsAvailable());
    for (CutsceneType type : {CutsceneType::None, CutsceneType::Intro, CutsceneType::Outro, CutsceneType::Credits}) {
        // Unlike in a loaded document, where an outro without rows still has a sheet, no type has
        // one in this state.
        EXPECT_EQ(cutscenes->GetTimelineSheetFromCutsceneType(type), nullptr);
    }
    // The missing key is an accepted state and not an error.
    EXPECT_TRUE(debug->ErrorLog().empty());
}

TEST(CutscenesSpreadSheetNames, EachTypeHasItsTabName) {
    EXPECT_EQ(CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(CutsceneType::Intro), "Intro");
    EXPECT_EQ(CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(CutsceneType::Outro), "Outro");
    EXPECT_EQ(CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(CutsceneType::Credits), "Credits");
    // None has no tab, so the result is an empty optional and not an empty name.
    EXPECT_EQ(CutscenesSpreadSheet::GetCutsceneTypeNameFromCutsceneType(CutsceneType::None), std::nullopt);
}

using FrameworkSheetsTest = SheetTest;

TEST_F(FrameworkSheetsTest, DictionaryKeepsIdsAndValuesAsWrittenAndALaterIdWins) {
    // Columns are found by their header text, so #value may stand before #id. The space at the end
    // of "key " and the double space in "a  b" survive, and a row with an empty value is kept.
    DictionarySheet sheet(sheetText({{"#value", "#id"}, {"a  b", "key "}, {"first", "k"}, {"second", "k"}, {"", "x"}}),
                          "Doc/Tab");
    EXPECT_EQ(sheet.Rows().at("key "), "a  b");
    EXPECT_EQ(sheet.Rows().at("k"), "second");
    EXPECT_EQ(sheet.Rows().at("x"), "");
    EXPECT_TRUE(sheet.IsSheetValid());
}

TEST_F(FrameworkSheetsTest, DictionaryWithoutRowsWarnsAndWithoutColumnsIsInvalid) {
    // Declared before the sheet because the message is logged during construction.
    engine::LogCapture log;
    DictionarySheet empty(sheetText({{"#id", "#value"}}), "Doc/Empty");
    EXPECT_TRUE(log.contains("Doc/Empty -  is empty."));
    // A sheet with the right header and no rows is only warned about. Missing columns, as in the
    // next sheet, make it invalid, and its row is not read.
    EXPECT_TRUE(empty.IsSheetValid());

    DictionarySheet headless(sheetText({{"#key", "#text"}, {"a", "b"}}), "Doc/Bad");
    EXPECT_FALSE(headless.IsSheetValid());
    EXPECT_TRUE(headless.Rows().empty());
    EXPECT_EQ(debug->ErrorLog(), (Texts{"Doc/Bad : Missing column \"#id\"", "Doc/Bad : Missing column \"#value\""}));
}

TEST_F(FrameworkSheetsTest, MasterValuesReadNumbersWithEitherDecimalMark) {
    MasterValuesSheet sheet(
        sheetText({{"#id", "#value"}, {"comma", "1,5"}, {"point", "2.25"}, {"word", "abc"}, {"signed", " -3e1 "}}),
        "Doc/MasterValues");
    // found tells whether the id exists, not whether its text is a number: "word" is found but
    // gives the default 7. " -3e1 " shows that spaces around a number and an exponent are
    // accepted, giving -30. Ids are matched with their case, so "Comma" is absent.
    const struct {
        std::string name;
        bool found;
        float value;
    } cases[] = {{"comma", true, 1.5f}, {"point", true, 2.25f}, {"word", true, 7.f},
                 {"signed", true, -30.f}, {"absent", false, 7.f}, {"Comma", false, 7.f}};
    for (const auto& expected : cases) {
        // Starts at 0, so a result of 7 proves that the default was written, even when the call
        // returns false.
        float value = 0;
        EXPECT_EQ(sheet.TryGetValue(expected.name, value, 7.f), expected.found) << expected.name;
        EXPECT_FLOAT_EQ(value, expected.value) << expected.name;
    }
    std::string text;
    EXPECT_TRUE(sheet.TryGetValue("comma", text));
    // The text overload returns the cell as written, with its decimal comma.
    EXPECT_EQ(text, "1,5");
    EXPECT_FALSE(sheet.TryGetValue("absent", text));
}

TEST_F(FrameworkSheetsTest, LocationNumbersComeFromTheSceneBeforeItsFirstUnderscore) {
    LocationsSheet sheet(sheetText({{"#scene", "#type", "#gameplayDocument", "#storyDocument"},
                                    {" 3_harbour ", "TM", "g3", "s3"},
                                    {"12_forest_night", "M3", "g12", "s12"},
                                    {"harbour", "MRG", "gh", "sh"},
                                    {"", "TM", "ignored", "ignored"}}),
                         "Main/Locations", true);
    // The number ends at the first underscore, so 12_forest_night gives 12 and keeps the rest of
    // its name. "harbour" has no number and is missing from this map, but its row is still kept.
    // The spaces around " 3_harbour " are removed, unlike those in dictionary ids.
    EXPECT_EQ(sheet.LocationIdToLocationName(), (std::map<int, std::string>{{3, "3_harbour"}, {12, "12_forest_night"}}));
    EXPECT_EQ(sheet.Rows().size(), 3u);  // the row without a scene is left out
    EXPECT_EQ(sheet.Rows().at("harbour"), (LocationsSheetData{"harbour", "MRG", "gh", "sh"}));
    EXPECT_EQ(sheet.GetGameplaySheet("3_harbour"), "g3");
    EXPECT_EQ(sheet.GetStorySheet("12_forest_night"), "s12");
    // An unknown scene gives an empty text and no exception.
    EXPECT_EQ(sheet.GetGameplaySheet("4_unknown"), "");
    EXPECT_EQ(sheet.GetStorySheet("4_unknown"), "");
    EXPECT_TRUE(sheet.IsSheetValid());
}

// A repeated number is reported; the first scene keeps it and the rest of the sheet is still read.
TEST_F(FrameworkSheetsTest, ADuplicateLocationNumberIsReportedAndTheRestIsRead) {
    LocationsSheet sheet(sheetText({{"#scene", "#type", "#gameplayDocument", "#storyDocument"},
                                    {"3_harbour", "TM", "g3", "s3"},
                                    {"3_port", "TM", "gp", "sp"},
                                    {"4_mill", "TM", "g4", "s4"}}),
                         "Main/Locations", true);
    EXPECT_EQ(sheet.LocationIdToLocationName(), (std::map<int, std::string>{{3, "3_harbour"}, {4, "4_mill"}}));
    // 3_port loses only the number: its row stays and can be looked up by scene name.
    EXPECT_EQ(sheet.Rows().size(), 3u);
    EXPECT_EQ(sheet.GetGameplaySheet("3_port"), "gp");
    ASSERT_EQ(debug->ErrorLog().size(), 1u);
    // Rows are counted with the header as row 1, so 3_harbour is row 2 and 3_port row 3.
    EXPECT_EQ(debug->ErrorLog()[0],
              "Main/Locations : Location number 3 of row 3 is already used by 3_harbour \"3_port\"");
}

TEST_F(FrameworkSheetsTest, TheTypeColumnIsRequiredOnlyWhenReadWithTypes) {
    const std::string withoutType =
        sheetText({{"#scene", "#gameplayDocument", "#storyDocument"}, {"1_diner", "g1", "s1"}});
    LocationsSheet typed(withoutType, "Main/Locations", true);
    // The sheet is marked invalid but keeps its rows, so a caller that needs the type has to check
    // validity; having rows is not enough.
    EXPECT_FALSE(typed.IsSheetValid());
    EXPECT_EQ(typed.Rows().size(), 1u);  // the rows are kept
    EXPECT_EQ(typed.Rows().at("1_diner").type, std::nullopt);
    EXPECT_EQ(debug->ErrorLog(), Texts{"Main/Locations : Missing column \"#type\""});

    LocationsSheet untyped(sheetText({{"#scene", "#type", "#gameplayDocument", "#storyDocument"},
                                      {"1_diner", "TM", "g1", "s1"}}),
                           "TM/Locations", false);
    EXPECT_TRUE(untyped.IsSheetValid());
    // The column is there and holds "TM", but a sheet read without types leaves the field without
    // a value.
    EXPECT_EQ(untyped.Rows().at("1_diner").type, std::nullopt);
}

TEST_F(FrameworkSheetsTest, LocationsReportEachMissingRequiredColumnInOrder) {
    // #type is present but not wanted, so exactly the three required columns are reported.
    LocationsSheet sheet(sheetText({{"#type"}, {"TM"}}), "Main/Locations", false);
    EXPECT_FALSE(sheet.IsSheetValid());
    EXPECT_EQ(debug->ErrorLog(), (Texts{"Main/Locations : Missing column \"#scene\"",
                                        "Main/Locations : Missing column \"#gameplayDocument\"",
                                        "Main/Locations : Missing column \"#storyDocument\""}));
}

TEST_F(FrameworkSheetsTest, ResourceTagsAreTheMarkedExtraColumns) {
    engine::LogCapture log;
    ROOT_ResourcesSheet sheet(
        sheetText({{"#code_name", "#project_name", "#initial_value", "#currency", "#premium", "note"},
                   {" premium_currency ", "Gems", "5", " ", "x", "y"},
                   {"coins", "Coins", "-5", "x", "", ""},
                   {"energy", "Energy", "4294967296", "", "", ""}}),
        "Main/Resources");
    ASSERT_EQ(sheet.Rows().size(), 3u);
    // The tag is the header without its '#', set where the cell is not blank: " " under #currency
    // does not count and "x" under #premium does. "note" has no '#' and gives no tag even though
    // its cell is filled. The code name is trimmed.
    EXPECT_EQ(sheet.Rows()[0], (ResourceSheetDataRow{"premium_currency", "Gems", 5, {"premium"}}));
    EXPECT_EQ(sheet.Rows()[1], (ResourceSheetDataRow{"coins", "Coins", 0, {"currency"}}));
    // 4294967296 is one more than the largest unsigned 32-bit value. It becomes 0 and does not
    // wrap or stop at the maximum.
    EXPECT_EQ(sheet.Rows()[2].initialValue, 0u);  // beyond 32 bits
    // One error for "-5" and one for the number that is too large. Both rows are kept with 0, and
    // the sheet stays valid.
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.contains("Couldn't parse #initial_value. It must be non negative integer number! Setting to zero."));
    EXPECT_TRUE(sheet.IsSheetValid());
}

TEST_F(FrameworkSheetsTest, ResourcesWithoutRowsOrColumnsAreReported) {
    engine::LogCapture log;
    ROOT_ResourcesSheet empty(sheetText({{"#code_name", "#project_name", "#initial_value"}}), "Main/Resources");
    EXPECT_TRUE(log.contains("Unable to read data from Resources Sheet"));

    ROOT_ResourcesSheet headless(sheetText({{"#code_name"}, {"coins"}}), "Main/Resources");
    EXPECT_FALSE(headless.IsSheetValid());
    // The coins row is not read in part: without all required columns there are no rows.
    EXPECT_TRUE(headless.Rows().empty());
    EXPECT_EQ(debug->ErrorLog(), (Texts{"Main/Resources : Missing column \"#project_name\"",
                                        "Main/Resources : Missing column \"#initial_value\""}));
}

TEST_F(FrameworkSheetsTest, TutorialsAreKeptByIdWithTheirListsSplit) {
    TutorialsSheet sheet(sheetText({{"#uniqueId", "#parameter", "#tutorialId", "#triggerEvent", "#objectToSelect",
                                     "#bubbleSpeakerId", "#conditions"},
                                    {"tut_a", "", "tut_X(a,b)", "PopupShown(param=P)", "Door Window", "Guide(k)", ""},
                                    {"tut_a", "1_2", "tut_Y()", "LevelStarted", "", "", "c1  c2"}}),
                         "Main/Tutorials");
    // The later row with the same id replaces the earlier one completely. Its empty
    // #objectToSelect cell gives an empty list, and "Door Window" is not carried over.
    ASSERT_EQ(sheet.Rows().size(), 1u);
    const TutorialsSheetData& tutorial = sheet.Rows().at("tut_a");
    EXPECT_EQ(tutorial.parameter, "1_2");
    EXPECT_EQ(tutorial.tutorialId, "tut_Y()");
    EXPECT_TRUE(tutorial.objectsToSelect.empty());
    // The two spaces between c1 and c2 do not produce an empty entry.
    EXPECT_EQ(tutorial.conditions, (Texts{"c1", "c2"}));
}

}  // namespace
}  // namespace Root::testing_sheets
