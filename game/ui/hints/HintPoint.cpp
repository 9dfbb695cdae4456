/*
 * Polls the hint manager each frame and, once that is initialized, offers this point for its
 * target or reports the missing target.
 */
#include "game/ui/hints/HintPoint.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/ui/hints/ROOT_HintManager.h"

namespace Root {

ENGINE_REGISTER(Root, HintPoint, engine::Component)

void HintPoint::fields(engine::Fields& f) { f("target", target); }

void HintPoint::update() {
    ROOT_HintManager* hints = Managers::HintManager();
    if (!hints || !hints->Initialized) return;
    if (engine::GameObject* targetObject = target.get()) {
        // Repeated each frame because Init empties the manager's map; a repeated call leaves a
        // live entry as it is.
        hints->RegisterHintPoint(targetObject, this);
        return;
    }
    if (_warnedAtInit == hints->InitCount()) return;
    _warnedAtInit = hints->InitCount();
    ROOT_DebugManager::WarningPrompt("Hint Point: " + name() + " target is not set");
}

}  // namespace Root
