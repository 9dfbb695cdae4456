/*
 * Turns premium currency entries into rewards and plays rewards as a series of spawned icons. The
 * playing path runs from AnimateRewards through AnimateReward, which reads the quantity text as a
 * count, to PlayRewardAnimation, which caps the count and starts SendFlyingRewards as a routine.
 * The routine spreads the icons over time, so a call can return while icons are still to come.
 */
#include "game/data/economy/ROOT_RewardManager.h"

#include <algorithm>
#include <optional>

#include "engine/base/numbers.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/ROOT_ResourcesIds.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_RewardManager, engine::Component)

void ROOT_RewardManager::Init() {
    waitToSendNextReward = engine::WaitSeconds{timeBetweenSendingRewards};
    waitRealtimeToSendNextReward = engine::WaitRealSeconds{timeBetweenSendingRewards};
}

void ROOT_RewardManager::RewardPlayerUI(const std::string&, const std::string&, const std::function<void()>&,
                                        const std::function<void()>&, bool, const std::string&, const std::string&) {}

void ROOT_RewardManager::RewardPlayerData(const std::string&, const std::string&) {}

void ROOT_RewardManager::AddRewardData(const std::map<std::string, uint32_t>&, const std::string&, const std::string&,
                                       bool) {}

std::vector<PlayerReward> ROOT_RewardManager::DecodeContentToSprite(const std::vector<std::string>&) { return {}; }

std::vector<PlayerReward> ROOT_RewardManager::GetRewardsByPremiumContent(const ROOT_Content<int>& content) {
    std::vector<PlayerReward> rewards;
    std::optional<Sprite> icon;
    engine::Vector3 target;
    RewardType type = RewardType::None;
    ROOT_PurchaseManager* purchases = Managers::PurchaseManager();
    for (const auto& [name, amount] : content) {
        if (name == ROOT_PurchaseManager::PREMIUM_CURRENCY_CODE) {
            icon = purchases ? purchases->GetSpriteForResource(ROOT_ResourcesIds::Premium) : std::nullopt;
            type = RewardType::PremiumCurrency;
        }
        // An entry gives a reward only while an icon is set, so without a purchase manager or a
        // sprite even premium entries give none.
        if (icon) rewards.emplace_back(icon, std::to_string(amount), target, type);
    }
    return rewards;
}

void ROOT_RewardManager::AnimateRewards(const std::vector<PlayerReward>& rewards, engine::Vector3 positionFrom) {
    // Each reward starts a routine of its own, without waiting for the one before to finish.
    for (const PlayerReward& reward : rewards) AnimateReward(reward, positionFrom);
}

void ROOT_RewardManager::AnimateReward(const PlayerReward& reward, engine::Vector3 positionFrom) {
    // Quantity "3" flies three icons, "25" is cut to the limit of 10, and text that does not parse
    // counts as 0, so the routine spawns nothing.
    const uint32_t quantity = engine::parseUInt32(reward.RewardQuantity()).value_or(0);
    PlayRewardAnimation(quantity, MAX_FLYING_OBJECTS, positionFrom, reward.RewardTargetPosition(), reward,
                        ROOT_FlyingObject::FadeType::None);
}

uint32_t ROOT_RewardManager::GetFlyingObjectsToSpawnLimit(RewardType) const { return MAX_FLYING_OBJECTS; }

void ROOT_RewardManager::PlayRewardAnimation(uint32_t flyingObjectsToSpawn, uint32_t maxFlyingObjectToSpawn,
                                             engine::Vector3 positionFrom, engine::Vector3, const PlayerReward&,
                                             ROOT_FlyingObject::FadeType) {
    const uint32_t count = std::min(flyingObjectsToSpawn, maxFlyingObjectToSpawn);
    startRoutine(SendFlyingRewards(flyingRewardTemplate, count, timeBetweenSendingRewards, positionFrom));
}

// Takes its arguments by value because the coroutine can outlive the call that started it: a
// reference to a caller's local would dangle after a wait.
engine::Routine ROOT_RewardManager::SendFlyingRewards(engine::Ptr<engine::GameObject> flyingTemplate, uint32_t count,
                                                      float delay, engine::Vector3 positionFrom) {
    for (uint32_t sent = 0; sent < count; ++sent) {
        // No wait before the first icon: three icons at a delay of 0.1 have two waits, about 0.2
        // seconds in all.
        if (sent > 0) co_await engine::WaitSeconds{delay};
        // Looked up again on each pass, since the template may be gone after a wait; that pass
        // then spawns nothing.
        if (const engine::GameObject* original = flyingTemplate.get()) {
            engine::instantiate(*original, positionFrom, engine::Quaternion::identity());
        }
    }
}

void ROOT_RewardManager::fields(engine::Fields& f) {
    // The two waits are left out, as Init derives them from the delay.
    f("timeBetweenSendingRewards", timeBetweenSendingRewards)("flyingRewardTemplate", flyingRewardTemplate);
}

ROOT_RewardManager* Managers::RewardManager() {
    return Managers::LookupAndInit<ROOT_RewardManager>();
}

}  // namespace Root
