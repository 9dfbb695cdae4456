#pragma once

#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Component;

namespace detail {
enum class Hook;
enum class Pass;
}  // namespace detail

// A later area's part of the frame (input, physics, animation, drawing); the loop calls it in its phases.
class LoopSystem {
public:
    virtual ~LoopSystem() = default;
    virtual void input() {}
    // One fixed step of dt seconds, after the components' fixedUpdate.
    virtual void fixedStep(double /*dt*/) {}
    // Tweens, animators and skeletons advance here, after the routines.
    virtual void animate() {}
    virtual void render() {}
};

// Drives frames: one tick runs every phase in order, after the file reads queued since the last one
// (FileRequest). One instance per run or per test; it owns the routine scheduler, and ending it destroys
// every scene's objects. SIGINT and SIGTERM request a quit while it lives.
class Loop {
public:
    Loop();
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    static Loop* current();

    // Systems run in the order added; add and remove them outside ticks.
    void addSystem(LoopSystem& system);
    void removeSystem(LoopSystem& system);

    // One frame. frameDt is the unscaled frame time (deltaTime = frameDt x time scale), realDt the real time
    // passed. False once the loop has quit.
    bool tick(double frameDt, double realDt);
    bool tick(double frameDt) { return tick(frameDt, frameDt); }
    // Up to `frames` ticks of dt seconds, as fast as they run; stops early on quit. Returns the ticks run.
    int runHeadless(int frames, double dt);

    // Runs onApplicationQuit on every component once and stops the loop.
    void quit();
    bool hasQuit() const { return m_quit; }
    // Window notices, passed to every component.
    void setPaused(bool paused);
    void setFocused(bool focused);

    detail::Scheduler& scheduler() { return m_scheduler; }

private:
    template <class F>
    void eachComponent(F&& f);
    // Visits a pass's listed components; `visit(component)` says whether the component stays listed.
    template <class F>
    void eachListed(detail::Pass pass, F&& visit);
    void runStarts();
    void runHook(detail::Pass pass, detail::Hook hook);
    template <class F>
    void eachSystem(const char* phase, F&& f);
    void runFixedSteps();
    bool quitDue() const;

    detail::Scheduler m_scheduler;
    std::vector<LoopSystem*> m_systems;
    double m_fixedAccumulator = 0;
    bool m_quit = false;
    Loop* m_previous;
};

}  // namespace engine
