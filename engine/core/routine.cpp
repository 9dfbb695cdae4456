/*
 * Runs coroutines step by step on behalf of host objects. start runs a routine up to its first
 * wait; the awaiters record that wait and the innermost suspended frame in its RoutineTask, and
 * the frame and end-of-frame passes resume the tasks whose wait is due. After a step, afterStep
 * ends the task if the root is done, a stop was requested or the host was destroyed. finish
 * destroys the frames at once, but the task stays listed until compact runs outside every loop
 * over the list.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <string>

namespace engine {
namespace detail {

// One started top-level routine, shared by the scheduler and the handles to it.
struct RoutineTask {
    Scheduler* owner = nullptr;
    const Object* host = nullptr;
    // Answers whether the host is alive without touching the host, whose memory may be gone.
    std::shared_ptr<const Liveness> hostLiveness;
    Routine::Handle root;          // owned; null once ended
    std::coroutine_handle<> leaf;  // the innermost frame, the one that suspended
    Wait* wait = nullptr;          // inside the leaf's frame while suspended
    bool executing = false;        // a step is on the call stack
    bool stopRequested = false;
    bool ended = false;
    std::exception_ptr error;  // what ended it, for its waiters

    bool hostAlive() const { return hostLiveness->alive; }
};

namespace {

// Summing frame times drifts: ten ticks of 0.1 s make 0.9999999999999999 s.
constexpr double kTimeEpsilon = 1e-6;

Scheduler* g_current = nullptr;

// error must not be null, since rethrowing a null exception_ptr is undefined.
std::string describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

// Both parameters are taken by value, so the coroutine frame owns the callable through the wait.
// If the task is stopped or its host destroyed first, the callable goes with the frame, uncalled.
Routine delayedCall(double seconds, std::function<void()> call) {
    co_await WaitSeconds{seconds};
    call();
}

}  // namespace

bool WaitAwaiter::await_ready() {
    switch (m_wait.kind) {
        case Wait::Kind::Until:
        case Wait::Kind::While:
            if (!m_wait.predicate) {
                log::error("Routine: WaitUntil/WaitWhile without a condition; continuing at once.");
                return true;
            }
            // A condition already met does not suspend: Until goes on when the predicate gives
            // true, While when it gives false.
            return m_wait.predicate() == (m_wait.kind == Wait::Kind::Until);
        case Wait::Kind::Async:
            return !m_wait.operation;
        case Wait::Kind::Routine:
            if (m_wait.awaited.get() == m_task) {
                log::error("Routine: a routine awaited its own handle, which would never end; continuing at once.");
                return true;
            }
            return !m_wait.awaited || m_wait.awaited->ended;
        default:
            return false;
    }
}

// m_wait lies in the suspended frame, so the pointer kept here holds only until that frame is
// resumed or destroyed. Setting leaf lets the scheduler resume a nested routine directly, not
// through its root.
void WaitAwaiter::await_suspend(std::coroutine_handle<> self) {
    m_task->owner->arm(m_wait);
    m_task->leaf = self;
    m_task->wait = &m_wait;
}

void WaitAwaiter::await_resume() {
    // A predicate that threw in isDue is reported here, inside the routine, where it can be
    // caught; so is the exception that ended an awaited routine.
    if (m_wait.error) std::rethrow_exception(m_wait.error);
    if (m_wait.awaited && m_wait.awaited->error) std::rethrow_exception(m_wait.awaited->error);
}

// Runs the child's first step inside the caller's suspension. If the child finishes in it,
// returning false lets the caller go on at once; otherwise the caller stays suspended until the
// child's FinalAwaiter resumes it. firstStep keeps that awaiter from also resuming the caller
// during this step, which would run the caller twice.
bool NestedAwaiter::await_suspend(std::coroutine_handle<> caller) {
    Routine::promise_type& child = m_child.m_handle.promise();
    child.task = m_task;
    child.caller = caller;
    child.firstStep = true;
    m_child.m_handle.resume();
    child.firstStep = false;
    return !m_child.m_handle.done();
}

void NestedAwaiter::await_resume() {
    if (!m_child) return;
    if (std::exception_ptr error = m_child.m_handle.promise().error) std::rethrow_exception(error);
}

std::coroutine_handle<> FinalAwaiter::await_suspend(Routine::Handle self) noexcept {
    const Routine::promise_type& promise = self.promise();
    // A root routine has no caller, so control goes back to whoever resumed it; a child that ends
    // in a later step passes control straight to its caller.
    if (promise.firstStep || !promise.caller) return std::noop_coroutine();
    return promise.caller;
}

// Schedulers nest: the newest is current and restores the one before it, so they must be destroyed
// in reverse order of creation.
Scheduler::Scheduler() : m_previous(g_current) { g_current = this; }

Scheduler::~Scheduler() {
    m_closing = true;
    // A routine's destructors may stop others: keep going until every one has ended.
    for (size_t i = 0; i < m_tasks.size(); ++i) finish(*m_tasks[i]);
    g_current = m_previous;
}

Scheduler* Scheduler::current() { return g_current; }

RoutineHandle Scheduler::start(Object& host, Routine routine) {
    if (!routine) {
        log::error("Scheduler::start: empty routine (moved from?) on " + host.toString() + "; nothing started.");
        return {};
    }
    if (!host.isAlive()) {
        log::warning("Scheduler::start: host " + host.toString() + " is destroyed; routine not started.");
        return {};
    }
    if (m_closing) {
        log::warning("Scheduler::start: the scheduler is shutting down; routine not started.");
        return {};
    }
    auto task = std::make_shared<RoutineTask>();
    task->owner = this;
    task->host = &host;
    task->hostLiveness = livenessOf(host);
    task->root = routine.release();
    task->root.promise().task = task.get();
    task->leaf = task->root;
    // Listed before its first step, so that a stopAll from within that step finds it. The local
    // pointer keeps the task alive even if it ends and leaves the list; the returned handle may
    // then already be ended.
    m_tasks.push_back(task);
    resume(*task);
    return RoutineHandle(std::move(task));
}

RoutineHandle Scheduler::invokeAfter(Object& host, double gameSeconds, std::function<void()> call) {
    if (!call) {
        log::error("Scheduler::invokeAfter: empty call on " + host.toString() + "; nothing scheduled.");
        return {};
    }
    return start(host, delayedCall(gameSeconds, std::move(call)));
}

void Scheduler::stop(RoutineHandle& handle) {
    RoutineTask* task = handle.m_task.get();
    if (!task) return;
    if (task->owner != this) {
        log::error("Scheduler::stop: the routine belongs to another scheduler; not stopped.");
        return;
    }
    stopTask(*task);
}

void Scheduler::stopAll(const Object& host) {
    // Blocks compact while routine destructors call back into the scheduler, since erasing would
    // shift the indexes. The size is read anew each round, so routines those destructors start on
    // this host are stopped too.
    ++m_iterating;
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        RoutineTask& task = *m_tasks[i];
        if (task.host == &host) stopTask(task);
    }
    --m_iterating;
    compact();
}

void Scheduler::stopTask(RoutineTask& task) {
    // A frame on the call stack must not be destroyed, so a routine that stops itself runs on to
    // its next wait or its end, and afterStep then ends it.
    if (task.executing) {
        task.stopRequested = true;
        return;
    }
    finish(task);
}

void Scheduler::resumeFrame() { runPass(Phase::Frame); }

void Scheduler::resumeEndOfFrame() {
    runPass(Phase::EndOfFrame);
    // Ended now and not in the next frame, because a destroyed host's memory lasts only to the
    // frame's end.
    endRoutinesOfDeadHosts();
}

size_t Scheduler::runningCount() const {
    // Ended tasks can linger until the next compact, so the list's size would count too many.
    return static_cast<size_t>(std::count_if(m_tasks.begin(), m_tasks.end(), [](const auto& task) {
        return !task->ended;
    }));
}

void Scheduler::arm(Wait& wait) const {
    wait.armedFrame = m_clock.frame;
    wait.armedPass = m_pass;
    if (wait.kind == Wait::Kind::GameTime) wait.deadline = m_clock.gameTime + wait.seconds;
    if (wait.kind == Wait::Kind::RealTime) wait.deadline = m_clock.realTime + wait.seconds;
    wait.error = nullptr;
}

void Scheduler::runPass(Phase phase) {
    if (m_inPass) {
        log::error("Scheduler: a routine phase was run from inside a routine; ignored.");
        return;
    }
    m_inPass = true;
    ++m_pass;
    ++m_iterating;
    // Routines started during the pass are appended past `count` and wait for the next one.
    const size_t count = m_tasks.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineTask& task = *m_tasks[i];
        // One routine's failure must not keep the rest from their turn, nor skip the resets after
        // the loop.
        try {
            visit(task, phase);
        } catch (...) {
            log::error("Scheduler: error while resuming a routine: " + describe(std::current_exception()));
        }
    }
    --m_iterating;
    m_inPass = false;
    compact();
}

void Scheduler::visit(RoutineTask& task, Phase phase) {
    if (task.ended || task.executing || !task.wait) return;
    if (!task.hostAlive()) {
        finish(task);
        return;
    }
    if (isDue(*task.wait, phase)) resume(task);
}

bool Scheduler::isDue(Wait& wait, Phase phase) const {
    // A wait is never due in the pass that armed it. Armed in frame pass 7, an end-of-frame wait
    // is due in pass 8 of the same frame; armed in pass 8 itself, it waits for the next end of
    // frame.
    if (wait.armedPass >= m_pass) return false;
    if (wait.kind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
    if (phase != Phase::Frame || m_clock.frame <= wait.armedFrame) return false;
    try {
        switch (wait.kind) {
            case Wait::Kind::Frames:
                // Armed in frame 10, 3 frames are due in frame 13; 0 or a negative count is due in
                // frame 11.
                return m_clock.frame >= wait.armedFrame + std::max(1, wait.frames);
            case Wait::Kind::GameTime:
                return m_clock.gameTime >= wait.deadline - kTimeEpsilon;
            case Wait::Kind::RealTime:
                return m_clock.realTime >= wait.deadline - kTimeEpsilon;
            case Wait::Kind::Until:
                return wait.predicate();
            case Wait::Kind::While:
                return !wait.predicate();
            case Wait::Kind::Async:
                return wait.operation->isDone();
            case Wait::Kind::Routine:
                return wait.awaited->ended;
            default:
                return true;
        }
    } catch (...) {
        // Resume so that the routine sees the error where it waits and may catch it.
        wait.error = std::current_exception();
        return true;
    }
}

void Scheduler::resume(RoutineTask& task) {
    // Cleared before resuming, because the wait lives in the frame about to run on; the next
    // await_suspend sets it again.
    task.wait = nullptr;
    task.executing = true;
    task.leaf.resume();
    task.executing = false;
    afterStep(task);
}

void Scheduler::afterStep(RoutineTask& task) {
    if (task.root.done()) {
        // Copied out of the promise before finish destroys the frame holding it; routines waiting
        // on this one read it from the task.
        task.error = task.root.promise().error;
        if (task.error) {
            log::error("Routine on " + task.host->toString() + " ended by an exception: " + describe(task.error));
        }
        finish(task);
        return;
    }
    // A host destroyed during the step keeps its memory to the frame's end: the step finished, now end it.
    if (task.stopRequested || !task.hostAlive()) finish(task);
}

void Scheduler::finish(RoutineTask& task) {
    if (task.ended) return;
    // Set before the frame is destroyed, so a destructor that stops this same routine returns
    // above and does not destroy it twice.
    task.ended = true;
    task.wait = nullptr;
    // Destroying the frame runs the routine's destructors, which may start or stop other routines.
    if (Routine::Handle root = std::exchange(task.root, {})) root.destroy();
}

void Scheduler::endRoutinesOfDeadHosts() {
    ++m_iterating;
    for (size_t i = 0; i < m_tasks.size(); ++i) {
        RoutineTask& task = *m_tasks[i];
        if (!task.ended && !task.executing && !task.hostAlive()) finish(task);
    }
    --m_iterating;
    compact();
}

void Scheduler::compact() {
    // Only the outermost loop gets past this check. Handles share ownership of their tasks, so an
    // erased one can still be asked whether it ended and with what error.
    if (m_iterating > 0) return;
    std::erase_if(m_tasks, [](const auto& task) { return task->ended; });
}

}  // namespace detail

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check, self-assignment would destroy the frame and then keep its dangling
    // handle.
    if (this == &other) return *this;
    if (m_handle) m_handle.destroy();
    m_handle = std::exchange(other.m_handle, {});
    return *this;
}

// Frees the frame of a routine dropped without being started; start takes the frame over, and
// finish then destroys it.
Routine::~Routine() {
    if (m_handle) m_handle.destroy();
}

// Stays true after a routine stops itself, until its current step is over.
bool RoutineHandle::isRunning() const { return m_task && !m_task->ended; }

}  // namespace engine
