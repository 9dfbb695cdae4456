/*
 * Counts events toward a goal and settles a side objective as a success or a failure. Init shows
 * it on the mode's panel and fixes its reward; Score raises the count and, through CheckSuccess,
 * reaches Complete(true) at the goal, while a broken rule ends in Complete(false). Complete
 * updates the panel, pays the reward into the main gameplay's score, announces the result and
 * drops the subscriptions. Clear reopens the objective for another run.
 */
#include "game/levels/hud/ROOT_Objective.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/modes/IMainGameplayScoring.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Objective, engine::Component)

namespace {

// A debug finish of the level counts every objective as reached without paying for it.
bool ForceCompleted() {
    const ROOT_DebugManager* debug = Managers::DebugManager();
    // The tools are looked up on the debug manager's own object; with either missing, the answer
    // is false and rewards are paid as usual.
    const IDebugTools* tools = debug ? debug->gameObject().getComponent<IDebugTools>() : nullptr;
    return tools && tools->ForceCompleted();
}

}  // namespace

void ROOT_Objective::fields(engine::Fields& f) {
    f("succeedAtTimelineEnd", succeedAtTimelineEnd)("showProgressText", showProgressText);
    f("showProgressBar", showProgressBar)("icon", icon)("goal", goal);
    f("rewardFromMasterValues", rewardFromMasterValues)("reward", reward);
    f("displayName", displayName)("descriptionKey", descriptionKey);
}

ROOT_Minigame* ROOT_Objective::MainGameplay() { return Mechanics::MechanicsConnector::CurrentMainGameplay(); }

// Saved before a kind's Init or a failure changes the flag, so that Clear can bring the scene's
// value back.
void ROOT_Objective::awake() { _placedSucceedAtTimelineEnd = succeedAtTimelineEnd; }

void ROOT_Objective::onDestroy() { UnsubscribeFromEvents(); }

std::string ROOT_Objective::Name() const { return simpleTypeName(); }

std::string ROOT_Objective::Description() const { return ITranslations::Translate(descriptionKey); }

void ROOT_Objective::Clear() {
    count = 0;
    complete = false;
    success = false;
    // A failure cleared it; the kinds that set it in code set it again in their Init.
    succeedAtTimelineEnd = _placedSucceedAtTimelineEnd;
    UnsubscribeFromEvents();
}

void ROOT_Objective::Init() {
    if (ROOT_ObjectivesUI* panel = ROOT_ObjectivesUI::ModePanel()) panel->Init(this, showProgressText, showProgressBar);
    ROOT_EventManager* events = Managers::EventManager();
    if (events) events->OnObjectiveOpen();
    if (rewardFromMasterValues) {
        const ROOT_BalanceManager* balance = Managers::BalanceManager();
        // Replaces the reward placed in the scene, with 0 when there is no balance manager.
        reward = balance ? balance->GetValueUnsignedInt("pointsForSideObjective", 0) : 0;
    }
    // Tells listeners the starting state, such as 0 of 3. Init does not reset the count itself;
    // Clear does that.
    if (events) events->OnSideObjectiveProgress(this, count, goal);
}

void ROOT_Objective::Score() {
    if (complete) return;
    ++count;
    // Progress goes out before CheckSuccess, so with a goal of 3 the third event is reported as 3
    // of 3 ahead of the completion. A fourth call returns at the top.
    if (ROOT_ObjectivesUI* panel = ROOT_ObjectivesUI::ModePanel()) panel->SetProgress();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnSideObjectiveProgress(this, count, goal);
    CheckSuccess();
}

void ROOT_Objective::CheckSuccess() {
    // A goal of 0 or less is met at the first check, even with nothing counted.
    if (!complete && count >= goal) Complete(true);
}

void ROOT_Objective::Complete(bool succeeded) {
    if (complete) return;
    ROOT_DebugManager::Info("Side objective: " + name() + " success: " + (succeeded ? "True" : "False"));
    success = succeeded;
    if (ROOT_ObjectivesUI* panel = ROOT_ObjectivesUI::ModePanel()) panel->SetCompleted(succeeded);
    if (!succeeded) {
        // A failed objective must not count as met when the gameplay ends.
        succeedAtTimelineEnd = false;
    } else if (!ForceCompleted()) {
        AddReward();
    }
    // Set after the panel and the reward, but before the event, so listeners to the completion
    // already see IsComplete() as true.
    complete = true;
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnSideObjectiveComplete(this, succeeded);
    UnsubscribeFromEvents();
}

void ROOT_Objective::AddReward() const {
    // The cast gives null without a main gameplay as well as for one that takes no score; the
    // reward is then not paid.
    auto* scoring = dynamic_cast<IMainGameplayScoring*>(MainGameplay());
    if (!scoring) return;
    ROOT_ObjectivesUI* panel = ROOT_ObjectivesUI::ModePanel();
    scoring->AddScore(reward, panel ? &panel->gameObject() : nullptr, true, false);
}

void ROOT_Objective::DebugSetSuccess() {
    // The event subscriptions stay in place, but a later Score or Complete returns at once because
    // complete is set.
    complete = true;
    success = true;
}

}  // namespace Root
