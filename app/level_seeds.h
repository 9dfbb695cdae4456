#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/event.h"

namespace app {

// With --seed, each level's content starts the shared random generator afresh from the seed and the level's
// id, so a level plays the same way from a debug start and at the end of a long playthrough.
class LevelSeeds {
public:
    explicit LevelSeeds(std::optional<std::uint64_t> seed) : m_seed(seed) {}

    // Subscribes once the game's event manager exists.
    void afterFrame();

    static std::uint64_t levelSeed(std::uint64_t seed, std::string_view levelId);

private:
    std::optional<std::uint64_t> m_seed;
    engine::Subscription m_subscription;
    bool m_subscribed = false;
};

}  // namespace app
