/*
 * Moves work onto the main thread through a queue guarded by a mutex. update takes one action at a
 * time under the lock and runs it after the lock is released, so an action may itself enqueue
 * another without deadlocking on the non-recursive mutex.
 */
#include "game/core/managers/MainThreadActions.h"

#include <exception>

#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

void MainThreadActions::EnqueueMainThreadAction(std::function<void()> actionToCallOnMainThread) {
    if (!actionToCallOnMainThread) return;
    std::lock_guard<std::mutex> guard(_lock);
    mainThreadActions.push(std::move(actionToCallOnMainThread));
}

bool MainThreadActions::TakeAction(std::function<void()>& action) {
    std::lock_guard<std::mutex> guard(_lock);
    if (mainThreadActions.empty()) return false;
    action = std::move(mainThreadActions.front());
    mainThreadActions.pop();
    return true;
}

bool MainThreadActions::RunTakenAction() {
    bool ran = true;
    try {
        actionToExeculte();
    } catch (const std::exception& failure) {
        ROOT_DebugManager::Error(std::string("MainThreadActions: an action failed: ") + failure.what());
        ran = false;
    } catch (...) {
        ROOT_DebugManager::Error("MainThreadActions: an action failed.");
        ran = false;
    }
    // Clearing the slot frees what the action captured as soon as it has run or thrown, instead of
    // holding it until the next action arrives.
    actionToExeculte = nullptr;
    return ran;
}

void MainThreadActions::update() {
    while (TakeAction(actionToExeculte)) {
        if (!RunTakenAction()) return;
    }
}

ENGINE_REGISTER(Root, MainThreadActions, engine::Component)

}  // namespace Root
