#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

#include "engine/core/object.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/states/State.h"
#include "game/core/states/StateManager.h"
#include "game/main/GameStateActions.h"
#include "game/ui/menus/ROOT_ViewsManager.h"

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

    // Hides every view, finds this one (a missing one is logged and the state goes on without it) and
    // prepares it with whether the player comes from a level; after 0.5 s of game time the curtain
    // fades in over 0.5 s and the view is shown.
    engine::Routine Init() override;
    // The view shown again.
    void OnResume() override;

protected:
    // The "cameFromGameplay" fact as read at init; the view is prepared with it.
    bool cameFromGameplay = false;

private:
    engine::Ptr<TView> _view;
};

template <class TView>
engine::Routine StateWithView<TView>::Init() {
    ROOT_ViewsManager* views = Managers::ViewsManager();
    if (views) views->HideViews();
    _view = views ? views->GetView<TView>() : nullptr;
    if (!_view) ROOT_DebugManager::Error(ViewNotFoundMessage(typeid(TView)));
    float value = 0;
    StateManager* manager = stateManager.get();
    // An ordinary fact: reading it leaves it for the others.
    cameFromGameplay = manager && manager->TransitionInformation()->TryGetInformation("cameFromGameplay", value) &&
                       value > 0;
    if (views) views->PrepareView(_view.get(), cameFromGameplay);
    co_await engine::WaitSeconds{0.5};
    GameStateActions::FadeIn(0.5f);
    // Looked up again: the wait ran over frames.
    if (ROOT_ViewsManager* viewsNow = Managers::ViewsManager()) viewsNow->ShowView(_view.get());
}

template <class TView>
void StateWithView<TView>::OnResume() {
    if (ROOT_ViewsManager* views = Managers::ViewsManager()) views->ShowView(_view.get());
}

}  // namespace Root
