#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "app/tests/minigame_run_support.h"
#include "engine/data/json.h"

namespace {

namespace fs = std::filesystem;

engine::Json readJson(const fs::path& file) {
    std::ifstream in(file);
    return engine::Json::parse(in);
}

void writeJson(const fs::path& file, const engine::Json& json) { std::ofstream(file) << json.dump(2); }

void appendRow(const fs::path& sheet, const engine::Json& row) {
    engine::Json json = readJson(sheet);
    json["values"].push_back(row);
    writeJson(sheet, json);
}

constexpr const char* kLevel = "4_90";
constexpr const char* kNumber = "90";
constexpr const char* kMinigame = "PlainMinigame";

// A workshop level of the copy, 4_90, whose goal is the minigame named goal: its rows in the sheets, a
// story intro and outro that only set the scene, and a template holding a plain minigame with a coin
// reward, named PlainMinigame, with star times of 60, 40 and 20 seconds and 10 per star.
void addMinigameLevel(const fs::path& content, const std::string& goal) {
    appendRow(content / "gameplay_workshop/Levels.json",
              {kLevel, kNumber, "", "0", "", "0", "0", "0", "MINIGAME", goal});
    appendRow(content / "main/StoryLevels.json",
              {kLevel, kNumber, "4_1", "1", "2", "3", "0", "0", "0", "0", "0", "0", "0", "0", "0"});
    engine::Json navbars = readJson(content / "main/Navbars.json");
    navbars["values"][1][2] = navbars["values"][1][2].get<std::string>() + " " + kLevel;
    writeJson(content / "main/Navbars.json", navbars);
    for (const auto& [key, value] : {std::pair{"star1Time", "60"}, std::pair{"star2Time", "40"},
                                     std::pair{"star3Time", "20"}, std::pair{"scorePerStar", "10"}}) {
        appendRow(content / "e_config/MasterValues.json", {std::string(key) + "%ROOT_Minigame", value});
    }
    const engine::Json sceneOnly = {{"values",
                                     {{"#event", "#delay", "#actor", "#place", "#arg", "#text", "#textModifier", "#duration"},
                                      {"SCENE...", "0", "4_workshop", "", "1", "", "", ""},
                                      {"...THEME", "0", "story", "", "", "", "", ""}}}};
    writeJson(content / "story_workshop" / (std::string("Intro ") + kNumber + ".json"), sceneOnly);
    writeJson(content / "story_workshop" / (std::string("Outro ") + kNumber + ".json"), sceneOnly);
    const engine::Json minigame = {{"name", kMinigame},
                                   {"active", true},
                                   {"transform", {{"position", {0, 100 + 20 * 90, 0}}}},
                                   {"components", {{{"type", "Root.ROOT_Minigame"}}, {{"type", "Root.ROOT_CoinReward"}}}},
                                   {"children", engine::Json::array()}};
    const engine::Json level = {{"objects",
                                 {{{"name", kLevel},
                                   {"active", true},
                                   {"components", engine::Json::array()},
                                   {"children", {minigame}}}}}};
    writeJson(content / "resources/Level" / (std::string(kLevel) + ".json"), level);
}

class MinigameRoads : public app::test::MinigameRun {};

// The level road: the workshop level's goal is its template's minigame, which starts with the gameplay in
// the minigame popup, plays itself to a win with all three stars, and completes the level with them.
TEST_F(MinigameRoads, ALevelWhoseGoalIsAMinigamePlaysItAndIsCompletedWithItsStars) {
    useCopyOfTheDemo([](const fs::path& content) { addMinigameLevel(content, kMinigame); });
    const app::test::LevelRun run = playByAutoplay(kLevel);

    app::test::expectMinigameLevelWon(run, kLevel, kMinigame);
    app::test::expectLinesInOrder(run.csv, {"Popup show.;Popup;MinigamePopup", "Popup hide.;Popup;MinigamePopup",
                                            "Popup show.;Popup;SummaryPopup"});
    // Three stars of 10: the level scores what the minigame paid.
    EXPECT_EQ(run.record.value("bestScore", 0), 30) << run.record.dump();
    EXPECT_EQ(run.output.find("Could not find chosen popup"), std::string::npos) << run.output;
}

// A goal naming no minigame of the level is an error naming the sheet, the row and the column; the level
// still ends, by its summary, without a minigame and without stars.
TEST_F(MinigameRoads, AGoalNamingNoMinigameOfTheLevelIsASheetErrorAndTheLevelStillEnds) {
    useCopyOfTheDemo([](const fs::path& content) { addMinigameLevel(content, "NoSuchMinigame"); });
    const app::test::LevelRun run = playByAutoplay(kLevel);

    ASSERT_EQ(run.exitCode, 0) << run.output;
    app::test::expectLinesInOrder(run.csv, {"gameplay_workshop/Levels : row 4_90, column #Goal_params: the level has "
                                            "no minigame of that name \"NoSuchMinigame\";",
                                            "GameplayStarted;LevelID;4_90", "GameplayFinished;LevelID;4_90",
                                            "Popup show.;Popup;SummaryPopup"});
    EXPECT_EQ(std::count_if(run.csv.begin(), run.csv.end(),
                            [](const std::string& line) { return line.starts_with("MinigameFinished"); }),
              0);
    ASSERT_TRUE(run.record.is_object());
    EXPECT_EQ(run.record["stars"], engine::Json::parse("[-1, -1, -1]")) << run.record.dump();
}

}  // namespace
