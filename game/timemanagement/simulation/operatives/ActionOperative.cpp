#include "game/timemanagement/simulation/operatives/ActionOperative.h"

#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/flow/level/TM_Balance.h"
#include "game/timemanagement/simulation/operatives/TM_ActionOperativeTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, ActionOperative, Root::ROOT_PathWalker)

void ActionOperative::Init(TM_ActionOperativeTarget* homeTarget) {
    _operativesHomeTarget = homeTarget;
    Idle();
}

void ActionOperative::Idle() {
    if (const TM_ActionOperativeTarget* home = _operativesHomeTarget.get()) {
        PlayAnimation(home->workDirection, home->ambientAnimation, true);
    }
    _currentState = State::Idle;
}

void ActionOperative::ResetToIdle() {
    TM_ActionOperativeTarget* home = _operativesHomeTarget.get();
    if (!home || Current() == home->node.get()) {
        Idle();
        return;
    }
    const engine::Ptr<ActionOperative> self(this);
    auto idle = [self] {
        if (self) self->Idle();
    };
    _currentState = State::Moving;
    // A home it cannot reach leaves it idle where it stands.
    WalkTo(home, idle, idle);
}

void ActionOperative::MoveToTarget(Root::ROOT_PathTarget* target, std::function<void()> onWalkSuccessAction) {
    _currentState = State::Moving;
    const engine::Ptr<ActionOperative> self(this);
    WalkTo(target, std::move(onWalkSuccessAction), [self] {
        if (self) self->ResetToIdle();
    });
}

void ActionOperative::PlayAnimation(Root::ROOT_MovementGraphNode::Direction direction, const std::string& name,
                                    bool loop) {
    Root::ROOT_Actor* actor = Actor() ? Actor() : getComponent<Root::ROOT_Actor>();
    if (!actor || name.empty()) return;
    bool flip = false;
    const Root::SkeletonType type = Root::ROOT_Actor::DirectionToSkeletonType(direction, flip);
    actor->PlayAnimation(type, name, loop, flip);
}

engine::Routine ActionOperative::NoRoutine() {
    if (Root::ROOT_Actor* actor = Actor()) actor->PlayAnimation(Root::SkeletonType::Default, "no", true);
    co_await engine::WaitSeconds{TM_Balance::Value("workTime")};
}

}  // namespace TimeManagement
