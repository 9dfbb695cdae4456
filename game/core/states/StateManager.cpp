#include "game/core/states/StateManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/destroy.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER(Root, StateManager, engine::Component)

namespace {

// Clears the flag however the scope ends, so that a failing handler does not block every later transition.
struct FlagScope {
    explicit FlagScope(bool& flag) : flag(flag) { flag = true; }
    ~FlagScope() { flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& flag;
};

}  // namespace

void StateManager::Init() {
    if (statesStack) LeaveAll();
    statesStack.emplace();
    _transitionInformation = std::make_unique<Root::TransitionInformation>();
}

bool StateManager::RequireInit(const char* operation) const {
    if (statesStack) return true;
    ROOT_DebugManager::Error(std::string("StateManager.") + operation +
                             ": the state machine is not initialised; call Init first. Nothing done.");
    return false;
}

void StateManager::BeginSet() {
    _duringSetOrPush = true;
    LeaveAll();
}

Root::State* StateManager::PushEntry(Root::State* state, bool withRun) {
    if (!state) return nullptr;
    statesStack->emplace_back(*state);
    if (!_hostsStateInits) {
        state->startRoutine(StateInit(state, withRun));
        return state;
    }
    // Listed before the first step, which may already leave the state.
    _statesInInit.emplace_back(state);
    startRoutine(StateInit(state, withRun));
    return state;
}

Root::State* StateManager::InnerPush(Root::State* state, bool withRun) {
    _duringSetOrPush = true;
    if (Root::State* top = Peek()) top->Pause();
    return PushEntry(state, withRun);
}

engine::Routine StateManager::StateInit(engine::Ptr<Root::State> state, bool withRun) {
    co_await state->Init();
    if (_hostsStateInits && EndHostedInit(state)) co_return;
    _transitionInformation->Clear(false);
    // Also when another state now lies above this one; not when the init's last step left the stack.
    if (withRun && state) StartRun(*state);
    _duringSetOrPush = false;
}

bool StateManager::EndHostedInit(const engine::Ptr<Root::State>& state) {
    std::erase(_statesInInit, state);
    if (!state) return true;
    if (FindEntry(*state)) return false;
    engine::destroy(*state);
    return true;
}

bool StateManager::IsInInit(const Root::State& state) const {
    return std::any_of(_statesInInit.begin(), _statesInInit.end(),
                       [&state](const engine::Ptr<Root::State>& entry) { return entry.get() == &state; });
}

void StateManager::StartRun(Root::State& state) {
    StateData* entry = FindEntry(state);
    if (!entry) return;
    StopRun(*entry);
    engine::RoutineHandle handle = state.startRoutine(state.Run());
    // Looked up again: Run's first step may already have moved the stack (and ended the routine with its state).
    if (StateData* kept = FindEntry(state)) kept->RunRoutine = handle;
}

void StateManager::StopRun(StateData& entry) {
    stopRoutine(entry.RunRoutine);
    entry.RunRoutine = {};
}

StateManager::StateData* StateManager::FindEntry(const Root::State& state) {
    for (StateData& entry : *statesStack) {
        if (entry.State() == &state) return &entry;
    }
    return nullptr;
}

void StateManager::PopToSharedPrevStateType(const StateType& prevStateType) {
    while (!statesStack->empty()) {
        const bool shared = Peek()->PrevStateType() == prevStateType;
        LeaveTop();
        if (shared) return;
    }
}

void StateManager::LeaveTop() {
    // Off the stack first, so that whatever its Clear does to the stack cannot touch this entry.
    StateData entry = std::move(statesStack->back());
    statesStack->pop_back();
    StopRun(entry);
    Root::State* state = entry.State();
    if (!state) return;
    state->Clear();
    // A manager-hosted Init still running destroys its state when it ends.
    if (_hostsStateInits && IsInInit(*state)) return;
    engine::destroy(*state);
}

void StateManager::LeaveAll() {
    // Until empty rather than the size taken once: a state that a Clear pushed meanwhile leaves
    // with its own Clear too, and no state is dropped without one.
    while (!statesStack->empty()) LeaveTop();
}

void StateManager::Pop() {
    if (!RequireInit("Pop") || statesStack->empty()) return;
    LeaveTop();
    if (Root::State* top = Peek()) top->Resume();
}

void StateManager::Clear() {
    if (!RequireInit("Clear")) return;
    LeaveAll();
}

Root::State* StateManager::Peek() const {
    if (!statesStack || statesStack->empty()) return nullptr;
    return statesStack->back().State();
}

bool StateManager::IsPaused() const {
    const Root::State* top = Peek();
    return top && top->IsPaused();
}

void StateManager::OnTransition() {
    if (!RequireInit("OnTransition") || _duringTransition) return;
    FlagScope during(_duringTransition);
    if (Root::State* top = Peek()) top->OnTransition();
}

void StateManager::Run() {
    if (!RequireInit("Run")) return;
    if (Root::State* top = Peek()) StartRun(*top);
}

void StateManager::Pause() {
    if (!RequireInit("Pause")) return;
    if (Root::State* top = Peek()) top->Pause();
}

void StateManager::Resume() {
    if (!RequireInit("Resume")) return;
    if (Root::State* top = Peek()) top->Resume();
}

void StateManager::update() {
    if (Root::State* top = Peek()) top->OnUpdate();
}

void StateManager::onDestroy() {
    if (!statesStack) return;
    for (const StateData& entry : *statesStack) {
        if (Root::State* state = entry.State()) engine::destroy(*state);
    }
    statesStack->clear();
    for (const engine::Ptr<Root::State>& left : _statesInInit) {
        if (Root::State* state = left.get()) engine::destroy(*state);
    }
    _statesInInit.clear();
}

}  // namespace Root
