/*
 * Reacts to a lost game controller by running a short routine that updates the shared player
 * limits. The first instance to wake keeps itself across scene loads and holds the subscription. A
 * disconnect goes through CallApplet to AppletRoutine, and the static running flag keeps routines
 * from overlapping.
 */
#include "game/ui/input/PlayerControllerApplet.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/input/controllers.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, PlayerControllerApplet, engine::Component)

namespace {
constexpr double AppletStepSeconds = 0.1;
}

void PlayerControllerApplet::awake() {
    if (_instance && _instance != this) {
        engine::destroy(gameObject());
        return;
    }
    _instance = this;
    _disconnected =
        engine::Controllers::controllerDisconnected.subscribe(this, &PlayerControllerApplet::OnControllerDisconnected);
    gameObject().dontDestroyOnLoad();
}

void PlayerControllerApplet::onDestroy() {
    // A duplicate destroyed in awake also gets here and must leave the surviving instance
    // registered.
    if (_instance != this) return;
    _disconnected.reset();
    _instance = nullptr;
}

void PlayerControllerApplet::OnControllerDisconnected(int /*playerId*/) {
    CallApplet(minNumberOfPlayers, maxNumberOfPlayers);
}

void PlayerControllerApplet::CallApplet(int /*minimum*/, int /*maximum*/, std::function<void()> /*onSuccess*/,
                                        std::function<void()> /*onFailure*/) {
    currentPlayersCount = 0;
    // The flag stays set across both waits, about 0.2 seconds of real time; a disconnect in that
    // span resets the count but starts nothing.
    if (!controllerAppletRunning) startRoutine(AppletRoutine());
}

engine::Routine PlayerControllerApplet::AppletRoutine() {
    const IMainManagerServices* main = Managers::MainManagerServices();
    const bool multiplayer = main && main->IsMultiplayerGameplay();
    // Multiplayer gives 2 to 2 players; otherwise, or without the main manager, it is 0 to 1.
    const int minimum = multiplayer ? 2 : 0;
    const int maximum = multiplayer ? 2 : 1;
    controllerAppletRunning = true;
    co_await engine::WaitRealSeconds{AppletStepSeconds};
    minNumberOfPlayers = minimum;
    maxNumberOfPlayers = maximum;
    co_await engine::WaitRealSeconds{AppletStepSeconds};
    controllerAppletRunning = false;
}

}  // namespace Root
