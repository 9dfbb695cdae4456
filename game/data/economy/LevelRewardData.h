#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/ordered_map.h"
#include "game/core/util/ROOT_ResourceId.h"

namespace Root {

// The popup row a bonus or additional reward is shown in.
enum class RewardGroup : std::int32_t { First = 0, Second = 1, Third = 2 };

// One line of a level's outcome: a reward id, its amount and whether this run reached it.
class LevelRewardEntity {
public:
    LevelRewardEntity(std::string id, std::uint32_t amount, bool earned, bool isNewlyEarned);

    const std::string& ID() const { return _id; }
    std::uint32_t Amount = 0;
    bool IsEarned = false;
    // Reached in this run for the first time on this level.
    bool IsNewlyEarned = false;
    // What came with this reward, e.g. the premium currency paid for a first star.
    std::shared_ptr<LevelRewardEntity> AdditionalReward;

    void SetAmount(std::uint32_t amount) { Amount = amount; }
    void EntityEarned() { IsEarned = true; }
    void EntityNewlyEarned();
    // Replaces any earlier additional reward.
    void AddAdditionalReward(std::shared_ptr<LevelRewardEntity> levelRewardEntity);

private:
    std::string _id;
};

// The outcome of one run of a level: rewards per star, bonus and additional rewards by row, the
// score and what was gathered. Rows keep the order they were first used in.
class LevelRewardData {
public:
    using Entities = std::vector<std::shared_ptr<LevelRewardEntity>>;
    using Groups = engine::OrderedMap<RewardGroup, Entities>;

    LevelRewardData() = default;
    explicit LevelRewardData(std::uint32_t score) : Score(score) {}

    // Entry 0 is star 1.
    Entities MainRewards;
    Groups BonusRewards;
    Groups AdditionalRewards;
    // 0 shows no score.
    std::uint32_t Score = 0;

    // Empties the rewards; score and gathered resources stay.
    void InitRewards();
    void AddGatheredResource(ROOT_ResourceId resourceId, std::uint32_t amount);
    // 0 for a resource never added.
    std::uint32_t GetGatheredResource(ROOT_ResourceId resourceId) const;
    void AddMainReward(std::shared_ptr<LevelRewardEntity> entity);
    void AddBonusReward(std::shared_ptr<LevelRewardEntity> entity, RewardGroup row);
    void AddAdditionalReward(std::shared_ptr<LevelRewardEntity> entity, RewardGroup row);
    void SetScore(std::uint32_t score) { Score = score; }

private:
    std::map<std::uint64_t, std::uint32_t> _gatheredResources;
};

}  // namespace Root
