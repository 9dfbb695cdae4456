/*
 * Runs a round in which randomly chosen objects grow and become clickable. OnStart lets the base
 * start first, clears what the last round left, then ChooseObjects initialises the chosen objects
 * and puts them in play, and StartChosen sets them growing or shows them grown. A finished growth
 * reports back through InvokeEvent. The debug autoplay comes last, so it sees the colliders as
 * StartChosen left them.
 */
#include "game/minigames/spot/MinigameChoose.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/colliders2d.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameChoose, Minigames::MinigameSearchDifferences)

namespace {

constexpr int AutoplayBackgroundClicks = 3;

// A click at the object's position reaches its own collider.
bool Clickable(const HiddenDifference& object) {
    // The position is tested as well as the enabled state, since an object's origin may lie
    // outside its own collider.
    const engine::Collider2D* collider = object.getComponent<engine::Collider2D>();
    return collider && collider->isActiveAndEnabled() && collider->overlapPoint(object.transform().position().xy());
}

void ClickDown(Root::ROOT_ClickCallback* callback, engine::Vector3 at) {
    if (callback) callback->Click(Root::ActionButtonEventType::ButtonDown, at);
}

}  // namespace

void MinigameChoose::fields(engine::Fields& f) {
    MinigameSearchDifferences::fields(f);
    f("allGrowingObjectsShownMode", allGrowingObjectsShownMode)("blockReturningToIdle", blockReturningToIdle)(
        "goToIdleTriggerName", goToIdleTriggerName)("growingAnimationTrigger", growingAnimationTrigger)(
        "shineAnimationName", shineAnimationName)("shownDifferencesCount", shownDifferencesCount);
    f("timeToGrow", timeToGrow)("ammountOfStatesToGrow", ammountOfStatesToGrow)("onGrowEvent", onGrowEvent)(
        "feedbackAnimator", feedbackAnimator);
}

std::string MinigameChoose::ListProblem() const {
    // The base's problem takes precedence. An empty entry fails the cast too, so it is reported
    // here if the base lets it through.
    if (std::string problem = MinigameSearchDifferences::ListProblem(); !problem.empty()) return problem;
    const bool allGrowing = std::all_of(differencesToHide.begin(), differencesToHide.end(),
                                        [](const engine::Ptr<HiddenDifference>& difference) {
                                            return dynamic_cast<const GrowingObject*>(difference.get()) != nullptr;
                                        });
    return allGrowing ? std::string() : " has elements in DifferencesToHide that are no growing objects!";
}

std::vector<GrowingObject*> MinigameChoose::GrowingObjects() const {
    std::vector<GrowingObject*> objects;
    for (const engine::Ptr<HiddenDifference>& difference : differencesToHide) {
        // The cast gives null for an entry of another type, and OnStart uses the pointers
        // unchecked, so the list has to satisfy ListProblem.
        objects.push_back(dynamic_cast<GrowingObject*>(difference.get()));
    }
    return objects;
}

void MinigameChoose::OnStart() {
    MinigameSearchDifferences::OnStart();
    if (!Started()) return;
    // ChooseObjects stops when this counter equals shownDifferencesCount. Left at 3 from a round
    // with a limit of 3, it would go on to 4 and never match, and every object would be chosen.
    differenceRandomizationCount = 0;
    differencesCount = 0;
    _inPlay.clear();
    const std::vector<GrowingObject*> objects = GrowingObjects();
    for (GrowingObject* object : objects) {
        object->isActive = false;
        // A growth left from the last launch must not make an object clickable now.
        object->StopGrowing();
    }
    ChooseObjects(objects);
    ShowCounterText();
    StartChosen();
    if (Root::ROOT_Autoplay::IsAutoplayEnabled()) AutoplayClicks();
}

