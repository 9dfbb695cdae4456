/*
 * Runs one slide puzzle from set-up to win, loss or restart. OnStart() builds the board, a pad
 * press casts a ray that picks a destination, and update() moves the piece through its
 * SliderScript until its position matches the target's. The two classes share the Moving, Lost and
 * CanCrush flags: the press sets the first two, the piece raises CanCrush when it stops, and
 * update() clears it. destination is a world position for a normal slide but a direction while
 * Lost is set, so the two must change together. Pads and update() do nothing until OnStart() has
 * set minigameStarted.
 */
#include "game/minigames/slider/MinigameSlider.h"

#include <algorithm>
#include <string>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/layer_mask.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/minigames/slider/CrushableObject.h"
#include "game/minigames/slider/GridBuilder.h"
#include "game/minigames/slider/SliderScript.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameSlider, Root::ROOT_Minigame)
ENGINE_METHOD(MinigameSlider, CrushActiveObject)
ENGINE_METHOD(MinigameSlider, ResetAllCrushableObjects)

namespace {

// Climbs the parents from object, so a collider on a child of the piece counts as the piece
// itself.
bool IsSelfOrBelow(const engine::GameObject& object, const engine::GameObject& root) {
    for (const engine::Transform* at = &object.transform(); at; at = at->parent()) {
        if (&at->gameObject() == &root) return true;
    }
    return false;
}

// Out of the ray's way at once; the object itself goes at the end of the frame.
void Discard(engine::GameObject& object) {
    object.setActive(false);
    engine::destroy(object);
}

}  // namespace

void MinigameSlider::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("slider", slider)("TargetTemplate", TargetTemplate)("CrushableObsticleTemplate", CrushableObsticleTemplate)(
        "PlayerSpawnPositionIndex", PlayerSpawnPositionIndex)("TargetPositionIndex", TargetPositionIndex)(
        "CrushableObsticlePositionIndexes", CrushableObsticlePositionIndexes)(
        "invisibleWallsIndexes", invisibleWallsIndexes)("enableWalls", enableWalls)("speed", speed)(
        "onSliderMove", onSliderMove)("onSliderBump", onSliderBump)("onCrushableCrush", onCrushableCrush)(
        "player", player);
}

// --- Start ---

void MinigameSlider::ClearPreviousStart() {
    // A marker or crushable left from an earlier start would still stop the ray.
    if (target) Discard(*target);
    for (const engine::Ptr<engine::GameObject>& crushable : _spawnedCrushables) {
        if (crushable) Discard(*crushable);
    }
    _spawnedCrushables.clear();
    // Set-up only appends to this list, so without the clear a second start would hold the walls
    // twice.
    CrushableObsticles.clear();
    tmpObjectToCrush = nullptr;
}

void MinigameSlider::OnStart() {
    ClearPreviousStart();
    // Stays false on the early return below, which keeps the pads and update() off a board that
    // lacks its parts.
    minigameStarted = false;
    _grid = getComponent<GridBuilder>();
    sliderScript = slider ? slider->getComponent<SliderScript>() : nullptr;
    if (!_grid || !sliderScript || !TargetTemplate) {
        const engine::Scene* scene = gameObject().scene();
        Root::ROOT_DebugManager::ErrorPrompt("Minigame: " + name() + " at " + (scene ? scene->name() : std::string()) +
                                             " needs a GridBuilder, a slider piece and a target template!");
        // Nothing to play: the run ends as interrupted so that its level still reaches its end.
        ROOT_Minigame::OnStart();
        startRoutine(EndUnplayable());
        return;
    }
    target = engine::instantiate(*TargetTemplate, &gameObject());
    target->setActive(true);
    blockInput = false;
    // A piece lost when the last run closed must not fly off at its first slide of this one.
    sliderScript->Lost = false;
    // Walls go into CrushableObsticles here and crushables are appended by SetCrushableObjects();
    // IsObstacle() reads both from that one list.
    FillObsticlesDictionary(_grid->GetObjectsWithColliders());
    ShowWalls(enableWalls);
    SetCrushableObjects();
    PlacePieceOnStart();
    if (std::optional<engine::Vector3> at = _grid->GetElementPosition(TargetPositionIndex)) {
        target->transform().setPosition(*at);
    } else {
        LogWarning("the target cell " + std::to_string(TargetPositionIndex) + " is outside the grid");
    }
    // Has to follow the placing of the target, whose position is handed over here by value. The
    // callbacks are kept by the piece, so they hold a Ptr to the minigame and test it before each
    // use.
    sliderScript->Init(
        speed,
        [self = engine::Ptr<MinigameSlider>(this)] {
            if (self) self->startRoutine(self->OnMinigameRestart());
        },
        [self = engine::Ptr<MinigameSlider>(this)](engine::GameObject* piece) {
            if (self) self->onSliderBump.invoke(piece);
        },
        target->transform().position());
    minigameStarted = true;
    _grid->SetNumbersActive(false);
    onSuccesInitialized = false;
    ROOT_Minigame::OnStart();
    ToggleRestartPad(true);
    TogglePads(true);
}

