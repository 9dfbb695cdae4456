/*
 * Plays a shipped input script from the main menu to the map and on to the settings, then checks
 * the run in three ways: pixels of the map at frame 850, the order of the logged events, and the
 * printed state.
 */
#include "app/game.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MapMenuOnTheMap = app::test::PastTheDinersThirdLevel;

// The mouse path of assets/input/settings_from_the_map.json: the main menu's Play, then the map menu's
// settings button at the top right.
TEST_F(MapMenuOnTheMap, TheMapTitlesTheEpisodeAndItsSettingsButtonOpensTheSettings) {
    if (HasFatalFailure()) return;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/settings_from_the_map.json";
    options.frames = 1100;
    options.printState = true;
    // Built from the options before the run; the colours are compared by check() once the run is
    // over.
    const app::test::ScreenChecks screens(options, {
        {850, "map: the episode title's panel under the heading", {770, 890}, {38, 69, 89}},
        {850, "map: the E of \"Episode 1\"", {868, 890}, {255, 255, 255}},
        {850, "map: the settings button below the diamonds", {1660, 880}, {77, 128, 89}},
    });
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    app::test::expectLinesInOrder(app::test::csvEventsOf(m_data),
                                  {"Menu shown;Menu;MapMenu", "Popup show.;Popup;SettingsPopup"});
    screens.check();
    // Output and errors share this stream, so a message printed ahead of the state would fail this
    // too.
    EXPECT_TRUE(out.str().starts_with("MapState")) << out.str();
}

}  // namespace
