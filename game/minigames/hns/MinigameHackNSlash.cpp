/*
 * Steps a run through a chain of rooms that alternates between two phases, split by cameraLocked:
 * a fight under a fixed camera, and travel towards the next room. Init picks the first room and
 * the hero, then starts the run. After that each tick moves the camera and activates the current
 * room on arrival, while OnRoomComplete shifts the previousRoom and currentRoom pair and unlocks
 * the camera again. The pair also gives the direction of travel. The flags started and complete
 * gate the ticks, and OnMinigameFinish closes the run once.
 */
#include "game/minigames/hns/MinigameHackNSlash.h"

#include <cmath>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/colliders2d.h"
#include "engine/physics/rigidbody2d.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/minigames/hns/HackNSlashOperative.h"
#include "game/minigames/hns/HackNSlashRoom.h"
#include "game/ui/manager/ITutorialBlockingEvent.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_IngameMenu.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, MinigameHackNSlash, Root::ROOT_Minigame)

namespace {

constexpr float CameraLockSeconds = 1;
constexpr float HeroReach = 0.8f;

// A story actor has no body of its own: a trigger circle on a kinematic body lets enemies reach it and
// it reach them.
void GiveReach(engine::GameObject& actor) {
    // An actor with a collider of its own keeps it, and its body, as they are. This also makes a
    // second Init with the same actor add nothing.
    if (actor.getComponent<engine::Collider2D>()) return;
    auto* reach = actor.addComponent<engine::CircleCollider2D>();
    reach->setRadius(HeroReach);
    reach->setIsTrigger(true);
    if (!actor.getComponent<engine::Rigidbody2D>()) {
        actor.addComponent<engine::Rigidbody2D>()->setBodyType(engine::RigidbodyType2D::Kinematic);
    }
}

// Drops z, so the camera's depth never counts in the distance to a room.
engine::Vector2 PlanePosition(const engine::Component& component) { return component.transform().position().xy(); }

}  // namespace

MinigameHackNSlash::MinigameHackNSlash() { minigameWithoutPopup = true; }

void MinigameHackNSlash::fields(engine::Fields& f) {
    ROOT_Minigame::fields(f);
    f("cameraLocked", cameraLocked)("cameraSpeed", cameraSpeed);
}

void MinigameHackNSlash::start() { CollectRooms(); }

void MinigameHackNSlash::CollectRooms() {
    // Both start and Init come here, in either order. The second call must do nothing: it would
    // initialise the rooms again and overwrite a camera assigned in the meantime.
    if (_collected) return;
    _collected = true;
    rooms.clear();
    for (HackNSlashRoom* room : getComponentsInChildren<HackNSlashRoom>(true)) {
        rooms.emplace_back(room);
        room->Init(this);
    }
    const Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    // Without a camera, MoveCamera and HandleRoomActivation return early, so only the room that
    // OnStart activates gets going.
    camera = cameras ? cameras->GameplayCamera() : nullptr;
}

void MinigameHackNSlash::Init(const MinigameParameters& parameters) {
    // A row may start the run before its first frame.
    CollectRooms();
    ROOT_Minigame::Init(parameters);
    // Room and hero have to be in place before the OnStart below, which activates both. A missing
    // hero is logged and the run still starts.
    currentRoom = rooms.empty() ? nullptr : rooms.front();
    if (parameters.actors.empty()) {
        Root::ROOT_DebugManager::TimelineError("Minigame Hack N Slash has to have defined operative", name());
    } else {
        InitOperative(parameters.actors.front());
    }
    // Where no gameplay runs to nest it (a cutscene's row), the run starts itself and ticks itself.
    if (!IsActive) OnStart();
}

void MinigameHackNSlash::InitOperative(const std::string& actorName) {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    engine::GameObject* actor = nullptr;
    if (launcher) {
        const auto spawned = launcher->SpawnedActors.find(actorName);
        if (spawned != launcher->SpawnedActors.end()) actor = spawned->second.get();
    }
    if (!actor) {
        Root::ROOT_DebugManager::TimelineError("Minigame Hack N Slash operative has to be spawned", actorName);
        return;
    }
    HackNSlashOperative* hero = actor->getComponent<HackNSlashOperative>();
    // The component is reused when present, so an actor named by a later run keeps the same hero
    // component, now pointed at this minigame.
    if (!hero) hero = actor->addComponent<HackNSlashOperative>();
    hero->minigame = this;
    GiveReach(*actor);
    operative = hero;
}

void MinigameHackNSlash::OnStart() {
    ROOT_Minigame::OnStart();
    started = true;
    complete = false;
    _autoplayed = false;
    // The first room starts without a look at the camera: there is no previous room to travel
    // from.
    if (HackNSlashRoom* room = currentRoom.get()) {
        room->Unlock();
        room->Activate();
    }
    if (HackNSlashOperative* hero = operative.get()) hero->Activate();
}