// Draws without replacement: each pick leaves the pool, so no entry is picked twice. The pool
// holds pointers, which keeps the chosen reference valid after the erase.
void MinigameChoose::ChooseObjects(const std::vector<GrowingObject*>& objects) {
    std::vector<GrowingObject*> pool = objects;
    const size_t draws = pool.size();
    for (size_t draw = 0; draw < draws; ++draw) {
        const auto index = static_cast<size_t>(engine::Random::shared().range(0, static_cast<int>(pool.size())));
        GrowingObject& chosen = *pool[index];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
        // A growth may finish after the minigame is gone, so the callback holds an engine::Ptr and
        // tests it instead of capturing a bare this.
        chosen.InitGrowingObject([self = engine::Ptr<MinigameChoose>(this)] { if (self) self->InvokeEvent(); },
                                 growingAnimationTrigger, timeToGrow, ammountOfStatesToGrow);
        PutInPlay(chosen);
        // The count is raised before the comparison, so a limit of 0 is never met and all objects
        // are chosen; so is a limit above the number of objects.
        if (++differenceRandomizationCount == shownDifferencesCount) return;
    }
}

void MinigameChoose::StartChosen() {
    for (const engine::Ptr<HiddenDifference>& difference : _inPlay) {
        auto* object = dynamic_cast<GrowingObject*>(difference.get());
        if (!object || !object->isActive) continue;
        if (allGrowingObjectsShownMode) {
            // No growth runs in this mode, so growingAction, and with it onGrowEvent, is not
            // triggered for these objects.
            object->SetFinalState();
            continue;
        }
        // The upper end is left out, as in the pool draw, so 3 states give a start in state 1 or 2
        // and never the fully grown one. With 6 seconds in all, a start in state 2 has 4 seconds
        // behind it and 2 to go.
        const int state = engine::Random::shared().range(1, ammountOfStatesToGrow);
        object->SetState(state);
        Log("Flower  " + object->name() + " state num  " + std::to_string(state));
        object->StartGrowing();
    }
}

void MinigameChoose::AutoplayClicks() {
    ClickBackgroundAtRandom();
    // A copy: a click may end the run.
    const std::vector<engine::Ptr<HiddenDifference>> differences = differencesToHide;
    for (const engine::Ptr<HiddenDifference>& difference : differences) {
        // Checked right before each click, so changes made by earlier clicks count.
        if (difference && Clickable(*difference)) ClickDown(difference->ClickCallback(), difference->transform().position());
    }
}

// Takes the first direct child named "background" and does nothing if it is absent or has no box
// collider.
void MinigameChoose::ClickBackgroundAtRandom() {
    engine::GameObject* background = nullptr;
    for (int i = 0; i < gameObject().childCount() && !background; ++i) {
        engine::GameObject* child = gameObject().child(i);
        if (child->name() == "background") background = child;
    }
    const auto* box = background ? background->getComponent<engine::BoxCollider2D>() : nullptr;
    if (!box) return;
    const engine::Bounds bounds = box->bounds();
    const float z = transform().position().z;
    for (int click = 0; click < AutoplayBackgroundClicks; ++click) {
        // The points come from the collider's bounds, the box around it along the axes; the depth
        // is the minigame's own.
        const float x = engine::Random::shared().range(bounds.min().x, bounds.max().x);
        const float y = engine::Random::shared().range(bounds.min().y, bounds.max().y);
        Log("<color=orange>Autoplay: </color> Random click in minigame at position " + engine::formatShortest(x) + " " +
            engine::formatShortest(y));
        ClickDown(background->getComponent<Root::ROOT_ClickCallback>(), {x, y, z});
    }
}

void MinigameChoose::AddPoint() {
    MinigameSearchDifferences::AddPoint();
    if (engine::Animator* animator = feedbackAnimator.get()) animator->setTrigger("Feedback");
}

void MinigameChoose::TriggerAnimationOnActiveDifference(const std::string& trigger) {
    MinigameSearchDifferences::TriggerAnimationOnActiveDifference(trigger);
    // The base version is called by name because this override would call itself without end. The
    // idle trigger follows the requested one at once, without waiting for the animation.
    if (!blockReturningToIdle) MinigameSearchDifferences::TriggerAnimationOnActiveDifference(goToIdleTriggerName);
}

void MinigameChoose::InvokeEvent() { onGrowEvent.invoke(); }

}  // namespace Minigames
