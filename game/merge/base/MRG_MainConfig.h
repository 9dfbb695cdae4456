#pragma once

#include <string>

#include "engine/core/component.h"

namespace Merge {

// The mode's main configuration, set in the scene: the worksheet names of the mode's sheets, the
// hint delay and the soft-fail switch. Its presence in the config manager switches the mode's sheets
// and level set-up on.
class MRG_MainConfig : public engine::Component {
public:
    std::string LevelsWorksheet = "Levels";
    std::string PiecesWorksheet = "Pieces";
    std::string ProductableWorksheet = "Productable";
    std::string EnergyOrbWorksheet = "EnergyOrb";
    std::string CoinWorksheet = "Coin";
    std::string HierarchyWorksheet = "Hierarchies";
    std::string ObjectivesWorksheet = "Objectives";
    std::string LevelModifiersWorksheet = "LevelModifiers";
    std::string LevelSettingsWorksheet = "LevelSettings";
    std::string SoftFailWorksheet = "LevelSoftFails";
    float HintOffsetTime = 5;  // seconds without a move before a hint
    bool EnableSoftFail = false;

    void fields(engine::Fields& f) override;

protected:
    // Becomes the mode's config manager's MainConfig.
    void start() override;
};

}  // namespace Merge
