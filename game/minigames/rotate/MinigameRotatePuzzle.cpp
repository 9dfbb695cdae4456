/*
 * Turns tiles by whole steps until each stands upright within a tolerance, which wins the run.
 * OnStart checks the step and shuffles the tiles; then a press records the tile and the pointer's
 * direction from its centre, a hold turns it by the steps the pointer has swung, and a release
 * without a drag animates one step in RotateButton. Drags and taps both end in CheckWin, and
 * autoplay uses the same RotateButton. allowRotation is the lock they share: it is off during an
 * animated step and after the win.
 */
#include "game/minigames/rotate/MinigameRotatePuzzle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/random.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/levels/modes/MinigameElement.h"
#include "game/minigames/rotate/TileMinigame.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameRotatePuzzle, Root::ROOT_Minigame)

void MinigameRotatePuzzle::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("elementButtons", elementButtons)("rotationIncrement", rotationIncrement)("rotationTime", rotationTime)(
        "allowedRotationRepetitions", allowedRotationRepetitions)("allowRotation", allowRotation)(
        "rotationTolerance", rotationTolerance)("rotationSign", rotationSign);
}

bool MinigameRotatePuzzle::StepPlayable() const { return std::isfinite(rotationIncrement) && rotationIncrement > 0; }

void MinigameRotatePuzzle::OnStart() {
    ROOT_Minigame::OnStart();
    // A step of 0 would make endless steps and turns that never end: nothing to solve, the run ends.
    if (!StepPlayable()) {
        LogError("rotationIncrement has to be above 0, the puzzle cannot be played: " + std::to_string(rotationIncrement));
        allowRotation = false;
        // The base version is named on purpose: the override in this class returns at once for an
        // unplayable step, and the run would never end.
        startRoutine(ROOT_Minigame::AutoPlayToFinish());
        return;
    }
    SetInitRotation();
    allowRotation = true;
}

void MinigameRotatePuzzle::SetInitRotation() {
    // With a step of 90 this is 4, and the draws go from 0 to 4 inclusive, for 0 to 360 degrees,
    // so the counts need 5 places.
    const int steps = static_cast<int>(360.f / rotationIncrement);
    std::vector<int> counts(static_cast<size_t>(steps) + 1, 0);
    std::vector<int> available;
    for (int step = 0; step <= steps; ++step) available.push_back(step);
    for (const engine::Ptr<Root::MinigameElementButton>& button : elementButtons) {
        if (button) RandomizeRotation(button->transform(), counts, available);
    }
}

void MinigameRotatePuzzle::RandomizeRotation(engine::Transform& tr, std::vector<int>& randomizedPositionsCount,
                                             std::vector<int>& availablePositions) {
    if (availablePositions.empty()) return;
    const int drawn = engine::Random::shared().range(0, static_cast<int>(availablePositions.size()));
    // The draw is an index into what is left, not the step itself: once 1 is erased from 0 to 4,
    // index 1 means step 2. The counts go by step, the erase by index.
    const int step = availablePositions[static_cast<size_t>(drawn)];
    SetRotation(tr, rotationIncrement * static_cast<float>(step));
    int& count = randomizedPositionsCount[static_cast<size_t>(step)];
    ++count;
    if (count < allowedRotationRepetitions) return;
    // The last step left is kept even when used up, so later tiles still get an angle, with a
    // warning.
    if (availablePositions.size() > 1) {
        availablePositions.erase(availablePositions.begin() + drawn);
        return;
    }
    Root::ROOT_DebugManager::WarningPrompt(name() + " : too many elements to solve random rotation with given parameters");
}

void MinigameRotatePuzzle::SetRotation(engine::Transform& tr, float rotationAgle) {
    tr.setLocalEulerAngles({0, 0, rotationAgle});
}

void MinigameRotatePuzzle::TurnZ(engine::Transform& tr, float degrees) {
    tr.setLocalRotation(tr.localRotation() * engine::Quaternion::aboutZ(degrees));
}

engine::Vector3 MinigameRotatePuzzle::GetXYVector(engine::Vector3 vector) { return {vector.x, vector.y, 0}; }

engine::Vector3 MinigameRotatePuzzle::PointerOf(const Root::MinigameElementButton& button) {
    Root::ROOT_ClickCallback* callback = button.ClickCallback();
    return callback ? callback->eventPosition : button.transform().position();
}

void MinigameRotatePuzzle::OnButtonDown(Root::MinigameElement* button) {
    wasDragged = false;
    auto* tile = dynamic_cast<Root::MinigameElementButton*>(button);
    if (!tile) return;
    activeButton = tile;
    touchVector = GetXYVector(PointerOf(*tile) - tile->transform().position());
}

