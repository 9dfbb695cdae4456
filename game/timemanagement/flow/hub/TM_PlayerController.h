#pragma once

#include <map>
#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/data/modes/BasePlayerBases.h"
#include "game/ui/input/InputTypes.h"

namespace engine {
class Collider2D;
class ControllerPlayer;
class GameObject;
}  // namespace engine

namespace TimeManagement {

class OperativeTarget;
class TM_Operative;

// Turns the player's presses in a time-management level into commands: send a worker to a place, let an
// action worker act, stop a cooker, catch the critter, call a clickable actor, or click a plain callback.
// A press on a bubble counts as a press on what the bubble belongs to.
class TM_PlayerController : public ::Mechanics::BasePlayerController {
public:
    TM_PlayerController() : BasePlayerController(typeid(TM_PlayerController)) {}

    void InterpretInput(Root::ROOT_InputData& inputData) override;
    // Forced and automatic clicks arrive as a release and so reach only click callbacks.
    void OnTutorialClickForced(engine::GameObject* target, engine::ControllerPlayer* player) override;
    void OnAutoplayTargetFound(engine::GameObject* target, engine::ControllerPlayer* player) override;

    void CallMouseEvent(engine::GameObject* go, Root::ActionButtonEventType mouseEventType, int playerIndex);
    // A press's command to a worker: the worker schedules the target, unless control is not allowed or
    // the target is a cooker that takes no press now (a done one stops its clock). True when sent.
    static bool SendOperative(TM_Operative& worker, OperativeTarget& target);
    bool TryToProcessClickCallbacks(Root::ROOT_InputData& inputData);
    void InterpretBlockedInput(Root::ROOT_InputData& inputData);

    // How much the hints want a target clicked.
    struct ClickPriority {
        ClickPriority(bool topPriority, int priorityCounter) : TopPriority(topPriority), PriorityCounter(priorityCounter) {}
        bool TopPriority;
        int PriorityCounter;
    };
    static constexpr int TOP_PRIORITY_FACTOR = 100;
    static constexpr int HINT_PRIORITY_FACTOR = 1;
    static constexpr int ORDERED_PRIORITY_FACTOR = 1;

    // Among the colliders under the pointer, the nearest weighted by the hint priorities; a simple-service
    // spot that forces its priority wins at once. None when no score is above 0.
    engine::Collider2D* GetBestTarget(engine::Vector2 pointer, std::span<engine::Collider2D* const> colliders) const;
    // The hint priorities of the targets the active orders need next.
    void PrepareHintPriorities();
    const std::optional<std::map<const OperativeTarget*, ClickPriority>>& OperativeTargetPriorities() const {
        return _operativeTargetPriorities;
    }

private:
    // The press on a bubble: the worker target the bubble stands for, an action worker acting at once.
    struct BubblePress;

    static void SchedulePressed(TM_Operative& worker, OperativeTarget& target);
    static int PlayerIndex(engine::ControllerPlayer* player);
    static engine::GameObject* BubbleOwner(engine::GameObject* picked);
    float ScoreOf(const engine::Collider2D& collider, engine::Vector2 pointer) const;

    std::optional<std::map<const OperativeTarget*, ClickPriority>> _operativeTargetPriorities;
};

}  // namespace TimeManagement
