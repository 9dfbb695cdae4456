#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/data/economy/PlayerReward.h"
#include "game/data/economy/ROOT_FlyingObject.h"
#include "game/data/economy/ROOT_PurchaseManager.h"
#include "game/data/economy/RewardType.h"

namespace Root {

// Turns reward contents into flying reward icons. Its reward operations are override points that do
// nothing here.
class ROOT_RewardManager : public engine::Component {
public:
    static constexpr uint32_t MAX_FLYING_OBJECTS = 10;

    float timeBetweenSendingRewards = 0.1f;          // seconds between two flying icons
    engine::Ptr<engine::GameObject> flyingRewardTemplate;  // one flying icon; set in the scene data
    engine::WaitSeconds waitToSendNextReward{0};     // built by Init
    engine::WaitRealSeconds waitRealtimeToSendNextReward{0};

    // Builds the two waits from timeBetweenSendingRewards. The registry calls it on first find.
    virtual void Init();
    virtual void RewardPlayerUI(const std::string& rewardSheetType, const std::string& rewardId,
                                const std::function<void()>& onSuccess, const std::function<void()>& onCloseAction,
                                bool animateRewards, const std::string& rewardHeader,
                                const std::string& rewardDescription);
    virtual void RewardPlayerData(const std::string& rewardSheetType, const std::string& rewardId);
    virtual void AddRewardData(const std::map<std::string, uint32_t>& content, const std::string& sourceType,
                               const std::string& source, bool getBoosterCount);
    // An empty list here.
    virtual std::vector<PlayerReward> DecodeContentToSprite(const std::vector<std::string>& text);

    // Rewards for the premium currency ("PC") entries; the icon, target and type of a "PC" entry carry
    // over to the entries after it, and entries before any "PC" entry are left out.
    std::vector<PlayerReward> GetRewardsByPremiumContent(const ROOT_Content<int>& content);
    void AnimateRewards(const std::vector<PlayerReward>& rewards, engine::Vector3 positionFrom);
    // Up to 10 icons for the reward's quantity; a quantity that is not an unsigned number flies none.
    void AnimateReward(const PlayerReward& reward, engine::Vector3 positionFrom);
    uint32_t GetFlyingObjectsToSpawnLimit(RewardType rewardType) const;
    // Sends the smaller of the two counts of flying icons from one position to the other, one every
    // timeBetweenSendingRewards seconds, as a step routine of this manager.
    void PlayRewardAnimation(uint32_t flyingObjectsToSpawn, uint32_t maxFlyingObjectToSpawn,
                             engine::Vector3 positionFrom, engine::Vector3 positionTo, const PlayerReward& reward,
                             ROOT_FlyingObject::FadeType fadeType);

    void fields(engine::Fields& f) override;

private:
    // Stand-in for the shared reward fly until the flying canvas flies icons: copies of the template
    // placed at the start, one per delay.
    static engine::Routine SendFlyingRewards(engine::Ptr<engine::GameObject> flyingTemplate, uint32_t count,
                                             float delay, engine::Vector3 positionFrom);
};

}  // namespace Root
