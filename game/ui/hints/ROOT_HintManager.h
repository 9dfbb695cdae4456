#pragma once

#include <map>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/core/util/ROOT_Timer.h"

namespace engine {
class GameObject;
}

namespace Mechanics {
class IHintManager;
}

namespace Root {

class HintPoint;
class ROOT_EventManager;
class ROOT_HintPointer;
class ROOT_Popup;

// The framework side of the level's hints: the one hint pointer, hints on or off with the player's
// setting and the interactive popups, the cooldown and pre-spawn timers the modes use, the targets'
// hint points, and the frame ticks, toggles and clean-up handed to the current mode's hint manager,
// which decides when and where to hint.
class ROOT_HintManager : public engine::Component {
public:
    // Offered to the modes' choice of a hint.
    static constexpr int HINT_SCORE_STEP = 1;
    static constexpr int HINT_SCORE_VIRTUAL_CONTINUATION = 100;

    engine::Ptr<engine::GameObject> hintPointerTemplate;
    engine::Ptr<ROOT_HintPointer> HintPointer;  // made from the template at the first Init, kept for the run
    bool Initialized = false;
    float hintTimeCooldown = 0.5f;  // seconds the modes wait after hiding a hint before another
    float hintSpawnDelay = 0.5f;    // seconds the modes wait before spawning a hint

    void fields(engine::Fields& f) override;

    // At every gameplay start: the pointer hidden, the hint points forgotten, hints as the player set
    // them, and the mode's hint manager prepared.
    void Init();
    // At every level state's clean-up: the pointer hidden and the mode's hint manager cleared.
    void Clear();
    // How many times Init ran, one per gameplay: hint points report a missing target once per level.
    int InitCount() const { return _initCount; }

    // Hints are allowed now and the player's setting shows them.
    bool HintsEnabled() const;
    bool HintPointerActive() const;
    void HideHint();
    void EnableHints();
    void DisableHints();
    // The player's choice: stored in the profile and told to the mode.
    void ToggleHints(bool value);
    // Hides a shown hint while hints are not enabled; tutorials call it when they start.
    void DisableCurrentHint();

    // The first point registered for a target stays while it lives.
    void RegisterHintPoint(engine::GameObject* target, HintPoint* hintPoint);
    bool TryGetHintPoint(const engine::Component* target, HintPoint*& hintPoint) const;

    // A cooldown of timeToWait seconds that counts as expired (and none) once its time is up.
    void SetHintCooldown(float timeToWait);
    void ClearHintCooldown();
    void ClearHintPreSpawnTimer();
    static void ClearTimer(std::unique_ptr<ROOT_Timer>& timer);
    // True without a timer, else the timer's own update.
    static bool UpdateTimer(ROOT_Timer* timer, float delta);
    ROOT_Timer* HintCooldown() const;
    void SetHintCooldown(std::unique_ptr<ROOT_Timer> timer);
    ROOT_Timer* HintPreSpawnTimer() const { return _hintPreSpawnTimer.get(); }
    void SetHintPreSpawnTimer(std::unique_ptr<ROOT_Timer> timer);
    bool HintCooldownExpired() const { return HintCooldown() == nullptr; }
    bool HintPreSpawnTimerExpired() const { return _hintPreSpawnTimer == nullptr; }

    void OnFirstInteractivePopupOpened(ROOT_Popup* popup);
    void OnLastInteractivePopupClosed(ROOT_Popup* popup);

protected:
    void update() override;
    void onDestroy() override;

private:
    static Mechanics::IHintManager* ModeHints();
    void MakeHintPointer();
    void SubscribeToPopups();
    void UnsubscribeFromPopups();

    // By the target object's instance id, which is never reused.
    std::map<int, engine::Ptr<HintPoint>> _hintPoints;
    bool _hintsEnabled = true;
    std::unique_ptr<ROOT_Timer> _hintCooldown;
    // The cooldown's expiry runs inside the timer's own update, so it only marks the timer as done;
    // the next frame frees it.
    bool _hintCooldownDone = false;
    std::unique_ptr<ROOT_Timer> _hintPreSpawnTimer;
    int _initCount = 0;
    engine::Ptr<ROOT_EventManager> _subscribedBus;
    engine::Subscription _popupOpened;
    engine::Subscription _popupClosed;
};

}  // namespace Root
