/*
 * Launches minigames that take their input from a clickable background object. Init connects the
 * background's click callback, then runs the one-time setup, the base Init and the per-launch
 * setup, in that order. The connection has to come first because the one-time setup registers its
 * hold and release actions through AddBackgroundCallbacks, which silently does nothing while no
 * callback is connected.
 */
#include "game/levels/modes/ROOT_BackgroundBasedMinigame.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, ROOT_BackgroundBasedMinigame, Root::ROOT_Minigame)

void ROOT_BackgroundBasedMinigame::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("background", background);
}

void ROOT_BackgroundBasedMinigame::Init(const MinigameParameters& parameters) {
    if (!ConnectBackground()) return;
    if (!_initialized) {
        // The flag keeps a later launch from adding the same hold and release actions again, which
        // would handle each press twice.
        FirstLaunchInitialization();
        _initialized = true;
    }
    ROOT_Minigame::Init(parameters);
    EveryLaunchInitialization();
}

bool ROOT_BackgroundBasedMinigame::ConnectBackground() {
    const std::string who = name() + "(" + Name() + "): ";
    engine::GameObject* object = background.get();
    if (!object) {
        ROOT_DebugManager::Error(who + "Background object not connected to minigame!");
        return false;
    }
    BackgroundClickCallback = object->getComponent<ROOT_ClickCallback>();
    if (BackgroundClickCallback) return true;
    ROOT_DebugManager::Error(
        who + "Background object needs ROOT_ClickCallback component with BoxCollider2D covering the entire minigame!");
    return false;
}

void ROOT_BackgroundBasedMinigame::AddBackgroundCallbacks(ClickAction onHold, ClickAction onUp) {
    ROOT_ClickCallback* callback = BackgroundClickCallback.get();
    if (!callback) return;
    callback->AddAction(ActionButtonEventType::ButtonHold, std::move(onHold));
    callback->AddAction(ActionButtonEventType::ButtonUp, std::move(onUp));
}

}  // namespace Root
