#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/find.h"
#include "engine/core/revision.h"
#include "engine/core/routine.h"
#include "game/levels/modes/MechanicBases.h"

namespace engine {
class Component;
}  // namespace engine

namespace Root {
class HiddenObject;
class ROOT_Tutorial;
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
    const std::vector<Root::HiddenObject*>& HiddenObjects();
    // The first progress point whose bar is not full; none when all are.
    TM_ProgressPoint* ProgressPoint();
    // True when any helper slot holds a worker, busy or not.
    static bool HasAvailableHelpers();

protected:
    // Registers in the model, then listens to the mode's serve starts and critter shows.
    void start() override;

private:
    // A scene search's last answer, kept while no object or component came, went, moved or was activated:
    // the autoplay asks every frame.
    template <class T>
    class KeptSearch {
    public:
        const std::vector<T*>& Found() {
            const std::uint64_t now = engine::detail::revisions.structure;
            if (_searched && _revision == now) return _found;
            _found = engine::findObjectsOfType<T>();
            _revision = now;
            _searched = true;
            return _found;
        }

    private:
        std::vector<T*> _found;
        std::uint64_t _revision = 0;
        bool _searched = false;
    };

    void FindHiddenObjects();
    // Clicks the running tutorial through as a player would; one that does not finish so is forced to.
    void FinishRunningTutorial();
    // True when the click finished the tutorial.
    static bool ClickThroughTutorial(const Root::ROOT_Tutorial& tutorial);
    // Chooses the worker for the target, given the cooldowns and who is busy.
    void SendWorker(OperativeTarget& target);
    // Sends the worker as a press would, so the autoplay can do nothing a player cannot; logs only a send.
    void AddTarget(TM_Operative& worker, OperativeTarget& target);
    engine::Routine ServeCooldown(bool mainOperative);

    bool _isMainOperativeServeCooldown = false;
    bool _isHelperServeCooldown = false;
    engine::Subscription _orderServiceStarted;
    engine::Subscription _critterShowed;
    KeptSearch<Root::HiddenObject> _hiddenObjects;
    KeptSearch<TM_ProgressPoint> _progressPoints;
};

}  // namespace TimeManagement
