/*
 * Runs a template's shared steps: hide it, remember the skin, write the records.
 */
#include "game/ui/skins/SkinTemplate.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/ui/manager/ROOT_UIConfig.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, SkinTemplate, engine::Component)

void SkinTemplate::Init(ROOT_UIConfig& skin) {
    // Templates are never seen.
    gameObject().setActive(false);
    // Kept so that WriteRecordsAgain can reach the same skin later.
    _skin = &skin;
    WriteRecords(skin);
}

void SkinTemplate::WriteRecordsAgain() {
    if (ROOT_UIConfig* skin = _skin.get()) WriteRecords(*skin);
}

}  // namespace Root
