#include "app/game.h"
#include "app/shipped_files.h"
#include "app/tests/run_support.h"
#include "app/tests/screen_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/media/screen.h"
#include "engine/render/tests/picture.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/managers/Managers.h"
#include "game/main/ROOT_MainManager.h"
#include "game/data/modes/MechanicsConnector.h"

namespace {

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) result.push_back(line);
    return result;
}

// The line without a last field of digits (the ids of objects, which differ from run to run).
std::string withoutTrailingId(const std::string& line) {
    const size_t last = line.rfind(';');
    if (last == std::string::npos || last + 1 == line.size()) return line;
    const bool digits = std::all_of(line.begin() + static_cast<long>(last) + 1, line.end(),
                                    [](unsigned char c) { return std::isdigit(c) != 0; });
    return digits ? line.substr(0, last) : line;
}

// One run of the executable's game on the demo content (or a changed copy) in a fresh data folder.
class GameRun : public app::test::FreshRun {
protected:
    void SetUp() override {
        FreshRun::SetUp();
        options = onTheDemo();
        options.headless = true;
        options.dt = 0.25;
        options.frames = 600;
    }

    static void resetGame() { app::test::resetGame(); }

    // Printed lines and errors in one stream, in the order they came.
    int run() { return app::runGame(options, out, out); }

    // The printed key-value store: the one output line that is a JSON object.
    engine::Json printedPrefs() const {
        for (const std::string& line : lines(out.str())) {
            if (line.starts_with("{")) return engine::Json::parse(line);
        }
        ADD_FAILURE() << "no JSON line in:\n" << out.str();
        return engine::Json::object();
    }

    // The printed state stack: the lines naming states, top first.
    std::vector<std::string> printedStates() const {
        std::vector<std::string> states;
        for (const std::string& line : lines(out.str())) {
            if (line.ends_with("State")) states.push_back(line);
        }
        return states;
    }

    // The CSV event log's lines from the event message on.
    std::vector<std::string> csvEvents() const { return app::test::csvEventsOf(m_data); }

    // A first run by Play through the intro into the diner's first level; then the slot is changed to a
    // profile past that level, with the workshop unlocked, for the next run to start from.
    void playPastTheDinersFirstLevel() {
        app::test::prepareProfileByPlay(options, out, [](engine::Json& slot) {
            engine::Json& levels = slot["levelsDatas"];
            levels["1_1"]["_levelData"]["Item1"]["completed"] = true;
            levels["4_1"]["_levelData"]["Item1"]["unlocked"] = true;
        });
        if (testing::Test::HasFatalFailure()) return;
        out.str("");
        options.dt = 1.0 / 60;
        options.frames = 3300;
    }

    // A copy of the demo's shipped files in the data folder's "content", to damage.
    std::filesystem::path copyOfTheDemo() const {
        const std::filesystem::path content = m_data / "content";
        std::filesystem::create_directories(content);
        std::filesystem::copy(GAME_SOURCE_DIR "/assets", content, std::filesystem::copy_options::recursive);
        return content;
    }

    // Rewrites a sheet file with its rows changed by edit.
    static void editSheet(const std::filesystem::path& file, const std::function<void(engine::Json& rows)>& edit) {
        engine::Json sheet = engine::Json::parse(std::ifstream(file));
        edit(sheet["values"]);
        std::ofstream(file) << sheet.dump();
    }

    // The run reads a copy of the demo content whose gameplay sheet of the diner's level N the edit changes.
    void playAChangedDinerSheet(int level, const std::function<void(engine::Json& rows)>& edit) {
        const std::filesystem::path content = copyOfTheDemo();
        editSheet(content / "gameplay_diner" / (std::to_string(level) + ".json"), edit);
        options.assetsDir = content.string();
        options.debugLevel = "1_" + std::to_string(level);
    }

    static void expectInOrder(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
        auto next = all.begin();
        for (const std::string& line : wanted) {
            next = std::find(next, all.end(), line);
            ASSERT_NE(next, all.end()) << "missing or out of order: " << line;
            ++next;
        }
    }

    app::Options options;
    std::ostringstream out;
};

TEST_F(GameRun, FreshRunBootsToTheMainMenuAndPrintsStateAndStore) {
    options.printState = true;
    options.printPrefs = true;
    ASSERT_EQ(run(), 0) << out.str();

    EXPECT_EQ(printedStates(), std::vector<std::string>{"MainMenuState"});
    const engine::Json prefs = printedPrefs();
    std::vector<std::string> keys;
    for (const auto& [key, value] : prefs.items()) keys.push_back(key);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(prefs.value("version", ""), "1");
    EXPECT_EQ(prefs.value("selectedSlot", -1), 0);
    EXPECT_EQ(prefs.value("FIRST_LAUNCH_KEY", -1), 1) << "no name was taken: the next start asks again";
    EXPECT_TRUE(prefs.contains("PlayerProfile0"));
    EXPECT_FALSE(prefs.contains("PlayerProfile1"));
    EXPECT_NE(out.str().find("ran 600 frames"), std::string::npos) << out.str();
}

TEST_F(GameRun, PressPlayRunsTheIntroAndTheFirstLevelAndEndsOnTheMap) {
    options.pressPlay = true;
    app::test::seedReturningPlayer(m_data);
    options.printState = true;
    options.printPrefs = true;
    // The first level's customers wait out their patience unserved; then its summary's Continue.
    std::filesystem::create_directories(m_data);
    const std::filesystem::path script = m_data / "continue.json";
    std::ofstream(script) << R"({"events": [{"frame": 1000, "type": "click", "x": 1160, "y": 280}]})";
    options.inputScript = script.string();
    options.frames = 1600;
    ASSERT_EQ(run(), 0) << out.str();

    EXPECT_EQ(printedStates(), std::vector<std::string>{"MapState"});
    expectInOrder(csvEvents(), {"Application started;", "Content loaded.;Level ID;", "Content loaded.;Level ID;Intro",
                                "Content loaded.;Level ID;1_1", "Content loaded.;Level ID;"});
    const engine::Json prefs = printedPrefs();
    EXPECT_EQ(prefs.value("CONTINUE_SCENE_NAME", "unset"), "");
    const engine::Json slot = engine::Json::parse(prefs.value("PlayerProfile0", "{}"));
    EXPECT_GT(slot.value("isIntroWatched", 0), 0);
}

// A fresh folder asks for the first name over the menu: Play is pressed only once the proposed one is taken.
TEST_F(GameRun, PressPlayOnAFirstStartTakesTheProposedNameBeforePlay) {
    options.pressPlay = true;
    options.printPrefs = true;
    options.frames = 900;
    ASSERT_EQ(run(), 0) << out.str();

    expectInOrder(csvEvents(), {"Popup show.;Popup;NewProfilePopup", "Content loaded.;Level ID;Intro"});
    const engine::Json prefs = printedPrefs();
    EXPECT_EQ(prefs.value("FIRST_LAUNCH_KEY", -1), 0);
    const engine::Json slot = engine::Json::parse(prefs.value("PlayerProfile0", "{}"));
    EXPECT_EQ(slot.value("playerName", ""), "Player");
}

TEST_F(GameRun, PressPlayPlaysTheIntroTimelineToItsEndBeforeTheFirstLevel) {
    options.pressPlay = true;
    app::test::seedReturningPlayer(m_data);
    options.printPrefs = true;
    options.frames = 1200;
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> events = csvEvents();
    const auto intro = std::find(events.begin(), events.end(), "Content loaded.;Level ID;Intro");
    const auto level = std::find(intro, events.end(), "Content loaded.;Level ID;1_1");
    ASSERT_NE(level, events.end());
    const auto started = [](const std::string& line) { return line.starts_with("Timeline event started.;"); };
    // One line per row of the intro sheet that makes an event: every row but its BREAK.
    EXPECT_EQ(std::count_if(intro, level, started), 17);
    EXPECT_NE(std::find_if(intro, level,
                           [](const std::string& line) { return line.starts_with("Timeline finished.;") && line.ends_with(";False"); }),
              level);
    const engine::Json slot = engine::Json::parse(printedPrefs().value("PlayerProfile0", "{}"));
    EXPECT_EQ(slot.value("isIntroWatched", 0), 2) << "watched to its end";
}

