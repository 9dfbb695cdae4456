#include <gtest/gtest.h>

#include <algorithm>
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

// Headless runs of the debug autoplay command from a fresh data folder, each ending by itself.
class AutoplayLevelsRun : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        options = onTheDemo();
        options.headless = true;
        options.dt = 0.25;
        options.printPrefs = true;
        options.printState = true;
    }

    int run(const std::string& levels) {
        options.autoplayLevels = levels;
        return app::runGame(options, out, out);
    }

    // The state on top of the printed stack: the line before the printed store.
    std::string topState() const {
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) {
            if (line.ends_with("State")) return line;
        }
        return "";
    }

    static std::string completed(const std::string& level) {
        return "Level complete.;Level name / First complete;" + level + ";True";
    }

    app::Options options;
    std::ostringstream out;
};

// Levels 3 to 6 in level order are the diner's 1_2 to 1_5: each is played to its summary in one run,
// with its cutscenes skipped, each summary closed and the next level played; the run ends on the map.
TEST_F(AutoplayLevelsRun, PlaysARunOfDinerLevelsFromAFreshProfileAndEndsOnTheMap) {
    const engine::LogCapture log;
    ASSERT_EQ(run("3-6"), 0) << out.str();

    const std::vector<std::string> levels = {"1_2", "1_3", "1_4", "1_5"};
    const std::vector<std::string> events = csvEventsOf(m_data);
    // A fresh data folder asks for the first profile's name: the autoplay takes the proposed one.
    std::vector<std::string> wanted = {"Popup hide.;Popup;NewProfilePopup"};
    for (const std::string& level : levels) wanted.push_back(completed(level));
    expectLinesInOrder(events, wanted);
    EXPECT_EQ(std::find(events.begin(), events.end(), completed("2_1")), events.end()) << "past the range";
    EXPECT_TRUE(log.contains("skip timeline Intro"));
    EXPECT_TRUE(log.contains("finished last level from range."));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u);

    const engine::Json slot = app::test::printedSlot(out.str());
    EXPECT_EQ(slot.value("playerName", ""), "Player");
    for (const std::string& level : levels) EXPECT_GE(app::test::earnedStars(slot, level), 1) << level;
    EXPECT_EQ(topState(), "MapState") << out.str();
    EXPECT_NE(out.str().find("it ends a few seconds after the autoplay is back on the map"), std::string::npos);
}

// Level 2 is the workshop's 4_1, a minigame of the example mode, which plays itself between two diner
// levels; the run still ends on the map.
TEST_F(AutoplayLevelsRun, ARangeThroughTheWorkshopsMinigameStillEnds) {
    const engine::LogCapture log;
    ASSERT_EQ(run("2-3"), 0) << out.str();

    expectLinesInOrder(csvEventsOf(m_data), {completed("4_1"), completed("1_2")});
    // The example mode reports its own unfinished parts as errors; none of them is the autoplay's.
    for (const engine::LogCapture::Line& line : log.lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        EXPECT_EQ(line.text.find("Autoplay"), std::string::npos) << line.text;
    }
    EXPECT_EQ(topState(), "MapState") << out.str();
}

// The whole range: every story level (1_6_d, a debug level, has no number) plays by its mode's autoplay, the
// diner's, the garden's, the duels and the workshop's minigames, each to its summary, in story order.
TEST_F(AutoplayLevelsRun, TheWholeRangePlaysEveryLevelOfEveryModeToItsSummary) {
    const engine::LogCapture log;
    ASSERT_EQ(run("1-32"), 0) << out.str();

    const std::vector<std::string> levels = app::test::storyLevels();
    ASSERT_EQ(levels.size(), 32u);
    std::vector<std::string> wanted;
    for (const std::string& level : levels) wanted.push_back(completed(level));
    expectLinesInOrder(csvEventsOf(m_data), wanted);
    EXPECT_TRUE(log.contains("finished last level from range."));
    app::test::expectNoErrorButTheExampleModes(log);
    const engine::Json slot = app::test::printedSlot(out.str());
    for (const std::string& level : levels) EXPECT_GE(app::test::earnedStars(slot, level), 1) << level;
    EXPECT_EQ(topState(), "MapState") << out.str();
}

// A number no level has stops the autoplay before anything plays, and the run ends where it booted.
TEST_F(AutoplayLevelsRun, ANumberNoLevelHasStopsTheAutoplayAndTheRunEnds) {
    const engine::LogCapture log;
    ASSERT_EQ(run("999"), 0) << out.str();

    EXPECT_TRUE(log.contains("there is no level number 999; autoplay stops."));
    const std::vector<std::string> events = csvEventsOf(m_data);
    EXPECT_EQ(std::find_if(events.begin(), events.end(),
                           [](const std::string& line) { return line.starts_with("Level complete."); }),
              events.end());
}

}  // namespace
