/*
 * Holds a mode's debug panel and shows it on request; a panel that connects later replaces the
 * earlier one.
 */
#include "game/levels/modes/BaseDebugManager.h"

#include "engine/base/demangle.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseDebugManager, Mechanics::MechanicComponent)

void BaseDebugManager::ConnectDebugPanel(BaseDebugPanel* panel) {
    if (panel) debugPanel = panel;
}

void BaseDebugManager::ShowDebugPanel() {
    if (BaseDebugPanel* panel = debugPanel.get()) {
        panel->Show();
        return;
    }
    // typeid(*this) gives the runtime class, so the message names the mode's own manager, not this
    // base.
    Root::ROOT_DebugManager::Error(engine::demangle(typeid(*this).name()) +
                                   "'s debugPanel not connected! Add it to mechanic's DebugManager.");
}

}  // namespace Mechanics