void MinigameRotatePuzzle::OnButtonHold(Root::MinigameElement* button) {
    Root::MinigameElementButton* held = activeButton.get();
    auto* reporting = dynamic_cast<Root::MinigameElementButton*>(button);
    if (!allowRotation || !held || !reporting) return;
    const engine::Vector3 v = GetXYVector(PointerOf(*reporting) - held->transform().position());
    // The angle between two vectors has no sign; the cross product supplies it, negative for
    // clockwise.
    float angle = engine::angle(touchVector, v);
    if (engine::cross(touchVector, v).z < 0) angle = -angle;
    // Returning before touchVector is updated lets slow movement add up over several calls until
    // it makes a whole step.
    if (std::fabs(angle) < rotationIncrement) return;
    // Whole steps only; the rest is dropped with the old reference direction.
    TurnZ(held->transform(), std::trunc(angle / rotationIncrement) * rotationIncrement);
    CheckWin();
    touchVector = v;
    // Keeps the release that ends this drag from adding a tap's turn.
    wasDragged = true;
}

void MinigameRotatePuzzle::OnButtonUp(Root::MinigameElement* button) {
    activeButton = nullptr;
    auto* tile = dynamic_cast<Root::MinigameElementButton*>(button);
    if (!tile || wasDragged || !allowRotation) return;
    // A tap on the right half turns clockwise. Without a click callback PointerOf gives the tile's
    // own position, which counts as right.
    rotationSign = PointerOf(*tile).x >= tile->transform().position().x ? -1 : 1;
    startRoutine(RotateButton(tile));
}

engine::Routine MinigameRotatePuzzle::RotateButton(engine::Ptr<Root::MinigameElementButton> button) {
    if (!button) co_return;
    const float startAngle = button->transform().localEulerAngles().z;
    // Copied because rotationSign is a member that may change while the turn is spread over
    // frames.
    const float sign = static_cast<float>(rotationSign);
    allowRotation = false;
    // A step time of 0 or less turns the step at once instead of dividing by it.
    if (rotationTime > 0) {
        const float speed = rotationIncrement / rotationTime;
        float turned = 0;
        while (std::fabs(turned) < std::fabs(rotationIncrement)) {
            const float delta = speed * static_cast<float>(engine::Time::deltaTime()) * sign;
            TurnZ(button->transform(), delta);
            turned += delta;
            co_await engine::NextFrame{};
            if (!button) co_return;
        }
    }
    // Must come before CheckWin, which locks again on a win; the other way round a solved puzzle
    // could still be turned.
    allowRotation = true;
    // Sets the exact end angle, since the last frame usually overshoots and the error would grow
    // with every tap.
    SetRotation(button->transform(), startAngle + rotationIncrement * sign);
    CheckWin();
}

float MinigameRotatePuzzle::DistanceFromUpright(const engine::Transform& tr) {
    const float angle = tr.localEulerAngles().z;
    // The shorter way round: both 10 and 350 are 10 degrees off.
    return std::min(angle, 360.f - angle);
}

void MinigameRotatePuzzle::CheckWin() {
    for (const engine::Ptr<Root::MinigameElementButton>& button : elementButtons) {
        if (button && DistanceFromUpright(button->transform()) > rotationTolerance) return;
    }
    allowRotation = false;
    startRoutine(FinishAfterWin(engine::Ptr<Root::ROOT_Minigame>(this)));
}

engine::Routine MinigameRotatePuzzle::AutoPlayToFinish() {
    if (!StepPlayable()) co_return;
    // A full turn is at most this many taps; a step that does not divide 360 may never come upright.
    const int maxTaps = static_cast<int>(std::ceil(360.f / rotationIncrement));
    for (const engine::Ptr<Root::MinigameElementButton>& button : elementButtons) {
        for (int tap = 0; tap < maxTaps && button && DistanceFromUpright(button->transform()) > rotationTolerance; ++tap) {
            while (!allowRotation && !finished) co_await engine::NextFrame{};
            if (finished || !button) co_return;
            // Counter-clockwise steps raise the angle: the short way round to 360 or back to 0.
            rotationSign = button->transform().localEulerAngles().z >= 180.f ? 1 : -1;
            // RotateButton checks for the win itself, so the tap that rights the last tile leaves
            // allowRotation off and the check at the end is skipped.
            co_await RotateButton(button);
        }
    }
    // Every tile may have started upright: no turn asked for the win yet.
    if (allowRotation && !finished) CheckWin();
}

}  // namespace Minigames
