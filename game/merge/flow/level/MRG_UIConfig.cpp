#include "game/merge/flow/level/MRG_UIConfig.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_Managers.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_UIConfig, engine::Component)

void MRG_UIConfig::ClickableNodeTemplate::fields(engine::Fields& f) {
    f("PieceId", PieceId)("SearchBy", SearchBy)("Template", Template);
}

void MRG_UIConfig::fields(engine::Fields& f) {
    f("clickableNodeTemplates", clickableNodeTemplates)("_clickableNode", _clickableNode);
    f("boardItemTextures", boardItemTextures)("BorderSprite", BorderSprite)("InvisibleSprite", InvisibleSprite);
}

void MRG_UIConfig::start() {
    if (MRG_ConfigManager* config = MRG_Managers::ConfigManager()) config->UIConfig = this;
}

}  // namespace Merge
