#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "app/options.h"
#include "engine/base/app.h"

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

}  // namespace app::test
