/*
 * Runs the gear board from setup through dragging to the Play that decides between a jam and a
 * win. OnStart measures and prepares the gears, the button handlers move one currentGear between
 * places, and OnPlayButtonMinigame collects the connected train in activeGears and spreads
 * directions through it. While engineStarted is set, update turns that train and the board refuses
 * a reset; a jam clears it. blockPlayButton keeps Play and restart out while autoplay places
 * gears.
 */
#include "game/minigames/gears/MinigameGears.h"

#include <cmath>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "game/core/config/MinigameSoundMarker.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameGears, Root::ROOT_Minigame)

namespace {

// A square test on each axis, edges included, so a corner offset of one reach both ways still
// counts. Depth is ignored because dragged gears lie at z 0 and places may not.
bool WithinReach(engine::Vector3 a, engine::Vector3 b) {
    return std::abs(a.x - b.x) <= MinigameGears::PlaceReach && std::abs(a.y - b.y) <= MinigameGears::PlaceReach;
}

engine::Vector3 PointerOf(const Root::MinigameElement& button) {
    const Root::ROOT_ClickCallback* callback = button.ClickCallback();
    // Without a callback the button's own position stands in, which makes the grab offset zero for
    // a gear being picked up.
    return callback ? callback->eventPosition : button.transform().position();
}

}  // namespace

void MinigameGears::fields(engine::Fields& f) {
    // The base binds its own fields first. Run-time state such as activeGears is not listed, as
    // OnStart and Play set it.
    ROOT_Minigame::fields(f);
    f("startingGear", startingGear)("finishingGear", finishingGear)(
        "startingGearTargetPosition", startingGearTargetPosition)(
        "finishingGearTargetPosition", finishingGearTargetPosition)("gears", gears)(
        "gearTargetPositions", gearTargetPositions);
    f("gearsRotationAngle", gearsRotationAngle)("scaleToIncrease", scaleToIncrease)(
        "ChangeObjScaleInGame", ChangeObjScaleInGame)("onGearRotateEvent", onGearRotateEvent);
}

// --- Start and restart ---

void MinigameGears::OnStart() {
    ROOT_Minigame::OnStart();
    ToggleRestartPad(true);
    TogglePlayPad(true);
    locked = false;
    blockPlayButton = false;
    engineStarted = false;
    // Comes before the setup below, which records the current position as the initial one; the
    // starting gear thus counts its place as home.
    PlaceImportantGears();
    // The gears keep this action, so it holds a Ptr and tests it at the call instead of relying on
    // the board still being there.
    const auto crash = [self = engine::Ptr<MinigameGears>(this)] {
        if (self) self->ShowJammingAnimation();
    };
    Gear* start = startingGear.get();
    if (start) {
        start->SetGearHighestColliderRadius();
        start->SetUpAsStartingGear(gearsRotationAngle, scaleToIncrease, crash);
    }
    // The starting gear gets no middle circle, so its middle radius is worked out here: an outer
    // 2.25 gives 2. Without a starting gear the 0 makes every driven speed 0.
    const float startingMiddleRadius = start ? start->colliderRadius - Gear::MiddleInset : 0;
    for (const engine::Ptr<Gear>& gear : gears) {
        // Init on the starting gear would clear its starting mark and let other gears become its
        // parent.
        if (!gear || gear.get() == start) continue;
        gear->SetGearHighestColliderRadius();
        gear->Init(startingMiddleRadius, gearsRotationAngle, scaleToIncrease, crash);
    }
}

void MinigameGears::PlaceImportantGears() {
    if (Gear* start = startingGear.get()) startingGearTargetPosition.PlaceGear(*start, false);
    if (Gear* finish = finishingGear.get()) finishingGearTargetPosition.PlaceGear(*finish, false);
}

engine::Routine MinigameGears::OnMinigameRestart() {
    // A refused reset also skips the base restart, so the two can't get out of step.
    if (!ResetBoard()) co_return;
    co_await ROOT_Minigame::OnMinigameRestart();
}

void MinigameGears::OnRestartButtonMinigame() {
    if (!blockPlayButton) startRoutine(OnMinigameRestart());
}

bool MinigameGears::ResetBoard() {
    if (engineStarted || blockPlayButton) return false;
    RestartTargetPositions();
    RestartGears();
    return true;
}

// The places of the starting and finishing gears are not in this list and keep their gears.
void MinigameGears::RestartTargetPositions() {
    for (TargetPosition& place : gearTargetPositions) place.RestartTargetPosition();
}

