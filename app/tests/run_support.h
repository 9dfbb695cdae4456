#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "app/game.h"
#include "app/options.h"
#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/data/json.h"

#include "engine/media/screen.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/main/ROOT_MainManager.h"

namespace app::test {

// Forgets what a run of the game left in the process: managers, constants, the CSV log, the main
// configuration, the debug start, the modes and the screen.
inline void resetGame() {
    Root::Managers::ResetForTests();
    Root::CONSTANTS::ResetForTests();
    Root::CsvEventLog::ResetForTests();
    Root::ROOT_MainManager::SetConfig(nullptr);
    Root::ROOT_MainManager::DebugData() = Root::DebugData{};
    Mechanics::MechanicsConnector::ResetForTests();
    engine::Screen::reset();
}

// A test that runs the game in a data folder of its own, made empty for it and removed after it, and
// leaves no process state behind.
class FreshRun : public testing::Test {
protected:
    void SetUp() override {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        m_data = std::filesystem::temp_directory_path() /
                 (std::string(test->test_suite_name()) + "_" + std::to_string(getpid()) + "_" + test->name());
        std::filesystem::remove_all(m_data);
        resetGame();
    }
    void TearDown() override {
        resetGame();
        engine::Prefs::setInstancePath({});
        engine::Paths::reset();
        engine::app::reset();
        std::filesystem::remove_all(m_data);
    }

    // A run on the demo content with this test's data folder.
    app::Options onTheDemo() const {
        app::Options options;
        options.assetsDir = GAME_SOURCE_DIR "/assets";
        options.dataDir = m_data.string();
        return options;
    }

    std::filesystem::path m_data;
};

// The store of a player who has started the game before: the first start's name entry is not asked for
// again, so a run from it begins on the bare main menu.
inline void seedReturningPlayer(const std::filesystem::path& dataDir) {
    std::filesystem::create_directories(dataDir);
    engine::Prefs::setInstancePath(dataDir / "prefs.sqlite");
    engine::Prefs& prefs = engine::Prefs::instance();
    prefs.setInt("FIRST_LAUNCH_KEY", 0);
    ASSERT_TRUE(prefs.save());
    engine::Prefs::setInstancePath({});
}

// A first run by Play through the intro into the diner's first level, which saves the first profile slot
// as the game writes it; edit then changes that slot for the next run to start from.
inline void prepareProfileByPlay(app::Options options, std::ostringstream& out,
                                 const std::function<void(engine::Json& slot)>& edit) {
    // Play is pressed as a returning player would, with no name entry over the main menu.
    seedReturningPlayer(options.dataDir.value_or(""));
    options.dt = 1.0 / 60;
    options.pressPlay = true;
    options.frames = 3300;
    ASSERT_EQ(app::runGame(options, out, out), 0) << out.str();
    engine::Prefs::setInstancePath(std::filesystem::path(options.dataDir.value_or("")) / "prefs.sqlite");
    engine::Prefs& prefs = engine::Prefs::instance();
    engine::Json slot = engine::Json::parse(prefs.getString("PlayerProfile0", "{}"));
    edit(slot);
    prefs.setString("PlayerProfile0", slot.dump());
    ASSERT_TRUE(prefs.save());
    engine::Prefs::setInstancePath({});
    resetGame();
}

// A first run by Play that leaves the tutorials seen in the first slot, for a run that is not about them to
// play as a returning player would, without their dim and blocked input.
inline void prepareTutorialsSeen(app::Options options, std::ostringstream& out, const std::vector<std::string>& ids) {
    options.debugLevel.reset();
    options.inputScript.reset();
    options.autoplay = false;
    options.printPrefs = false;
    options.frameShots.clear();
    prepareProfileByPlay(options, out, [&ids](engine::Json& slot) { slot["seenUITutorials"] = ids; });
    out.str("");
}

inline void prepareDinerTutorialsSeen(app::Options options, std::ostringstream& out) {
    prepareTutorialsSeen(std::move(options), out, {"tut_first_order", "tut_tray", "tut_register"});
}

// Marks the levels unlocked and completed in a save slot's JSON.
inline void markCompleted(engine::Json& slot, const std::vector<std::string>& levels) {
    for (const std::string& level : levels) {
        engine::Json& data = slot["levelsDatas"][level]["_levelData"]["Item1"];
        data["unlocked"] = true;
        data["completed"] = true;
    }
}

// A headless run from a profile that played the diner's first level by Play and has its first three levels
// marked done (past 1_3, which opens the decorations); a test adds to that slot through editSlot.
class PastTheDinersThirdLevel : public FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        options = onTheDemo();
        options.headless = true;
        prepareProfileByPlay(options, out, [this](engine::Json& slot) {
            markCompleted(slot, {"1_1", "1_2", "1_3"});
            editSlot(slot);
        });
        out.str("");
        options.dt = 1.0 / 60;
    }
    virtual void editSlot(engine::Json& /*slot*/) {}

    app::Options options;
    std::ostringstream out;
};

