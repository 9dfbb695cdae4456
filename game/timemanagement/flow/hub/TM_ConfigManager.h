#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/BaseBalance.h"

namespace TimeManagement {

class TM_MainConfig;
class TM_UIConfig;

// The mode's configuration: its balance config and its two configuration components, each of which
// hands itself over when it starts.
class TM_ConfigManager : public ::Mechanics::BaseConfigManager {
public:
    engine::Ptr<TM_UIConfig> UIConfig;
    engine::Ptr<TM_MainConfig> MainConfig;
};

}  // namespace TimeManagement
