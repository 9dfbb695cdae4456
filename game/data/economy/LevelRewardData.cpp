/*
 * Collects the outcome of one level run. Rewards are shared entities appended to a list per star
 * or per popup row, while gathered amounts are summed per resource apart from them, so clearing
 * the rewards keeps the sums.
 */
#include "game/data/economy/LevelRewardData.h"

#include <utility>

namespace Root {

LevelRewardEntity::LevelRewardEntity(std::string id, std::uint32_t amount, bool earned, bool isNewlyEarned)
    : Amount(amount), IsEarned(earned), IsNewlyEarned(isNewlyEarned), _id(std::move(id)) {}

void LevelRewardEntity::EntityNewlyEarned() {
    IsEarned = true;
    IsNewlyEarned = true;
}

void LevelRewardEntity::AddAdditionalReward(std::shared_ptr<LevelRewardEntity> levelRewardEntity) {
    AdditionalReward = std::move(levelRewardEntity);
}

void LevelRewardData::InitRewards() {
    MainRewards.clear();
    BonusRewards.clear();
    AdditionalRewards.clear();
}

void LevelRewardData::AddGatheredResource(ROOT_ResourceId resourceId, std::uint32_t amount) {
    // A new resource starts at 0, so adding 30 and then 20 gives 50. The sum is unsigned and wraps
    // around past 4294967295.
    _gatheredResources[resourceId] += amount;
}

std::uint32_t LevelRewardData::GetGatheredResource(ROOT_ResourceId resourceId) const {
    // Uses find instead of [], which would insert an entry for each resource merely asked about.
    auto found = _gatheredResources.find(resourceId);
    return found == _gatheredResources.end() ? 0 : found->second;
}

void LevelRewardData::AddMainReward(std::shared_ptr<LevelRewardEntity> entity) {
    MainRewards.push_back(std::move(entity));
}

void LevelRewardData::AddBonusReward(std::shared_ptr<LevelRewardEntity> entity, RewardGroup row) {
    BonusRewards[row].push_back(std::move(entity));
}

void LevelRewardData::AddAdditionalReward(std::shared_ptr<LevelRewardEntity> entity, RewardGroup row) {
    AdditionalRewards[row].push_back(std::move(entity));
}

}  // namespace Root
