/*
 * Wires two optional buttons to the debug tools when the component awakes: one reloads the current
 * timeline, the other starts a reload of the main sheets.
 */
#include "game/ui/debug/ROOT_TimelineErrorController.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TimelineErrorController, engine::Component)

void ROOT_TimelineErrorController::fields(engine::Fields& f) {
    f("reloadLevelButton", reloadLevelButton)("reloadMainSheetButton", reloadMainSheetButton);
}

void ROOT_TimelineErrorController::awake() {
    if (engine::Button* button = reloadLevelButton.get()) {
        // The tools are looked up at each click rather than here, so the listener captures nothing
        // and a click without registered tools does nothing.
        button->onClick.addListener([] {
            if (IDebugTools* tools = Managers::Lookup<IDebugTools>()) tools->ReloadCurrentTimeline();
        });
    }
    if (engine::Button* button = reloadMainSheetButton.get()) {
        button->onClick.addListener([] {
            if (IDebugTools* tools = Managers::Lookup<IDebugTools>()) tools->StartReloadMainSheets();
        });
    }
}

}  // namespace Root
