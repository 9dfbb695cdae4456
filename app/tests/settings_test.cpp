#include "app/game.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/data/json.h"

namespace {

using SettingsFromTheMap = app::test::PastTheDinersThirdLevel;

// The store a run printed with --print-prefs.
engine::Json printedStore(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("{")) return engine::Json::parse(line);
    }
    ADD_FAILURE() << "no printed store in:\n" << output;
    return engine::Json::object();
}

// The mouse path of assets/input/settings_music_from_the_map.json: the main menu's Play, the map menu's
// settings button, the pause buttons' Settings, a click far right on the music slider, then Back twice
// (the settings back to the pause buttons, then closed).
TEST_F(SettingsFromTheMap, TheMusicSliderOfTheSettingsStoresTheNewVolume) {
    if (HasFatalFailure()) return;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/settings_music_from_the_map.json";
    options.frames = 1150;
    options.printPrefs = true;
    const app::test::ScreenChecks screens(options, {
        {940, "pause buttons: Settings", {735, 680}, {51, 115, 179}},
        {1020, "settings: the music slider's fill past the middle", {1200, 770}, {77, 179, 102}},
        {1020, "settings: the panel under the sliders", {960, 640}, {31, 31, 41}},
    });
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    app::test::expectLinesInOrder(app::test::csvEventsOf(m_data),
                                  {"Menu shown;Menu;MapMenu", "Popup show.;Popup;SettingsPopup",
                                   "Popup hide.;Popup;SettingsPopup"});
    const engine::Json store = printedStore(out.str());
    ASSERT_TRUE(store.contains("MUSIC_VOLUME_KEY")) << out.str();
    EXPECT_GT(store["MUSIC_VOLUME_KEY"].get<double>(), 0.8);
    screens.check();
}

}  // namespace
