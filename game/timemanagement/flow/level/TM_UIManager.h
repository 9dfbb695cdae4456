#pragma once

#include <optional>

#include "engine/core/object.h"
#include "game/core/util/Difficulty.h"
#include "game/core/util/Sprite.h"
#include "game/levels/modes/BaseUIManager.h"
#include "game/timemanagement/flow/ui/TM_IngameMenu.h"

namespace TimeManagement {

class TM_MinigameGameplayRewardPopup;

// The mode's UI manager: its in-game menu, the reward popup of minigames played inside a level, and
// the critter pictures per difficulty of the current skin.
class TM_UIManager : public ::Mechanics::BaseUIManager<TM_IngameMenu> {
public:
    engine::Ptr<TM_MinigameGameplayRewardPopup> minigameGameplayRewardPopup;

    void fields(engine::Fields& f) override;

    // Takes the mode's in-game menu from its model when it has one; none otherwise.
    void FetchIngameMenu();

    std::optional<Root::Sprite> CritterEasySprite() const;
    std::optional<Root::Sprite> CritterNormalSprite() const;
    std::optional<Root::Sprite> CritterHardSprite() const;
    std::optional<Root::Sprite> GUICritterEasySprite() const;
    std::optional<Root::Sprite> GUICritterNormalSprite() const;
    std::optional<Root::Sprite> GUICritterHardSprite() const;
    // The HUD or the popup picture of the difficulty; none for any other value.
    virtual std::optional<Root::Sprite> GetDifficultyCritterSprite(Root::Difficulty difficulty, bool hud) const;

    // The award pictures the map and popup widgets show, asked of the running UI managers; none
    // without them.
    static std::optional<Root::Sprite> CritterSprite(Root::Difficulty difficulty, bool hud);
    static std::optional<Root::Sprite> DiamondSprite(Root::Difficulty difficulty, bool hud);
};

}  // namespace TimeManagement
