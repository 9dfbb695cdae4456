#pragma once

#include "engine/media/screen.h"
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

}  // namespace app::test
