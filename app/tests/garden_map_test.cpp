#include "app/game.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/render/tests/picture.h"

namespace {

// Runs from a profile with the given levels done (the first played, the rest marked) and the next one
// unlocked, started by the main menu's Play.
class MapRunFromProfile : public app::test::FreshRun {
protected:
    void prepare(const std::vector<std::string>& completed, const std::string& unlocked) {
        options = onTheDemo();
        options.headless = true;
        app::test::prepareProfileByPlay(options, out, [&](engine::Json& slot) {
            app::test::markCompleted(slot, completed);
            slot["levelsDatas"][unlocked]["_levelData"]["Item1"]["unlocked"] = true;
        });
        out.str("");
        options.dt = 1.0 / 60;
    }

    int run() { return app::runGame(options, out, out); }

    app::Options options;
    std::ostringstream out;
};

// The diner's levels done; its last one unlocks the garden's first.
class GardenFromTheMap : public MapRunFromProfile {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        prepare({"1_1", "1_2", "1_3", "1_4", "1_5"}, "2_1");
    }
};

// The mouse path of assets/input/garden_from_the_map.json: the main menu's Play, the garden's first button on
// the map's level bar, its briefing's Play, the taps through the level's intro; then the drag the board's
// move tutorial asks for, whose merge makes a bud. A screenshot of each screen checks that it showed.
TEST_F(GardenFromTheMap, TheLevelBarsFirstGardenButtonOpensItsBriefingWhosePlayStartsTheMergeLevel) {
    if (HasFatalFailure()) return;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/garden_from_the_map.json";
    options.frames = 2700;
    options.printState = true;
    const app::test::ScreenChecks screens(options, {
        {850, "map: the garden's first button on the level bar", {760, 120}, {115, 184, 89}},
        {850, "map: the premium currency's counter at the top right, its diamond", {1669, 1001}, {100, 195, 250}},
        {850, "map: no dim over the map under the level bar", {200, 500}, {120, 190, 100}},
        {950, "briefing panel", {600, 700}, {46, 89, 191}},
        {950, "briefing: no score under the description", {951, 502}, {46, 89, 191}},
        {2690, "merge board: the bud the tutorial's drag made on cell (2, 0)", {1426, 680}, {200, 120, 40}},
    });
    ASSERT_EQ(run(), 0) << out.str();

    app::test::expectLinesInOrder(
        app::test::csvEventsOf(m_data),
        {"Menu shown;Menu;MapMenu", "Button clicked;Button;2_1", "Popup show.;Popup;BriefingPopup",
         "Content loaded.;Level ID;2_1",
         "Cutscene watched for the first time without skipping;Level / Level type;2_1;MRG",
         "GameplayStarted;LevelID;2_1", "Tutorial event finished.;TutorialId;tut_garden_move",
         "Pieces merged.;Piece / Cell / Count;flower1;2,0;3"});
    screens.check();
}

// The map opened from the menus on that profile: the garden, whose first level is unlocked, shows its
// picture where the harbour, none of whose levels is, shows its padlock (the same point of both markers,
// beside the keyhole).
TEST_F(GardenFromTheMap, TheMapShowsTheGardensMarkerUnlockedBesideTheLockedHarbour) {
    if (HasFatalFailure()) return;
    options.pressPlay = true;
    options.frames = 900;
    const engine::test::TempFile shot("_map.png");
    options.frameShots.push_back({850, shot.path().string()});
    ASSERT_EQ(run(), 0) << out.str();

    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    const engine::test::Rgb harbourPadlock = picture.at({1235, 724});
    const engine::test::Rgb gardenPicture = picture.at({785, 374});
    EXPECT_TRUE(engine::test::near(harbourPadlock, picture.at({1235, 740}))) << "the padlock's body is one colour";
    EXPECT_FALSE(engine::test::near(gardenPicture, harbourPadlock)) << gardenPicture << " " << harbourPadlock;
}

// The diner done but for its last level, unlocked.
class DinersLastLevel : public MapRunFromProfile {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        prepare({"1_1", "4_1", "1_2", "1_3", "1_4"}, "1_5");
    }
};

// The main menu's Play, the diner's last button on the level bar, its briefing's Play; the autoplay
// finishes the level; the summary's Continue. Back on the map the bar has paged on to the garden, whose
// first button is unlocked, and the garden's marker shows its picture.
TEST_F(DinersLastLevel, FinishingItUnlocksTheGardensFirstButtonAndTheBarPagesOnToIt) {
    if (HasFatalFailure()) return;
    const std::filesystem::path script = m_data / "last_level.json";
    std::ofstream(script) << R"({"events": [{"frame": 450, "type": "click", "x": 960, "y": 340},
                                            {"frame": 900, "type": "click", "x": 1040, "y": 160},
                                            {"frame": 1000, "type": "click", "x": 960, "y": 290},
                                            {"frame": 12400, "type": "click", "x": 1160, "y": 280}]})";
    options.inputScript = script.string();
    options.autoplay = true;
    options.frames = 13000;
    options.printPrefs = true;
    const app::test::ScreenChecks screens(options, {
        {12990, "map: the garden's first button, unlocked, on the level bar", {760, 120}, {115, 184, 89}},
        {12990, "map: the garden's marker shows its picture", {785, 414}, {100, 180, 83}},
    });
    ASSERT_EQ(run(), 0) << out.str();

    app::test::expectLinesInOrder(app::test::csvEventsOf(m_data),
                                  {"Button clicked;Button;1_5", "Popup show.;Popup;BriefingPopup",
                                   "Level complete.;Level name / First complete;1_5;True",
                                   "Button clicked;Button;Continue", "Popup show.;Popup;NavbarPopup",
                                   // Shown as it is discovered; the line names the state it leaves.
                                   "Menu shown;Marker name / State;GardenMarker;Locked"});
    screens.check();
    const engine::Json slot = app::test::printedSlot(out.str());
    const engine::Json& discovered = slot["discoveredLocations"];
    EXPECT_NE(std::find(discovered.begin(), discovered.end(), "2_garden"), discovered.end()) << discovered.dump();
    const engine::Json& first = slot["levelsDatas"]["2_1"]["_levelData"]["Item1"];
    EXPECT_TRUE(first.value("unlocked", false));
    EXPECT_TRUE(first.value("unlockAnimationPlayed", false));
}

}  // namespace