// Each shipped input file at the default frame time, without --frames: it reaches the end the README
// gives it and the run ends by itself a few seconds after its last event. (click_through.json needs a
// profile past the first level: AMouseClicksThroughTheMapTheBriefingTheExampleLevelAndItsSummary;
// garden_from_the_map.json one that has unlocked the garden: garden_map_test.cpp;
// collectibles_from_the_map.json one past 1_3 with diamonds: collectibles_test.cpp;
// achievements_from_the_map.json one with an achievement unlocked: achievements_test.cpp;
// settings_from_the_map.json one past 1_3: map_menu_test.cpp; the duels' files (harbour_*.json)
// their seed, 7: duel_test.cpp; playthrough.json a fresh folder and seed 7: playthrough_test.cpp; language_switch.json its --language pl: language_test.cpp;
// settings_music_from_the_map.json one past 1_3: settings_test.cpp; the minigame
// levels' own files are played by their minigame_*_test.cpp.)
TEST_F(GameRun, EachShippedInputReachesItsEndAtTheDefaultFrameTimeAndTheRunEndsAfterIt) {
    struct Case {
        const char* file;
        std::optional<std::string> debugLevel;
        std::vector<std::string> events;  // in order
        const char* state;                // on top at the end
    };
    const Case cases[] = {
        {"demo_play.json", std::nullopt,
         {"Content loaded.;Level ID;Intro", "Content loaded.;Level ID;1_1", "Button clicked;Button;Continue",
          "Level Ended;Level ID;1_1"},
         "MapState"},
        {"first_start.json", std::nullopt,
         {"Popup show.;Popup;NewProfilePopup", "Content loaded.;Level ID;Intro", "Content loaded.;Level ID;1_1",
          "Level complete.;Level name / First complete;1_1;True", "Button clicked;Button;Continue",
          "Level Ended;Level ID;1_1"},
         "MapState"},
        {"diner_first_level.json", "1_1", {"Level complete.;Level name / First complete;1_1;True"}, "DebugLevelState"},
        {"diner_second_level.json", "1_2", {"Level complete.;Level name / First complete;1_2;True"}, "DebugLevelState"},
        {"garden_first_level.json", "2_1",
         {"Level complete.;Level name / First complete;2_1;True", "Button clicked;Button;Continue",
          "Level Ended;Level ID;2_1"},
         "MapState"},
        {"dragdrop_shapes.json", "4_2", {"Level complete.;Level name / First complete;4_2;True"}, "DebugLevelState"},
        {"diner_1_3.json", "1_3", {"Level complete.;Level name / First complete;1_3;True"}, "DebugLevelState"},
        {"diner_1_4.json", "1_4", {"Level complete.;Level name / First complete;1_4;True"}, "DebugLevelState"},
        {"diner_1_5.json", "1_5", {"Level complete.;Level name / First complete;1_5;True"}, "DebugLevelState"},
        {"diner_1_6.json", "1_6",
         {"MinigameFinished;Minigame / Success / Stars;DragDropTray;True;3",
          "Level complete.;Level name / First complete;1_6;True"},
         "DebugLevelState"},
        {"diner_1_7.json", "1_7", {"Level complete.;Level name / First complete;1_7;True"}, "DebugLevelState"},
        {"garden_2_1.json", "2_1", {"Level complete.;Level name / First complete;2_1;True"}, "DebugLevelState"},
        {"garden_2_2.json", "2_2", {"Level complete.;Level name / First complete;2_2;True"}, "DebugLevelState"},
        {"garden_2_3.json", "2_3", {"Level complete.;Level name / First complete;2_3;True"}, "DebugLevelState"},
        {"workshop_4_1.json", "4_1", {"Level complete.;Level name / First complete;4_1;True"}, "DebugLevelState"},
        {"workshop_4_3.json", "4_3", {"Level complete.;Level name / First complete;4_3;True"}, "DebugLevelState"},
        {"workshop_4_4.json", "4_4", {"Level complete.;Level name / First complete;4_4;True"}, "DebugLevelState"},
        {"workshop_4_5.json", "4_5", {"Level complete.;Level name / First complete;4_5;True"}, "DebugLevelState"},
        {"workshop_4_6.json", "4_6", {"Level complete.;Level name / First complete;4_6;True"}, "DebugLevelState"},
        {"workshop_4_7.json", "4_7", {"Level complete.;Level name / First complete;4_7;True"}, "DebugLevelState"},
        {"workshop_4_8.json", "4_8", {"Level complete.;Level name / First complete;4_8;True"}, "DebugLevelState"},
        {"workshop_4_9.json", "4_9", {"Level complete.;Level name / First complete;4_9;True"}, "DebugLevelState"},
        {"workshop_4_11.json", "4_11", {"Level complete.;Level name / First complete;4_11;True"}, "DebugLevelState"},
        {"workshop_4_12.json", "4_12", {"Level complete.;Level name / First complete;4_12;True"}, "DebugLevelState"},
        {"workshop_4_13.json", "4_13", {"Level complete.;Level name / First complete;4_13;True"}, "DebugLevelState"},
        {"workshop_4_16.json", "4_16", {"Level complete.;Level name / First complete;4_16;True"}, "DebugLevelState"},
        {"workshop_4_17.json", "4_17", {"Level complete.;Level name / First complete;4_17;True"}, "DebugLevelState"},
        {"workshop_4_18.json", "4_18", {"Level complete.;Level name / First complete;4_18;True"}, "DebugLevelState"},
        {"trace_level.json", "4_19",
         {"MinigameFinished;Minigame / Success / Stars;Trace;True;3",
          "Level complete.;Level name / First complete;4_19;True"},
         "DebugLevelState"},
    };
    std::vector<std::string> covered{"click_through.json", "garden_from_the_map.json",
                                     "collectibles_from_the_map.json", "achievements_from_the_map.json",
                                     "settings_from_the_map.json", "mapping.json",
                                     "workshop_build_path.json", "colour_order.json", "gears_train.json",
                                     "harbour_first_duel.json", "harbour_3_2.json", "harbour_3_3.json",
                                     "playthrough.json", "language_switch.json",
                                     "settings_music_from_the_map.json", "debug_resources.json"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TearDown();
        SetUp();
        out.str("");
        options.inputScript = std::string(GAME_SOURCE_DIR "/assets/input/") + c.file;
        options.debugLevel = c.debugLevel;
        options.dt = app::Options{}.dt;
        // The seed the playthrough plays with: the random boards of the minigames are the ones its files solve.
        options.seed = 7;
        options.frames.reset();
        options.printState = true;
        ASSERT_EQ(run(), 0) << out.str();

        expectInOrder(csvEvents(), c.events);
        const std::vector<std::string> states = printedStates();
        ASSERT_FALSE(states.empty());
        EXPECT_EQ(states.front(), c.state);
        EXPECT_NE(out.str().find("it ends a few seconds after the input's last event"), std::string::npos) << out.str();
        covered.push_back(c.file);
    }
    for (const auto& file : std::filesystem::directory_iterator(GAME_SOURCE_DIR "/assets/input")) {
        const std::string name = file.path().filename().string();
        EXPECT_NE(std::find(covered.begin(), covered.end(), name), covered.end()) << name << " has no case";
    }
}

TEST_F(GameRun, ADebugAutoplayRunWithoutAFrameLimitEndsOnceItsSummaryIsOpen) {
    options.debugLevel = "1_1";
    options.autoplay = true;
    options.frames.reset();
    const engine::LogCapture log;
    ASSERT_EQ(run(), 0) << out.str();

    EXPECT_TRUE(log.contains("OnSetView SummaryPopup"));
    EXPECT_NE(out.str().find("it ends a few seconds after the level's summary opens"), std::string::npos) << out.str();
}

// The console lines of a run from the first that is text (or starts with it, when prefix) on; the end when none.
using Lines = std::vector<engine::LogCapture::Line>;
Lines::const_iterator findLine(Lines::const_iterator from, const Lines& lines, const std::string& text,
                               bool prefix = false) {
    return std::find_if(from, lines.end(), [&text, prefix](const engine::LogCapture::Line& line) {
        return prefix ? line.text.starts_with(text) : line.text == text;
    });
}

// The sound calls of the debug autoplay's run of the diner's first level, which --verbose prints as these
// "Audio:" lines: the ambience the level's intro loops stops as the intro's timeline finishes, before the
// gameplay takes the input, and the shown summary sounds the game's finish.
TEST_F(GameRun, TheDinersFirstLevelEndsItsIntrosAmbienceBeforeItsGameplayAndSoundsItsFinish) {
    options.debugLevel = "1_1";
    options.autoplay = true;
    options.frames.reset();
    const engine::LogCapture log;
    ASSERT_EQ(run(), 0) << out.str();

    const Lines& lines = log.lines();
    const auto ambience = findLine(lines.begin(), lines, "Audio: play \"diner_ambience\"", true);
    ASSERT_NE(ambience, lines.end());
    const size_t voice = ambience->text.find(" on voice ");
    ASSERT_NE(ambience->text.find(" (loop)"), std::string::npos) << ambience->text;
    const std::string stop = "Audio: stop \"diner_ambience\"" +
                             ambience->text.substr(voice, ambience->text.find(" (loop)") - voice);
    const auto gameplay = findLine(ambience, lines, "OnSetView Gameplay");
    ASSERT_NE(gameplay, lines.end());
    EXPECT_NE(findLine(ambience, lines, stop), lines.end()) << stop;
    EXPECT_LT(findLine(ambience, lines, stop), gameplay) << "the ambience plays on into the gameplay";
    const auto summary = findLine(gameplay, lines, "OnSetView SummaryPopup");
    EXPECT_NE(findLine(summary, lines, "Audio: play \"game_finished\"", true), lines.end());
}

// No button is pressed in the autoplay's run; the demo's scripted play presses the summary's Continue,
// which clicks, after the summary's finish.
TEST_F(GameRun, TheDemosPlayClicksTheSummarysContinueAfterItsFinish) {
    options.inputScript = std::string(GAME_SOURCE_DIR "/assets/input/demo_play.json");
    options.dt = app::Options{}.dt;
    options.frames.reset();
    const engine::LogCapture log;
    ASSERT_EQ(run(), 0) << out.str();

    expectInOrder(csvEvents(), {"Popup show.;Popup;SummaryPopup", "Button clicked;Button;Continue"});
    const Lines& lines = log.lines();
    const auto finish = findLine(lines.begin(), lines, "Audio: play \"game_finished\"", true);
    ASSERT_NE(finish, lines.end());
    const auto click = findLine(finish, lines, "Audio: play \"click_", true);
    EXPECT_NE(click, lines.end()) << "the button click plays one of the configured clicks";
}

// A first start asks for a name over the main menu; assets/input/first_start.json types one, accepts it
// with Return, plays the intro and the first level and ends on the map, and the store keeps the name.
TEST_F(GameRun, TheFirstStartAsksForANameWhichTheStoredProfileKeeps) {
    options.inputScript = std::string(GAME_SOURCE_DIR "/assets/input/first_start.json");
    options.dt = app::Options{}.dt;
    options.frames.reset();
    options.printState = true;
    options.printPrefs = true;
    ASSERT_EQ(run(), 0) << out.str();

    expectInOrder(csvEvents(), {"Player Profile selected;Name;New Player", "Popup show.;Popup;NewProfilePopup",
                                "Popup hide.;Popup;NewProfilePopup", "Content loaded.;Level ID;Intro",
                                "Level complete.;Level name / First complete;1_1;True", "Level Ended;Level ID;1_1"});
    EXPECT_EQ(printedStates(), std::vector<std::string>{"MapState"});
    const engine::Json prefs = printedPrefs();
    EXPECT_EQ(prefs.value("FIRST_LAUNCH_KEY", -1), 0);
    EXPECT_FALSE(prefs.contains("PlayerProfile1")) << "the first profile is renamed, not added";
    const engine::Json slot = engine::Json::parse(prefs.value("PlayerProfile0", "{}"));
    EXPECT_EQ(slot.value("playerName", ""), "Anna");
}

