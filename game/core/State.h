#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace Root {

class StateManager;

// A class of state, or none.
using StateType = std::optional<std::type_index>;

template <class T>
StateType StateTypeOf() {
    return std::type_index(typeid(T));
}

// Base of every state of a state stack. The stack's StateManager owns it, runs its routines and
// calls its hooks; a state moves on by calling its manager's operations.
class State {
public:
    State();
    virtual ~State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;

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

    // Starts a routine hosted by the manager that ends when this state leaves the stack. Refused
    // (empty handle) once the state has left or without a manager.
    engine::RoutineHandle startRoutine(engine::Routine routine);

    engine::Ptr<StateManager> stateManager;

private:
    friend class StateManager;

    // Wraps a routine so that it holds this state alive while it runs.
    engine::Routine KeepingAlive(engine::Routine routine) const;
    // Stops the routines started through startRoutine and refuses new ones.
    void Leave();
    // True while a routine of this state still runs: the manager must not free it yet.
    bool IsHeld() const { return _keepAlive.use_count() > 1; }

    bool _isPaused = false;
    bool _hasLeft = false;
    // Each running routine of the state holds a copy; only the use count matters.
    std::shared_ptr<const bool> _keepAlive;
    std::vector<engine::RoutineHandle> _routines;
};

}  // namespace Root
