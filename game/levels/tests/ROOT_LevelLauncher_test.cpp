#include "game/levels/ROOT_LevelLauncher.h"

#include <gtest/gtest.h>

#include "engine/core/loop.h"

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
