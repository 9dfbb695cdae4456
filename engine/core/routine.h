#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/async.h"
#include "engine/base/log.h"
#include "engine/core/object.h"

// Step routines: C++20 coroutines that a host object runs a step at a time, one step per wait.
//
//     Routine Spawner::spawnWave(int count) {         // parameters by value: references dangle
//         for (int i = 0; i < count; ++i) {           // after the first suspension
//             spawnOne();
//             co_await WaitSeconds{0.5};
//         }
//     }
//
// A coroutine lambda must capture nothing (its captures live in the lambda object, which is gone
// by the time the routine resumes); pass what it needs as parameters instead. A routine holds no
// handle on the objects it uses: checking that they still live after a wait is the routine's own
// business (Ptr<T> does it). Only the host is checked: a destroyed host ends its routines.

namespace engine {

// Waits a routine can co_await. Every wait but EndOfFrame resumes in the loop's routine phase, and
// never in the phase of the frame it was registered in.
struct NextFrame {};
// Resumes in the current frame's end-of-frame phase, or the next frame's when awaited during it.
struct EndOfFrame {};
// Resumes in the routine phase `frames` frames later; less than 1 counts as 1.
struct WaitFrames {
    int frames = 1;
};
// Game seconds: stand still while the time scale is 0. A wait of 0 still yields one frame.
struct WaitSeconds {
    double seconds = 0;
};
// Real seconds, unaffected by the time scale. A wait of 0 still yields one frame.
struct WaitRealSeconds {
    double seconds = 0;
};
// Tested when awaited (already true: continues at once, no wait), then once a frame.
struct WaitUntil {
    std::function<bool()> done;
};
// Tested when awaited (already false: continues at once, no wait), then once a frame.
struct WaitWhile {
    std::function<bool()> busy;
};
// Also awaitable: an AsyncOperationPtr (isDone() polled once a frame, from the next frame on; an
// empty pointer continues at once), a Routine (nested, see Routine) and a RoutineHandle (see there).

class Routine;
class RoutineHandle;

namespace detail {

class Scheduler;
struct RoutineTask;

// What a suspended routine waits for. It lives in the waiting routine's frame; the scheduler polls it.
struct Wait {
    enum class Kind { NextFrame, EndOfFrame, Frames, GameTime, RealTime, Until, While, Async, Routine };

    explicit Wait(Kind waitKind) : kind(waitKind) {}

    Kind kind;
    int frames = 1;
    double seconds = 0;
    std::function<bool()> predicate;
    AsyncOperationPtr operation;
    std::shared_ptr<RoutineTask> awaited;

    // Set when the routine suspends on it.
    long armedFrame = 0;
    std::uint64_t armedPass = 0;
    double deadline = 0;
    // Thrown by a predicate or an operation while polled; rethrown inside the routine.
    std::exception_ptr error;
};

// co_await on one of the waits above.
class WaitAwaiter {
public:
    WaitAwaiter(RoutineTask* task, Wait wait) : m_task(task), m_wait(std::move(wait)) {}
    bool await_ready();
    void await_suspend(std::coroutine_handle<> self);
    void await_resume();

private:
    RoutineTask* m_task;
    Wait m_wait;
};

class NestedAwaiter;
struct FinalAwaiter;

}  // namespace detail

// The return type of a routine. Move-only; owns the coroutine frame until a scheduler starts it or
// another routine awaits it. Dropping an unstarted routine destroys its frame without running it.
//
// `co_await child();` runs the child at once inside the caller, up to its end: it stops with its
// caller, and an exception it lets escape is rethrown in the caller.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // False for a moved-from or default routine.
    explicit operator bool() const { return static_cast<bool>(m_handle); }

private:
    friend class detail::Scheduler;
    friend class detail::NestedAwaiter;
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle release() { return std::exchange(m_handle, {}); }

    Handle m_handle;
};

// Copyable handle to a started top-level routine. It does not own the routine: the scheduler does.
//
// `co_await handle;` waits for a routine hosted elsewhere without owning it: stopping the waiter
// leaves it running. The waiter resumes in the first routine phase that finds it ended or stopped
// (at once if it already has); when it ended by an exception, that exception is rethrown in every waiter.
class RoutineHandle {
public:
    RoutineHandle() = default;

    // True until the routine ends, is stopped or its host is destroyed.
    bool isRunning() const;
    // True when the handle names a started routine, running or not (like a non-null reference).
    explicit operator bool() const { return m_task != nullptr; }

    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;

private:
    friend class detail::Scheduler;
    friend struct Routine::promise_type;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineTask> task) : m_task(std::move(task)) {}

    std::shared_ptr<detail::RoutineTask> m_task;
};

// A result slot a routine fills for its caller: `Routine load(Ref<Sheet> out)`. Copies share one slot.
template <class T>
class Ref {
public:
    Ref() : m_slot(std::make_shared<std::optional<T>>()) {}

    bool has() const { return m_slot->has_value(); }
    // The value set; a default value (and an error line) when read before it was set.
    const T& value() const {
        if (has()) return **m_slot;
        log::error("Ref::value: read before the routine set it; check has() first. Returning a default.");
        static const T fallback{};
        return fallback;
    }
    void set(T value) { *m_slot = std::move(value); }
    void reset() { m_slot->reset(); }

private:
    std::shared_ptr<std::optional<T>> m_slot;
};

