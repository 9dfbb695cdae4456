#include "app/game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"

namespace {

class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        m_data = std::filesystem::temp_directory_path() / ("game_test_" + std::to_string(getpid()));
        options.headless = true;
        options.assetsDir = GAME_SOURCE_DIR "/assets";
        options.dataDir = m_data.string();
        options.dt = 0.25;
    }
    void TearDown() override {
        engine::Prefs::setInstancePath({});
        engine::Paths::reset();
        std::filesystem::remove_all(m_data);
    }

    app::Options options;
    std::filesystem::path m_data;
};

TEST_F(GameRun, DemoSceneRunsItsLifecycleAndQuitsAfterOneSecond) {
    engine::LogCapture log;
    std::ostringstream out;
    ASSERT_EQ(app::runGame(options, out), 0) << out.str();

    std::vector<std::string> said;
    for (const auto& line : log.lines()) {
        const auto colon = line.text.find("): ");
        if (colon != std::string::npos) said.push_back(line.text.substr(colon + 3));
    }
    const std::vector<std::string> expected{"awake", "onEnable", "start", "routine waits 1 s of game time",
                                            "first update", "routine resumed, requesting quit",
                                            "onApplicationQuit", "onDisable", "onDestroy"};
    EXPECT_EQ(said, expected);
    EXPECT_NE(out.str().find("ran 6 frames, 1.50 s of game time"), std::string::npos) << out.str();
}

TEST_F(GameRun, FrameLimitStopsTheRunBeforeTheQuit) {
    options.frames = 2;
    std::ostringstream out;
    EXPECT_EQ(app::runGame(options, out), 0);
    EXPECT_NE(out.str().find("ran 2 frames"), std::string::npos) << out.str();
}

TEST_F(GameRun, MissingBaseSceneFailsStartUp) {
    options.assetsDir = m_data.string();
    std::ostringstream out;
    EXPECT_EQ(app::runGame(options, out), 1);
    EXPECT_NE(out.str().find("the scene \"base\" could not be opened"), std::string::npos) << out.str();
}

}  // namespace
