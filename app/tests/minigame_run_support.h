#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/options.h"
#include "app/tests/run_support.h"
#include "engine/base/math.h"
#include "engine/data/json.h"
#include "engine/render/tests/picture.h"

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
        options.headless = true;
        options.debugLevel = levelID;
        options.autoplay = true;
        return playWith(options, levelID);
    }

    // The level played headless by the clicks and drags of a shipped input file instead of the autoplay, to a
    // few seconds after the file's last event.
    LevelRun playByInput(const std::string& levelID, const std::string& inputFile) {
        app::Options options = onTheDemo();
        options.headless = true;
        options.debugLevel = levelID;
        options.inputScript = std::string(GAME_SOURCE_DIR "/assets/input/") + inputFile;
        return playWith(options, levelID);
    }

    // Runs the game with these options (on the copy of the demo, if one is made) and keeps what the level
    // left: the output, the CSV lines and its saved record.
    LevelRun playWith(app::Options options, const std::string& levelID) {
        if (!assetsDir.empty()) options.assetsDir = assetsDir.string();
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

// Where the minigame popup's star (0 to 2, first to third) shows its middle in a screenshot of that size
// (y up): the popup canvas fits its 1920 x 1080 reference into the screen, the stars sit 470 above its
// centre at -160, 0 and 160.
inline engine::Vector2 popupStarPoint(int star, engine::Vector2 screen = {1920, 1080}) {
    const float scale = std::min(screen.x / 1920.0f, screen.y / 1080.0f);
    const engine::Vector2 offset{static_cast<float>(-160 + 160 * star), 470 - 2};
    return screen * 0.5f + offset * scale;
}

// The star is lit (gold) in the screenshot; a lost star is dimmed over its dark background.
inline bool popupStarLit(const engine::test::Picture& picture, int star, engine::Vector2 screen = {1920, 1080}) {
    const engine::test::Rgb colour = picture.at(popupStarPoint(star, screen));
    return colour.r > 200 && colour.g > 150 && colour.b < 120;
}

// The popup's first lit stars are lit and the others dimmed.
inline void expectPopupStars(const engine::test::Picture& picture, int lit, engine::Vector2 screen = {1920, 1080}) {
    ASSERT_TRUE(picture.ok());
    for (int star = 0; star < 3; ++star) {
        EXPECT_EQ(popupStarLit(picture, star, screen), star < lit)
            << "star " << star + 1 << ": " << picture.at(popupStarPoint(star, screen));
    }
}

}  // namespace app::test
