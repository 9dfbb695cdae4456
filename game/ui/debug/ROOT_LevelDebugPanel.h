#pragma once

#include "game/ui/debug/ROOT_DebugPanel.h"

namespace Root {

// The debug panel of a level; the current mode shows its own panel in it.
class ROOT_LevelDebugPanel : public ROOT_DebugPanel {
protected:
    void InitButtons() override {}
    // Asks the current mode's debug manager to show its panel.
    void OnShow() override;
};

}  // namespace Root
