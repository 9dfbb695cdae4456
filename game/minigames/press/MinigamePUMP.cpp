/*
 * Turns button presses into growth of a fill object's scale and lets time shrink it again. OnStart
 * records the authored scale once as the target, empties the fill and derives the per-press and
 * per-second steps. OnButtonDown and OnUpdate both apply their step through SetFillScale, and a
 * press that reaches the target starts FinishMinigame. The flags started and complete gate both
 * paths, so OnStart has to run first.
 */
#include "game/minigames/press/MinigamePUMP.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/levels/hud/VFXManager.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigamePUMP, Minigames::LeafMinigame)

namespace {

constexpr float PULSE_TIME = 0.5f;
constexpr float PULSE_PUNCH = -0.25f;

// Between 0 and the target, whichever side of 0 the target lies.
float ClampToTarget(float value, float target) { return std::clamp(value, std::min(0.f, target), std::max(0.f, target)); }

void Show(engine::GameObject* object, bool show) {
    if (object) object->setActive(show);
}

}  // namespace

void MinigamePUMP::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("fillObject", fillObject)("fillPercentPerPush", fillPercentPerPush)("textInstructionsObject", textInstructionsObject)(
        "dropPercentPerSecond", dropPercentPerSecond);
}

void MinigamePUMP::OnStart() {
    ROOT_Minigame::OnStart();
    complete = false;
    engine::GameObject* fill = fillObject.get();
    if (!fill) {
        // With started false, neither presses nor the shrink act, so a run without a fill stays
        // idle.
        started = false;
        LogError("No fill object to pump");
        return;
    }
    started = true;
    // A run that ended short of full leaves the fill smaller: the target is the authored scale.
    if (!_targetKnown) {
        targetScale = fill->transform().localScale();
        _targetKnown = true;
    }
    fill->transform().setLocalScale({0, 0, 1});
    // The steps are shares of the target: with a target x of 2, 10 percent per push and 5 percent
    // per second give an increment of 0.2 and a drop of -0.1.
    increment = targetScale * (fillPercentPerPush / 100.f);
    drop = targetScale * (-dropPercentPerSecond / 100.f);
    if (fillPercentPerPush <= 0) LogWarning("fillPercentPerPush is not positive: the fill can never be full");
    Show(textInstructionsObject.get(), true);
}

void MinigamePUMP::OnUpdate(float deltaTime) {
    ROOT_Minigame::OnUpdate(deltaTime);
    if (started && !complete) SetFillScale(drop * static_cast<float>(engine::Time::deltaTime()));
}

void MinigamePUMP::OnButtonDown(Root::MinigameElement* /*button*/) {
    if (!started || complete) return;
    SetFillScale(increment);
    if (engine::GameObject* text = textInstructionsObject.get()) {
        Common::VFXManager::DoPulse(*text, "", nullptr, PULSE_TIME, PULSE_PUNCH, PULSE_PUNCH);
    }
    if (IsFull()) startRoutine(FinishMinigame());
}

void MinigamePUMP::SetFillScale(engine::Vector3 step) {
    engine::GameObject* fill = fillObject.get();
    if (!fill) return;
    const engine::Vector3 scale = fill->transform().localScale();
    // On overshoot the clamp hands back the target itself, so IsFull can compare without a
    // tolerance.
    fill->transform().setLocalScale(
        {ClampToTarget(scale.x + step.x, targetScale.x), ClampToTarget(scale.y + step.y, targetScale.y), 1});
}

bool MinigamePUMP::IsFull() const {
    const engine::GameObject* fill = fillObject.get();
    if (!fill) return false;
    const engine::Vector3 scale = fill->transform().localScale();
    return scale.x >= targetScale.x && scale.y >= targetScale.y;
}

engine::Routine MinigamePUMP::FinishMinigame() {
    // During the pause this keeps the fill from shrinking and a further press from starting a
    // second finish.
    complete = true;
    Show(textInstructionsObject.get(), false);
    co_await engine::WaitSeconds{END_ROUTINE_DELAY};
    OnMinigameFinish(false);
}

}  // namespace Minigames
