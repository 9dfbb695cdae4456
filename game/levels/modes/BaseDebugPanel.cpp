/*
 * Brings a mode's debug panel into the level debug panel through a routine started in awake. The
 * routine polls for the mode's debug manager first and for the level panel second, so either may
 * appear late.
 */
#include "game/levels/modes/BaseDebugPanel.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/IDebugManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseDebugPanel, Root::ROOT_DebugPanel)

namespace {

// The level debug panel's object, once the framework debug manager offers one.
engine::GameObject* LevelDebugPanel() {
    engine::GameObject* panel = nullptr;
    const Root::ROOT_DebugManager* debug = Root::Managers::DebugManager();
    return debug && debug->TryGetLevelDebugPanel(panel) ? panel : nullptr;
}

}  // namespace

void BaseDebugPanel::awake() {
    // Set before the routine starts, because its first wait looks the model up by this key.
    _mechanicObject = MechanicObject(typeid(*this));
    startRoutine(DebugPanelConnectionRoutine());
}

// Null while the mode has no model or no debug manager, which keeps the wait going.
IDebugManager* BaseDebugPanel::ModeDebugManager() const {
    const MechanicsModel* model = MechanicsConnector::PeekMechanicsModel(MechanicKey());
    return model ? model->DebugManager() : nullptr;
}

engine::Routine BaseDebugPanel::DebugPanelConnectionRoutine() {
    co_await engine::WaitUntil{[this] { return ModeDebugManager() != nullptr; }};
    ModeDebugManager()->ConnectDebugPanel(this);
    co_await ConnectToLevelDebugPanel();
    Init();
}

engine::Routine BaseDebugPanel::ConnectToLevelDebugPanel() {
    co_await engine::WaitUntil{[] { return LevelDebugPanel() != nullptr; }};
    engine::GameObject* levelPanel = LevelDebugPanel();
    // A level panel without this component still becomes the parent below; only the sub-panel
    // entry is left out.
    if (auto* panel = levelPanel->getComponent<Root::ROOT_DebugPanel>()) panel->AddSubPanel(this);
    gameObject().setParent(levelPanel);
}

}  // namespace Mechanics
