/*
 * Runs a minigame in which pressing a button sends a worker to a place in the level. OnButtonUp
 * locks the worker and starts the walk, and its arrival starts the OnReachTarget routine, which
 * plays the work pose, an optional nested minigame and an optional line before it unlocks the
 * worker. Several arrivals can run side by side, one per worker, since the lock belongs to the
 * worker and not to the run. Each arrival that ends raises _doneTargets, and the last one finishes
 * the run. AutoPlayToFinish drives the same path by pressing the buttons itself.
 */
#include "game/timemanagement/flow/minigames/MinigameGoTo.h"

#include <algorithm>
#include <utility>

#include "engine/base/numbers.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/IBubbleCanvas.h"
#include "game/core/managers/Managers.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/base/TM_LevelFacts.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameGoTo, Root::ROOT_Minigame)

namespace {

bool StoryBubbleShowing() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher && launcher->StoryBubble;
}

}  // namespace

void MinigameGoTo::Target::fields(engine::Fields& f) {
    f("button", button)("operativeTarget", operativeTarget)("operativeTargetName", operativeTargetName)("onReachDelay", onReachDelay)(
        "onReachAnimation", onReachAnimation)("minigamePopup", minigamePopup)("bubbleText", bubbleText);
}

// Played on the level's own scene, never in the minigame popup.
MinigameGoTo::MinigameGoTo() { minigameWithoutPopup = true; }

void MinigameGoTo::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("targets", targets)("useStorySpeed", useStorySpeed)("movementAnimationName", movementAnimationName)(
        "movementSpeed", movementSpeed)("OnFinishAnimationName", OnFinishAnimationName)("displayProgress",
                                                                                       displayProgress);
}

void MinigameGoTo::Init(const MinigameParameters& parameters) {
    FindNamedTargets();
    ROOT_Minigame::Init(parameters);
}

void MinigameGoTo::FindNamedTargets() {
    const std::vector<TimeManagement::OperativeTarget*> places =
        engine::findObjectsOfType<TimeManagement::OperativeTarget>(true);
    for (Target& target : targets) {
        // A target set directly wins over its name, and one without a name is left alone without a
        // report.
        if (target.operativeTarget || target.operativeTargetName.empty()) continue;
        const auto found = std::find_if(places.begin(), places.end(), [&target](const TimeManagement::OperativeTarget* place) {
            return place->name() == target.operativeTargetName;
        });
        if (found == places.end()) {
            LogError("no operative target named " + target.operativeTargetName);
            // The target stays without a place, so WorkerFor finds no worker for it and a press on
            // its button does nothing.
            continue;
        }
        target.operativeTarget = *found;
    }
}

void MinigameGoTo::OnStart() {
    ROOT_Minigame::OnStart();
    // The last run's player ended with its object, before it could say so.
    _autoplaying = false;
    // The debug autoplay plays the popup minigames; this one is on the level's scene.
    if (Root::ROOT_Autoplay::IsAutoplayEnabled()) startRoutine(AutoPlayToFinish());
}

void MinigameGoTo::OnLateUpdate() { TimeManagement::TM_GameplayCore::LateUpdateActors(); }

// Goes by the role of the place, not by the button, so two targets of the same role share one
// worker and have to be done one after the other.
TimeManagement::TM_Operative* MinigameGoTo::WorkerFor(const Target& target) {
    const TimeManagement::OperativeTarget* place = target.operativeTarget.get();
    TimeManagement::TM_LevelFacts* level = TimeManagement::TM_Managers::LevelFacts();
    return place && level ? level->GetOperativeByRole(place->operativeRole) : nullptr;
}

std::string MinigameGoTo::MovementAnimation() const {
    return movementAnimationName + "@spd:" + engine::formatShortest(movementSpeed);
}

void MinigameGoTo::OnButtonUp(Root::MinigameElement* button) {
    if (!button) return;
    const auto found = std::find_if(targets.begin(), targets.end(),
                                    [button](const Target& target) { return target.button.get() == button; });
    // Buttons that belong to no target are ignored.
    if (found == targets.end()) return;
    TimeManagement::TM_Operative* worker = WorkerFor(*found);
    // Busy walking to or working at another target: the player presses again later.
    if (!worker || worker->targetLock) return;
    // Locked before the walk begins, so a second press during it is turned away above.
    // OnReachTarget releases the lock at its very end.
    worker->targetLock = true;
    // The arrival gets an index instead of a pointer into the vector, and OnReachTarget checks it
    // against the size again.
    const size_t index = static_cast<size_t>(found - targets.begin());
    engine::Ptr<TimeManagement::OperativeTarget> place = found->operativeTarget;
    engine::Ptr<TimeManagement::TM_Operative> walker(worker);
    // The walk takes many frames in which the run, the place or the worker may be destroyed, so
    // the callback holds engine::Ptr copies and tests all three.
    engine::Ptr<MinigameGoTo> self(this);
    worker->WalkTo(
        place.get(),
        [self, place, walker, index] {
            if (!self || !place || !walker) return;
            // Interact and the arrival routine run independently: the worker goes idle when the
            // place is done with it, while the routine keeps its own timing.
            place->Interact(*walker, [walker] {
                if (walker) walker->Idle();
            });
            self->startRoutine(self->OnReachTarget(index, false));
        },
        {}, useStorySpeed, MovementAnimation());
}