void MinigameHackNSlash::OnUpdate(float deltaTime) {
    if (!started || complete) return;
    // Moving comes before the distance check, so the step that brings the camera into range
    // activates the room in the same tick.
    if (!cameraLocked) MoveCamera(deltaTime);
    HandleRoomActivation();
}

void MinigameHackNSlash::update() {
    if (!started || complete) return;
    // The debug autoplay plays the popup minigames; this one has none and ends itself, once a run.
    if (!_autoplayed && Root::ROOT_Autoplay::IsAutoplayEnabled()) {
        _autoplayed = true;
        startRoutine(AutoPlayToFinish());
    }
    // Just one caller may drive OnUpdate in a frame. With the level manager ticking too, the
    // camera would travel at double speed.
    if (!TickedByLevelManager()) OnUpdate(static_cast<float>(engine::Time::deltaTime()));
}

bool MinigameHackNSlash::TickedByLevelManager() const {
    const Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager();
    return levelManager && levelManager->CurrGameplay() == this;
}

void MinigameHackNSlash::OnRoomComplete(HackNSlashRoom* room) {
    // Never the completed room itself: it becomes the previous one.
    if (HackNSlashRoom* before = previousRoom.get(); before && before != room) engine::destroy(before->gameObject());
    previousRoom = room;
    currentRoom = GetNextRoom(room);
    HackNSlashRoom* next = currentRoom.get();
    if (!next) {
        OnMinigameFinish(false);
        return;
    }
    cameraLocked = false;
    next->Unlock();
}

// The direction runs from room to room, not from the camera to the room. For rooms at x 0 and 10,
// speed 5 and a 0.25 s tick, the direction is (1, 0) and the step 1.25 units.
void MinigameHackNSlash::MoveCamera(float deltaTime) {
    engine::Camera* view = camera.get();
    const HackNSlashRoom* from = previousRoom.get();
    const HackNSlashRoom* to = currentRoom.get();
    if (!view || !from || !to) return;
    const engine::Vector2 delta = PlanePosition(*to) - PlanePosition(*from);
    const float length = delta.length();
    // Two rooms on the same spot give a zero step instead of a division by zero.
    const engine::Vector2 direction = length < 1e-5f ? engine::Vector2{} : delta / length;
    // The camera waits for a hero lagging behind; without a hero there is nobody to wait for.
    const HackNSlashOperative* hero = operative.get();
    if (hero && hero->transform().position().x <= view->transform().position().x) return;
    const engine::Vector2 step = direction * cameraSpeed * deltaTime;
    view->transform().translateWorld({step.x, step.y, 0});
}

void MinigameHackNSlash::HandleRoomActivation() {
    HackNSlashRoom* room = currentRoom.get();
    const engine::Camera* view = camera.get();
    // The isActive test keeps an already running room from being locked onto and activated again
    // on each tick.
    if (!room || room->isActive || !view) return;
    const engine::Vector2 offset = PlanePosition(*room) - PlanePosition(*view);
    // The limit is inclusive: with a distance of 2 and the room at x 10, a camera at x 8 activates
    // it.
    if (offset.length() > room->activationDistance) return;
    LockCamera();
    room->Activate();
}

void MinigameHackNSlash::LockCamera() {
    cameraLocked = true;
    const HackNSlashRoom* room = currentRoom.get();
    if (!room) return;
    if (Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager()) {
        cameras->MoveSceneCamera(PlanePosition(*room), cameras->SceneScale(), CameraLockSeconds, nullptr);
        return;
    }
    // Without a camera manager the view jumps to the room at once and keeps its own z.
    if (engine::Camera* view = camera.get()) {
        const engine::Vector3 at = view->transform().position();
        view->transform().setPosition({room->transform().position().x, room->transform().position().y, at.z});
    }
}

HackNSlashRoom* MinigameHackNSlash::GetNextRoom(const HackNSlashRoom* room) const {
    // Written as i + 1 < size so that an empty list does not wrap below zero. The last room and an
    // unknown one both give null, which OnRoomComplete takes as the end of the run.
    for (size_t i = 0; i + 1 < rooms.size(); ++i) {
        if (rooms[i].get() == room) return rooms[i + 1].get();
    }
    return nullptr;
}

void MinigameHackNSlash::OnMinigameFinish(bool /*interrupted*/) {
    if (complete) return;
    // Set before the listeners run, so a finish triggered from one of them returns at the top and
    // onSuccess fires once.
    complete = true;
    if (HackNSlashOperative* hero = operative.get()) hero->Deactivate();
    // A run ended early (skipped, autoplayed) leaves enemies out; they must not fight on after it.
    for (HackNSlashCharacter* character : getComponentsInChildren<HackNSlashCharacter>(true)) character->Deactivate();
    onSuccess.invoke();
    if (Root::ITutorialBlockingEvent* event = timelineEvent.get()) {
        event->Finish();
        const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
        if (Root::ROOT_IngameMenu* menu = ui ? ui->GameplayMenu() : nullptr) menu->ShowSkipButton();
    }
}

}  // namespace Minigames
