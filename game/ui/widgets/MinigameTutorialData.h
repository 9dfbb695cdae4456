#pragma once

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include "engine/data/fields.h"
#include "game/core/util/Sprite.h"

namespace Root {

// The picture and text key a minigame's tutorial shows; the minigame popup offers its hint button only
// when both are there.
struct MinigameTutorialData : public engine::Reflected {
    std::optional<Root::Sprite> Sprite;
    std::string TutorialTextId;

    bool HasSprite() const { return Sprite.has_value(); }
    // A key of blanks only counts as none.
    bool HasText() const {
        return std::any_of(TutorialTextId.begin(), TutorialTextId.end(),
                           [](unsigned char c) { return !std::isspace(c); });
    }

    void fields(engine::Fields& f) override { f("Sprite", Sprite)("TutorialTextId", TutorialTextId); }
};

}  // namespace Root
