#include "game/merge/flow/ui/MRG_BriefingManager.h"

#include "engine/data/type_registry.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_BriefingManager, ::Mechanics::BaseBriefingManager)

MRG_BriefingManager::RewardPlaceHolders MRG_BriefingManager::PrepareAndSpawnMainRewards(Root::ROOT_LevelData*,
                                                                                        Root::ROOT_BriefingPopup*,
                                                                                        Root::Difficulty,
                                                                                        const std::string&) {
    return {};
}

MRG_BriefingManager::RewardPlaceHolders MRG_BriefingManager::PrepareAndSpawnBonusRewards(Root::LevelData*,
                                                                                         Root::ROOT_BriefingPopup*,
                                                                                         Root::Difficulty,
                                                                                         const std::string&) {
    return {};
}

MRG_BriefingManager::RewardPlaceHolders MRG_BriefingManager::PrepareAndSpawnAdditionalRewards(
    Root::LevelData*, Root::ROOT_BriefingPopup*, Root::Difficulty, const std::string&) {
    return {};
}

}  // namespace Merge
