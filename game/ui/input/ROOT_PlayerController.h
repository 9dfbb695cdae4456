#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/ui/input/InputTypes.h"

namespace engine {
class Collider2D;
class ControllerPlayer;
class GameObject;
}  // namespace engine

namespace Root {

class ROOT_ClickCallback;
class ROOT_InputData;
class SelectableObject;

// The base of the framework's player controllers, one per acting player (a plain object the input
// manager owns): the player's input snapshot and selection, the per-frame choice between the framework
// and the current game mode, and the pointer routines that turn a world point into a click on the click
// callback of the object there, which every mode's controller uses too.
class ROOT_PlayerController {
public:
    static constexpr int COLLIDERS_MAX_COUNT = 30;
    // World units around the pointer that a press reaches.
    static constexpr float InputRadius = 0.3f;
    // Colliders that serve controller navigation only; presses ignore them.
    static constexpr int NavigationLayer = 12;

    ROOT_PlayerController();
    virtual ~ROOT_PlayerController();
    ROOT_PlayerController(const ROOT_PlayerController&) = delete;
    ROOT_PlayerController& operator=(const ROOT_PlayerController&) = delete;

    // Stores the player and the mouse and creates the snapshot.
    virtual void Init(engine::ControllerPlayer* player, engine::ControllerPlayer* mouse);
    virtual void Activate() { _isActive = true; }
    virtual void Deactivate() { _isActive = false; }
    // The back action, unless the general input blocker blocks.
    virtual void InterpretInput(ROOT_InputData& inputData);

    // A current view that some player controls, which this player may (player 0, or any on a view for
    // several players), and activated.
    bool IsActive() const;
    // The per-frame entry: nothing during a screen transition; else the snapshot is refreshed and goes to
    // this controller while no gameplay takes input or a minigame runs, and otherwise to the current game
    // mode's player controller.
    void HandleInput();

    int PlayerId() const { return _playerId; }
    engine::ControllerPlayer* InputPlayer() const { return _inputPlayer; }
    engine::ControllerPlayer* Mouse() const { return _mouse; }
    ROOT_InputData* InputData() const { return _inputData.get(); }
    SelectableObject* CurSelectedObject() const { return _curSelectedObject.get(); }

    // The object whose collider lies under the point: colliders on the navigation layer do not count,
    // several compete by GetBestTarget.
    static bool TryGetTargetObject(engine::Vector2 point, engine::GameObject*& target);
    // Of the first count colliders, the one whose bounds come closest to the point, within InputRadius;
    // ties go to the earlier one. None when none comes that close.
    static engine::Collider2D* GetBestTarget(engine::Vector2 point, std::span<engine::Collider2D* const> colliders,
                                             int count);
    // Clicks the callback of the object under the point; whether there was one.
    static bool TryToProcessClickCallbacks(engine::Vector3 point, ActionButtonEventType eventType);
    // Clicks the object's click callback unless it is gameplay-only while gameplay control is not allowed.
    static void CallMouseEvent(engine::GameObject* target, ActionButtonEventType eventType);
    // Clicks the callback at the pointer's screen position, as far as the general input blocker lets it
    // through (a blocked press clicks the blocker's own button). An action that throws is logged: the
    // actions behind it do not run, and the frame goes on.
    static void ClickOnCallback(ROOT_ClickCallback* callback, ActionButtonEventType eventType);

protected:
    engine::Ptr<SelectableObject> _curSelectedObject;
    bool _isActive = false;

private:
    static std::array<engine::Collider2D*, COLLIDERS_MAX_COUNT> Colliders;
    static std::array<engine::Collider2D*, COLLIDERS_MAX_COUNT> CollidersToCheck;

    engine::ControllerPlayer* _inputPlayer = nullptr;
    engine::ControllerPlayer* _mouse = nullptr;
    int _playerId = 0;
    std::unique_ptr<ROOT_InputData> _inputData;
    bool _tutorialPressTaken = false;  // the current press ended or was held back by a tutorial step
};

}  // namespace Root
