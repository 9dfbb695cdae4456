/*
 * Runs a bar that right presses raise and time lowers. Init collects the actors and the animation,
 * and OnStart picks the sequence, sizes the gain per press and sets up the buttons. From then on
 * both the clicks and the per-frame update go through UpdateProgress, which moves the bar,
 * advances the highlighted digit, sets the actors' speed and starts FinishMinigame at 1. The flag
 * complete closes these paths until the next OnStart.
 */
#include "game/minigames/press/MinigameQTE.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/managers/Managers.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableSlider.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameQTE, Root::ROOT_Minigame)

namespace {

constexpr const char* BECOME_ACTIVE_TRIGGER = "BecomeActive";
constexpr const char* BECOME_INACTIVE_TRIGGER = "BecomeInactive";

}  // namespace

MinigameQTE::MinigameQTE() { minigameWithoutPopup = true; }

void MinigameQTE::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("secondsToCompleteFall", secondsToCompleteFall)("minimalValue", minimalValue)("increment", increment);
    f("progressBar", progressBar)("buttons", buttons)("buttonHints", buttonHints)("rightButtonSkin", rightButtonSkin)(
        "wrongButtonSkin", wrongButtonSkin);
    f("sequences", sequences)("currentSequence", currentSequence)("currentSequenceIx", currentSequenceIx);
    f("actors", actors)("animName", animName)("maximumAnimationSpeed", maximumAnimationSpeed);
}

void MinigameQTE::Init(const MinigameParameters& parameters) {
    ROOT_Minigame::Init(parameters);
    // Actors and animation name are set before the possible start below, because OnStart plays the
    // animation on them.
    AddSpawnedActors(parameters.actors);
    animName = parameters.animaName;
    for (const engine::Ptr<engine::Image>& hint : buttonHints) {
        if (hint) hint->setEnabled(false);
    }
    // Where no gameplay runs to nest it (a cutscene's row), the run starts itself: it ticks itself anyway.
    if (!IsActive) OnStart();
}

void MinigameQTE::AddSpawnedActors(const std::vector<std::string>& names) {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    // Without a launcher the actors already in the list are kept; below, a name with no spawned
    // object or no actor component is skipped silently.
    if (!launcher) return;
    for (const std::string& name : names) {
        const auto spawned = launcher->SpawnedActors.find(name);
        engine::GameObject* object = spawned == launcher->SpawnedActors.end() ? nullptr : spawned->second.get();
        Root::ROOT_Actor* actor = object ? object->getComponent<Root::ROOT_Actor>() : nullptr;
        // Actors of earlier runs stay; one named again is not added twice.
        if (actor && std::find(actors.begin(), actors.end(), engine::Ptr<Root::ROOT_Actor>(actor)) == actors.end()) {
            actors.emplace_back(actor);
        }
    }
}

void MinigameQTE::OnStart() {
    // Writes the bar directly: UpdateProgress would return at once while complete still holds from
    // the run before.
    SetBar(minimalValue);
    complete = false;
    ROOT_Minigame::OnStart();
    // An index outside the list leaves currentSequence as it was, so after the last entry that one
    // repeats, and with no list the field's own value is played.
    if (currentSequenceIx >= 0 && currentSequenceIx < static_cast<int>(sequences.size())) {
        currentSequence = sequences[static_cast<size_t>(currentSequenceIx)];
    }
    currentSegmentIx = 0;
    previousSegmentIx = 0;
    _autoplayed = false;
    if (currentSequence.empty()) {
        // No digit to press: the run could never fill, so it ends rather than hold its timeline.
        LogError("Empty sequence: nothing to press, the run ends");
        increment = 0;
        UpdateButtons();
        startRoutine(FinishMinigame());
        return;
    }
    // For four digits and a minimum of 0.2 a press gives 0.8 * 0.7 / 4 = 0.14. That is 0.7 of a
    // segment whatever the length, so one pass over the digits does not fill the bar: here it
    // takes six presses even without drain.
    increment = (1 - minimalValue) * SEQUENCE_FILL_SHARE / static_cast<float>(currentSequence.size());
    UpdateButtons();
    if (animName.empty()) return;
    for (const engine::Ptr<Root::ROOT_Actor>& actor : actors) {
        if (actor) actor->PlayAnimation(animName, true, false, 1, false);
    }
}

