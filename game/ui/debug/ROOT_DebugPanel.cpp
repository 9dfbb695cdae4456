/*
 * Base for debug panels: it builds a panel's contents once through the virtual hooks, and holds
 * the buttons and sub-panels so that showing, hiding and enabling work the same for all of them.
 */
#include "game/ui/debug/ROOT_DebugPanel.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, ROOT_DebugPanel, engine::Component)

void ROOT_DebugPanel::fields(engine::Fields& f) { f("buttons", buttons); }

void ROOT_DebugPanel::Init() {
    // Returning before the flag is set lets a later call try again once the debug manager exists.
    if (_initialized || !Managers::DebugManager()) return;
    // Set before the hooks run, so an Init call made from inside them returns at once.
    _initialized = true;
    InitPanels();
    InitButtons();
}

void ROOT_DebugPanel::AddSubPanel(ROOT_DebugPanel* panel) {
    if (panel) _subPanels.emplace_back(panel);
}

void ROOT_DebugPanel::Show() {
    gameObject().setActive(true);
    OnShow();
}

void ROOT_DebugPanel::Hide() {
    gameObject().setActive(false);
    OnHide();
}

void ROOT_DebugPanel::SetButtonsState(bool isEnabled) {
    for (const engine::Ptr<engine::Button>& button : buttons) {
        if (button) button->setInteractable(isEnabled);
    }
    for (const engine::Ptr<ROOT_DebugPanel>& panel : _subPanels) {
        // Recurses through nested panels, so a panel must not end up below itself.
        if (panel) panel->SetButtonsState(isEnabled);
    }
}

void ROOT_DebugPanel::AddButton(engine::Button* button) {
    if (!button) return;
    // A button may already be listed through the data field, so it is not added twice.
    const bool listed = std::any_of(buttons.begin(), buttons.end(),
                                    [button](const engine::Ptr<engine::Button>& known) { return known.get() == button; });
    if (!listed) buttons.emplace_back(button);
}

void ROOT_DebugPanel::AddButtonWithListener(engine::Button* button, const std::function<void()>& action) {
    if (!button) return;
    AddButton(button);
    // Unlike the list, listeners are not checked for duplicates: adding the same button twice
    // registers both actions.
    button->onClick.addListener(action);
}

void ROOT_DebugPanel::AddButtonWithListenerAndShortcut(engine::Button* button, const std::function<void()>& action,
                                                       const std::string& key) {
    if (!button) return;
    AddButtonWithListener(button, action);
    // Without debug tools the button still gets its listener; only the shortcut is left out.
    if (IDebugTools* tools = Managers::Lookup<IDebugTools>()) tools->AddDebugShortcut(key, action);
}

}  // namespace Root
