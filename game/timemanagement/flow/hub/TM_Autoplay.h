#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "game/levels/modes/MechanicBases.h"

namespace engine {
class Component;
}  // namespace engine

namespace Root {
class HiddenObject;
}

namespace TimeManagement {

class Critter;
class OperativeTarget;
class TM_Customer;
class TM_Operative;
class TM_ProgressPoint;

// The mode's automatic player for the debug autoplay: every frame it sends the right worker to what the
// worst-off customer needs next, finds hidden objects, catches the critter and clicks through tutorials.
// It sends workers the way a press does, and waits a moment after each serve so as not to flood them.
class TM_Autoplay : public ::Mechanics::BaseAutoplay {
public:
    // Seconds of game time after a serve start before that kind of worker gets a new target.
    static constexpr float CooldownAfterServe = 1.5f;

    // One decision; does nothing outside a time-management gameplay.
    void OnUpdate() override;
    // Starts the serve cooldown of the worker's kind while the debug autoplay is on.
    void OnStartOrderService(TM_Operative* operative);
    // Catches a shown critter at once while the debug autoplay is on.
    void OnCritterShowed(Critter* critter);

    bool IsMainOperativeServeCooldown() const { return _isMainOperativeServeCooldown; }
    bool IsHelperServeCooldown() const { return _isHelperServeCooldown; }

    // The cleaning target of the first order point that has one; none when no table waits.
    static engine::Component* TableToClean();
    static std::vector<Root::HiddenObject*> HiddenObjects();
    // The first progress point whose bar is not full; none when all are.
    static TM_ProgressPoint* ProgressPoint();
    // True when any helper slot holds a worker, busy or not.
    static bool HasAvailableHelpers();

protected:
    // Registers in the model, then listens to the mode's serve starts and critter shows.
    void start() override;

private:
    void FindHiddenObjects();
    void FinishRunningTutorial();
    // Chooses the worker for the target, given the cooldowns and who is busy.
    void SendWorker(OperativeTarget& target);
    // Sends the worker as a press would, so the autoplay can do nothing a player cannot; logs only a send.
    void AddTarget(TM_Operative& worker, OperativeTarget& target);
    engine::Routine ServeCooldown(bool mainOperative);

    bool _isMainOperativeServeCooldown = false;
    bool _isHelperServeCooldown = false;
    engine::Subscription _orderServiceStarted;
    engine::Subscription _critterShowed;
};

}  // namespace TimeManagement
