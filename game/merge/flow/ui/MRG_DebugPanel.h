#pragma once

#include "game/levels/modes/BaseDebugPanel.h"

namespace Merge {

// The merge mode's level debug panel: it adds no button of its own.
class MRG_DebugPanel : public ::Mechanics::BaseDebugPanel {
public:
    void InitButtons() override {}
};

}  // namespace Merge
