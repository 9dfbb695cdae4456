#pragma once

#include "engine/core/routine.h"
#include "game/data/modes/MechanicObject.h"
#include "game/ui/debug/ROOT_DebugPanel.h"

namespace Mechanics {

class IDebugManager;

// Base of a mode's debug panel: once its mode has a debug manager it connects to it, then nests itself
// into the level debug panel and builds its buttons. A mode that never registers a debug manager leaves
// it waiting.
class BaseDebugPanel : public Root::ROOT_DebugPanel {
public:
    MechanicsEnum MechanicKey() const { return _mechanicObject.MechanicKey(); }

protected:
    void awake() override;

private:
    engine::Routine DebugPanelConnectionRoutine();
    engine::Routine ConnectToLevelDebugPanel();
    IDebugManager* ModeDebugManager() const;

    MechanicObject _mechanicObject;
};

}  // namespace Mechanics