void MinigameQTE::UpdateButtons() {
    const size_t segment = static_cast<size_t>(std::max(0, currentSegmentIx));
    // False once the segment lies past the last digit; then no button counts as right.
    const bool hasRight = segment < currentSequence.size();
    for (size_t i = 0; i < buttons.size(); ++i) {
        Root::SkinableButton* button = buttons[i].get();
        if (!button) continue;
        const char digit = static_cast<char>('0' + i);
        // A button whose digit is not in the sequence is hidden, so an empty sequence hides them
        // all.
        if (currentSequence.find(digit) == std::string::npos) {
            button->gameObject().setActive(false);
            continue;
        }
        button->gameObject().setActive(true);
        const bool right = hasRight && currentSequence[segment] == digit;
        // This method runs again for each newly reached segment. Without the removal, a button
        // would keep its older listeners, and one that was right before would still raise the bar.
        button->onClick.removeAllListeners();
        // The listener keeps the value right had when it was added, so a change of segment needs
        // new listeners. The pointer is checked first because a click may come after the minigame
        // is gone.
        button->onClick.addListener([self = engine::Ptr<MinigameQTE>(this), right] {
            if (!self) return;
            if (right) {
                self->PressRightButton();
            } else {
                self->PressWrongButton();
            }
        });
        button->SetSkin(right ? rightButtonSkin : wrongButtonSkin);
        engine::Animator* animator = button->getComponent<engine::Animator>();
        if (animator && animator->enabled()) animator->setTrigger(right ? BECOME_ACTIVE_TRIGGER : BECOME_INACTIVE_TRIGGER);
    }
}

void MinigameQTE::update() {
    // Only while a run lasts: before its start and after its end the bar stands still.
    if (!IsActive || complete) return;
    // The debug autoplay plays the popup minigames; this one has no popup and plays itself, once a run.
    if (!_autoplayed && Root::ROOT_Autoplay::IsAutoplayEnabled()) {
        _autoplayed = true;
        startRoutine(AutoPlayToFinish());
    }
    // Zero or negative fall times would divide by zero or fill the bar: such a bar does not drain.
    if (secondsToCompleteFall <= 0) return;
    // With 60 seconds per full fall, the way from 1 down to a minimum of 0.2 takes 48 seconds.
    UpdateProgress(-static_cast<float>(engine::Time::deltaTime()) / secondsToCompleteFall);
}

void MinigameQTE::PressRightButton() {
    if (!complete && _progress < 1) UpdateProgress(increment);
}

void MinigameQTE::UpdateProgress(float value) {
    // Once the run is won, a further change must not start a second finish, which would also skip
    // a sequence.
    if (complete) return;
    // Only the lower end is limited: 0.9 plus a gain of 0.14 leaves 1.04, which the test below
    // takes as won.
    SetBar(std::max(_progress + value, minimalValue));
    if (_progress >= 1) {
        startRoutine(FinishMinigame());
        return;
    }
    // The bar is below 1 and at least minimalValue here, so 1 - minimalValue is positive.
    const float reached = (_progress - minimalValue) / (1 - minimalValue) * static_cast<float>(currentSequence.size());
    currentSegmentIx = static_cast<int>(std::floor(reached));
    // Drain never moves the highlight back. If the position falls from 1.4 to 0.9,
    // currentSegmentIx drops to 0, but the buttons stay on digit 1 until the position reaches 2.
    if (currentSegmentIx > previousSegmentIx) {
        previousSegmentIx = currentSegmentIx;
        UpdateButtons();
    }
    SetActorsSpeed();
}

void MinigameQTE::SetBar(float value) {
    _progress = value;
    if (Root::SkinableSlider* bar = progressBar.get()) bar->setValue(value);
}

void MinigameQTE::SetActorsSpeed() {
    if (animName.empty()) return;
    // Linear from 1 at an empty bar to the maximum at a full one: a maximum of 3 gives 2 at half.
    const float speed = _progress * (maximumAnimationSpeed - 1) + 1;
    for (const engine::Ptr<Root::ROOT_Actor>& actor : actors) {
        if (actor) actor->SetCurrentAnimationTimescale(speed);
    }
}

engine::Routine MinigameQTE::FinishMinigame() {
    complete = true;
    co_await engine::WaitSeconds{END_ROUTINE_DELAY};
    OnMinigameFinish(false);
    // Takes effect at the next OnStart; a run that ends without this routine keeps its sequence.
    ++currentSequenceIx;
}

}  // namespace Minigames
