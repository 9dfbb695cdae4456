#pragma once

#include <memory>
#include <string>

namespace Root {
class LevelRewardData;
}

namespace Mechanics {

// A mode's part of the player profile.
class IPlayerProfile {
public:
    virtual ~IPlayerProfile() = default;

    // Turns the finished level's score into rewards and writes the level record's stars, crown and mode data.
    virtual std::shared_ptr<Root::LevelRewardData> HandleScore(const std::string& levelName) = 0;
};

}  // namespace Mechanics
