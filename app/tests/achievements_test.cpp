#include "app/game.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/data/json.h"

namespace {

// A profile that played the diner's first level and has its next two marked done: the list's repair
// takes "Diner Regular" to its second stage, which nobody has seen yet.
class AchievementsFromTheMap : public app::test::PastTheDinersThirdLevel {
protected:
    static bool holdsDinerRegular(const engine::Json& keys) {
        for (const engine::Json& key : keys) {
            if (key.get<std::string>().find("_Root.ROOT_AchievementCompleteLevel_DinerRegular_1_3") != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// The mouse path of assets/input/achievements_from_the_map.json: the main menu's Play, the map menu's
// achievements button, and the list's OK once its scroll has shown the news.
TEST_F(AchievementsFromTheMap, TheMapMenusButtonOpensTheListWhichShowsItsNewsAndSavesThemSeen) {
    if (HasFatalFailure()) return;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/achievements_from_the_map.json";
    options.frames = 1400;
    options.printPrefs = true;
    const app::test::ScreenChecks screens(options, {
        {850, "map: the achievements button above the decorations button", {30, 990}, {140, 89, 179}},
        {1250, "the list's first row, Diner Regular: its bar full at three of three", {1000, 726}, {110, 200, 90}},
    });
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    app::test::expectLinesInOrder(app::test::csvEventsOf(m_data),
                                  {"Menu shown;Menu;MapMenu", "Popup show.;Popup;AchievementsPopup"});
    screens.check();
    const engine::Json slot = app::test::printedSlot(out.str());
    EXPECT_TRUE(holdsDinerRegular(slot["unlockedAchievements"])) << slot.dump();
    EXPECT_TRUE(holdsDinerRegular(slot["seenAchievements"])) << "seen once its row was reached: " << slot.dump();
}

}  // namespace