// Failures that once let the run go on and exit 0.
TEST_F(GameRun, ADataFolderThatIsAPlainFileStopsTheRunWithAnError) {
    std::ofstream(m_data.string()) << "not a folder";
    EXPECT_EQ(run(), 1);
    EXPECT_NE(out.str().find("error: the data folder " + m_data.string() + " cannot be used"), std::string::npos)
        << out.str();
}

TEST_F(GameRun, ADebugLevelTheSheetsDoNotKnowIsRefusedLikeABadFlagValue) {
    options.debugLevel = "9_9";
    EXPECT_EQ(run(), 2);
    EXPECT_NE(out.str().find("bad value for --debug-level: \"9_9\""), std::string::npos) << out.str();
    const std::vector<std::string> events = csvEvents();
    EXPECT_EQ(std::find(events.begin(), events.end(), "Content loaded.;Level ID;1_1"), events.end()) << "no level in its place";
}

TEST(ShippedFiles, AreFoundInOrAboveAFolderAndNotElsewhere) {
    EXPECT_EQ(app::findShippedFolder(GAME_SOURCE_DIR "/app/tests"), std::filesystem::path(GAME_SOURCE_DIR "/assets"));
    EXPECT_EQ(app::findShippedFolder(GAME_SOURCE_DIR), std::filesystem::path(GAME_SOURCE_DIR "/assets"));
    EXPECT_FALSE(app::findShippedFolder(std::filesystem::temp_directory_path()).has_value());
}

// Without --assets, run from a folder outside the repository: the files beside the executable are found.
TEST_F(GameRun, WithoutAssetsTheRunFindsTheShippedFilesFromAnyWorkingFolder) {
    options.assetsDir.reset();
    options.frames = 2;
    std::filesystem::create_directories(m_data);
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(m_data);
    const int code = run();
    std::filesystem::current_path(here);
    EXPECT_EQ(code, 0) << out.str();
}

// A display named but not there (a stale DISPLAY): one line says so, and the run goes on without a screen.
TEST_F(GameRun, ADisplayThatCannotBeOpenedIsOneWarningAndTheRunGoesOn) {
    const auto saved = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        if (!value) return std::nullopt;
        return value;
    };
    const auto restore = [](const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1); else unsetenv(name);
    };
    const std::optional<std::string> display = saved("DISPLAY");
    const std::optional<std::string> wayland = saved("WAYLAND_DISPLAY");
    setenv("DISPLAY", ":97", 1);
    unsetenv("WAYLAND_DISPLAY");
    options.headless = false;
    options.frames = 2;
    const engine::LogCapture log;
    const int code = run();
    restore("DISPLAY", display);
    restore("WAYLAND_DISPLAY", wayland);

    EXPECT_EQ(code, 0) << out.str();
    std::vector<std::string> alarms;
    for (const engine::LogCapture::Line& line : log.lines()) {
        if (line.level != engine::LogLevel::Info) alarms.push_back(line.text);
    }
    ASSERT_EQ(alarms.size(), 1u) << testing::PrintToString(alarms);
    EXPECT_NE(alarms[0].find("without a window or sound"), std::string::npos) << alarms[0];
}

TEST_F(GameRun, BootErrorsGoToTheErrorStreamAndNameTheAssetsFlag) {
    options.assetsDir = m_data.string();
    std::ostringstream printed;
    std::ostringstream errors;
    EXPECT_EQ(app::runGame(options, printed, errors), 1);
    EXPECT_EQ(printed.str(), "");
    EXPECT_NE(errors.str().find("--assets DIR or GAME_ASSETS_DIR"), std::string::npos) << errors.str();
}

TEST_F(GameRun, AnUnreadableInputScriptStopsTheRunWithAnError) {
    options.inputScript = (m_data / "missing.json").string();
    EXPECT_EQ(run(), 1);
    EXPECT_NE(out.str().find("error: the input script"), std::string::npos) << out.str();
}

TEST_F(GameRun, DebugLevelFlagPlaysThatLevelInDebugModeAndReturns) {
    options.debugLevel = "1_6_d";  // a level without a gameplay sheet ends by itself
    options.printState = true;
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> events = csvEvents();
    expectInOrder(events, {"Application started;", "Content loaded.;Level ID;1_6_d"});
    // A debug start skips the splash screens and the main menu: no intro is played first.
    EXPECT_EQ(std::find(events.begin(), events.end(), "Content loaded.;Level ID;Intro"), events.end());
    EXPECT_TRUE(Root::CONSTANTS::IF_DEBUG_MODE());
    EXPECT_TRUE(Root::ROOT_MainManager::DebugData().Level.empty()) << "the level state forgets the debug start";
    EXPECT_NE(out.str().find("ran 600 frames"), std::string::npos) << out.str();
}

// The example HUD's Complete once gameplay runs, then the summary's Continue.
TEST_F(GameRun, TheWorkshopLevelPlaysTheExampleGameplayToItsSummaryAndEnds) {
    std::filesystem::create_directories(m_data);
    const std::filesystem::path script = m_data / "complete.json";
    std::ofstream(script) << R"({"events": [{"frame": 1400, "type": "click", "x": 1700, "y": 980},
                                           {"frame": 2040, "type": "click", "x": 1160, "y": 280}]})";
    options.debugLevel = "4_1";
    options.dt = 1.0 / 60;
    options.frames = 2250;
    options.inputScript = script.string();
    const engine::test::TempFile summary("_summary.png");
    options.frameShots = {{1980, summary.path().string()}};
    const engine::LogCapture log;
    ASSERT_EQ(run(), 0) << out.str();

    expectInOrder(csvEvents(), {"Content loaded.;Level ID;4_1", "Level started;Level Name;4_1",
                                "GameplayStarted;LevelID;4_1", "Level complete.;Level name / First complete;4_1;True",
                                "Button clicked;Button;Continue", "Level Ended;Level ID;4_1"});
    EXPECT_TRUE(log.contains("Examplegameplay started."));
    // The summary's three stars, earned: the easy difficulty's silver star pictures on its gold panel; y up.
    const engine::test::Picture picture(summary.path());
    ASSERT_TRUE(picture.ok());
    for (const engine::Vector2 star : {engine::Vector2{780, 740}, engine::Vector2{960, 770}, engine::Vector2{1140, 740}}) {
        EXPECT_TRUE(engine::test::near(picture.at(star), {235, 240, 250})) << star.x << ", " << star.y << ": " << picture.at(star);
    }
    EXPECT_TRUE(engine::test::near(picture.at(600, 700), {217, 166, 38})) << picture.at(600, 700);
}

// The diner's first level by the shipped clicks: bread and coffee from the stations to the tables, then
// the register; every customer is served and pays, and the level's stars are saved in the slot.
TEST_F(GameRun, TheDinersLevelShowsItsHudWithTheScoreBarAndTheTrayHoldingTheCarriedBread) {
    options.debugLevel = "1_1";
    options.dt = 1.0 / 60;
    options.frames = 1700;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/diner_first_level.json";
    const engine::test::TempFile shot(".png");
    options.frameShots = {{1700, shot.path().string()}};
    ASSERT_EQ(run(), 0) << out.str();

    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    // The left tray's second slot, empty, under the first, which shows the bread the waiter carries;
    // the first star of the score bar below the sign, not reached yet.
    // The slot's tan paper lies on the tray's opaque board, whatever is drawn behind the tray.
    const engine::test::Rgb emptySlot{171, 129, 86};
    EXPECT_TRUE(engine::test::near(picture.at(100, 555), emptySlot)) << picture.at(100, 555);
    EXPECT_FALSE(engine::test::near(picture.at(100, 660), emptySlot)) << "the bread";
    EXPECT_TRUE(engine::test::near(picture.at(876, 760), engine::test::Rgb{200, 200, 205})) << picture.at(876, 760);
}

// Nobody serves a returning player's diner: once the first guest's patience has run down, the hint arrow
// hangs over the bread basket.
TEST_F(GameRun, AGuestLeftWaitingInTheDinerGetsTheHintArrowOverTheBreadBasket) {
    app::test::prepareDinerTutorialsSeen(options, out);
    ASSERT_FALSE(HasFatalFailure());
    options.debugLevel = "1_1";
    options.dt = 1.0 / 60;
    options.frames = 3000;
    const engine::test::TempFile patient("_patient.png");
    const engine::test::TempFile waiting("_waiting.png");
    options.frameShots = {{1500, patient.path().string()}, {3000, waiting.path().string()}};
    ASSERT_EQ(run(), 0) << out.str();

    const engine::test::Rgb arrow{255, 200, 40};
    const engine::test::Picture before(patient.path());
    const engine::test::Picture after(waiting.path());
    ASSERT_TRUE(before.ok() && after.ok());
    EXPECT_FALSE(engine::test::near(before.at(1526, 421), arrow)) << before.at(1526, 421);
    EXPECT_TRUE(engine::test::near(after.at(1526, 421), arrow)) << after.at(1526, 421);
}

TEST_F(GameRun, AClickOnTheBreadInTheTrayThrowsItAwayAMomentLater) {
    app::test::prepareDinerTutorialsSeen(options, out);
    ASSERT_FALSE(HasFatalFailure());
    options.debugLevel = "1_1";
    options.dt = 1.0 / 60;
    options.frames = 1950;
    // The bread basket, then, once the waiter carries the bread, its slot at the top of the left tray.
    std::filesystem::create_directories(m_data);
    const std::filesystem::path script = m_data / "discard.json";
    std::ofstream(script) << R"({"events": [{"frame": 1330, "type": "click", "x": 1540, "y": 329},
                                            {"frame": 1750, "type": "click", "x": 100, "y": 660}]})";
    options.inputScript = script.string();
    ASSERT_EQ(run(), 0) << out.str();
    expectInOrder(csvEvents(), {"Operative picked item.;Operative / item;waiter_1;bread", "Item wasted.;Item;bread (Item)"});
}

