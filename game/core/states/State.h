#pragma once

#include <optional>
#include <typeindex>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Root {

class StateManager;

// A class of state, or none.
using StateType = std::optional<std::type_index>;

template <class T>
StateType StateTypeOf() {
    return std::type_index(typeid(T));
}

// Base of every state of a state stack: a component that its StateManager adds to its own object
// when the state is entered and destroys when it leaves. Its routines (Init, Run and those started
// with startRoutine) are hosted by the state itself, so they end with it.
class State : public engine::Component {
public:
    // The class of state this one expects directly beneath it; Replace compares it. None here.
    virtual StateType PrevStateType() const { return std::nullopt; }
    // Runs when the state is entered, to its end; the base waits one frame.
    virtual engine::Routine Init();
    // Runs once when the state leaves the stack.
    virtual void Clear() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    // Every frame while the state is on top.
    virtual void OnUpdate() {}
    // Started after Init when the state was entered with run; the base waits one frame.
    virtual engine::Routine Run();
    // Chooses where the stack goes next when a transition is requested.
    virtual void OnTransition() {}

    void Pause();
    void Resume();
    void Connect(StateManager& manager);
    bool IsPaused() const { return _isPaused; }

    engine::Ptr<StateManager> stateManager;

private:
    bool _isPaused = false;
};

}  // namespace Root
