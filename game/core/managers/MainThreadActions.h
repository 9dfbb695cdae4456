#pragma once

#include <functional>
#include <mutex>
#include <queue>

#include "engine/core/component.h"

namespace Root {

// Hands actions from any thread to the main thread: queued under a lock, run every frame in queue order.
class MainThreadActions : public engine::Component {
public:
    // Callable from any thread.
    void EnqueueMainThreadAction(std::function<void()> actionToCallOnMainThread);

protected:
    // Runs every action queued before or during the drain, one at a time, outside the lock. An action
    // that throws is logged and ends the drain: the actions behind it run next frame.
    void update() override;

private:
    // The first queued action, taken out under the lock; false when the queue is empty.
    bool TakeAction(std::function<void()>& action);
    // False when the action threw (logged).
    bool RunTakenAction();

    std::mutex _lock;
    std::queue<std::function<void()>> mainThreadActions;
    std::function<void()> actionToExeculte;  // main thread only
};

}  // namespace Root
