#include "game/levels/ROOT_LevelLauncher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/loop.h"
#include "engine/storage/paths.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/ROOT_MainConfig.h"
#include "game/data/CutscenesSpreadSheet.h"
#include "game/data/ROOT_LevelsHierarchy.h"
#include "game/data/ROOT_MainSpreadSheet.h"
#include "game/data/ROOT_PlayerProfile.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"

namespace Root {
namespace {

class LevelLauncherTest : public testing::Test {
protected:
    engine::Loop loop;
    ROOT_LevelLauncher& launcher = *engine::GameObject::create("LevelLauncher").addComponent<ROOT_LevelLauncher>();
};

struct SplitCase {
    std::string id;
    int locationNo;
    std::string levelNo;
    std::string flags;
};

TEST_F(LevelLauncherTest, SplitLevelIDAcceptsOnlyDigitsUnderscoreDigitsAndOptionalLetterFlags) {
    const SplitCase cases[] = {
        {"1_2", 1, "2", ""},
        {"12_034", 12, "034", ""},  // the level number keeps its text
        {"3_5_d", 3, "5", "_d"},
        {"3_5_HdX", 3, "5", "_HdX"},
        {"0_0_D", 0, "0", "_D"},
        {"1_2_", -1, "", ""},
        {"1_2_d3", -1, "", ""},
        {"1_2_ab_c", -1, "", ""},
        {"a_1", -1, "", ""},
        {"1__2", -1, "", ""},
        {"1_", -1, "", ""},
        {"_1_2", -1, "", ""},
        {"12", -1, "", ""},
        {"", -1, "", ""},
        {" 1_2", -1, "", ""},
        {"1_2 ", -1, "", ""},
        {"-1_2", -1, "", ""},
        {"+1_2", -1, "", ""},
        {"1_2_ab\n", -1, "", ""},  // the whole id must match: no final line break
        {"1_2\n", -1, "", ""},
        {"1_\xD9\xA3", -1, "", ""},  // a non-ASCII digit
        {"1_2_\xC3\xA9", -1, "", ""},  // a non-ASCII letter
        {"2147483647_1", 2147483647, "1", ""},
        {"2147483648_1", -1, "", ""},  // beyond int: refused, not an overflow
    };
    for (const SplitCase& c : cases) {
        int locationNo = 99;
        std::string levelNo = "stale";
        std::string flags = "stale";
        launcher.SplitLevelID(c.id, locationNo, levelNo, flags);
        EXPECT_EQ(locationNo, c.locationNo) << '"' << c.id << '"';
        EXPECT_EQ(levelNo, c.levelNo) << '"' << c.id << '"';
        EXPECT_EQ(flags, c.flags) << '"' << c.id << '"';
    }
}

TEST_F(LevelLauncherTest, TheLevelNameIsTheLevelNumberAsANumberWithItsFlags) {
    const std::pair<std::string, std::string> cases[] = {
        {"3_12", "12"}, {"3_12_Ab", "12_Ab"}, {"3_012", "12"}, {"3_012_d", "12_d"}, {"3_x", "-1"}, {"Intro", "-1"},
    };
    for (const auto& [contentID, expected] : cases) {
        launcher.startRoutine(launcher.UpdateData(contentID, false));
        EXPECT_EQ(launcher.LevelName(), expected) << contentID;
    }
}

TEST_F(LevelLauncherTest, OnlyTheThreeCutsceneNamesAreCutscenes) {
    const std::pair<std::string, bool> cases[] = {
        {"Intro", true}, {"Outro", true},  {"Credits", true}, {"intro", false},  {"OUTRO", false},
        {"Intro ", false}, {" Credits", false}, {"", false}, {"1_1", false}, {"Intro_1", false},
    };
    for (const auto& [contentID, expected] : cases) {
        EXPECT_EQ(ROOT_LevelLauncher::IsContentCutscene(contentID), expected) << '"' << contentID << '"';
        launcher.SetContentID(contentID);
        EXPECT_EQ(launcher.IsCurrentContentCutscene(), expected) << '"' << contentID << '"';
    }
}

TEST_F(LevelLauncherTest, ClearCurrentContentIDsEmptiesTheIdsAndResetsTheNumbers) {
    launcher.levelID = "3_5_d";
    launcher.SetContentID("3_5_d");
    launcher.ClearCurrentContentIDs();
    EXPECT_EQ(launcher.levelID, "");
    EXPECT_EQ(launcher.ContentID(), "");
    EXPECT_EQ(launcher.LocationNo(), -1);
    EXPECT_EQ(launcher.LevelName(), "-1");
    EXPECT_FALSE(launcher.IsCurrentContentCutscene());
}

TEST_F(LevelLauncherTest, OnlyALevelWhileItPlaysCountsAsPlayingGameplay) {
    const std::pair<std::string, bool> cases[] = {{"1_2", true}, {"3_5_d", true}, {"Intro", false}, {"Credits", false}};
    const ILevelLauncher& asSeenBelow = launcher;
    for (const auto& [contentID, gameplay] : cases) {
        launcher.startRoutine(launcher.UpdateData(contentID, true));
        EXPECT_FALSE(asSeenBelow.IsPlayingGameplay()) << '"' << contentID << "\" before it plays";
        launcher.PrepareData();
        EXPECT_EQ(asSeenBelow.IsPlayingGameplay(), gameplay) << '"' << contentID << "\" playing";
        launcher.Clear(false);
        EXPECT_FALSE(asSeenBelow.IsPlayingGameplay()) << '"' << contentID << "\" stopped";
    }
}

}  // namespace
}  // namespace Root

