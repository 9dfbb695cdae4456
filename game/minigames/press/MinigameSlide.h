#pragma once

#include "engine/core/object.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace engine {
class Text;
}

namespace Minigames {

// Move a slider from end to end: each end reached in turn, the maximum first, counts one slide. Shown
// without the popup's frame and dim, and without a time drain.
class MinigameSlide : public Root::ROOT_Minigame {
public:
    int requiredSlides = 1;  // ends still to reach; not restored between runs
    bool previousExtremumIsMax = false;
    engine::Ptr<engine::Text> counterDisplay;  // optional: "x " and the ends still to reach

    void fields(engine::Fields& f) override;

    void OnStart() override;
    void OnUpdate(float /*deltaTime*/) override {}
    void OnSliderMaxValue(Root::MinigameElement* slider) override;
    void OnSliderMinValue(Root::MinigameElement* slider) override;

    void UpdateDisplay();
    // Finishes once no slide is left to make.
    void CheckCounter();

private:
    void CountEnd(bool isMax);
    void HidePopupCanvas();
};

}  // namespace Minigames
