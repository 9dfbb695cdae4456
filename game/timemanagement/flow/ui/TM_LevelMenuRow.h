#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/launcher/ROOT_COMMON_LevelMenuRow.h"

namespace engine {
class Image;
}

namespace Root {
class ROOT_LevelData;
}

namespace TimeManagement {

// A time-management level's row of the debug level menu: beside the play buttons, the level's stars,
// critter and diamond pictures as the player's record holds them.
class TM_LevelMenuRow : public Root::ROOT_COMMON_LevelMenuRow {
public:
    engine::Ptr<engine::Image> star1;
    engine::Ptr<engine::Image> star2;
    engine::Ptr<engine::Image> star3;
    engine::Ptr<engine::Image> racoon;  // the critter picture
    engine::Ptr<engine::Image> diamond;

    void fields(engine::Fields& f) override;

    // The labels, then the pictures of the profile's record of the level; the play buttons become
    // interactable once the record is there.
    void Init(const std::string& locationName, const std::string& levelID, const std::string& name) override;
    // The popup star pictures for the record's stars, in order, on as many star images as there are both.
    void InitStarSprites(const Root::ROOT_LevelData& levelData);

protected:
    void awake() override;
    void start() override;

private:
    std::vector<engine::Ptr<engine::Image>> _starsImages;
};

}  // namespace TimeManagement
