/*
 * When the canvas awakes it hands itself to the debug manager, which keeps a handle to it and
 * prepares its panels; with no manager at that moment it stays unconnected, since nothing here
 * tries again.
 */
#include "game/core/debug/ROOT_DebugCanvasController.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DebugCanvasController, engine::Component)

void ROOT_DebugCanvasController::fields(engine::Fields& f) {
    f("debugScreen", debugScreen)("debugText", debugText)("commonDebugPanel", commonDebugPanel);
    f("levelDebugPanel", levelDebugPanel);
}

void ROOT_DebugCanvasController::awake() {
    if (ROOT_DebugManager* debug = Managers::DebugManager()) debug->ConnectDebugCanvasController(this);
}

}  // namespace Root
