#include "game/minigames/press/MinigameSTRUGGLE.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/slider.h"
#include "game/levels/modes/MinigameElement.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameSTRUGGLE, Minigames::LeafMinigame)

namespace {

using SlideDirection = engine::Slider::Direction;

bool Horizontal(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft;
}

// +1 when the value grows with the coordinate, -1 when it grows against it.
float Sign(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::BottomToTop ? 1.f : -1.f;
}

engine::CircleCollider2D* HandleCollider(const Root::MinigameElementSlider& slider) {
    engine::GameObject* handle = slider.handle.get();
    return handle ? handle->getComponent<engine::CircleCollider2D>() : nullptr;
}

}  // namespace

void MinigameSTRUGGLE::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("dropPerSecond", dropPerSecond)("dropTimeInterval", dropTimeInterval)("targetDistance", targetDistance)(
        "dragRange", dragRange);
}

float MinigameSTRUGGLE::PointerCoord() const {
    const Root::MinigameElementSlider* element = activeSlider.get();
    const Root::ROOT_ClickCallback* click = element ? element->ClickCallback() : nullptr;
    const engine::Slider* control = element ? element->slider.get() : nullptr;
    if (!click || !control) return 0;
    // The popup hands its clicks over in the minigame's world units, a few to the whole board, where the
    // distances are screen pixels: a stroke is measured by the pointer on the screen when there is one.
    const engine::Vector3 position =
        engine::Input::mousePresent() ? engine::Input::mousePosition() : click->eventPosition;
    return Horizontal(control->direction()) ? position.x : position.y;
}

void MinigameSTRUGGLE::OnStart() {
    ROOT_Minigame::OnStart();
    complete = false;
    // A new run shows each handle at its slider's value before the first stroke.
    for (const engine::Ptr<Root::MinigameElement>& element : minigameElements) {
        if (auto* slider = dynamic_cast<Root::MinigameElementSlider*>(element.get())) PlaceHandle(*slider);
    }
}

void MinigameSTRUGGLE::PlaceHandle(Root::MinigameElementSlider& element) {
    const engine::Slider* control = element.slider.get();
    engine::GameObject* handle = element.handle.get();
    if (!control || !handle || control->handleRect) return;
    engine::Transform& place = handle->transform();
    if (!_handleAtMinimum) _handleAtMinimum = place.localPosition();
    const float span = control->maxValue() - control->minValue();
    const float share = span > 0 ? (control->value() - control->minValue()) / span : 0;
    engine::Vector3 at = *_handleAtMinimum;
    if (Horizontal(control->direction())) {
        at.x *= 1 - 2 * share;
    } else {
        at.y *= 1 - 2 * share;
    }
    place.setLocalPosition(at);
}

void MinigameSTRUGGLE::OnSliderDown(Root::MinigameElement* slider) {
    auto* element = dynamic_cast<Root::MinigameElementSlider*>(slider);
    if (!element || complete) return;
    activeSlider = element;
    if (engine::CircleCollider2D* grip = HandleCollider(*element)) {
        originalColliderRadius = grip->radius();
        grip->setRadius(targetDistance);
    }
    dragStartCoord = PointerCoord();
    const engine::Slider* control = element->slider.get();
    valueAtDragStart = control ? control->value() : 0;
}

void MinigameSTRUGGLE::OnSliderHold(Root::MinigameElement* slider) {
    drop = false;
    Root::MinigameElementSlider* element = activeSlider.get();
    engine::Slider* control = element ? element->slider.get() : nullptr;
    if (!control || element != slider || complete) return;
    const float travel = PointerCoord() - dragStartCoord;
    // The raw difference, whatever the direction: a long stroke to the right or up always lets go.
    if (travel > dragRange) {
        OnSliderUp(element);
        return;
    }
    // A distance of 0 or less would divide by zero: such a handle does not move.
    if (targetDistance <= 0) return;
    // Movement in the slider's direction raises the value, whichever way the slider runs.
    control->setValue(valueAtDragStart + std::max(0.f, Sign(control->direction()) * travel) / targetDistance);
    PlaceHandle(*element);
    if (control->value() >= 1) startRoutine(FinishMinigame());
}

void MinigameSTRUGGLE::OnSliderUp(Root::MinigameElement* /*slider*/) {
    Root::MinigameElementSlider* element = activeSlider.get();
    if (engine::CircleCollider2D* grip = element ? HandleCollider(*element) : nullptr) grip->setRadius(originalColliderRadius);
}

void MinigameSTRUGGLE::OnUpdate(float deltaTime) {
    ROOT_Minigame::OnUpdate(deltaTime);
    Root::MinigameElementSlider* element = activeSlider.get();
    engine::Slider* control = element ? element->slider.get() : nullptr;
    // A fixed step per frame, not scaled by time.
    if (drop && !complete && control && control->value() >= dropPerSecond) {
        control->setValue(control->value() - dropPerSecond * dropTimeInterval);
        PlaceHandle(*element);
    }
    drop = true;
}

engine::Routine MinigameSTRUGGLE::FinishMinigame() {
    complete = true;
    co_await engine::WaitSeconds{END_ROUTINE_DELAY};
    OnMinigameFinish(false);
}

}  // namespace Minigames
