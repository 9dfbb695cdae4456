/*
 * Finds the preview picture's file name for a level ID by searching the configured entries in
 * order. On start the component hands itself to the config manager, and without that manager it
 * registers nowhere.
 */
#include "game/timemanagement/flow/level/TM_UIConfig.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/base/TM_Managers.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_UIConfig, engine::Component)

void TM_UIConfig::MinigamePreview::fields(engine::Fields& f) { f("levelID", levelID)("imageName", imageName); }

std::string TM_UIConfig::GetMinigamePreviewName(const std::string& levelID) const {
    // The list is optional, and an unset one gives the same answer as an empty one.
    if (!minigamePreviews) return "";
    for (const MinigamePreview& preview : *minigamePreviews) {
        if (preview.levelID == levelID) return preview.imageName + ".png";
    }
    return "";
}

void TM_UIConfig::fields(engine::Fields& f) { f("minigamePreviews", minigamePreviews); }

void TM_UIConfig::start() {
    if (TM_ConfigManager* config = TM_Managers::ConfigManager()) config->UIConfig = this;
}

}  // namespace TimeManagement
