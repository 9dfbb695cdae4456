/*
 * Keeps an object on one stage of a list and moves it from stage to stage, through direct
 * interaction or through a countdown that runs in update. Init has to come first: it fetches the
 * actor and sprite renderer, shows the first stage and lets the countdown run. Interact turns an
 * action into an index for SetStage, which undoes the old stage, applies the new one and reports
 * the change; the same action then goes on to the slaves. SetStage also restarts the countdown and
 * lifts its block, so an automatic action sets up the next one.
 */
#include "game/timemanagement/simulation/targets/Stageable.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/targets/SlaveStageable.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, Stageable, engine::Component)

void Stageable::Stage::Set(Root::ROOT_Actor* actor, engine::SpriteRenderer* spriteRenderer) const {
    if (actor && !stageAnimation.empty()) actor->PlayAnimation(stageAnimation, true);
    if (spriteRenderer) spriteRenderer->setSprite(stageSprite);
    SwitchObject(true);
}

void Stageable::Stage::Reset() const { SwitchObject(false); }

void Stageable::Stage::SwitchObject(bool entering) const {
    engine::GameObject* object = stageObject.get();
    if (!object) return;
    const bool enable = stageObjectsAction == stageObectsActionType::Enable;
    // Entering with Enable or leaving with Disable switches the object on; the other two pairs
    // switch it off. With Disable, entering gives true == false, so the object goes off, and
    // leaving gives false == false, so it comes back.
    object->setActive(entering == enable);
}

void Stageable::Stage::fields(engine::Fields& f) {
    f.property(
        "stageSprite", [this] { return stageSprite ? stageSprite->name() : std::string(); },
        [this](const std::string& named) {
            // The sprite is stored by name. An unknown name leaves the stage without a sprite and
            // prompts an error, while an empty name clears it silently.
            stageSprite = engine::Sprites::find(named);
            if (!stageSprite && !named.empty()) {
                Root::ROOT_DebugManager::ErrorPrompt("Stageable stage: no picture named \"" + named + "\"");
            }
        });
    f("stageAnimation", stageAnimation)("stageObject", stageObject)("stageObjectsAction", stageObjectsAction);
}

void Stageable::Init() {
    _actor = getComponent<Root::ROOT_Actor>();
    _spriteRenderer = getComponent<engine::SpriteRenderer>();
    _timer = autoActionTimeout;
    _initialized = true;
    if (Root::ROOT_Actor* actor = _actor.get()) actor->Init("", "");
    // With no stages this gives max(-1, 0) = 0, so clamp still gets a valid range and SetStage(0)
    // then returns without showing anything.
    const int last = std::max(static_cast<int>(stages.size()) - 1, 0);
    initialStageIndex = std::clamp(initialStageIndex, 0, last);
    SetStage(initialStageIndex);
    for (const engine::Ptr<SlaveStageable>& slave : slaveStageables) {
        if (slave) slave->SetMaster(this);
    }
}

void Stageable::SetStage(int stageIndex) {
    _timerBlocked = false;
    _timer = autoActionTimeout;
    if (stageIndex < 0 || stageIndex >= static_cast<int>(stages.size())) return;
    // Reset comes before Set, so an object used by both stages ends in the state the new stage
    // wants. Setting the current stage again also runs both.
    if (_currentStageIndex >= 0 && _currentStageIndex < static_cast<int>(stages.size()))
        stages[_currentStageIndex].Reset();
    _currentStageIndex = stageIndex;
    stages[stageIndex].Set(_actor.get(), _spriteRenderer.get());
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnStageableChanged(this, stageIndex);
}

void Stageable::Interact(ActionType action) {
    _haltAutoActionUntilFirstAction = false;
    const int count = static_cast<int>(stages.size());
    switch (action) {
        case ActionType::NextStage: NextStage(); break;
        case ActionType::PreviousStage: PreviousStage(); break;
        // With three stages, index 2 goes on to 0. NextStage from index 2 asks for 3 instead,
        // which SetStage refuses, so the last stage stays.
        case ActionType::Loop: SetStage(_currentStageIndex + 1 < count ? _currentStageIndex + 1 : 0); break;
        case ActionType::SpecificStage: SetStage(actionTargetStageIndex); break;
        case ActionType::None: break;
    }
    for (const engine::Ptr<SlaveStageable>& slave : slaveStageables) {
        if (slave) slave->SlaveInteract(action);
    }
}

void Stageable::BlockTimer() {
    _timerBlocked = true;
    for (const engine::Ptr<SlaveStageable>& slave : slaveStageables) {
        if (slave) slave->BlockTimer();
    }
}

std::vector<std::string> Stageable::GetSlaveStageablesNames() const {
    std::vector<std::string> names;
    for (const engine::Ptr<SlaveStageable>& slave : slaveStageables) {
        if (slave) names.push_back(slave->name());
    }
    return names;
}

void Stageable::update() {
    if (!_initialized || autoActionType == ActionType::None || _haltAutoActionUntilFirstAction || _timerBlocked)
        return;
    // The action comes on the update after the timer has dropped below zero. With a timeout of 1
    // and frames of 0.5 the timer reads 0.5, 0 and -0.5, and the fourth update acts.
    if (_timer < 0) {
        Interact(autoActionType);
        return;
    }
    _timer -= static_cast<float>(engine::Time::deltaTime());
}

void Stageable::fields(engine::Fields& f) {
    f("slaveStageables", slaveStageables)("stages", stages)("initialStageIndex", initialStageIndex)(
        "actionType", actionType)("autoActionType", autoActionType)("autoActionTimeout", autoActionTimeout)(
        "interactBeforeWorkAnim", interactBeforeWorkAnim)("_haltAutoActionUntilFirstAction",
                                                          _haltAutoActionUntilFirstAction)(
        "actionTargetStageIndex", actionTargetStageIndex);
}

}  // namespace TimeManagement