void MinigameGears::RestartGears() {
    // Emptied so that update and the jam have no train left to move.
    activeGears.clear();
    for (const engine::Ptr<Gear>& gear : gears) {
        if (!gear) continue;
        gear->RestartGear();
        gear->ReturnToInitialScale();
    }
}

void MinigameGears::OnMinigameFinish(bool interrupted) {
    // Only the board: the base restart would refill the stars that the finish is about to count.
    if (!finished) ResetBoard();
    // After a win engineStarted is still set, so the reset above is refused and the solved train
    // stays together.
    ROOT_Minigame::OnMinigameFinish(interrupted);
}

// --- Drag ---

void MinigameGears::OnButtonDown(Root::MinigameElement* button) {
    auto* gear = dynamic_cast<Gear*>(button);
    if (!gear) return;
    ToggleGearTargetsColliders(false);
    currentGear = gear;
    // These gears are fixed: clearing currentGear makes the hold and release handlers leave them
    // alone.
    if (gear == startingGear.get() || gear == finishingGear.get() || gear->IsLocked()) {
        currentGear = nullptr;
        return;
    }
    InvokeClick(&gameObject());
    PlayMinigameSound(Root::MinigameSoundMarker::GearPlacePickup);
    isGear = true;
    if (ScaledWhileDragged()) gear->ChangeObjectScale(scaleToIncrease);
    // The place is freed at pick-up, or dropping the gear back on it would find it occupied and
    // send the gear home.
    if (TargetPosition* holding = GetTargetWithGear(*gear)) {
        holding->RemoveGear();
        gear->isPlaced = false;
    }
    mousePosition = PointerOf(*button);
    const engine::Vector3 at = gear->transform().position();
    // Keeps the gear from jumping to the pointer: grabbed at x 5 while standing at 4.6, the offset
    // is 0.4, and a pointer at 6 puts it at 5.6.
    deltaX = mousePosition.x - at.x;
    deltaY = mousePosition.y - at.y;
}

void MinigameGears::OnButtonHold(Root::MinigameElement* button) {
    Gear* gear = currentGear.get();
    if (!isGear || !gear) {
        Log("isNotGear");
        return;
    }
    // A null button keeps the last pointer position, so the gear stays where it was dragged.
    mousePosition = button ? PointerOf(*button) : mousePosition;
    gear->transform().setPosition({mousePosition.x - deltaX, mousePosition.y - deltaY, 0});
    if (!ScaledWhileDragged()) return;
    // The return to normal size shows that a release here would aim at a place.
    if (IsNearTargetPosition()) {
        gear->ReturnToInitialScale();
    } else {
        gear->ChangeObjectScale(scaleToIncrease);
    }
}

void MinigameGears::OnButtonUp(Root::MinigameElement* /*button*/) {
    Gear* gear = currentGear.get();
    if (!isGear || !gear) return;
    ToggleGearTargetsColliders(true);
    TargetPosition* place = PlaceNear(*gear);
    if (!place || place->HasGear()) {
        SendBack(*gear);
    } else {
        place->PlaceGear(*gear, true);
        // PlaceGear may refuse and send the gear back itself, so isPlaced decides about the sound.
        if (gear->isPlaced) PlayMinigameSound(Root::MinigameSoundMarker::GearPlacePickup);
    }
    EndDrag();
}

void MinigameGears::SendBack(Gear& gear) {
    gear.transform().setPosition(gear.initialPosition);
    gear.ReturnToInitialScale();
}

void MinigameGears::EndDrag() {
    currentGear = nullptr;
    isGear = false;
}

// Takes the first place in list order within reach, not the nearest, so overlapping places depend
// on their order. The list size stands for none.
size_t MinigameGears::PlaceIndexNear(const Gear& gear) const {
    const engine::Vector3 at = gear.transform().position();
    for (size_t i = 0; i < gearTargetPositions.size(); ++i) {
        const TargetPosition& place = gearTargetPositions[i];
        if (place.targetTransorm && WithinReach(place.targetTransorm->position(), at)) return i;
    }
    return gearTargetPositions.size();
}

TargetPosition* MinigameGears::PlaceNear(const Gear& gear) {
    const size_t index = PlaceIndexNear(gear);
    return index < gearTargetPositions.size() ? &gearTargetPositions[index] : nullptr;
}

bool MinigameGears::IsNearTargetPosition() const {
    const Gear* gear = currentGear.get();
    return gear && PlaceIndexNear(*gear) < gearTargetPositions.size();
}

