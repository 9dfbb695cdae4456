#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/debug/CsvEventLog.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"

namespace Root::testing_support {

// Isolates one game test: a fresh registry, constants and CSV log, and its own writable data folder,
// named after the process and the running test so parallel test processes never share one. The
// key-value store opens where the game looks for it, inside that folder.
class ScopedGameState {
public:
    explicit ScopedGameState(const std::string& label)
        : m_dataFolder(std::filesystem::temp_directory_path() /
                       (label + "-" + std::to_string(::getpid()) + "-" + testName())) {
        reset();
        std::filesystem::remove_all(m_dataFolder);
        engine::Paths::setData(m_dataFolder);
    }
    ~ScopedGameState() {
        reset();
        engine::Paths::reset();
        std::filesystem::remove_all(m_dataFolder);
    }
    ScopedGameState(const ScopedGameState&) = delete;
    ScopedGameState& operator=(const ScopedGameState&) = delete;

    const std::filesystem::path& dataFolder() const { return m_dataFolder; }

private:
    static void reset() {
        CsvEventLog::ResetForTests();
        CONSTANTS::ResetForTests();
        Managers::ResetForTests();
        // Last: what the resets above save still reaches the store being closed.
        engine::Prefs::setInstancePath({});
    }
    static std::string testName() {
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name) {
            if (c == '/') c = '-';  // parameterised test names hold a slash
        }
        return name;
    }

    std::filesystem::path m_dataFolder;
};

}  // namespace Root::testing_support