engine::Routine MinigameGoTo::OnReachTarget(size_t index, bool skip) {
    if (index >= targets.size()) co_return;
    // This reference is used again after the waits below, so targets must not be resized while an
    // arrival is running.
    const Target& target = targets[index];
    // Hidden at once, which keeps the player from choosing a reached target again and tells the
    // autoplay to pass it over.
    if (Root::MinigameElementButton* button = target.button.get()) button->gameObject().setActive(false);
    // Worker, speaker and actor are held as engine::Ptr and tested again after the waits, since
    // each of them may go away in between.
    engine::Ptr<TimeManagement::TM_Operative> worker(WorkerFor(target));
    engine::Ptr<Root::BubbleSpeaker> speaker = worker ? worker->bubbleSpeaker : nullptr;
    engine::Ptr<Root::ROOT_Actor> actor(worker ? worker->Actor() : nullptr);
    // Recorded on arrival, before any wait, so the progress rises as soon as the worker is there
    // and runs ahead of _doneTargets.
    reachedTargets.push_back(target);
    if (displayProgress) ShowProgress();

    if (Root::ROOT_Actor* own = actor.get(); own && target.operativeTarget) {
        bool flip = false;
        // The call sets flip as well as returning the skeleton, so it has to come before
        // PlayAnimation reads both.
        const Root::SkeletonType skeleton =
            Root::ROOT_Actor::DirectionToSkeletonType(target.operativeTarget->workDirection, flip);
        own->PlayAnimation(skeleton, target.operativeTarget->WorkAnimation(), true, flip, 1, false);
    }
    co_await engine::WaitSeconds{target.onReachDelay};
    if (Root::ROOT_Actor* own = actor.get()) {
        own->PlayAnimation(Root::SkeletonType::Default, target.onReachAnimation, true, false, 1, false);
    }
    const engine::Ptr<Root::ROOT_Minigame> nested = target.minigamePopup;
    if (nested) nested->OnStart();
    // Its finish hides its object.
    while (nested && nested->gameObject().activeSelf()) co_await engine::NextFrame{};
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    // Without a speaker, a canvas or a text the line is skipped, and the arrival goes on to the
    // wait below.
    if (speaker && canvas && !target.bubbleText.empty()) {
        canvas->ShowStoryBubble(speaker.get(), Root::ITranslations::Translate(target.bubbleText),
                                Root::Bubble::BubbleType::Simple, Root::Bubble::TipType::Simple, false, false);
    }
    // Any story bubble holds the arrival, also one shown by something else.
    while (StoryBubbleShowing()) co_await engine::NextFrame{};
    if (Root::ROOT_Actor* own = actor.get()) {
        own->PlayAnimation(Root::SkeletonType::Default, OnFinishAnimationName, false, false, 1, false);
    }
    // Unlocked before the finish check, so the last worker is free again when the run ends.
    if (worker) worker->targetLock = false;
    ++_doneTargets;
    CheckMinigameFinish(skip);
}

void MinigameGoTo::ShowProgress() const {
    // Keeps the division below from dividing by zero.
    if (targets.empty()) return;
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    const Root::ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr;
    auto* briefing = menu ? dynamic_cast<Root::ROOT_ObjectivesUI*>(menu->ingameBriefing.get()) : nullptr;
    // Both counts are cast first because integer division would give 0 until the end: 1 of 4
    // reached shows 0.25.
    if (briefing) briefing->SetProgress(static_cast<float>(reachedTargets.size()) / static_cast<float>(targets.size()));
}

// Done targets, not arrivals: a target still playing its nested minigame or waiting on its line keeps
// the run going even when every target has been reached.
void MinigameGoTo::CheckMinigameFinish(bool /*skip*/) {
    // With three targets reached and two done, 2 >= 3 is false and the run goes on. An empty list
    // would pass at once, but the check is made only when an arrival ends.
    if (_doneTargets >= targets.size()) OnMinigameFinish(false);
}

engine::Routine MinigameGoTo::AutoPlayToFinish() {
    // Started by the run itself and perhaps by the debug autoplay: one player is enough.
    if (_autoplaying) co_return;
    _autoplaying = true;
    // Nested runs whose player has been started. A nested run stays active over many frames, and
    // without this list each frame would start another player for it.
    std::vector<engine::Ptr<Root::ROOT_Minigame>> played;
    while (!finished) {
        for (const Target& target : targets) {
            Root::MinigameElementButton* button = target.button.get();
            // Pressed again every frame while the button shows: a press on a busy worker is
            // dropped by OnButtonUp, so the repeat gets through once the worker is unlocked.
            if (button && button->gameObject().activeSelf()) OnButtonUp(button);
            Root::ROOT_Minigame* nested = target.minigamePopup.get();
            const bool running = nested && nested->gameObject().activeSelf();
            if (running && std::find(played.begin(), played.end(), nested) == played.end()) {
                played.emplace_back(nested);
                nested->startRoutine(nested->AutoPlayToFinish());
            }
        }
        // The player's tap on a line: it goes and the arrival carries on.
        Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
        const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
        if (launcher && launcher->TakeStoryBubble()) {
            if (Root::IBubbleCanvas* bubbles = ui ? ui->BubbleCanvas() : nullptr) bubbles->HideAllBubbles();
        }
        // Walks and arrivals advance between frames, so the loop has to yield here or finished
        // could never change.
        co_await engine::NextFrame{};
    }
    // Lets a later call play again, since the check at the top turns a second player away while
    // this is set.
    _autoplaying = false;
}

}  // namespace Minigames
