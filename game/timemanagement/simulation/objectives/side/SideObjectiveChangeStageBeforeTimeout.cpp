/*
 * Puts a time limit on one named stageable. StageableChanged events start the inherited clock at
 * triggerStageIndex and refill it at resetStageIndex, while an operative target added on the
 * stageable or on one of its slaves stops it. Each OnUpdate runs the clock and then refreshes an
 * optional slider. The stageable's object and slider are picked up from its change events, so
 * until one arrives there is no slider to draw and no object for Complete to act on.
 */
#include "game/timemanagement/simulation/objectives/side/SideObjectiveChangeStageBeforeTimeout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/slider.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/SlaveStageable.h"
#include "game/timemanagement/simulation/targets/Stageable.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, SideObjectiveChangeStageBeforeTimeout, TimeManagement::TimeoutSideObjective)

void SideObjectiveChangeStageBeforeTimeout::fields(engine::Fields& f) {
    TimeoutSideObjective::fields(f);
    f("stageableName", stageableName)("stageableOnFailAnimation", stageableOnFailAnimation);
    f("triggerStageIndex", triggerStageIndex)("resetStageIndex", resetStageIndex);
    f("displayTimeoutOnSlider", displayTimeoutOnSlider);
}

void SideObjectiveChangeStageBeforeTimeout::Init() {
    // The base Init clears all subscriptions, so the handlers are added after it.
    TimeoutSideObjective::Init();
    _showSlider = false;
    OnHub(&TM_EventManager::StageableChanged, &SideObjectiveChangeStageBeforeTimeout::OnStageableChanged);
    OnHub(&TM_EventManager::OperativeTargetAdded, &SideObjectiveChangeStageBeforeTimeout::OnOperativeTargetAdded);
}

void SideObjectiveChangeStageBeforeTimeout::OnStageableChanged(Stageable* stageable, int stageIndex) {
    if (!stageable || stageable->name() != stageableName) return;
    if (!_stageableObject) _stageableObject = &stageable->gameObject();
    if (displayTimeoutOnSlider && !_slider) _slider = stageable->getComponentInChildren<engine::Slider>(true);
    if (stageIndex == triggerStageIndex) {
        _showSlider = true;
        StartTimer();
    }
    // The two stage tests are independent. ResetTimer refills without stopping, so with equal
    // indices the clock is started and then left running, full and with the slider hidden.
    if (stageIndex == resetStageIndex) {
        _showSlider = false;
        ResetTimer();
    }
}

void SideObjectiveChangeStageBeforeTimeout::OnOperativeTargetAdded(OperativeTarget* target,
                                                                   TM_Operative* /*operative*/) {
    if (!target) return;
    Stageable* watched = nullptr;
    if (target->name() == stageableName) {
        watched = target->getComponent<Stageable>();
    } else if (const SlaveStageable* slave = target->getComponent<SlaveStageable>();
               slave && slave->GetMasterName() == stageableName) {
        // A target on a slave acts on its master, the stageable that the objective names.
        watched = slave->GetMasterStageable();
    } else {
        return;
    }
    if (watched) watched->BlockTimer();
    // A name match is enough to stop the clock, even when no Stageable was found to block.
    StopTimer();
}

void SideObjectiveChangeStageBeforeTimeout::OnUpdate(float deltaTime) {
    TimeoutSideObjective::OnUpdate(deltaTime);
    // Runs even when the base returned early, so the slider is still hidden after completion.
    RefreshSlider();
}

void SideObjectiveChangeStageBeforeTimeout::RefreshSlider() const {
    engine::Slider* slider = _slider.get();
    if (!displayTimeoutOnSlider || !slider) return;
    slider->gameObject().setActive(_showSlider);
    // The value moves only while the clock runs; a stopped clock leaves the last value showing.
    // With timeout 10 and 4 left it is 0.4.
    if (_showSlider && !stopped && !complete && timeout > 0) slider->setValue(_timer / timeout);
}

void SideObjectiveChangeStageBeforeTimeout::Complete(bool succeeded) {
    // A second call would play the fail animation again. The collider is switched off on either
    // result, while the animation needs a failure, an actor and an authored name.
    if (complete) return;
    if (engine::GameObject* object = _stageableObject.get()) {
        if (auto* collider = object->getComponent<engine::Collider2D>()) collider->setEnabled(false);
        auto* actor = object->getComponent<Root::ROOT_Actor>();
        if (!succeeded && actor && !stageableOnFailAnimation.empty()) {
            actor->PlayAnimation(Root::SkeletonType::Default, stageableOnFailAnimation, false);
        }
    }
    TimeoutSideObjective::Complete(succeeded);
    _showSlider = false;
}

bool SideObjectiveChangeStageBeforeTimeout::StageableNameFoundInSlaves(const std::vector<std::string>& names) const {
    return std::find(names.begin(), names.end(), stageableName) != names.end();
}

}  // namespace TimeManagement
