#pragma once

namespace Root {

// The kind of a reward given to the player.
enum class RewardType { None = 0, VirtualCurrency = 1, PremiumCurrency = 2, Booster = 3, InfiniteLife = 4 };

}  // namespace Root
