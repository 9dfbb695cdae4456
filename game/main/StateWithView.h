#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/find.h"
#include "game/main/GameStateActions.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/core/State.h"
#include "game/core/StateManager.h"

namespace Root {

// The error line for a view of that class missing from the loaded scenes.
std::string ViewNotFoundMessage(std::type_index view);

// Base of the states that own a full-screen view (main menu, map). Derived states run this Init as
// the last step of their own.
template <class TView>
class StateWithView : public State {
public:
    // The view found at init; nullptr when there was none.
    TView* View() const { return _view.get(); }

    // Finds the view (a missing one is logged and the state goes on without it), reads whether the
    // player comes from a level, waits 0.5 s of game time, then fades the curtain in over 0.5 s.
    engine::Routine Init() override;

protected:
    // The "cameFromGameplay" fact as read at init; the view is prepared with it.
    bool cameFromGameplay = false;

private:
    engine::Ptr<TView> _view;
};

template <class TView>
engine::Routine StateWithView<TView>::Init() {
    _view = engine::findObjectOfType<TView>(true);
    if (!_view) ROOT_DebugManager::Error(ViewNotFoundMessage(typeid(TView)));
    float value = 0;
    StateManager* manager = stateManager.get();
    // An ordinary fact: reading it leaves it for the others.
    cameFromGameplay = manager && manager->TransitionInformation()->TryGetInformation("cameFromGameplay", value) &&
                       value > 0;
    co_await engine::WaitSeconds{0.5};
    GameStateActions::FadeIn(0.5f);
}

}  // namespace Root
