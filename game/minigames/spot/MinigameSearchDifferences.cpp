/*
 * Runs a picture game in which a launch checks its list, puts the entries in play and turns each
 * press into a find or a miss. A find takes its difference out of play and adds a point, and the
 * point that reaches differencesCount starts the delayed finish. These steps share _points,
 * differencesCount, _inPlay and the isActive flags, which have to change together for the win test
 * to hold. Restart and finish put _inPlay back through one routine.
 */
#include "game/minigames/spot/MinigameSearchDifferences.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/media/camera.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/ui/popups/MinigamePopup.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameSearchDifferences, Root::ROOT_Minigame)

void MinigameSearchDifferences::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("onMiss", onMiss)("FalseGameobject", FalseGameobject)("differencesToHide", differencesToHide)(
        "useCounter", useCounter);
}

std::string MinigameSearchDifferences::ListProblem() const {
    // The empty list needs its own test: std::any_of over no elements is false, so it would
    // otherwise pass as playable.
    if (differencesToHide.empty()) return " has 0 elements in DifferencesToHide!";
    const bool holey = std::any_of(differencesToHide.begin(), differencesToHide.end(),
                                   [](const engine::Ptr<HiddenDifference>& difference) { return !difference; });
    return holey ? " has empty elements in DifferencesToHide!" : std::string();
}

void MinigameSearchDifferences::OnStart() {
    _started = false;
    if (const std::string problem = ListProblem(); !problem.empty()) {
        const engine::Scene* scene = gameObject().scene();
        Root::ROOT_DebugManager::ErrorPrompt("Minigame: " + name() + " at " + (scene ? scene->name() : std::string()) +
                                             problem);
        return;
    }
    ROOT_Minigame::OnStart();
    _started = true;
    _points = 0;
    differencesCount = static_cast<int>(differencesToHide.size());
    activeDifference = nullptr;
    // OnStart runs for each launch, so without this the entries of earlier ones would pile up: 3
    // differences would give 6 after the second start.
    _inPlay.clear();
    for (const engine::Ptr<HiddenDifference>& difference : differencesToHide) {
        difference->InitDifference();
        _inPlay.push_back(difference);
    }
    if (Root::MinigamePopup* popup = MinigamePopup.get()) popup->SetCounterActive(useCounter);
    ShowCounterText();
}

// Raises the win target together with the flag that lets a press count and the list that gets
// reset. The difference must not be in play already: a second call would raise the target again
// for something that can be found once.
void MinigameSearchDifferences::PutInPlay(HiddenDifference& difference) {
    difference.isActive = true;
    ++differencesCount;
    _inPlay.emplace_back(&difference);
}

void MinigameSearchDifferences::ShowCounterText() {
    Root::MinigamePopup* popup = MinigamePopup.get();
    if (useCounter && popup) popup->SetCounterText(std::to_string(_points) + "/" + std::to_string(differencesCount));
}

HiddenDifference* MinigameSearchDifferences::DifferenceOf(const Root::MinigameElement* button) const {
    for (const engine::Ptr<HiddenDifference>& difference : differencesToHide) {
        HiddenDifference* candidate = difference.get();
        // A null button has to be skipped as well as an empty entry, since it would equal the null
        // originalEquivalentButton of a difference that has none.
        if (!candidate || !button) continue;
        if (candidate == button || candidate->originalEquivalentButton.get() == button) return candidate;
    }
    return nullptr;
}

void MinigameSearchDifferences::OnButtonDown(Root::MinigameElement* button) {
    HiddenDifference* difference = DifferenceOf(button);
    if (difference && difference->isActive) {
        Find(*difference);
    } else {
        Miss();
    }
}

void MinigameSearchDifferences::Find(HiddenDifference& difference) {
    // Cleared first, so that a second press on either button of the pair goes to Miss and cannot
    // score again.
    difference.isActive = false;
    difference.DisableOriginalEquivalentButtonCollider();
    difference.ToggleChecks(true);
    activeDifference = &difference;
    InvokeClick(&gameObject());
    if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
        audio->PlaySound(Root::MinigameSoundMarker::DifferenceClick, &difference.gameObject());
    }
    AddPoint();
    // With 5 in play the first four finds return here; the fifth makes 5 < 5 false and goes on to
    // the finish.
    if (_points < differencesCount) return;
    StopSlider();
    startRoutine(OnMinigameFinishWithDelay());
}

