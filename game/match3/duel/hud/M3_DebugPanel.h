#pragma once

#include "game/levels/modes/BaseDebugPanel.h"

namespace Match3 {

// The duel's level debug panel: it adds no button of its own.
class M3_DebugPanel : public ::Mechanics::BaseDebugPanel {
public:
    void InitButtons() override {}
};

}  // namespace Match3