TEST_F(GameRun, TheDinersFirstLevelServesEveryCustomerByScriptedClicksAndSavesItsStars) {
    options.debugLevel = "1_1";
    options.dt = 1.0 / 60;
    options.frames = 5000;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/diner_first_level.json";
    options.printPrefs = true;
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> events = csvEvents();
    const auto orders = [&events](const std::string& outcome) {
        return std::ranges::count_if(events, [&outcome](const std::string& line) {
            return line.starts_with("Order complete.;") && line.ends_with(";" + outcome);
        });
    };
    EXPECT_EQ(orders("True"), 3);
    EXPECT_EQ(orders("False"), 0);
    expectInOrder(events, {"GameplayStarted;LevelID;1_1", "Star reached.;Star nr;1", "GameplayFinished;LevelID;1_1",
                           "Level complete.;Level name / First complete;1_1;True"});
    EXPECT_EQ(out.str().find("timeline error:"), std::string::npos) << out.str();

    const engine::Json slot = engine::Json::parse(printedPrefs().value("PlayerProfile0", "{}"));
    const engine::Json record = slot["levelsDatas"]["1_1"]["_levelData"]["Item1"];
    EXPECT_TRUE(record.value("completed", false));
    ASSERT_TRUE(record["stars"].is_array());
    EXPECT_EQ(record["stars"][0], 0) << "the first star, earned on Easy";
}

// The diner's first level by the shipped clicks shows its three tutorials, each finished by the click on
// what it lights, and the slot lists them as seen; the level played again shows none of them.
TEST_F(GameRun, TheDinersFirstLevelShowsItsTutorialsOnceAndTheSlotKeepsThemSeen) {
    options.debugLevel = "1_1";
    options.dt = 1.0 / 60;
    options.frames.reset();  // each run ends a few seconds after the input's last event
    options.inputScript = GAME_SOURCE_DIR "/assets/input/diner_first_level.json";
    options.printPrefs = true;
    const std::vector<std::string> tutorials{"tut_first_order", "tut_tray", "tut_register"};
    const auto finished = [](const std::string& id) { return "Tutorial event finished.;TutorialId;" + id; };
    ASSERT_EQ(run(), 0) << out.str();

    std::vector<std::string> wanted{"GameplayStarted;LevelID;1_1"};
    for (const std::string& id : tutorials) wanted.push_back(finished(id));
    wanted.push_back("Level complete.;Level name / First complete;1_1;True");
    expectInOrder(csvEvents(), wanted);
    const engine::Json slot = engine::Json::parse(printedPrefs().value("PlayerProfile0", "{}"));
    const std::vector<std::string> seen = slot.value("seenUITutorials", std::vector<std::string>{});
    for (const std::string& id : tutorials) EXPECT_NE(std::ranges::find(seen, id), seen.end()) << id;

    resetGame();
    std::filesystem::remove_all(m_data / "log");
    out.str("");
    ASSERT_EQ(run(), 0) << out.str();
    const std::vector<std::string> again = csvEvents();
    expectInOrder(again, {"GameplayStarted;LevelID;1_1", "Level complete.;Level name / First complete;1_1;False"});
    for (const std::string& id : tutorials) EXPECT_EQ(std::ranges::count(again, finished(id)), 0) << id;
}

// Once the waiter has picked the bread up, the tray's tutorial rings the tray on the left rather than the
// order bubble the first tutorial pointed at, and the waiter's line stays on screen while he walks on to the
// table. Points are y up, the frame the one before the click that goes on.
TEST_F(GameRun, TheDinersTrayTutorialLightsTheTrayAndShowsTheWaitersLine) {
    options.debugLevel = "1_1";
    options.dt = 1.0 / 60;
    options.frames = 1680;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/diner_first_level.json";
    const app::test::ScreenChecks screens(options, {
        {1679, "the light's ring beside the tray", {200, 420}, {255, 235, 140}},
        {1679, "the first order bubble, dimmed and not ringed", {400, 580}, {141, 141, 147}},
        {1679, "the waiter's line in its white balloon", {1650, 452}, {255, 255, 255}},
    });
    ASSERT_EQ(run(), 0) << out.str();
    expectInOrder(csvEvents(), {"Tutorial event finished.;TutorialId;tut_first_order",
                                "Operative picked item.;Operative / item;waiter_1;bread"});
    screens.check();
}

// The diner's second level by the shipped clicks: the waiter starts a pie in the oven, carries bread from
// the crate to the empty basket, picks the pie up before it burns (the click on the done oven stops its
// clock), serves the three tables and takes the money; every order succeeds, no pie burns, and the level
// completes with its side objective met.
TEST_F(GameRun, TheDinersSecondLevelBakesRestocksAndServesByScriptedClicks) {
    options.debugLevel = "1_2";
    options.dt = 1.0 / 60;
    options.frames = 5800;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/diner_second_level.json";
    options.printPrefs = true;
    engine::LogCapture log;
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> events = csvEvents();
    const auto count = [&events](const std::string& prefix, const std::string& suffix) {
        return std::ranges::count_if(events, [&](const std::string& line) {
            return line.starts_with(prefix) && line.ends_with(suffix);
        });
    };
    EXPECT_EQ(count("Order complete.;", ";True"), 4);
    EXPECT_EQ(count("Order complete.;", ";False"), 0);
    EXPECT_EQ(count("Cooker changed state.;", "Burned;null;pie"), 0);
    const std::string cooker = "Cooker changed state.;Cooker / State / Input item / Output item;Oven;";
    const std::string sent = "Operative target added to operative.;Operative target / operative;";
    expectInOrder(events, {"GameplayStarted;LevelID;1_2", sent + "Oven;waiter_1", sent + "BreadCrate;waiter_1",
                           cooker + "Cooking;null;pie", cooker + "Done;null;pie", "Stocker restocked.;Stocker / Count;BreadBasket;3", "Operative picked item.;Operative / item;waiter_1;pie",
                           "Operative picked item.;Operative / item;waiter_1;bread",
                           "Side objective complete.;Success;True", "GameplayFinished;LevelID;1_2",
                           "Level complete.;Level name / First complete;1_2;True"});
    EXPECT_EQ(out.str().find("timeline error:"), std::string::npos) << out.str();
    for (const engine::LogCapture::Line& line : log.lines()) {
        if (line.level == engine::LogLevel::Error && !line.text.starts_with("unsupported address")) ADD_FAILURE() << line.text;
    }
    const engine::Json slot = engine::Json::parse(printedPrefs().value("PlayerProfile0", "{}"));
    EXPECT_TRUE(slot["levelsDatas"]["1_2"]["_levelData"]["Item1"].value("completed", false));
}

// Clicks where the later levels' things are drawn: the waiter sent once to the jukebox mends it through its
// stages and meets its side objective, taps on the ring and the spoon find both lost things, the chef picked
// and sent to a table gives its guest a heart, and a tap on the kid resting at his first stop sends him
// back to the door, from where he starts over.
TEST_F(GameRun, ClicksPlayTheJukeboxTheLostThingsTheChefAndTheRunawayKid) {
    const struct {
        const char* level;
        const char* clicks;
        std::vector<std::string> wanted;
    } cases[] = {
        {"1_4", R"([{"frame": 1510, "type": "click", "x": 615, "y": 330}])",
         {"Stageable changed stage:;Stageable / Stage inex;Jukebox;1", "Progress point complete.;Progress Point;Jukebox",
          "Side objective complete.;Success;True", "Stageable changed stage:;Stageable / Stage inex;Jukebox;2"}},
        {"1_3", R"([{"frame": 1483, "type": "click", "x": 235, "y": 75}, {"frame": 1495, "type": "click", "x": 1471, "y": 60}])",
         {"Hidden object found.;Object;Ring (HiddenObject)", "Hidden object found.;Object;Spoon (HiddenObject)",
          "Side objective complete.;Success;True"}},
        // The waiter serves the first guest of the first table; the chef, picked and sent there, brings the
        // next guest of that table a heart.
        {"1_3", R"([{"frame": 1453, "type": "click", "x": 1540, "y": 329}, {"frame": 1459, "type": "click", "x": 1878, "y": 350},
                    {"frame": 1753, "type": "click", "x": 300, "y": 70}, {"frame": 4090, "type": "click", "x": 1660, "y": 560},
                    {"frame": 4096, "type": "click", "x": 300, "y": 70}])",
         {"Path Walker reached target: ;Path Walker / Path Target;chef_1;Table_1",
          "+Customer hearts changed: ;Customer / hearts;*;4"}},
        {"1_5", R"([{"frame": 1060, "type": "click", "x": 530, "y": 300}])",
         {"Path Walker reached target: ;Path Walker / Path Target;kid_1;Booth_1",
          "Path Walker reached target: ;Path Walker / Path Target;kid_1;Door",
          "Path Walker reached target: ;Path Walker / Path Target;kid_1;Booth_1",
          "Clickable actor reached target.;Actor / Target;kid_1;Stove"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        std::filesystem::create_directories(m_data);
        const std::filesystem::path script = m_data / "clicks.json";
        std::ofstream(script) << R"({"events": )" << c.clicks << "}";
        options.debugLevel = c.level;
        options.dt = 1.0 / 60;
        options.frames = 4800;
        options.inputScript = script.string();
        ASSERT_EQ(run(), 0) << out.str();
        // A "*" in a wanted line stands for the customer's name, which differs from run to run; a line
        // starting with "+" must come right after the one before it, but for animation lines.
        const std::vector<std::string> events = csvEvents();
        auto next = events.begin();
        for (const std::string& wanted : c.wanted) {
            const bool adjacent = wanted.starts_with("+");
            const std::string pattern = adjacent ? wanted.substr(1) : wanted;
            const size_t star = std::min(pattern.find('*'), pattern.size());
            const std::string head = pattern.substr(0, star);
            const std::string tail = star < pattern.size() ? pattern.substr(star + 1) : std::string();
            const auto matches = [&](const std::string& line) {
                return star == pattern.size() ? line == pattern : line.starts_with(head) && line.ends_with(tail);
            };
            if (adjacent) {
                next = std::find_if(next, events.end(), [](const std::string& line) {
                    return !line.starts_with("Actor started playing animation.");
                });
            }
            const auto found = adjacent ? (next != events.end() && matches(*next) ? next : events.end())
                                        : std::find_if(next, events.end(), matches);
            ASSERT_NE(found, events.end()) << "missing or out of order: " << wanted;
            next = found + 1;
        }
    }
}