void MinigameSearchDifferences::Miss() {
    // mousePositon is filled by the call and keeps its last value when the pointer cannot be
    // placed; the marker then stays put, but onMiss still fires.
    if (PointerInMinigame(mousePositon)) {
        if (engine::GameObject* marker = FalseGameobject.get()) {
            engine::Transform& at = marker->transform();
            at.setPosition({mousePositon.x, mousePositon.y, at.position().z});
        }
    }
    onMiss.invoke();
}

bool MinigameSearchDifferences::PointerInMinigame(engine::Vector2& world) {
    Root::MinigamePopup* popup = MinigamePopup.get();
    engine::GameObject* picture = popup && popup->gameObject().childCount() > 0 ? popup->gameObject().child(0) : nullptr;
    _popupImageRectTransform = picture ? picture->getComponent<engine::RectTransform>() : nullptr;
    const engine::RectTransform* image = _popupImageRectTransform.get();
    const engine::Camera* minigameCamera = UsedCamera.get();
    if (!image || !minigameCamera) return false;
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    engine::Vector2 local;
    if (!engine::RectTransformUtility::screenPointToLocalPointInRectangle(
            *image, engine::Input::mousePosition().xy(), cameras ? cameras->InGamePopupsCamera() : nullptr, local)) {
        return false;
    }
    // The local point is measured from the rectangle's pivot; with a centred pivot, adding half
    // the size measures it from the lower left corner, as screen points are. In a 1024 x 768
    // picture (100, -50) becomes (612, 334).
    const engine::Vector2 fromCorner = local + engine::Vector2{image->width(), image->height()} / 2;
    world = minigameCamera->screenToWorldPoint({fromCorner.x, fromCorner.y, 0}).xy();
    return true;
}

void MinigameSearchDifferences::AddPoint() {
    ++_points;
    ShowCounterText();
}

void MinigameSearchDifferences::RestartDifferences() {
    // Walks _inPlay and not differencesToHide, so a difference that was left out of the launch is
    // not brought into play by a reset.
    for (const engine::Ptr<HiddenDifference>& difference : _inPlay) {
        if (difference) difference->RestartToInitialState();
    }
    _points = 0;
    ShowCounterText();
}

engine::Routine MinigameSearchDifferences::OnMinigameRestart() {
    RestartDifferences();
    co_await ROOT_Minigame::OnMinigameRestart();
}

void MinigameSearchDifferences::OnMinigameFinish(bool interrupted) {
    if (finished) return;
    if (Root::MinigamePopup* popup = MinigamePopup.get()) popup->SetCounterActive(false);
    ROOT_Minigame::OnMinigameFinish(interrupted);
    // Not the popup's restart: the finished run keeps its outcome (success, stars) for those who read it.
    RestartDifferences();
}

engine::Routine MinigameSearchDifferences::AutoPlayToFinish() {
    // A copy: a press may end the run, and the list is the scene's.
    const std::vector<engine::Ptr<HiddenDifference>> differences = differencesToHide;
    for (const engine::Ptr<HiddenDifference>& difference : differences) {
        // Tested again after each pause, because the run can end while the routine waits and the
        // finish makes the found differences active again; without this the presses would go on
        // after the end.
        if (finished) co_return;
        if (!difference || !difference->isActive) continue;
        OnButtonDown(difference.get());
        co_await engine::WaitSeconds{AutoPlayPressPause};
    }
}

void MinigameSearchDifferences::TriggerAnimationOnActiveDifference(const std::string& trigger) {
    if (HiddenDifference* difference = activeDifference.get()) difference->TriggerAnimation(trigger);
}

void MinigameSearchDifferences::ShowFalseWithAnimationName(const std::string& trigger) {
    engine::GameObject* marker = FalseGameobject.get();
    engine::Animator* animator = marker ? marker->getComponent<engine::Animator>() : nullptr;
    if (animator) animator->setTrigger(trigger);
}

}  // namespace Minigames
