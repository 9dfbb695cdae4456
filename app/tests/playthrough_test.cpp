#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/tests/run_support.h"
#include "engine/base/log.h"
#include "engine/data/json.h"

namespace {

using app::test::csvEventsOf;
using app::test::expectLinesInOrder;

// The shipped playthrough, headless from a fresh data folder with its seed: the first profile's name, the
// intro, every story level by the player's own clicks, drags, keys and swaps through the map, its level bar
// and each briefing and summary, then the outro and the credits.
class Playthrough : public app::test::FreshRun {};

TEST_F(Playthrough, PlaysTheWholeDemoByInputFromTheFirstNameToTheCredits) {
    app::Options options = onTheDemo();
    options.headless = true;
    options.seed = 7;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/playthrough.json";
    options.printPrefs = true;
    options.printState = true;
    std::ostringstream out;
    const engine::LogCapture log;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();

    const std::vector<std::string> levels = app::test::storyLevels();
    std::vector<std::string> wanted = {"Popup show.;Popup;NewProfilePopup", "Content loaded.;Level ID;Intro"};
    for (const std::string& level : levels) {
        // Every level but the first, which Play starts after the intro, from its own button on the level bar.
        if (level != levels.front()) wanted.push_back("Button clicked;Button;" + level);
        wanted.push_back("Level complete.;Level name / First complete;" + level + ";True");
    }
    wanted.insert(wanted.end(), {"Content loaded.;Level ID;Outro", "Credits Started;", "Credits Finished;"});
    const std::vector<std::string> events = csvEventsOf(m_data);
    expectLinesInOrder(events, wanted);
    for (const std::string cutscene : {"Intro", "Outro"}) {
        const std::string watched = "Cutscene watched for the first time without skipping;Level / Level type;" +
                                    cutscene + ";" + cutscene;
        EXPECT_NE(std::find(events.begin(), events.end(), watched), events.end()) << cutscene;
    }
    app::test::expectNoErrorButTheExampleModes(log);

    const engine::Json slot = app::test::printedSlot(out.str());
    EXPECT_EQ(slot.value("playerName", ""), "Anna");
    EXPECT_EQ(slot.value("isIntroWatched", 0), 2) << "watched to its end";
    // Played well: all three stars, but in the harbour's duels, where a win earns the one star there is.
    for (const std::string& level : levels) {
        EXPECT_EQ(app::test::earnedStars(slot, level), level.starts_with("3_") ? 1 : 3) << level;
    }
    EXPECT_NE(out.str().find("it ends a few seconds after the input's last event"), std::string::npos);
}

}  // namespace