// Every later diner level plays its gameplay sheet headless to its end with nobody serving: each shows
// the station or character it brings without a click, its side objective opens and ends (only the
// unburnt pies are met when nobody works), and no row or scene object of it fails.
TEST_F(GameRun, EachLaterDinerLevelPlaysItsSheetToTheEndWithoutAnError) {
    const struct {
        const char* level;
        const char* shows;
        const char* objectiveMet;
    } cases[] = {
        {"1_2", "Stocker restocked.;Stocker / Count;BreadBasket;3", "True"},
        {"1_3", "Path Walker reached target: ;Path Walker / Path Target;customer_1;Table_3", "False"},
        {"1_4", "Stageable changed stage:;Stageable / Stage inex;Jukebox;0", "False"},
        {"1_5", "Clickable actor reached target.;Actor / Target;kid_1;Stove", "False"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        TearDown();
        SetUp();
        out.str("");
        options.debugLevel = c.level;
        options.frames = 1600;
        engine::LogCapture log;
        ASSERT_EQ(run(), 0) << out.str();

        const std::string level = c.level;
        const std::vector<std::string> events = csvEvents();
        expectInOrder(events, {"Content loaded.;Level ID;" + level, c.shows, "GameplayFinished;LevelID;" + level});
        expectInOrder(events, {"GameplayStarted;LevelID;" + level, "GameplayFinished;LevelID;" + level});
        expectInOrder(events, {"Objective opened;", "Side objective complete.;Success;" + std::string(c.objectiveMet)});
        EXPECT_EQ(out.str().find("timeline error:"), std::string::npos) << out.str();
        for (const engine::LogCapture::Line& line : log.lines()) {
            // The boot's one web request has no server in the demo; it is not the level's.
            if (line.level == engine::LogLevel::Error && !line.text.starts_with("unsupported address")) {
                ADD_FAILURE() << line.text;
            }
        }
    }
}

// Under the debug autoplay every diner level plays itself: the mode's autoplay serves the guests well
// enough for the first star, the level completes with it in its saved record, and its summary shows;
// only the level that uses the jukebox shows it.
// The example level has no minigame for its goal: the autoplay completes it as the HUD's Complete would.
TEST_F(GameRun, TheDebugAutoplayCompletesTheExampleLevelAndShowsItsSummary) {
    options.debugLevel = "4_1";
    options.autoplay = true;
    options.frames = 1500;
    const engine::LogCapture log;
    ASSERT_EQ(run(), 0) << out.str();
    expectInOrder(csvEvents(), {"GameplayStarted;LevelID;4_1", "GameplayFinished;LevelID;4_1",
                                "Level complete.;Level name / First complete;4_1;True"});
    EXPECT_TRUE(log.contains("OnSetView SummaryPopup"));
}

TEST_F(GameRun, TheDebugAutoplayPlaysEachDinerLevelToAStarAndShowsItsSummary) {
    for (const std::string level : {"1_1", "1_2", "1_3", "1_4", "1_5"}) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        out.str("");
        options.debugLevel = level;
        options.autoplay = true;
        options.frames = 1000;
        options.printPrefs = true;
        const engine::LogCapture log;
        ASSERT_EQ(run(), 0) << out.str();

        const std::vector<std::string> events = csvEvents();
        expectInOrder(events, {"GameplayStarted;LevelID;" + level, "Star reached.;Star nr;1",
                               "GameplayFinished;LevelID;" + level,
                               "Level complete.;Level name / First complete;" + level + ";True"});
        // The summary is the view the input goes to, and it is still there: the level did not end.
        EXPECT_TRUE(log.contains("OnSetView SummaryPopup"));
        EXPECT_EQ(std::find(events.begin(), events.end(), "Level Ended;Level ID;" + level), events.end());
        EXPECT_EQ(out.str().find("timeline error:"), std::string::npos) << out.str();
        // The jukebox shows only in the level whose side objective it is: no guest waits for it elsewhere.
        const std::string toJukebox = "Operative target added to operative.;Operative target / operative;Jukebox;waiter_1";
        EXPECT_EQ(std::find(events.begin(), events.end(), toJukebox) != events.end(), level == "1_4");
        const engine::Json slot = engine::Json::parse(printedPrefs().value("PlayerProfile0", "{}"));
        const engine::Json record = slot["levelsDatas"][level]["_levelData"]["Item1"];
        EXPECT_TRUE(record.value("completed", false));
        ASSERT_TRUE(record["stars"].is_array());
        EXPECT_GE(record["stars"][0], 0) << "the first star, earned";
    }
}

// A takeaway at the register: the coffee guest of the diner's first level, sent to the cash desk instead
// of a table, orders at the register's first line, the debug autoplay brings the coffee there and then
// takes the payments of the two guests waiting at the register in one visit (a combo from the second
// payer), and the level completes.
TEST_F(GameRun, ATakeawayOrderAtTheRegisterIsServedAtItsLineAndPaidThere) {
    playAChangedDinerSheet(1, [](engine::Json& rows) {
        engine::Json& coffeeRow = rows[5];
        EXPECT_EQ(coffeeRow[4], "coffee");
        coffeeRow[3] = "CASH";
    });
    options.autoplay = true;
    options.frames = 1000;
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> events = csvEvents();
    // The guest's name and id as the log writes them: "customer<n>;<id>".
    const std::string ordered = "Customer ordered.;Customer / Customer ID / Items;";
    const auto order = std::find_if(events.begin(), events.end(), [&](const std::string& line) {
        return line.starts_with(ordered) && line.ends_with(";coffee ");
    });
    ASSERT_NE(order, events.end());
    const std::string guest = order->substr(ordered.size(), order->rfind(';') - ordered.size());
    const std::string name = guest.substr(0, guest.find(';'));
    const std::string reached = "Path Walker reached target: ;Path Walker / Path Target;" + name;
    expectInOrder(events, {reached + ";RegisterLine_1", ordered + guest + ";coffee ",
                           "Operative target added to operative.;Operative target / operative;RegisterLine_1;waiter_1",
                           "Order complete.;Customer / Customer ID / Success?;" + guest + ";True",
                           "Operative target added to operative.;Operative target / operative;Register;waiter_1",
                           "Earned bonus.;Bonus type / Series Size / Score;Combo;1;15",
                           "Level complete.;Level name / First complete;1_1;True"});
    // Paid, the guest walks out by the door as a paying guest does.
    expectInOrder(events, {"Earned bonus.;Bonus type / Series Size / Score;Combo;1;15", reached + ";CustomerDespawn"});
    EXPECT_EQ(out.str().find("timeline error:"), std::string::npos) << out.str();
}

// The diner's second level with every guest ordering bread from the basket that starts empty: the debug
// autoplay sends the waiter to the bread crate once each time the basket is empty, so every refill is one
// step of three loaves, never a second visit while he is on his way or at work there.
TEST_F(GameRun, TheDebugAutoplayRestocksTheEmptyBreadBasketByOneVisitToTheCrate) {
    playAChangedDinerSheet(2, [](engine::Json& rows) {
        for (engine::Json& row : rows) {
            if (row[0].get<std::string>().starts_with("...ORDER")) row[4] = "bread";
        }
    });
    options.autoplay = true;
    options.frames = 1000;
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> events = csvEvents();
    const auto count = [&events](const std::string& line) { return std::count(events.begin(), events.end(), line); };
    EXPECT_GE(count("Operative target added to operative.;Operative target / operative;BreadCrate;waiter_1"), 1);
    EXPECT_EQ(count("Stocker restocked.;Stocker / Count;BreadBasket;6"), 0);
    EXPECT_EQ(count("Stocker restocked.;Stocker / Count;BreadBasket;8"), 0);
    EXPECT_EQ(count("Level complete.;Level name / First complete;1_2;True"), 1);
}

// The garden level's story with scripted taps: the chef's line, then the herbs hint, which waits for a
// tap with its arrow and its tap-to-continue popup. The debug key O completes the merge gameplay that
// follows and goes on to its outro, whose AWARD waits in the reward popup until its close button is
// clicked; the outro then plays to its end and the summary's Continue ends the level.
TEST_F(GameRun, TheGardenLevelsHintWaitsForATapAndItsRewardPopupForItsCloseButton) {
    std::filesystem::create_directories(m_data);
    const std::filesystem::path script = m_data / "garden.json";
    std::ofstream(script) << R"({"events": [{"frame": 1400, "type": "click", "x": 960, "y": 700},
                                           {"frame": 1800, "type": "click", "x": 960, "y": 700},
                                           {"frame": 1815, "type": "key", "key": "O"},
                                           {"frame": 2300, "type": "click", "x": 960, "y": 320},
                                           {"frame": 2800, "type": "click", "x": 1160, "y": 280}]})";
    options.debugLevel = "2_1";
    options.dt = 1.0 / 60;
    options.frames = 3100;
    options.inputScript = script.string();
    const engine::test::TempFile hint("_hint.png");
    const engine::test::TempFile award("_award.png");
    options.frameShots = {{1700, hint.path().string()}, {2250, award.path().string()}};
    ASSERT_EQ(run(), 0) << out.str();

    std::vector<std::string> events = csvEvents();
    std::ranges::transform(events, events.begin(), withoutTrailingId);
    const std::string started = "Timeline event started.;Timeline Event Type / Timeline Event ID;Root.TimelineEvent";
    expectInOrder(events, {"Content loaded.;Level ID;2_1", started + "TUTORIALHINT",
                           "Popup show.;Popup;ClickToContinueTutorialPopup", started + "OBJECTIVE",
                           started + "AWARD", "Popup show.;Popup;TimelineRewardPopup", "Button clicked;Button;Close",
                           started + "STORYACHIEVEMENT", "Popup hide.;Popup;TimelineRewardPopup", started + "ENDLEVEL",
                           "CutsceneFinished;ContentID;2_1", "Popup show.;Popup;SummaryPopup",
                           "Button clicked;Button;Continue", "Level Ended;Level ID;2_1"});

    // Still waiting long after it began: the arrow over the herbs; y up.
    const engine::test::Picture hintPicture(hint.path());
    ASSERT_TRUE(hintPicture.ok());
    for (const int y : {130, 170, 200}) {
        EXPECT_TRUE(engine::test::near(hintPicture.at(1450, y), {255, 200, 40})) << y << ": " << hintPicture.at(1450, y);
    }
    // The reward popup's frame, the seed packet's flower and the watering can.
    const engine::test::Picture awardPicture(award.path());
    ASSERT_TRUE(awardPicture.ok());
    EXPECT_TRUE(engine::test::near(awardPicture.at(600, 700), {250, 240, 220})) << awardPicture.at(600, 700);
    EXPECT_TRUE(engine::test::near(awardPicture.at(820, 598), {250, 210, 70})) << awardPicture.at(820, 598);
    EXPECT_TRUE(engine::test::near(awardPicture.at(1100, 560), {90, 150, 200})) << awardPicture.at(1100, 560);
}