namespace detail {

class NestedAwaiter {
public:
    NestedAwaiter(RoutineTask* task, Routine child) : m_task(task), m_child(std::move(child)) {}
    bool await_ready() const { return !m_child; }
    // Runs the child's first step at once; false (the caller goes on) when the child already ended.
    // A plain call rather than a transfer: a debug build does not turn transfers into tail calls, so
    // a loop over children that never suspend would grow the stack.
    bool await_suspend(std::coroutine_handle<> caller);
    void await_resume();

private:
    RoutineTask* m_task;
    Routine m_child;  // destroyed with the caller's frame when the caller is stopped mid-child
};

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    // A nested routine resumed later continues its caller; otherwise control returns to the resumer.
    std::coroutine_handle<> await_suspend(Routine::Handle self) noexcept;
    void await_resume() noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
    detail::RoutineTask* task = nullptr;  // the top-level routine this frame runs in
    std::coroutine_handle<> caller;       // set when nested
    bool firstStep = false;               // inside the caller's co_await: ending returns there
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    detail::FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    detail::WaitAwaiter await_transform(NextFrame) { return wait(Kind::NextFrame); }
    detail::WaitAwaiter await_transform(EndOfFrame) { return wait(Kind::EndOfFrame); }
    detail::WaitAwaiter await_transform(WaitFrames w) {
        detail::Wait wait(Kind::Frames);
        wait.frames = w.frames;
        return {task, std::move(wait)};
    }
    detail::WaitAwaiter await_transform(WaitSeconds w) { return waitSeconds(Kind::GameTime, w.seconds); }
    detail::WaitAwaiter await_transform(WaitRealSeconds w) { return waitSeconds(Kind::RealTime, w.seconds); }
    detail::WaitAwaiter await_transform(WaitUntil w) { return waitFor(Kind::Until, std::move(w.done)); }
    detail::WaitAwaiter await_transform(WaitWhile w) { return waitFor(Kind::While, std::move(w.busy)); }
    template <class Op>
        requires std::derived_from<Op, AsyncOperation>
    detail::WaitAwaiter await_transform(std::shared_ptr<Op> operation) {
        detail::Wait wait(Kind::Async);
        wait.operation = std::move(operation);
        return {task, std::move(wait)};
    }
    detail::WaitAwaiter await_transform(const RoutineHandle& other) {
        detail::Wait wait(Kind::Routine);
        wait.awaited = other.m_task;
        return {task, std::move(wait)};
    }
    detail::NestedAwaiter await_transform(Routine&& child) { return {task, std::move(child)}; }

private:
    using Kind = detail::Wait::Kind;

    detail::WaitAwaiter wait(Kind kind) { return {task, detail::Wait(kind)}; }
    detail::WaitAwaiter waitSeconds(Kind kind, double seconds) {
        detail::Wait wait(kind);
        wait.seconds = seconds;
        return {task, std::move(wait)};
    }
    detail::WaitAwaiter waitFor(Kind kind, std::function<bool()> predicate) {
        detail::Wait wait(kind);
        wait.predicate = std::move(predicate);
        return {task, std::move(wait)};
    }
};

namespace detail {

// The loop's time at the start of a tick, as the scheduler sees it.
struct Clock {
    long frame = 0;
    double gameTime = 0;  // scaled seconds since start
    double realTime = 0;  // unscaled seconds since start
};

// Runs the routines of every host. The loop owns one; constructing it makes it current, destroying it
// restores the previous one (and destroys every routine still running). Main thread only.
class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The innermost live scheduler, or nullptr.
    static Scheduler* current();

    // Runs the first step inside this call. Refused (logged, empty handle) for a destroyed host or
    // an empty routine. The routine needs only its host alive: the host may be a manager that
    // replaces the object the routine works on.
    RoutineHandle start(Object& host, Routine routine);
    // Calls `call` once `gameSeconds` of game time have passed (at least one frame); cancelled by
    // stopping the handle or destroying the host.
    RoutineHandle invokeAfter(Object& host, double gameSeconds, std::function<void()> call);

    // Ends the routine and destroys its locals at once. From inside the routine's own call chain it
    // takes effect at the routine's next suspension instead. An ended routine or empty handle: no-op.
    void stop(RoutineHandle& handle);
    // Stops every routine hosted by `host`, the calling one included (deferred the same way).
    void stopAll(const Object& host);

    // The loop calls this at the start of every tick.
    void setClock(const Clock& now) { m_clock = now; }
    const Clock& clock() const { return m_clock; }

    // The loop's routine phase: frames, game and real seconds, conditions, async operations, routines.
    void resumeFrame();
    // The loop's end-of-frame phase. Afterwards routines of destroyed hosts are ended, while the
    // hosts' memory is still valid.
    void resumeEndOfFrame();

    // Routines started and not yet ended.
    size_t runningCount() const;

private:
    friend class WaitAwaiter;
    enum class Phase { Frame, EndOfFrame };

    void runPass(Phase phase);
    void visit(RoutineTask& task, Phase phase);
    bool isDue(Wait& wait, Phase phase) const;
    void resume(RoutineTask& task);
    void afterStep(RoutineTask& task);
    void stopTask(RoutineTask& task);
    void finish(RoutineTask& task);
    void endRoutinesOfDeadHosts();
    void compact();
    // Records the scheduler's time on a wait when a routine suspends on it.
    void arm(Wait& wait) const;

    Scheduler* m_previous;
    Clock m_clock;
    std::vector<std::shared_ptr<RoutineTask>> m_tasks;
    std::uint64_t m_pass = 0;  // counts passes, so that a wait registered during one is left to the next
    int m_iterating = 0;       // loops over m_tasks in progress: no erasing meanwhile
    bool m_inPass = false;
    bool m_closing = false;
};

}  // namespace detail
}  // namespace engine