void MinigameSlider::FillObsticlesDictionary(const std::vector<engine::GameObject*>& objects) {
    for (engine::GameObject* object : objects) CrushableObsticles.emplace_back(object);
}

void MinigameSlider::ShowWalls(bool show) {
    if (!_grid) return;
    for (int index : invisibleWallsIndexes) {
        if (const GridElement* element = _grid->GetGridElement(index)) element->ShowCollider(show);
    }
}

void MinigameSlider::SetCrushableObjects() {
    if (!_grid || !CrushableObsticleTemplate) return;
    for (int index : CrushableObsticlePositionIndexes) {
        const std::optional<engine::Vector3> at = _grid->GetElementPosition(index);
        if (!at) {
            LogWarning("the crushable cell " + std::to_string(index) + " is outside the grid");
            continue;
        }
        engine::GameObject* obstacle = engine::instantiate(*CrushableObsticleTemplate, &gameObject());
        obstacle->transform().setPosition(*at);
        obstacle->setActive(true);
        if (CrushableObject* crushable = obstacle->getComponent<CrushableObject>()) crushable->Init(crushesCanTake);
        // Kept apart from CrushableObsticles because the next start destroys what is in this list,
        // while the other also holds the grid's own cells, which must survive.
        _spawnedCrushables.emplace_back(obstacle);
        CrushableObsticles.emplace_back(obstacle);
    }
}

void MinigameSlider::PlacePieceOnStart() {
    const std::optional<engine::Vector3> at = _grid ? _grid->GetElementPosition(PlayerSpawnPositionIndex) : std::nullopt;
    if (!at || !slider) return;
    // For a cell at z 0 the piece sits at z -1. Slides change only x and y, so it keeps that depth
    // for the whole run.
    slider->transform().setPosition({at->x, at->y, at->z - 1});
}

// --- Input ---

void MinigameSlider::OnRightMiniGame() { PadPressed(SliderDirection::Right); }
void MinigameSlider::OnLeftMiniGame() { PadPressed(SliderDirection::Left); }
void MinigameSlider::OnUpMiniGame() { PadPressed(SliderDirection::Up); }
void MinigameSlider::OnDownMiniGame() { PadPressed(SliderDirection::Down); }

void MinigameSlider::PadPressed(SliderDirection direction) {
    // Moving is also true while a lost piece flies, so no press can redirect it before the
    // restart.
    if (!minigameStarted || !sliderScript || sliderScript->Moving || blockInput) return;
    OnDirectionEvent(direction);
}

// --- Slide ---

