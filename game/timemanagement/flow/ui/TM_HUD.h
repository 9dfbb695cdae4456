#pragma once

#include <array>
#include <string>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/levels/hud/ROOT_ScoreBased_HUD.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace TimeManagement {

class InventoryView;

// The mode's HUD: the score HUD with the level's critter picture and the worker's tray.
class TM_HUD : public Root::ROOT_ScoreBased_HUD {
public:
    engine::Ptr<InventoryView> inventory;
    engine::Ptr<engine::Image> critterRawImage;  // may be absent

    void fields(engine::Fields& f) override;

    // The score HUD's set-up; the critter hidden and the tray inactive and emptied.
    void Init() override;
    void PrepareHUDOnEnable() override;
    void ToggleStar(int index, bool show) override;
    void ResetScoreView() override;

    // Shows or hides the critter picture's slot.
    void ToggleCritter(bool show);
    // The found critter takes the HUD picture of the profile's difficulty.
    void OnCritterFound(const std::string& levelName);
    // Where a found critter flies to.
    engine::Vector3 CritterPosition() const;
    void SetInventoryAnimationOrientation(bool vertical);

protected:
    void onDestroy() override;

private:
    void ShowCritter(bool show);

    std::array<engine::Ptr<engine::GameObject>, 3> _starsAnimators;
    engine::Subscription _critterFound;
};

}  // namespace TimeManagement