TEST_F(GameRun, BrokenLevelListsStopTheRunWithTheirMessage) {
    const std::filesystem::path content = copyOfTheDemo();
    const std::filesystem::path storyLevels = content / "main" / "StoryLevels.json";
    engine::Json sheet = engine::Json::parse(std::ifstream(storyLevels));
    engine::Json row = sheet["values"][1];
    row[0] = "9_9";
    sheet["values"].push_back(row);
    std::ofstream(storyLevels) << sheet.dump();
    options.assetsDir = content.string();
    options.printPrefs = true;

    EXPECT_EQ(run(), 1);
    EXPECT_NE(out.str().find("error: Levels validation error."), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("ran "), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("{"), std::string::npos) << out.str();
}

// The content check prepares every story level and the diner's debug level in turn, each to its gameplay
// where its mode can play it, and finds nothing wrong with the demo. Warnings do not fail it.
TEST_F(GameRun, TheContentCheckPreparesEveryLevelOfTheDemoAndFindsNoError) {
    options.checkContent = true;
    options.frames.reset();
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> printed = lines(out.str());
    ASSERT_FALSE(printed.empty());
    EXPECT_TRUE(printed.back().starts_with("content check: ")) << out.str();
    EXPECT_NE(printed.back().find(" levels prepared, 0 errors, "), std::string::npos) << out.str();
    for (const std::string& line : printed) EXPECT_EQ(line.find(": error: "), std::string::npos) << line;

    const engine::Json storyLevels =
        engine::Json::parse(std::ifstream(GAME_SOURCE_DIR "/assets/main/StoryLevels.json"))["values"];
    std::vector<std::string> loaded;
    for (size_t row = 1; row < storyLevels.size(); ++row) {
        const std::string level = storyLevels[row][0];
        if (!level.ends_with("_d")) loaded.push_back("Content loaded.;Level ID;" + level);
    }
    loaded.push_back("Content loaded.;Level ID;1_6_d");
    const std::vector<std::string> events = csvEvents();
    expectInOrder(events, loaded);
    expectInOrder(events, {"Content loaded.;Level ID;1_1", "GameplayStarted;LevelID;1_1",
                           "Content loaded.;Level ID;4_1", "GameplayStarted;LevelID;4_1"});
    EXPECT_NE(out.str().find("content check: " + std::to_string(loaded.size()) + " levels prepared"),
              std::string::npos)
        << out.str();
}

// Each damage of a copy of the demo is printed as an error naming where it is, under the level whose
// preparation met it (or the start-up), and fails the check.
TEST_F(GameRun, TheContentCheckNamesEachDamageOfTheContentAndFails) {
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path&)> damage;
        std::vector<std::string> printed;  // parts of one printed line, in order
    } cases[] = {
        {"a cut sheet file",
         [](const std::filesystem::path& content) {
             const std::filesystem::path orders = content / "gameplay_diner" / "Orders.json";
             const std::string text = engine::readText(orders).value_or("");
             std::ofstream(orders) << text.substr(0, 60);
         },
         {"1_1: error: ", "Orders", "line 3, column"}},
        {"a folder in the place of a sheet file",
         [](const std::filesystem::path& content) {
             const std::filesystem::path critters = content / "gameplay_diner" / "Critter.json";
             std::filesystem::remove(critters);
             std::filesystem::create_directory(critters);
         },
         {"1_1: error: gameplay_diner/Critter : Sheet file cannot be read (it is a folder) \"", "Critter.json\""}},
        {"an event kind no timeline knows, in an intro",
         [](const std::filesystem::path& content) {
             editSheet(content / "story_diner" / "Intro 1.json",
                       [](engine::Json& rows) { rows[2][0] = "SPWAN"; });
         },
         {"1_1: error: ", "LINE 3: Unrecognized base timeline event name: SPWAN"}},
        {"an actor no template makes, spawned by a level's gameplay timeline",
         [](const std::filesystem::path& content) {
             editSheet(content / "gameplay_diner" / "5.json", [](engine::Json& rows) { rows[4][2] = "nobody_1"; });
         },
         {"1_5: error: Gameplay - TimelineEventSPAWN - LINE 5: Actor template does not exist \"nobody_1\""}},
        {"a garden layout cell naming no piece",
         [](const std::filesystem::path& content) {
             editSheet(content / "gameplay_garden" / "2.json", [](engine::Json& rows) { rows[1][5] = "zzpiece"; });
         },
         {"2_2: error: Merge Level Gameplay 2_2 : Row 2, column 6: no Pieces row of that id, the cell stays empty "
          "\"zzpiece\""}},
        {"an order for a place the diner lacks",
         [](const std::filesystem::path& content) {
             editSheet(content / "gameplay_diner" / "1.json", [](engine::Json& rows) {
                 for (engine::Json& row : rows) {
                     if (row[0].get<std::string>().find("ORDER") == std::string::npos) continue;
                     row[3] = "Nowhere";
                     return;
                 }
             });
         },
         {"1_1: error: gameplay_diner(1_1)/1 : row ", "column #place: no order target", "\"Nowhere\""}},
        {"a duel's opponent with a spell the Spells sheet lacks",
         [](const std::filesystem::path& content) {
             editSheet(content / "m3_config" / "Opponents.json", [](engine::Json& rows) { rows[2][13] = "fire_pit"; });
         },
         {"start-up: error: m3_config/Opponents : Row 3, column #Spell3: no spell of that id", "\"fire_pit\""}},
        {"a star score that is no number",
         [](const std::filesystem::path& content) {
             editSheet(content / "main" / "StoryLevels.json", [](engine::Json& rows) { rows[4][7] = "lots"; });
         },
         {"start-up: error: Couldn't read LevelSheet row (5): \"lots\" is not a 32-bit integer"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        out.str("");
        const std::filesystem::path content = copyOfTheDemo();
        c.damage(content);
        options.assetsDir = content.string();
        options.checkContent = true;
        options.frames.reset();
        EXPECT_EQ(run(), 1) << out.str();

        const std::vector<std::string> printed = lines(out.str());
        const bool named = std::ranges::any_of(printed, [&c](const std::string& line) {
            size_t at = 0;
            for (const std::string& part : c.printed) {
                at = line.find(part, at);
                if (at == std::string::npos) return false;
                at += part.size();
            }
            return true;
        });
        EXPECT_TRUE(named) << out.str();
        // A fault is listed and the check goes on: no damage stalls a level's preparation.
        EXPECT_EQ(out.str().find("was not prepared"), std::string::npos) << out.str();
        ASSERT_FALSE(printed.empty());
        EXPECT_TRUE(printed.back().starts_with("content check: ")) << out.str();
        EXPECT_EQ(printed.back().find(", 0 errors"), std::string::npos) << out.str();
    }
}

// The executable itself, as CI runs it: exit code 0 on the demo, 1 on a damaged copy, and only the
// check's lines on its standard output.
TEST_F(GameRun, TheGameProgramsContentCheckExitsWithOneOnlyWhenTheContentHasAnError) {
    const std::filesystem::path damaged = copyOfTheDemo();
    const std::filesystem::path critters = damaged / "gameplay_diner" / "Critter.json";
    std::filesystem::remove(critters);
    std::filesystem::create_directory(critters);
    const std::filesystem::path game = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game";
    const std::filesystem::path printed = m_data / "printed.txt";
    const struct {
        std::string assets;
        int code;
        std::string printed;
    } cases[] = {
        {GAME_SOURCE_DIR "/assets", 0, " levels prepared, 0 errors, "},
        {damaged.string(), 1, "1_1: error: gameplay_diner/Critter : Sheet file cannot be read (it is a folder)"},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.assets);
        const std::string command =
            "'" + game.string() + "' --check-content --assets '" + run.assets + "' >'" + printed.string() + "'";
        const int status = std::system(command.c_str());
        const std::string text = engine::readText(printed).value_or("");
        ASSERT_TRUE(WIFEXITED(status)) << text;
        EXPECT_EQ(WEXITSTATUS(status), run.code) << text;
        EXPECT_NE(text.find(run.printed), std::string::npos) << text;
        for (const std::string& line : lines(text)) {
            EXPECT_TRUE(line.find(": error: ") != std::string::npos || line.find(": warning: ") != std::string::npos ||
                        line.starts_with("content check: "))
                << line;
        }
    }
}

TEST_F(GameRun, FrameLimitStopsTheRunEarly) {
    options.frames = 2;
    options.printState = true;
    EXPECT_EQ(run(), 0);
    EXPECT_NE(out.str().find("ran 2 frames"), std::string::npos) << out.str();
}

