#pragma once

#include <optional>
#include <string>

#include "engine/data/fields.h"
#include "game/core/Sprite.h"

namespace Root {

// The look of one level reward kind, named by the reward's id; the summary and the briefing show it.
// So far its id and icon.
class LevelRewardUIData : public engine::Reflected {
public:
    std::string id;
    std::optional<Sprite> icon;

    void fields(engine::Fields& f) override { f("id", id)("icon", icon); }
};

}  // namespace Root
