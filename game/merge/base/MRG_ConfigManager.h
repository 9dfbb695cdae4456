#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/BaseBalance.h"

namespace Merge {

class MRG_MainConfig;
class MRG_UIConfig;

// The mode's configuration: its balance config and its two configuration components, each of which
// hands itself over when it starts.
class MRG_ConfigManager : public ::Mechanics::BaseConfigManager {
public:
    engine::Ptr<MRG_MainConfig> MainConfig;
    engine::Ptr<MRG_UIConfig> UIConfig;
};

}  // namespace Merge
