/*
 * Checks how the launcher turns a content id into a location number, a level number and flags, and
 * how its ids, timeline and cutscene marks change from one call to the next. The first group of
 * tests uses a bare launcher, while the last three work with sheet data through a fixture from the
 * support header. Several tables feed one launcher row after row, so state left by one row is what
 * the next must keep or replace.
 */
#include "game/levels/launcher/ROOT_LevelLauncher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/levels/tests/LauncherTestSupport.h"

namespace Root {
namespace {

class LevelLauncherTest : public testing::Test {
protected:
    // Members are built in declaration order, so the loop already exists when the launcher's
    // object is created.
    engine::Loop loop;
    ROOT_LevelLauncher& launcher = *engine::GameObject::create("LevelLauncher").addComponent<ROOT_LevelLauncher>();
};

// One id and the parts it must split into. A refused id expects -1 and two empty strings, and
// accepted flags keep their leading underscore.
struct SplitCase {
    std::string id;
    int locationNo;
    std::string levelNo;
    std::string flags;
};

TEST_F(LevelLauncherTest, SplitLevelIDAcceptsOnlyDigitsUnderscoreDigitsAndOptionalLetterFlags) {
    // 3_5_HdX splits into 3, "5" and "_HdX". 1_2_ is refused because its second underscore has no
    // letter after it, and 1_2_d3 because a digit follows the letter.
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
        {"1_2147483648", -1, "", ""},
    };
    for (const SplitCase& c : cases) {
        // No row expects 99 or "stale", so an output the call leaves unwritten fails the check,
        // for refused ids too.
        int locationNo = 99;
        std::string levelNo = "stale";
        std::string flags = "stale";
        launcher.SplitLevelID(c.id, locationNo, levelNo, flags);
        EXPECT_EQ(locationNo, c.locationNo) << '"' << c.id << '"';
        EXPECT_EQ(levelNo, c.levelNo) << '"' << c.id << '"';
        EXPECT_EQ(flags, c.flags) << '"' << c.id << '"';
        // The form without flags must judge ids by the same rules: 3_5_d still gives 3 and "5",
        // and 1_2_ is still refused.
        int shortLocationNo = 99;
        std::string shortLevelNo = "stale";
        ROOT_LevelLauncher::SplitLevelID(c.id, shortLocationNo, shortLevelNo);
        EXPECT_EQ(shortLocationNo, c.locationNo) << '"' << c.id << "\" without flags";
        EXPECT_EQ(shortLevelNo, c.levelNo) << '"' << c.id << "\" without flags";
    }
}

TEST_F(LevelLauncherTest, ANumberBeyond32BitsIsNoLevelIdAndSaysSo) {
    // 4294967296 is 2 to the power of 32, one more than an unsigned 32-bit number can hold. 1_2_b
    // is a valid id and serves as the counterexample that must not log the message.
    for (const char* id : {"4294967296_1", "1_99999999999", "1_2_b"}) {
        engine::LogCapture log;
        int locationNo = 0;
        std::string levelNo;
        std::string flags;
        launcher.SplitLevelID(id, locationNo, levelNo, flags);
        // The id becomes a std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(log.contains("beyond 32 bits"), std::string(id) != "1_2_b") << id;
    }
}

// One content after another: an id that is no level id keeps the level of the one before.
TEST_F(LevelLauncherTest, TheLevelNameIsTheLevelNumberAsANumberWithItsFlags) {
    // 4_012_d gives 4, 12 and _d, and the name is built from the number, so it reads 12_d without
    // the zero. The refused ids after it change the content id but leave the level id, numbers and
    // name. Intro also empties the level id, and 2_5 then replaces the kept values, flags
    // included.
    const struct {
        const char* contentID;
        const char* levelID;
        int locationNo;
        int levelNo;
        const char* levelName;
    } cases[] = {
        {"3_12", "3_12", 3, 12, "12"},
        {"3_12_Ab", "3_12_Ab", 3, 12, "12_Ab"},
        {"3_012", "3_012", 3, 12, "12"},
        {"4_012_d", "4_012_d", 4, 12, "12_d"},
        {"3_12_", "4_012_d", 4, 12, "12_d"},
        {"3_x", "4_012_d", 4, 12, "12_d"},
        {"intro", "4_012_d", 4, 12, "12_d"},  // no profile here to give its current level
        {"1_4294967296", "4_012_d", 4, 12, "12_d"},
        {"Intro", "", 4, 12, "12_d"},  // a game cutscene keeps the numbers of the last level
        {"2_5", "2_5", 2, 5, "5"},
    };
    for (const auto& c : cases) {
        launcher.startRoutine(launcher.UpdateData(c.contentID, false));
        EXPECT_EQ(launcher.ContentID(), c.contentID);
        EXPECT_EQ(launcher.levelID, c.levelID) << c.contentID;
        EXPECT_EQ(launcher.LocationNo(), c.locationNo) << c.contentID;
        EXPECT_EQ(launcher.LevelNo(), c.levelNo) << c.contentID;
        EXPECT_EQ(launcher.LevelName(), c.levelName) << c.contentID;
    }
}

TEST_F(LevelLauncherTest, AnEmptyContentIdTakesTheQueuedOneAndABlankOneChangesNothing) {
    launcher.SetLevelID("1_1");
    launcher.SetContentID("1_1");
    // An empty id takes the queued one and clears the queue. Two spaces are blank but not empty,
    // so 2_5 stays queued, and a real id such as 3_1 wins over the queue and leaves 2_6 there.
    const struct {
        const char* contentID;
        const char* queued;
        bool taken;
        const char* contentAfter;
        const char* queuedAfter;
    } cases[] = {
        {"", "", false, "1_1", ""},
        {"  ", "2_5", false, "1_1", "2_5"},
        {"\t\n", "", false, "1_1", ""},
        {"", "2_5", true, "2_5", ""},
        {"", " ", false, "2_5", ""},  // used up even when blank
        {"3_1", "2_6", true, "3_1", "2_6"},
    };
    for (const auto& c : cases) {
        launcher.ContentToLoad = c.queued;
        EXPECT_EQ(launcher.TrySetIDs(c.contentID), c.taken) << '"' << c.contentID << '"';
        EXPECT_EQ(launcher.ContentID(), c.contentAfter) << '"' << c.contentID << '"';
        EXPECT_EQ(launcher.ContentToLoad, c.queuedAfter) << '"' << c.contentID << '"';
    }
    EXPECT_EQ(launcher.levelID, "3_1");
}

TEST_F(LevelLauncherTest, OnlyTheThreeCutsceneNamesAreCutscenes) {
    // The names match by exact text, so letter case and spaces at either end count.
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

TEST_F(LevelLauncherTest, ResettingAStandaloneCutsceneAlsoForgetsTheViewersMark) {
    engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    launcher.Init();
    launcher.SetStandaloneCutscene();
    launcher.MarkAsFromCutscenesViewer();
    launcher.ResetStandaloneCutscene();
    EXPECT_FALSE(launcher.IsCutsceneStandalone());
    EXPECT_FALSE(launcher.FromCutscenesViewer);
    // A failed EXPECT does not end the test, so this reset is reached whatever the checks above
    // find.
    Managers::ResetForTests();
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

TEST_F(LevelLauncherTest, OnlyALevelPlayingItsGameplayTimelineCountsAsPlayingGameplayWithoutAMode) {
    using Type = TimelinePlayer::TimelineType;
    struct Case {
        std::string contentID;
        Type type;
        bool gameplay;
    };
    // Both conditions are needed: 1_2 with its Intro timeline fails on the timeline, and Intro
    // with a Gameplay timeline fails on the content.
    const Case cases[] = {{"1_2", Type::Gameplay, true}, {"3_5_d", Type::Gameplay, true}, {"1_2", Type::Intro, false},
                          {"1_2", Type::Outro, false},   {"Intro", Type::Gameplay, false}, {"Credits", Type::Intro, false}};
    const ILevelLauncher& asSeenBelow = launcher;
    for (const Case& c : cases) {
        ASSERT_TRUE(launcher.TrySetIDs(c.contentID)) << c.contentID;
        EXPECT_FALSE(asSeenBelow.IsPlayingGameplay()) << c.contentID << " before it plays";
        launcher.CreateAndAttachTimeline(c.type, nullptr);
        EXPECT_EQ(asSeenBelow.IsPlayingGameplay(), c.gameplay) << c.contentID << " playing";
        // The next row expects no gameplay before its own timeline starts, so this one has to go
        // first.
        launcher.DestroyCurrentTimeline();
        EXPECT_FALSE(asSeenBelow.IsPlayingGameplay()) << c.contentID << " stopped";
    }
}

}  // namespace
}  // namespace Root

namespace Root {
namespace {

using testing_launcher::LauncherSheetsTest;

TEST_F(LauncherSheetsTest, ALevelReadsItsIntroAndOutroFromItsLocationsStoryDocument) {
    makeProfile();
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

// For 3_2 the intro is null and both skip flags are set, the opposite of 1_1 above, where the
// sheet is there and SkipIntro is false.
TEST_F(LauncherSheetsTest, AMissingSheetIsSkippedWithAnError) {
    makeProfile();
    update("3_2");
    EXPECT_EQ(launcher().IntroSheet(), nullptr);
    EXPECT_TRUE(launcher().SkipIntro());
    EXPECT_TRUE(launcher().SkipOutro());
}

// No profile is made here, unlike in the level tests above. The Outro content fills the launcher's
// intro place, compared by pointer, so it must be the very sheet the spreadsheet holds, and the
// outro place stays null.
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
