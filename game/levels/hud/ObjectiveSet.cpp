/*
 * Flies an icon in a straight line from its placed position to a target, then hides it and runs a
 * callback. Init sets the target, speed and callback and activates the object, and Show plays its
 * entrance. The flight waits until the owner sets StartMoving; from then on fixedUpdate moves the
 * icon step by step until it arrives.
 */
#include "game/levels/hud/ObjectiveSet.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ObjectiveSet, engine::Component)

namespace {
// Closer than this (squared) counts as arrived.
constexpr float ArrivedSquaredDistance = 1e-10f;
}  // namespace

void ObjectiveSet::fields(engine::Fields& f) {
    f("MoveSpeed", MoveSpeed)("ObjectiveCompleted", ObjectiveCompleted)("SkinableImage", SkinableImage);
    f("ObjectivesUI", ObjectivesUI);
}

void ObjectiveSet::awake() {
    _startPosition = transform().position();
    _animator = getComponent<engine::Animator>();
}

void ObjectiveSet::onEnable() {
    // Enabling puts the icon back at rest in its placed position, so StartMoving has to be set
    // after the object is activated.
    StartMoving = false;
    transform().setPosition(_startPosition);
}

void ObjectiveSet::Init(engine::Vector3 target, float speed, std::function<void()> onFlyEnd) {
    Target = target;
    MoveSpeed = speed;
    gameObject().setActive(true);
    PopupParts::SetShown(ObjectiveCompleted, true);
    _onFlyEnd = std::move(onFlyEnd);
}

void ObjectiveSet::Show() {
    if (engine::Animator* animator = _animator.get()) animator->play(SHOW_ANIMATION, -1, 0);
}

void ObjectiveSet::Rotate() {
    if (engine::Animator* animator = _animator.get()) animator->setTrigger(ROTATE_TRIGGER);
}

void ObjectiveSet::fixedUpdate() {
    if (!StartMoving) return;
    // At speed 20 and a fixed step of 0.02 s this is 0.4 units per call; moveTowards stops at the
    // target instead of passing it.
    const float step = MoveSpeed * static_cast<float>(engine::Time::fixedDeltaTime());
    const engine::Vector3 position = engine::moveTowards(transform().position(), Target, step);
    transform().setPosition(position);
    // The squared limit of 1e-10 is a distance of 0.00001 units, which absorbs rounding in the
    // position.
    if ((position - Target).sqrMagnitude() < ArrivedSquaredDistance) OnTargetReached();
}

void ObjectiveSet::OnTargetReached() {
    gameObject().setActive(false);
    // Drops a rotate trigger the animator has not used yet, so it cannot fire the next time the
    // icon is shown.
    if (engine::Animator* animator = _animator.get()) animator->resetTrigger(ROTATE_TRIGGER);
    if (_onFlyEnd) _onFlyEnd();
}

}  // namespace Root
