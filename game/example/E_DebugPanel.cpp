/*
 * Exposes the panel's label and button as fields, wires the button to a log message, and on each
 * update matches the buttons' state to the gameplay.
 */
#include "game/example/E_DebugPanel.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"

namespace Example {

ENGINE_REGISTER(Example, E_DebugPanel, Mechanics::BaseDebugPanel)

void E_DebugPanel::fields(engine::Fields& f) {
    BaseDebugPanel::fields(f);
    f("text", text)("logButton", logButton);
}

void E_DebugPanel::InitButtons() {
    if (engine::Text* label = text.get()) label->setText("Dummy");
    engine::Button* button = logButton.get();
    if (!button) return;
    // Listed in buttons before the listener is added; without a button the method has already
    // returned and the list stays unchanged.
    buttons.emplace_back(button);
    button->onClick.addListener([] { Root::ROOT_DebugManager::Error("Dummy debug button clicked!"); });
}

void E_DebugPanel::update() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // A missing launcher counts as no gameplay.
    SetButtonsState(launcher && launcher->IsPlayingGameplay());
}

}  // namespace Example
