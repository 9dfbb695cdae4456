/*
 * Starts the game from a content scene opened on its own: it writes the level, difficulty and skip
 * flags into the debug data and then opens the base scene.
 */
#include "game/main/ROOT_BaseSceneLauncher.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/main/ROOT_MainManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_BaseSceneLauncher, engine::Component)

void ROOT_BaseSceneLauncher::fields(engine::Fields& f) {
    f("useDebugLevel", useDebugLevel)("levelName", levelName)("levelDifficulty", levelDifficulty)(
        "skipIntro", skipIntro)("skipGameplay", skipGameplay)("skipOutro", skipOutro);
}

void ROOT_BaseSceneLauncher::awake() {
    // Inside a running game the scene is just content.
    if (Managers::MainManager()) return;
    if (useDebugLevel) {
        // Stays -1 unless the object's name yields a location number.
        int locationNo = -1;
        FUNCTIONS::SplitLocationName(gameObject().name(), locationNo);
        // Has to come first: it sets the pointer that the lines below write through.
        SetDebugData();
        _debugData->Level = PrepareDebugLevel(locationNo);
        _debugData->Difficulty = levelDifficulty;
        _debugData->SkipIntro = skipIntro;
        _debugData->SkipGameplay = skipGameplay;
        _debugData->SkipOutro = skipOutro;
    }
    // Runs without useDebugLevel too.
    FUNCTIONS::OpenBaseScene();
}

void ROOT_BaseSceneLauncher::SetDebugData() {
    // A pointer set earlier is kept, so a subclass may fill in its own values before calling the
    // base awake.
    if (!_debugData) _debugData = &ROOT_MainManager::DebugData();
}

std::string ROOT_BaseSceneLauncher::PrepareDebugLevel(int locationNo) {
    // Location 3 with an empty levelName gives "3_1".
    return ROOT_MainManager::MergeLevelID(locationNo, levelName.empty() ? "1" : levelName);
}

}  // namespace Root
