#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "app/tests/run_support.h"
#include "engine/data/json.h"

namespace app::test {

// What a level played by the debug autoplay left behind.
struct LevelRun {
    int exitCode = -1;
    std::string output;             // printed lines and errors, in the order they came
    std::vector<std::string> csv;   // the CSV event log, each line from its event message on
    engine::Json record;            // the level's saved record ("completed", "bestScore", "stars"); null for none
};

// The CSV line a minigame's run ends with: "MinigameFinished;Minigame / Success / Stars;<name>;True;3".
inline std::string minigameFinishedLine(const std::string& minigame, bool won, int stars) {
    return "MinigameFinished;Minigame / Success / Stars;" + minigame + ";" + (won ? "True" : "False") + ";" +
           std::to_string(stars);
}

// The CSV lines of a level whose minigame is won with that many stars, in the order they come.
inline std::vector<std::string> wonMinigameLevelLines(const std::string& levelID, const std::string& minigame,
                                                      int stars = 3) {
    return {"Level started;Level Name;" + levelID,
            "MinigameStarted;Minigame;" + minigame,
            "GameplayStarted;LevelID;" + levelID,
            minigameFinishedLine(minigame, true, stars),
            "GameplayFinished;LevelID;" + levelID,
            "Level complete.;Level name / First complete;" + levelID + ";True"};
}

// Runs a level as `game --debug-level <levelID> --autoplay --headless --print-prefs` does, in a fresh data
// folder, on the demo's shipped files or a copy of them: the run ends once the level's summary opens.
class MinigameRun : public FreshRun {
protected:
    LevelRun playByAutoplay(const std::string& levelID) {
        app::Options options = onTheDemo();
        if (!assetsDir.empty()) options.assetsDir = assetsDir.string();
        options.headless = true;
        options.debugLevel = levelID;
        options.autoplay = true;
        options.printPrefs = true;
        std::ostringstream out;
        LevelRun run;
        run.exitCode = app::runGame(options, out, out);
        run.output = out.str();
        run.csv = csvEventsOf(m_data);
        run.record = savedRecord(run.output, levelID);
        return run;
    }

    // A copy of the demo's shipped files in the data folder's "content", which edit may change; the runs
    // after it read the copy.
    void useCopyOfTheDemo(const std::function<void(const std::filesystem::path& content)>& edit) {
        assetsDir = m_data / "content";
        std::filesystem::create_directories(m_data);
        std::filesystem::copy(GAME_SOURCE_DIR "/assets", assetsDir, std::filesystem::copy_options::recursive);
        edit(assetsDir);
    }

    // The level's saved record in the printed key-value store; null when the slot has none.
    static engine::Json savedRecord(const std::string& output, const std::string& levelID) {
        std::istringstream in(output);
        for (std::string line; std::getline(in, line);) {
            if (!line.starts_with("{")) continue;
            const engine::Json prefs = engine::Json::parse(line);
            const engine::Json slot = engine::Json::parse(prefs.value("PlayerProfile0", "{}"));
            const auto levels = slot.find("levelsDatas");
            if (levels == slot.end() || !levels->contains(levelID)) return nullptr;
            return (*levels)[levelID]["_levelData"]["Item1"];
        }
        return nullptr;
    }

    std::filesystem::path assetsDir;  // empty: the demo's shipped files
};

// The run ended normally, its minigame was won with that many stars and the level was completed with them:
// its CSV lines in order and its saved record completed with the first stars earned.
inline void expectMinigameLevelWon(const LevelRun& run, const std::string& levelID, const std::string& minigame,
                                   int stars = 3) {
    ASSERT_EQ(run.exitCode, 0) << run.output;
    expectLinesInOrder(run.csv, wonMinigameLevelLines(levelID, minigame, stars));
    ASSERT_TRUE(run.record.is_object()) << "no saved record of " << levelID;
    EXPECT_TRUE(run.record.value("completed", false)) << run.record.dump();
    ASSERT_TRUE(run.record["stars"].is_array()) << run.record.dump();
    for (int star = 0; star < 3; ++star) {
        const bool earned = run.record["stars"][static_cast<size_t>(star)].get<int>() >= 0;
        EXPECT_EQ(earned, star < stars) << "star " << star + 1 << " of " << run.record.dump();
    }
}

}  // namespace app::test
