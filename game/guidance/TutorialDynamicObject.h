#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

// A prepared UI element a tutorial shows with a message: it grows in from its resting place and, hidden,
// flies to its exit target while shrinking. Both animations run in real time.
class TutorialDynamicObject : public engine::Component {
public:
    engine::Ptr<engine::RectTransform> exitTarget;  // where it flies when hidden
    engine::Vector3 startPosition;                   // its resting place
    engine::Vector3 targetExitScale;                 // its scale at the end of hiding
    engine::Ptr<engine::Text> messageText;
    float animationsTime = 0.4f;
    std::vector<std::string> showAnimationTriggers;  // set on the animator once it has grown in
    engine::Ptr<engine::Animator> animator;          // may be absent

    // Listeners called once, when the next hide ends.
    engine::Event<> OnNextHide;

    void fields(engine::Fields& f) override;

    // Shown at its resting place with the translated message, growing from nothing.
    void Show(const std::string& message);
    void OnShowEnd();
    // Flies to the exit target and shrinks; ignored while a hide runs.
    void Hide();
    void OnHideEnd();
    void SetExitTarget(engine::RectTransform* target) { exitTarget = target; }
    bool IsHiding() const { return isHiding; }

private:
    bool isHiding = false;
};

}  // namespace Root