TEST_F(GameRun, TheScreenshotOfTheMainMenuShowsThePlayButtonOnTheBackground) {
    // The window opens in memory when there is no display; headless runs draw the same picture.
    for (const bool window : {true, false}) {
        SCOPED_TRACE(window ? "window" : "headless");
        TearDown();
        SetUp();
        engine::Screen::reset();
        options.window = window;
        options.headless = !window;
        options.frames = 400;
        options.printState = true;
        app::test::seedReturningPlayer(m_data);
        const engine::test::TempFile shot(".png");
        options.screenshot = shot.path().string();
        ASSERT_EQ(run(), 0) << out.str();
        ASSERT_EQ(printedStates(), std::vector<std::string>{"MainMenuState"});

        const engine::test::Picture picture(shot.path());
        ASSERT_TRUE(picture.ok());
        EXPECT_EQ(picture.width(), 1920);
        EXPECT_EQ(picture.height(), 1080);
        // The 400 x 120 button centred on (960, 340), y up; its label sits in the middle.
        const engine::test::Rgb button{51, 153, 77};
        for (const engine::Vector2 point : {engine::Vector2{790, 300}, engine::Vector2{1130, 380}, engine::Vector2{780, 340}}) {
            EXPECT_TRUE(engine::test::near(picture.at(point), button)) << point.x << ", " << point.y << ": " << picture.at(point);
        }
        EXPECT_FALSE(engine::test::near(picture.at(700, 340), button)) << "left of the button";
        EXPECT_GT(picture.lightPixels({960, 340}, {200, 80}), 0) << "the button's label";
        EXPECT_GT(picture.lightPixels({960, 790}, {600, 150}), 0) << "the title above";
        for (const engine::Vector2 point : {engine::Vector2{700, 340}, engine::Vector2{100, 100}, engine::Vector2{1800, 1000}}) {
            EXPECT_NE(picture.at(point), (engine::test::Rgb{0, 0, 0})) << point.x << ", " << point.y << ": the menu background";
        }
        out.str("");
    }
}

TEST_F(GameRun, AfterPlayTheFirstLevelShowsItsLocation) {
    options.dt = 1.0 / 60;
    options.frames = 1600;
    options.pressPlay = true;
    app::test::seedReturningPlayer(m_data);
    const engine::test::TempFile shot(".png");
    options.screenshot = shot.path().string();
    ASSERT_EQ(run(), 0) << out.str();
    expectInOrder(csvEvents(), {"Content loaded.;Level ID;Intro", "Content loaded.;Level ID;1_1"});

    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    // The level's intro plays, framed for a cutscene: the diner's whole sign, its letters, the sky, the counter beside
    // the waiter at the till, its checkered floor below; y up.
    const std::pair<engine::Vector2, engine::test::Rgb> expected[] = {
        {{530, 1000}, {40, 40, 60}},
        {{960, 950}, {255, 230, 120}},
        {{100, 1000}, {161, 215, 237}},
        {{1300, 500}, {120, 80, 50}},
        {{100, 200}, {200, 60, 60}},
        {{300, 200}, {240, 240, 235}},
    };
    for (const auto& [point, colour] : expected) {
        EXPECT_TRUE(engine::test::near(picture.at(point), colour)) << point.x << ", " << point.y << ": " << picture.at(point);
    }
}

// At boot the publisher's splash picture shows before the main menu; while a level loads, the loading
// screen draws its background, its bar's frame with the fill started at the left, the hint and the
// character instead of a black screen. Points are y up.
TEST_F(GameRun, TheBootShowsTheSplashAndALevelsLoadingShowsTheLoadingBar) {
    options.dt = 1.0 / 60;
    options.frames = 120;
    const app::test::ScreenChecks splash(options, {
        {100, "splash: the publisher's kite", {920, 640}, {255, 200, 70}},
    });
    ASSERT_EQ(run(), 0) << out.str();
    splash.check();

    TearDown();
    SetUp();
    out.str("");
    options.dt = 1.0 / 60;
    options.frames = 160;
    options.debugLevel = "1_1";
    const engine::test::TempFile shot(".png");
    options.frameShots.push_back({150, shot.path().string()});
    ASSERT_EQ(run(), 0) << out.str();
    app::test::expectPixels(shot, {
        {{350, 280}, {86, 191, 96}},    // the bar's fill at its left end
        {{900, 280}, {30, 30, 50}},     // the bar still empty on the right
        {{960, 331}, {250, 220, 150}},  // the bar's frame
        {{100, 900}, {63, 98, 155}},    // the loading background
    });
    const engine::test::Picture picture(shot.path());
    EXPECT_GT(picture.lightPixels({960, 170}, {1200, 60}), 0) << "the hint line";
    EXPECT_GT(picture.lightPixels({960, 560}, {300, 300}), 0) << "the loading character";
}

TEST_F(GameRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    options.frames = 2;
    options.screenshot = (m_data / "no" / "such" / "folder" / "shot.png").string();
    EXPECT_EQ(run(), 1);
    EXPECT_NE(out.str().find("error: the screenshot could not be written"), std::string::npos) << out.str();
}

TEST_F(GameRun, FrameShotsAreWrittenAsTheirFramesEndAndABadOneFailsTheRun) {
    options.frames = 400;
    app::test::seedReturningPlayer(m_data);
    const engine::test::TempFile early("_early.png");
    const engine::test::TempFile menu("_menu.png");
    options.frameShots = {{3, early.path().string()}, {400, menu.path().string()}};
    ASSERT_EQ(run(), 0) << out.str();
    // Frame 3 is still the splash screen; frame 400 the main menu with its green Play button.
    const engine::test::Rgb button{51, 153, 77};
    EXPECT_FALSE(engine::test::near(engine::test::Picture(early.path()).at(960, 340), button));
    EXPECT_TRUE(engine::test::near(engine::test::Picture(menu.path()).at(960, 300), button));

    TearDown();
    SetUp();
    options.frames = 4;
    options.frameShots = {{2, (m_data / "no" / "folder" / "shot.png").string()}};
    EXPECT_EQ(run(), 1);
    EXPECT_NE(out.str().find("error: the screenshot could not be written to " + options.frameShots[0].file),
              std::string::npos) << out.str();
}

// The mouse path of assets/input/click_through.json, from a profile past the diner's first level (marked
// completed rather than played, which is quicker, and with the workshop unlocked): the main menu's Play, the
// map's level bar, the workshop level's briefing and Play, the example HUD's Complete, the summary's
// Continue, back on the map. A screenshot of each screen checks that it showed.
TEST_F(GameRun, AMouseClicksThroughTheMapTheBriefingTheExampleLevelAndItsSummary) {
    playPastTheDinersFirstLevel();
    if (HasFatalFailure()) return;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/click_through.json";
    options.frames = 3300;
    options.printState = true;
    const app::test::ScreenChecks screens(options, {
        {440, "main menu: Play", {820, 340}, {51, 153, 77}},
        {850, "map: the workshop's button on the level bar", {840, 120}, {77, 128, 230}},
        {950, "briefing panel", {600, 700}, {46, 89, 191}},
        {2230, "example HUD: Complete", {1600, 980}, {51, 179, 77}},
        {2840, "summary panel", {600, 700}, {217, 166, 38}},
    });
    ASSERT_EQ(run(), 0) << out.str();

    EXPECT_EQ(printedStates(), std::vector<std::string>{"MapState"});
    expectInOrder(csvEvents(), {"Button clicked;Button;4_1", "Content loaded.;Level ID;4_1",
                                "GameplayStarted;LevelID;4_1", "Button clicked;Button;Complete",
                                "Button clicked;Button;Continue", "Level Ended;Level ID;4_1", "Content loaded.;Level ID;"});
    screens.check();
}

// The diner's first level in the window, played by the shipped mouse clicks: mid-level the HUD, the tray and
// the order bubbles are drawn; after the outro the level's summary. Points are y up.
TEST_F(GameRun, TheDinersFirstLevelInTheWindowDrawsItsHudTrayOrderBubblesAndSummary) {
    engine::Screen::reset();
    options.window = true;
    options.headless = false;
    options.debugLevel = "1_1";
    options.dt = 1.0 / 60;
    options.frames = 6020;
    options.inputScript = GAME_SOURCE_DIR "/assets/input/diner_first_level.json";
    const engine::test::TempFile midLevel("_mid.png");
    const engine::test::TempFile summary("_summary.png");
    // At 1750 the waiter carries bread and two customers wait for bread and coffee; the summary opens a
    // moment after the outro's last line.
    options.frameShots = {{1750, midLevel.path().string()}, {6020, summary.path().string()}};
    ASSERT_EQ(run(), 0) << out.str();
    expectInOrder(csvEvents(), {"GameplayStarted;LevelID;1_1", "Level complete.;Level name / First complete;1_1;True"});

    app::test::expectPixels(midLevel, {
        {{791, 760}, {128, 150, 158}},  // the score bar's track, empty at 0 points
        {{877, 760}, {200, 200, 205}},  // the first star, not reached yet
        {{85, 657}, {215, 160, 85}},    // the bread in the tray's first slot
        {{400, 580}, {255, 255, 255}},  // the first customer's order bubble, over its stool
        {{410, 545}, {215, 160, 85}},   // the bread drawn in that bubble
    });
    app::test::expectPixels(summary, {
        {{527, 815}, {217, 166, 38}},   // the summary's gold panel
        {{959, 743}, {235, 240, 250}},  // its middle star, earned: the easy difficulty's silver star
        {{901, 426}, {230, 150, 70}},   // the critter in the level's bonus slots
        {{1019, 433}, {235, 180, 40}},  // the side objective's crown beside it
    });
}

// From the map, the diner's first level button opens its briefing: the mode fills the three star slots, none
// earned yet, and the critter and side-objective slots from the reward templates of the UI configuration.
TEST_F(GameRun, TheDinersBriefingShowsItsStarCritterAndSideObjectiveSlots) {
    playPastTheDinersFirstLevel();
    if (HasFatalFailure()) return;
    const std::filesystem::path script = m_data / "briefing.json";
    std::ofstream(script) << R"({"events": [{"frame": 450, "type": "click", "x": 960, "y": 340},
                                            {"frame": 900, "type": "click", "x": 729, "y": 160}]})";
    options.inputScript = script.string();
    options.frames = 1000;
    const engine::test::TempFile shot(".png");
    options.screenshot = shot.path().string();
    ASSERT_EQ(run(), 0) << out.str();

    expectInOrder(csvEvents(), {"Button clicked;Button;1_1", "Popup show.;Popup;BriefingPopup"});
    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    // The row above the description, y up: three unlit stars on the left, two empty slots on the right,
    // the blue panel between them.
    const engine::test::Rgb unlitStar{200, 200, 205};
    const engine::test::Rgb emptySlot{229, 228, 225};
    const std::pair<engine::Vector2, engine::test::Rgb> expected[] = {
        {{690, 690}, unlitStar}, {{810, 690}, unlitStar}, {{931, 690}, unlitStar},
        {{1100, 690}, {46, 89, 191}}, {{1200, 690}, emptySlot}, {{1319, 690}, emptySlot},
    };
    for (const auto& [point, colour] : expected) {
        EXPECT_TRUE(engine::test::near(picture.at(point), colour)) << point.x << ", " << point.y << ": " << picture.at(point);
    }
}