void MinigameGears::ToggleGearTargetsColliders(bool enable) {
    for (const TargetPosition& place : gearTargetPositions) {
        if (!place.targetTransorm) continue;
        if (auto* collider = place.targetTransorm->getComponent<engine::Collider2D>()) collider->setEnabled(enable);
    }
}

// The pointer leads into gearTargetPositions and holds only as long as that list isn't resized.
TargetPosition* MinigameGears::GetTargetWithGear(const Gear& gear) {
    for (TargetPosition& place : gearTargetPositions) {
        if (place.sittingGear.get() == &gear) return &place;
    }
    return nullptr;
}

// --- Play ---

void MinigameGears::OnPlayButtonMinigame() {
    Gear* start = startingGear.get();
    if (blockPlayButton || !start) return;
    // A fresh spread: parents and directions of an earlier Play would steer this one.
    RefreshGears();
    std::set<const Gear*> visited;
    // RefreshGears had to run before this, as it works on the previous Play's list.
    activeGears = {start};
    start->isActive = true;
    // The walk names each gear before those behind it, so in the loop below a gear has its
    // direction by the time it passes one on.
    for (Gear* gear : start->GetNeighbourGears(nullptr, true, &visited)) activeGears.emplace_back(gear);
    start->rotationState = RotationState::RightRotation;
    // Set before the directions spread: a crash on the way clears it, and setting it later would
    // hide that jam.
    engineStarted = true;

    // A copy: a jam may run while the directions spread.
    const std::vector<engine::Ptr<Gear>> reached = activeGears;
    for (const engine::Ptr<Gear>& gear : reached) {
        if (gear) gear->SetRotationStatesToNeighbours();
    }
    if (!CheckIfWin()) {
        // The swing reads each gear's direction, so the refresh that clears it has to come after.
        ShowJammingAnimation();
        RefreshGears();
        return;
    }
    for (const engine::Ptr<Gear>& gear : activeGears) {
        if (gear) gear->ReturnToOriginalColor();
    }
    // All gears can be active although two of them jammed; the flag cleared by the jam keeps that
    // from finishing the game.
    if (engineStarted) FinishMiniGame();
    onGearRotateEvent.invoke();
    PlayMinigameSound(Root::MinigameSoundMarker::GearRotation);
}

// One listed gear outside the train is enough to fail; null entries are ignored.
bool MinigameGears::CheckIfWin() const {
    for (const engine::Ptr<Gear>& gear : gears) {
        if (gear && !gear->isActive) return false;
    }
    return true;
}

void MinigameGears::ShowJammingAnimation() {
    // Stops update from turning the gears, so that the swing alone writes their angles.
    engineStarted = false;
    for (const engine::Ptr<Gear>& gear : activeGears) {
        if (gear) gear->JammingAnimation();
    }
}

void MinigameGears::RefreshGears() {
    for (const engine::Ptr<Gear>& gear : activeGears) {
        if (gear) gear->RefreshGear();
    }
}

// engineStarted is left set, so the gears go on turning after the success event.
void MinigameGears::FinishMiniGame() {
    onSuccess.invoke();
    startRoutine(OnMinigameFinishWithDelay());
}

void MinigameGears::update() {
    if (locked || !engineStarted || activeGears.empty()) return;
    // A gear reached along two ways is listed twice but turns once a frame.
    std::set<const Gear*> turned;
    for (const engine::Ptr<Gear>& gear : activeGears) {
        // Without the set, a gear listed twice would take two steps a frame and turn at 120
        // instead of 60 degrees per second, out of step with its neighbours.
        if (gear && turned.insert(gear.get()).second) gear->OnUpdate();
    }
}

// --- Autoplay ---

engine::Routine MinigameGears::AutoPlayToFinish() {
    blockPlayButton = true;
    // ResetBoard would refuse here, because blockPlayButton is already set.
    RestartGears();
    // Counted by index, with the size read anew after each wait, so no iterator or reference has
    // to survive the suspension.
    for (size_t i = 0; i < gearTargetPositions.size(); ++i) {
        TargetPosition& place = gearTargetPositions[i];
        if (Gear* gear = place.targetGear.get()) {
            place.PlaceGear(*gear, true);
            if (gear->isPlaced) PlayMinigameSound(Root::MinigameSoundMarker::GearPlacePickup);
        }
        co_await engine::WaitSeconds{AutoplayPlacingSeconds};
    }
    // Must be cleared first, since OnPlayButtonMinigame returns at once while it is set.
    blockPlayButton = false;
    OnPlayButtonMinigame();
}

}  // namespace Minigames