namespace Root {
namespace {

// The demo's main spreadsheet and hierarchy, for the launcher's sheet loading.
class LauncherSheetsTest : public testing_sheets::SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        IMainManagerServices::SetConfig(engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>());
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        main = std::make_unique<ROOT_MainSpreadSheet>("main");
        ASSERT_TRUE(load(*main));
        // Locations by number, as the scenes manager answers them from the locations sheet.
        auto* scenes = engine::GameObject::create("Scenes").addComponent<testing_services::FakeScenes>();
        scenes->sceneOfLocation = [locations = main->LocationsSheet()](int locationNo) -> std::optional<std::string> {
            const auto found = locations->LocationIdToLocationName().find(locationNo);
            if (found == locations->LocationIdToLocationName().end()) return std::nullopt;
            return found->second;
        };
        hierarchy = std::make_unique<ROOT_LevelsHierarchy>(*main->NavbarSheet());
        ROOT_PlayerProfile::SetStoryData(main.get(), hierarchy.get());
        launcherObject = &engine::GameObject::create("LevelLauncher");
    }
    void TearDown() override {
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        IMainManagerServices::SetConfig(nullptr);
        Managers::ResetForTests();
        SheetTest::TearDown();
    }
    void update(const std::string& contentID) {
        ROOT_LevelLauncher& launcher = this->launcher();
        launcher.startRoutine(launcher.UpdateData(contentID, true));
        for (int frame = 0; frame < 10; ++frame) loop.tick(1.0 / 60);
    }
    static std::vector<std::string> events(const ROOT_TimelineSheet* sheet) {
        std::vector<std::string> found;
        if (sheet) {
            for (const TimelineSheetData& row : sheet->Rows()) found.push_back(row.ev);
        }
        return found;
    }

    std::unique_ptr<ROOT_MainSpreadSheet> main;
    std::unique_ptr<ROOT_LevelsHierarchy> hierarchy;
    // Made once the game state of the test is set up, which starts with empty scenes.
    ROOT_LevelLauncher& launcher() {
        if (ROOT_LevelLauncher* found = launcherObject->getComponent<ROOT_LevelLauncher>()) return *found;
        return *launcherObject->addComponent<ROOT_LevelLauncher>();
    }

    engine::GameObject* launcherObject = nullptr;
};

TEST_F(LauncherSheetsTest, ALevelReadsItsIntroAndOutroFromItsLocationsStoryDocument) {
    update("1_1");
    ASSERT_NE(launcher().IntroSheet(), nullptr);
    EXPECT_FALSE(launcher().IntroSheet()->IsGameCutscene());
    const std::vector<std::string> intro = events(launcher().IntroSheet());
    EXPECT_NE(std::find(intro.begin(), intro.end(), "SPAWN"), intro.end());
    EXPECT_NE(launcher().OutroSheet(), nullptr);
    EXPECT_FALSE(launcher().SkipIntro());

    launcher().Cleanup();
    EXPECT_EQ(launcher().IntroSheet(), nullptr);
}

TEST_F(LauncherSheetsTest, AMissingSheetIsSkippedWithAnError) {
    update("1_3");
    EXPECT_EQ(launcher().IntroSheet(), nullptr);
    EXPECT_TRUE(launcher().SkipIntro());
    EXPECT_TRUE(launcher().SkipOutro());
}

TEST_F(LauncherSheetsTest, AGameCutscenePlaysItsSheetAsTheIntro) {
    update("Outro");
    const CutscenesSpreadSheet* cutscenes = main->CutscenesSpreadSheet();
    ASSERT_NE(cutscenes, nullptr);
    ASSERT_NE(cutscenes->OutroSheet(), nullptr);
    EXPECT_EQ(launcher().IntroSheet(), cutscenes->OutroSheet());
    EXPECT_EQ(launcher().OutroSheet(), nullptr);
    EXPECT_TRUE(launcher().CutsceneRunning());
}

}  // namespace
}  // namespace Root
