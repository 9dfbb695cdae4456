#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/levels/modes/ROOT_Minigame.h"

namespace engine {
class Camera;
}

namespace Minigames {

class HackNSlashOperative;
class HackNSlashRoom;

// A small brawler: the story's hero walks through a chain of rooms below this object, each sending its
// enemies in waves; the camera travels on after each cleared room, and clearing the last one ends the run.
// It runs in the scene, without the minigame popup.
class MinigameHackNSlash : public Root::ROOT_Minigame {
public:
    std::vector<engine::Ptr<HackNSlashRoom>> rooms;  // in hierarchy order, gathered on the first frame
    engine::Ptr<HackNSlashRoom> previousRoom;
    engine::Ptr<HackNSlashRoom> currentRoom;
    engine::Ptr<HackNSlashOperative> operative;
    engine::Ptr<engine::Camera> camera;
    bool cameraLocked = true;
    float cameraSpeed = 5;  // units per second
    bool started = false;
    bool complete = false;

    MinigameHackNSlash();
    void fields(engine::Fields& f) override;

    void Init(const MinigameParameters& parameters) override;
    void OnMinigameFinish(bool interrupted) override;
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void HandleNestedGameplayFinish() override {}

    void InitOperative(const std::string& actorName);
    void OnRoomComplete(HackNSlashRoom* room);
    void MoveCamera(float deltaTime);
    void HandleRoomActivation();
    void LockCamera();
    void UnlockCamera() { cameraLocked = false; }
    HackNSlashRoom* GetNextRoom(const HackNSlashRoom* room) const;
    // Gathers the rooms below and takes the gameplay camera; runs on the first frame.
    void CollectRooms();

private:
    void start() override;
    // Ticks the run where no level manager does (a cutscene's row).
    void update() override;
    bool TickedByLevelManager() const;

    bool _autoplayed = false;
    bool _collected = false;
};

}  // namespace Minigames
