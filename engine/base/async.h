#pragma once

#include <memory>

namespace engine {

// Work that finishes on a later frame: scene loads, file reads, web requests, bundle loads.
// Routines await it by polling isDone() once a frame on the main thread.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    // May advance the work (polled requests do); true once it has ended, successfully or not.
    virtual bool isDone() = 0;
    // 0..1; 1 once done.
    virtual float progress() { return isDone() ? 1.0f : 0.0f; }
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