engine::GameObject* MinigameSlider::FirstHit(SliderDirection direction) const {
    const engine::Vector3 from = slider->transform().position();
    // Objects on other layers are invisible to the ray: a target or wall there neither stops the
    // piece nor wins.
    const int mask = engine::LayerMask::getMask({"StoryPopup"});
    for (const engine::RaycastHit2D& hit :
         engine::Physics2D::raycastAll({from.x, from.y}, DirectionVector(direction), engine::Physics2D::infinity, mask)) {
        engine::GameObject& object = hit.collider->gameObject();
        // The ray starts at the piece's own centre, so its own colliders can be among the hits and
        // would otherwise block every slide.
        if (!IsSelfOrBelow(object, *slider)) return &object;
    }
    return nullptr;
}

// Compares places, not identity: whatever object the ray meets at the target's x and y counts as
// the target, at any z.
bool MinigameSlider::IsTarget(const engine::GameObject& hit) const {
    return target && SameXY(hit.transform().position(), target->transform().position());
}

bool MinigameSlider::IsObstacle(const engine::GameObject* hit) const {
    return std::any_of(CrushableObsticles.begin(), CrushableObsticles.end(),
                       [hit](const engine::Ptr<engine::GameObject>& obstacle) { return obstacle.get() == hit; });
}

void MinigameSlider::OnDirectionEvent(SliderDirection sliderDirection) {
    if (!sliderScript || !slider) return;
    // Turn first: a lost piece flies along its own x axis, so this rotation is what aims it.
    sliderScript->SetAnimationDirection(sliderDirection);
    engine::GameObject* hit = FirstHit(sliderDirection);
    if (!hit) {
        // Forward in the piece's own frame. After an Up press the piece is turned by 90 degrees,
        // so this moves it along world +y.
        destination = {1, 0, 0};
        sliderScript->SetLost();
    } else {
        // Tested before the obstacles, so a target that shares its place with a listed obstacle
        // still wins.
        if (IsTarget(*hit)) {
            SetPositionToTargetAndMove();
        } else if (IsObstacle(hit)) {
            SlideAgainst(*hit, sliderDirection);
        }
        if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
            audio->PlaySound(Root::MinigameSoundMarker::SliderSlide, player.get());
        }
    }
    // Moving tells whether any branch above sent the piece off: a lost piece raises the event, a
    // press against an adjacent wall does not.
    if (sliderScript->Moving) onSliderMove.invoke(slider.get());
    InvokeClick(&gameObject());
}

bool MinigameSlider::SlideAgainst(engine::GameObject& obstacle, SliderDirection direction) {
    // An obstacle off the cells, or one whose approach cell is outside the grid, stops nothing: no index
    // arithmetic on a miss.
    const int obstacleIndex = _grid->GetElementIndexByPosition(obstacle.transform().position());
    // With 5 rows, obstacle 22 met going right gives 22 - 5 = 17, and met going up gives 21.
    const int before = obstacleIndex < 0 ? -1 : _grid->CellBefore(direction, obstacleIndex);
    if (before < 0) {
        LogWarning(obstacle.name() + " stands on no cell of the grid that can be reached");
        return false;
    }
    // Dereferenced untested: relies on CellBefore() returning either a negative number or an index
    // inside the grid.
    const engine::Vector3 cell = *_grid->GetElementPosition(before);
    // Leaves before any state changes, so pressing again towards an adjacent crushable does not
    // crush it again.
    if (SameXY(cell, slider->transform().position())) return false;
    positionIndex = before;
    destination = cell;
    // Only remembered here; update() raises the crush event once the piece has stopped.
    if (obstacle.getComponent<CrushableObject>()) tmpObjectToCrush = &obstacle;
    _sliderDirection = direction;
    sliderScript->Moving = true;
    return true;
}

void MinigameSlider::SetPositionToTargetAndMove() {
    const std::optional<engine::Vector3> at = _grid ? _grid->GetElementPosition(TargetPositionIndex) : std::nullopt;
    if (!at || !sliderScript) return;
    // No ray and no obstacle check: the piece glides in a straight line from wherever it is, which
    // is what the autoplay relies on.
    positionIndex = currentPositionIndex = TargetPositionIndex;
    destination = *at;
    sliderScript->Moving = true;
}

