#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "game/core/states/State.h"
#include "game/core/states/TransitionInformation.h"

namespace Root {

// One stack of states: the top one is the current state. The manager adds each state it enters as a
// component of its own object and moves between them on request. withRun says whether a state's Run
// starts once its Init has ended.
//
// Leaving a state always is: stop its Run, Clear it, destroy it. The engine ends the routines the state
// hosts and frees it at the frame's end, so code of the state that moved the stack away from it (a
// transition handler, an update, a routine up to its next wait) returns on live memory.
//
// With SetHostsStateInits(true) the manager hosts every state's Init instead and destroys a state that
// left during its Init only once that Init has ended: an Init that sets the next state goes on past its
// waits to its end, on live memory. Only an Init whose state is still on the stack then empties the facts
// and ends DuringSetOrPush.
class StateManager : public engine::Component {
public:
    // One stack entry: the state and its running Run routine, if any.
    class StateData {
    public:
        explicit StateData(Root::State& state) : _state(&state) {}

        // nullptr once the state is destroyed.
        Root::State* State() const { return _state.get(); }
        engine::RoutineHandle RunRoutine;

    private:
        engine::Ptr<Root::State> _state;
    };

    // A new empty stack and a new empty store of facts. Needed before every operation but Peek and
    // the per-frame update; a second call leaves the states of the old stack first.
    void Init();

    // Off by default: each state hosts its own Init (see above).
    void SetHostsStateInits(bool value) { _hostsStateInits = value; }

    // Leaves every state, then enters a new T.
    template <class T>
    T* Set(bool withRun = false);
    // The given state only selects T.
    template <class T>
    T* Set(T* /*state*/, bool withRun = false) {
        return Set<T>(withRun);
    }
    // Enters a new T above the current state, which is paused.
    template <class T>
    T* Push(bool withRun = false);
    template <class T>
    T* Push(T* /*state*/, bool withRun = false) {
        return Push<T>(withRun);
    }
    // Pops states down to and including the first that expects the same state beneath as T does
    // (all of them when none does), then pushes a new T. Ignored during a transition.
    template <class T>
    void Replace(bool withRun = false);
    // Pop, then Push<T>; nothing when stateTypeSource is none.
    template <class T>
    void ResetState(T* stateTypeSource, bool withRun = false);

    // Leaves the top state and resumes the one beneath.
    void Pop();
    // Leaves every state, top first, resuming none.
    void Clear();
    // The top state; nullptr when the stack is empty or does not exist yet.
    Root::State* Peek() const;
    // Every state from the top down; empty before Init.
    std::vector<Root::State*> StatesTopFirst() const {
        std::vector<Root::State*> states;
        if (!statesStack) return states;
        for (auto entry = statesStack->rbegin(); entry != statesStack->rend(); ++entry) {
            if (Root::State* state = entry->State()) states.push_back(state);
        }
        return states;
    }
    // The top state's class is exactly T (a subclass does not count).
    template <class T>
    bool IsDuring() const {
        const Root::State* top = Peek();
        return top && typeid(*top) == typeid(T);
    }
    bool IsPaused() const;

    // Runs the top state's transition handler; a request made while one runs is dropped.
    void OnTransition();

    // Start the top state's Run (a running one is stopped first), pause it, resume it.
    void Run();
    void Pause();
    void Resume();

    bool DuringTransition() const { return _duringTransition; }
    // From the start of Set, Push or Replace until the end of the next state init to finish.
    bool DuringSetOrPush() const { return _duringSetOrPush; }
    // The store of facts; nullptr before Init.
    Root::TransitionInformation* TransitionInformation() const { return _transitionInformation.get(); }

protected:
    // The top state's OnUpdate.
    void update() override;
    // The states go with their manager, uncleared.
    void onDestroy() override;

private:
    template <class T>
    T* AddStateComponent();
    Root::State* InnerPush(Root::State* state, bool withRun);
    // Hosted by the state (it ends unfinished when the state leaves first) unless the manager hosts inits.
    engine::Routine StateInit(engine::Ptr<Root::State> state, bool withRun);
    // A manager-hosted Init has ended: true when its state had left (and is destroyed now) or is gone.
    bool EndHostedInit(const engine::Ptr<Root::State>& state);
    bool IsInInit(const Root::State& state) const;

    // Logs the refused call when Init has not run.
    bool RequireInit(const char* operation) const;
    // Set's work before the new state exists.
    void BeginSet();
    Root::State* PushEntry(Root::State* state, bool withRun);
    // Replace's pops, for a new state expecting prevStateType beneath.
    void PopToSharedPrevStateType(const StateType& prevStateType);
    // Stops the run routine, clears the state and destroys it.
    void LeaveTop();
    void LeaveAll();
    // Starts the state's Run, stopping one that still runs.
    void StartRun(Root::State& state);
    void StopRun(StateData& entry);
    StateData* FindEntry(const Root::State& state);

    std::optional<std::vector<StateData>> statesStack;  // back() is the top
    std::unique_ptr<Root::TransitionInformation> _transitionInformation;
    bool _duringTransition = false;
    bool _duringSetOrPush = false;
    bool _hostsStateInits = false;
    // States whose manager-hosted Init runs, on the stack or already left.
    std::vector<engine::Ptr<Root::State>> _statesInInit;
};

template <class T>
T* StateManager::AddStateComponent() {
    static_assert(std::is_base_of_v<Root::State, T>, "a state derives from State");
    T* state = gameObject().addComponent<T>();
    if (state) state->Connect(*this);
    return state;
}

template <class T>
T* StateManager::Set(bool withRun) {
    if (!RequireInit("Set")) return nullptr;
    BeginSet();
    return static_cast<T*>(PushEntry(AddStateComponent<T>(), withRun));
}

template <class T>
T* StateManager::Push(bool withRun) {
    if (!RequireInit("Push")) return nullptr;
    return static_cast<T*>(InnerPush(AddStateComponent<T>(), withRun));
}

template <class T>
void StateManager::Replace(bool withRun) {
    if (!RequireInit("Replace") || _duringTransition) return;
    _duringSetOrPush = true;
    T* state = AddStateComponent<T>();
    if (!state) return;
    PopToSharedPrevStateType(state->PrevStateType());
    InnerPush(state, withRun);
}

template <class T>
void StateManager::ResetState(T* stateTypeSource, bool withRun) {
    if (!stateTypeSource) return;
    Pop();
    Push<T>(withRun);
}

}  // namespace Root
