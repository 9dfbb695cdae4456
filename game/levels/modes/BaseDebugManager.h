#pragma once

#include "engine/core/object.h"
#include "game/data/modes/IDebugManager.h"
#include "game/levels/modes/BaseDebugPanel.h"
#include "game/levels/modes/RegisteredMechanicComponent.h"

namespace Mechanics {

// Base of a mode's debug manager: it keeps the mode's debug panel, which connects itself, and shows it
// in the level debug panel.
class BaseDebugManager : public RegisteredMechanicComponent<IDebugManager> {
public:
    // An empty panel is ignored.
    void ConnectDebugPanel(BaseDebugPanel* panel) final;
    // Logs an error when no panel has connected.
    void ShowDebugPanel() final;
    void OnDebugFinish() override {}

    BaseDebugPanel* DebugPanel() const { return debugPanel.get(); }

protected:
    engine::Ptr<BaseDebugPanel> debugPanel;
};

}  // namespace Mechanics
