/*
 * Holds what a flying reward needs to be shown: an optional icon, an amount already formatted as
 * text, a target position and a kind. It is plain data, and the setters check nothing.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/RewardType.h"

namespace Root {

// One flying reward: its icon, the amount in decimal digits, where the icons fly to and its kind.
class PlayerReward {
public:
    PlayerReward(std::optional<Sprite> icon, std::string quantity, engine::Vector3 targetPosition, Root::RewardType type);

    // The reference points into this object, so it must not outlive it, and a later SetRewardIcon
    // changes what it shows.
    const std::optional<Sprite>& RewardIcon() const { return _rewardIcon; }
    void SetRewardIcon(std::optional<Sprite> value) { _rewardIcon = std::move(value); }
    const std::string& RewardQuantity() const { return _rewardQuantity; }
    void SetRewardQuantity(std::string value) { _rewardQuantity = std::move(value); }
    // World position.
    engine::Vector3 RewardTargetPosition() const { return _rewardTargetPosition; }
    void SetRewardTargetPosition(engine::Vector3 value) { _rewardTargetPosition = value; }
    // The type is written as Root::RewardType because this method's name hides it inside the
    // class.
    Root::RewardType RewardType() const { return _rewardType; }
    void SetRewardType(Root::RewardType value) { _rewardType = value; }

private:
    std::optional<Sprite> _rewardIcon;
    std::string _rewardQuantity;
    engine::Vector3 _rewardTargetPosition;
    Root::RewardType _rewardType;
};

}  // namespace Root
