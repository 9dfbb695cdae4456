#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/BaseBalance.h"

namespace Match3 {

class M3_MainConfig;

// The mode's configuration: its balance config (framework base) and the main configuration, which hands
// itself over on its first frame.
class M3_ConfigManager : public ::Mechanics::BaseConfigManager {
public:
    engine::Ptr<M3_MainConfig> MainConfig;
};

}  // namespace Match3
