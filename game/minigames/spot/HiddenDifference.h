#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/modes/MinigameElement.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Minigames {

// One difference of a spot-the-difference picture, clickable itself; its spot in the unchanged picture
// (originalEquivalentButton) counts as the same difference.
class HiddenDifference : public Root::MinigameElementButton {
public:
    engine::Ptr<engine::Animator> differenceAnimator;               // the object's own, taken at InitDifference
    std::vector<engine::Ptr<engine::GameObject>> checkImages;       // shown when found; empty entries skipped
    engine::Ptr<Root::MinigameElementButton> originalEquivalentButton;  // none: only the difference counts
    bool isActive = false;  // in play and not found yet

    void fields(engine::Fields& f) override;

    // In play with its checks hidden, at each start of its minigame.
    virtual void InitDifference();
    // A found difference is put back in play: "reset", its spot in the unchanged picture clickable again.
    virtual void RestartToInitialState();
    // The trigger on the difference and on its spot in the unchanged picture.
    virtual void TriggerAnimation(const std::string& trigger);

    void ToggleChecks(bool show);
    void DisableOriginalEquivalentButtonCollider();

protected:
    void SetOriginalEquivalentColliderEnabled(bool enabled);
};

}  // namespace Minigames