void MinigameSlider::SetPositionAndLose(engine::Vector2 direction) {
    if (!sliderScript) return;
    // Read in the piece's own frame, without turning it first. The length scales the flight: a
    // vector of length 2 flies twice as fast.
    destination = {direction.x, direction.y, 0};
    sliderScript->SetLost();
}

// --- Per frame ---

void MinigameSlider::update() {
    if (!minigameStarted || !sliderScript) return;
    if (sliderScript->Moving) sliderScript->OnUpdate(destination, static_cast<float>(engine::Time::deltaTime()));
    if (sliderScript->CanCrush) {
        if (engine::GameObject* obstacle = tmpObjectToCrush.get()) {
            // Raised before the pointer is cleared, because a listener that calls
            // CrushActiveObject() finds its obstacle through tmpObjectToCrush.
            onCrushableCrush.invoke(obstacle);
            tmpObjectToCrush = nullptr;
        }
        // Cleared after a stop at a plain wall too. Left set, it would fire the crush event as
        // soon as the next slide towards a crushable began, before the piece got there.
        sliderScript->CanCrush = false;
    }
    // Checks position alone, so a start cell equal to the target cell wins on the first update.
    if (target && !onSuccesInitialized && SameXY(slider->transform().position(), target->transform().position())) {
        Win();
    }
}

void MinigameSlider::Win() {
    if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
        audio->PlaySound(Root::MinigameSoundMarker::SliderTargetHit, &gameObject());
    }
    startRoutine(OnMinigameFinishWithDelay());
    minigameStarted = false;
    onSuccesInitialized = true;
}

// Ends the run wherever the piece is, with the same delayed finish as Win() but no hit sound.
void MinigameSlider::Finish() {
    startRoutine(OnMinigameFinishWithDelay());
    minigameStarted = false;
}

engine::Routine MinigameSlider::EndUnplayable() {
    co_await engine::NextFrame{};
    OnMinigameFinish(true);
}

// --- Restart and autoplay ---

engine::Routine MinigameSlider::OnMinigameRestart() {
    if (blockInput) co_return;
    if (SliderScript* piece = sliderScript.get()) {
        // Both flags go: with Moving left set, the piece would leave the start cell again, and
        // with Lost cleared alone it would take the old direction for a position.
        piece->Moving = false;
        piece->Lost = false;
    }
    // A slide cut short must not crush an obstacle it never reached.
    tmpObjectToCrush = nullptr;
    PlacePieceOnStart();
    co_await ROOT_Minigame::OnMinigameRestart();
}

engine::Routine MinigameSlider::AutoPlayToFinish() {
    if (SliderScript* piece = sliderScript.get()) {
        // A piece still marked lost would treat the target's position as a direction and fly off.
        piece->Lost = false;
        piece->ChangeSpeed(AutoPlaySpeed);
    }
    // Shuts out the pads and OnMinigameRestart() until the next OnStart() clears it.
    blockInput = true;
    InvokeClick(&gameObject());
    SetPositionToTargetAndMove();
    // The routine does not wait for the arrival; update() carries the piece on and calls Win().
    co_await engine::NextFrame{};
}

// --- Crushables ---

void MinigameSlider::CrushActiveObject() {
    // Set from the start of a slide towards a crushable until its crush event has been raised; at
    // other times the call does nothing.
    engine::GameObject* obstacle = tmpObjectToCrush.get();
    if (CrushableObject* crushable = obstacle ? obstacle->getComponent<CrushableObject>() : nullptr) crushable->Crush();
}

void MinigameSlider::ResetAllCrushableObjects() {
    for (const engine::Ptr<engine::GameObject>& obstacle : CrushableObsticles) {
        // The list also holds plain walls, which have no CrushableObject and are passed over.
        if (CrushableObject* crushable = obstacle ? obstacle->getComponent<CrushableObject>() : nullptr) {
            crushable->ResetObject();
        }
    }
}

}  // namespace Minigames