// A debug start of a game cutscene plays its sheet to the end: each row's event of its own kind, in row
// order, watched without a skip, and no error of the story on the console. (Timeline errors in debug mode
// reach only the debug screen; a row no kind knows shows here as a do-nothing event.)
class CutsceneRun : public GameRun {
protected:
    void playToTheEnd(const std::string& cutscene, const std::vector<std::string>& kinds) {
        options.debugLevel = cutscene;
        options.frames = 400;
        engine::LogCapture log;
        ASSERT_EQ(run(), 0) << out.str();

        const std::vector<std::string> events = csvEvents();
        const auto start = std::find(events.begin(), events.end(), "CutsceneStarted;ContentID;" + cutscene);
        const auto end = std::find(start, events.end(), "CutsceneFinished;ContentID;" + cutscene);
        ASSERT_NE(end, events.end()) << "played to its end";
        const std::string prefix = "Timeline event started.;Timeline Event Type / Timeline Event ID;Root.";
        std::vector<std::string> started;
        for (auto line = start; line != end; ++line) {
            if (line->starts_with(prefix)) started.push_back(line->substr(prefix.size(), line->rfind(';') - prefix.size()));
        }
        EXPECT_EQ(started, kinds);
        EXPECT_NE(std::find_if(start, end, [](const std::string& line) {
                      return line.starts_with("Timeline finished.;") && line.ends_with(";False");
                  }), end);
        EXPECT_EQ(out.str().find("timeline error:"), std::string::npos) << out.str();
        logged = log.lines();
        for (const engine::LogCapture::Line& line : logged) {
            if (line.level != engine::LogLevel::Error) continue;
            for (const char* story : {"imeline", "VIDEO", "Video", "CUTSCENETEXT", "Credits", "Cutscene"}) {
                EXPECT_EQ(line.text.find(story), std::string::npos) << line.text;
            }
        }
    }

    std::vector<engine::LogCapture::Line> logged;  // the console lines of the last run
};

TEST_F(CutsceneRun, TheCreditsPlayTheirLinesToTheEnd) {
    playToTheEnd("Credits", {"TimelineEventFADEIN", "TimelineEventTHEME", "TimelineEventSOUND", "TimelineEventCAMERA",
                             "TimelineEventCREDITSLINE", "TimelineEventCREDITSLINE", "TimelineEventCREDITSLINE",
                             "TimelineEventSOUND", "TimelineEventCREDITSLINE", "TimelineEventCUTSCENETEXT",
                             "TimelineEventFADEOUT"});
    // The ambience the credits start is stopped by their "stp" row, before the content is left.
    const std::vector<engine::LogCapture::Line>& lines = logged;
    const auto ambience = std::find_if(lines.begin(), lines.end(), [](const engine::LogCapture::Line& line) {
        return line.text.starts_with("Audio: play \"click\"") && line.text.find("(loop)") != std::string::npos;
    });
    ASSERT_NE(ambience, lines.end());
    const std::string voice = ambience->text.substr(ambience->text.find(" on voice "));
    const std::string stop = "Audio: stop \"click\"" + voice.substr(0, voice.find(" (loop)"));
    const auto left = std::find_if(ambience, lines.end(), [](const engine::LogCapture::Line& line) {
        return line.text.starts_with("SetCurrentMechanic");
    });
    EXPECT_NE(std::find_if(ambience, left, [&stop](const engine::LogCapture::Line& line) { return line.text == stop; }),
              left)
        << stop;
}

TEST_F(CutsceneRun, TheIntroPlaysToTheEnd) {
    playToTheEnd("Intro", {"TimelineEventFADEIN", "TimelineEventTOGGLE", "TimelineEventTHEME", "TimelineEventSOUND",
                           "TimelineEventCAMERA", "TimelineEventSPAWN", "TimelineEventCUTSCENETEXT",
                           "TimelineEventACT", "TimelineEventCAMERA", "TimelineEventACT", "TimelineEventTEXT",
                           "TimelineEventTEXT", "TimelineEventSOUND", "TimelineEventCUTSCENETEXT",
                           "TimelineEventCAMERA", "TimelineEventSOUND", "TimelineEventFADEOUT"});
}

TEST_F(CutsceneRun, TheOutroPlaysToTheEnd) {
    playToTheEnd("Outro", {"TimelineEventFADEIN", "TimelineEventTOGGLE", "TimelineEventTHEME", "TimelineEventCAMERA",
                           "TimelineEventSPAWN", "TimelineEventSPAWN", "TimelineEventACT", "TimelineEventACT",
                           "TimelineEventACT", "TimelineEventTEXT", "TimelineEventSOUND", "TimelineEventVIDEO",
                           "TimelineEventCUTSCENETEXT", "TimelineEventTEXT", "TimelineEventTHEME",
                           "TimelineEventFADEOUT", "TimelineEventENDLEVEL"});
}

// Halfway through, the waiter stands at the till and says his line in a bubble over the diner.
TEST_F(CutsceneRun, AShotInTheMiddleOfTheIntroShowsTheWaiterSpeakingInTheDiner) {
    options.debugLevel = "Intro";
    options.dt = 1.0 / 60;
    options.frames = 900;
    const engine::test::TempFile shot(".png");
    options.screenshot = shot.path().string();
    ASSERT_EQ(run(), 0) << out.str();

    const engine::test::Picture picture(shot.path());
    ASSERT_TRUE(picture.ok());
    // y up: the bubble's green over the waiter's dark coat, the counter's wood and the sky behind.
    const std::pair<engine::Vector2, engine::test::Rgb> expected[] = {
        {{840, 504}, {140, 217, 140}},
        {{800, 360}, {40, 40, 50}},
        {{132, 470}, {120, 80, 50}},
        {{1700, 1000}, {163, 215, 237}},
    };
    for (const auto& [point, colour] : expected) {
        EXPECT_TRUE(engine::test::near(picture.at(point), colour)) << point.x << ", " << point.y << ": " << picture.at(point);
    }
}

// The game program copied alone into a folder: a run that draws needs the render module beside it.
TEST_F(GameRun, WithoutItsRenderModuleTheGameRunsHeadlessButARunThatDrawsFailsToStart) {
    const std::filesystem::path alone = m_data / "alone" / "game";
    std::filesystem::create_directories(alone.parent_path());
    std::filesystem::copy_file(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "game", alone);
    const std::filesystem::path printed = m_data / "printed.txt";
    const std::string missing = "error: the window and screenshot module could not be loaded: " +
                                (alone.parent_path() / "libengine_render_sdl.so").string();
    const struct {
        std::string flags;
        int code;
        std::string printed;
    } cases[] = {
        {"--headless", 0, "ran 2 frames"},
        {"--headless --screenshot '" + (m_data / "shot.png").string() + "'", 1, missing},
        {"--window", 1, missing},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(run.flags);
        const std::string command = "'" + alone.string() + "' --assets '" GAME_SOURCE_DIR "/assets' --data-dir '" +
                                    (m_data / "data").string() + "' --frames 2 " + run.flags + " >'" +
                                    printed.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(printed);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ASSERT_TRUE(WIFEXITED(status)) << text;
        EXPECT_EQ(WEXITSTATUS(status), run.code) << text;
        EXPECT_NE(text.find(run.printed), std::string::npos) << text;
    }
}

TEST_F(GameRun, MissingBaseSceneFailsStartUp) {
    options.assetsDir = m_data.string();
    EXPECT_EQ(run(), 1);
    EXPECT_NE(out.str().find("the scene \"base\" could not be opened"), std::string::npos) << out.str();
}

// A level of the tests' own over the diner: three groups of two sent one after the other to a table, each
// arriving while the group before it still sits there. Under the debug autoplay it plays to its end: the
// second and the third group, guest and follower, wait at the table's waiting place until the table is
// free, every order is served or timed out, and the level completes.
TEST_F(GameRun, GroupsSentToATableTheGroupBeforeStillHoldsWaitForItAndTheLevelCompletes) {
    namespace fs = std::filesystem;
    const fs::path assets = m_data / "assets";
    fs::create_directories(m_data);
    fs::copy(GAME_SOURCE_DIR "/assets", assets, fs::copy_options::recursive);
    fs::copy(GAME_SOURCE_DIR "/game/timemanagement/flow/tests/data/table_wait", assets,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    options.assetsDir = assets.string();
    options.debugLevel = "1_1";
    options.autoplay = true;
    options.dt = 1.0 / 60;
    options.frames = 6000;
    ASSERT_EQ(run(), 0) << out.str();

    const std::vector<std::string> events = csvEvents();
    const auto count = [&events](const std::string& start) {
        return std::count_if(events.begin(), events.end(), [&start](const std::string& e) { return e.starts_with(start); });
    };
    EXPECT_EQ(count("Order complete."), 3) << "each group's order is served or timed out";
    EXPECT_EQ(count("Customer ordered."), 3) << "every group got its table";
    EXPECT_EQ(count("Customer checked out."), 3) << "no group was sent away for the next";
    const auto waited = std::count_if(events.begin(), events.end(), [](const std::string& e) {
        return e.starts_with("Path Walker reached target: ;") && e.ends_with(";Waiting_3");
    });
    EXPECT_EQ(waited, 4) << "the later two groups, guests and followers, at the table's waiting place";
    expectInOrder(events, {"GameplayStarted;LevelID;1_1", "GameplayFinished;LevelID;1_1",
                           "Level complete.;Level name / First complete;1_1;True"});
    EXPECT_EQ(out.str().find("timeline error:"), std::string::npos) << out.str();
}

}  // namespace
