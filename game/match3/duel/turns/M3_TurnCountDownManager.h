#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Match3 {

class M3_Character;

// Owns the countdowns that end temporary effects: each counts the starts of its owner's turns and runs its
// action when it reaches zero.
class M3_TurnCountDownManager : public engine::Component {
public:
    // One countdown. 0 turns or no action: inert, never fires. Below 0: endless until forced.
    class M3_TurnCountDown {
    public:
        M3_TurnCountDown(bool tickAfterAITurn, int32_t turnsToCountdown, std::function<void()> actionToActivate);

        // The handler of the hub's TurnStarted.
        void CountDown(M3_Character* characterToStartTurn);
        // Leaves TurnStarted.
        void Stop();
        void ForceChangeTimer(int32_t newTurnCount, bool onlyIfGreater);
        // Turns left to 0, stopped, and the action run, once: a countdown that already fired stays quiet.
        void ForceTriggerEarly();

        int32_t TurnsLeft() const { return _turnsCountDown; }
        bool IsInfinitive() const { return _isInfinitive; }
        bool IsCounting() const { return static_cast<bool>(_turnStarted); }

    private:
        void Fire();

        std::function<void()> _actionToActivate;
        int32_t _turnsCountDown = 0;
        bool _tickOnPlayerTurnStart = false;
        bool _isInfinitive = false;
        bool _fired = false;
        engine::Subscription _turnStarted;
    };

    // tickAfterAITurn: true for an effect on a player, so that it counts the player's turns.
    void AddTurnTimer(bool tickAfterAITurn, int32_t turnsToCountdown, std::function<void()> actionToActivate,
                      std::shared_ptr<M3_TurnCountDown>& referenceToNewTimer);
    // Stops every countdown and forgets them (the level is cleared).
    void ResetTurnCountDownList();

    const std::vector<std::shared_ptr<M3_TurnCountDown>>& TurnCountDowns() const { return _turnCountDownsList; }

protected:
    void onDestroy() override { ResetTurnCountDownList(); }

private:
    std::vector<std::shared_ptr<M3_TurnCountDown>> _turnCountDownsList;
};

}  // namespace Match3
