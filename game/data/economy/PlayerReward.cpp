/*
 * Builds a flying reward from its parts, moving the icon and the amount text in to save a copy.
 */
#include "game/data/economy/PlayerReward.h"

#include <utility>

namespace Root {

PlayerReward::PlayerReward(std::optional<Sprite> icon, std::string quantity, engine::Vector3 targetPosition,
                           Root::RewardType type)
    : _rewardIcon(std::move(icon)),
      _rewardQuantity(std::move(quantity)),
      _rewardTargetPosition(targetPosition),
      _rewardType(type) {}

}  // namespace Root