// The first save slot of the store a run printed with --print-prefs.
inline engine::Json printedSlot(const std::string& output) {
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("{")) return engine::Json::parse(engine::Json::parse(line)["PlayerProfile0"].get<std::string>());
    }
    ADD_FAILURE() << "no printed store in:\n" << output;
    return engine::Json::object();
}

// The CSV event log's lines of a run's data folder, each from its event message on (no time, no type).
inline std::vector<std::string> csvEventsOf(const std::filesystem::path& dataDir) {
    std::vector<std::string> events;
    for (const auto& file : std::filesystem::directory_iterator(dataDir / "log")) {
        std::ifstream in(file.path());
        for (std::string line; std::getline(in, line);) {
            const size_t type = line.find(';');
            const size_t message = type == std::string::npos ? type : line.find(';', type + 1);
            if (message != std::string::npos) events.push_back(line.substr(message + 1));
        }
    }
    return events;
}

// Each wanted line is found in all after the one before it.
inline void expectLinesInOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
    auto next = all.begin();
    for (const std::string& line : wanted) {
        next = std::find(next, all.end(), line);
        ASSERT_NE(next, all.end()) << "missing or out of order: " << line;
        ++next;
    }
}

// The stars a save slot records earned for a level it holds completed (each star earned holds the difficulty it
// was earned at, 0 or more; one not earned -1); -1 when the level is not completed.
inline int earnedStars(const engine::Json& slot, const std::string& level) {
    const engine::Json record = slot["levelsDatas"][level]["_levelData"]["Item1"];
    if (!record.value("completed", false) || !record["stars"].is_array()) return -1;
    return static_cast<int>(std::count_if(record["stars"].begin(), record["stars"].end(),
                                          [](const engine::Json& star) { return star.get<int>() >= 0; }));
}

// The story levels in the order the game plays them, as the main story sheet lists them, less the debug
// levels (an id ending "_d"), which the story skips.
inline std::vector<std::string> storyLevels() {
    std::ifstream in(GAME_SOURCE_DIR "/assets/main/StoryLevels.json");
    const engine::Json sheet = engine::Json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    std::vector<std::string> levels;
    for (const engine::Json& row : sheet["values"]) {
        const std::string id = row[0].get<std::string>();
        if (!id.starts_with("#") && !id.ends_with("_d")) levels.push_back(id);
    }
    return levels;
}

// The example mode, which plays the workshop's levels, reports its unfinished operations and its own steps
// on the error log by design; any other error line is a fault.
inline void expectNoErrorButTheExampleModes(const engine::LogCapture& log) {
    static const std::vector<std::string> lines = {"Examplegameplay started.", "Examplegameplay finished.",
                                                   "Examplegameplay skipped.", "Level completed.",
                                                   "E_LevelManager.Reset is not implemented.",
                                                   "E_IngameMenu.OnMinigameFinish is not implemented."};
    for (const engine::LogCapture::Line& line : log.lines()) {
        if (line.level != engine::LogLevel::Error) continue;
        EXPECT_NE(std::find(lines.begin(), lines.end(), line.text), lines.end()) << line.text;
    }
}

}  // namespace app::test
