#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Root {

// The one hook for the platform's controller dialog: a disconnected game controller asks for the
// players the game needs. No dialog opens here; the routine records how many players the next
// disconnect asks for.
class PlayerControllerApplet : public engine::Component {
public:
    static inline int minNumberOfPlayers = 0;
    static inline int maxNumberOfPlayers = 1;
    static inline bool controllerAppletRunning = false;
    static inline int currentPlayersCount = 0;

    static PlayerControllerApplet* Instance() { return _instance; }

    // The counts and actions are the platform dialog's; they are not used without one.
    void CallApplet(int minimum, int maximum, std::function<void()> onSuccess = {}, std::function<void()> onFailure = {});

protected:
    void awake() override;
    void onDestroy() override;

private:
    void OnControllerDisconnected(int playerId);
    engine::Routine AppletRoutine();

    static inline PlayerControllerApplet* _instance = nullptr;
    engine::Subscription _disconnected;
};

}  // namespace Root
