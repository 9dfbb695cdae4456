#include "engine/core/loop.h"

#include <algorithm>
#include <csignal>
#include <exception>
#include <string>

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/core/component.h"
#include "engine/core/lifecycle.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

Loop* g_current = nullptr;
volatile std::sig_atomic_t g_signalled = 0;
struct sigaction g_previousInt;
struct sigaction g_previousTerm;

// Only sets a flag: the loop runs the quit calls on its own thread.
void onSignal(int) { g_signalled = 1; }

void installSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
}

void restoreSignalHandlers() {
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
}

// Catch-up limit for fixed steps in one tick, so a long frame cannot snowball; the rest of the time is dropped.
constexpr int maxFixedStepsPerTick = 20;

}  // namespace

Loop::Loop() : m_previous(g_current) {
    if (!m_previous) installSignalHandlers();
    g_current = this;
    g_signalled = 0;
    app::clearQuitRequest();
    Time::reset();
}

Loop::~Loop() {
    SceneManager::clearPending();
    detail::World::get().reset();
    g_current = m_previous;
    if (!m_previous) restoreSignalHandlers();
}

Loop* Loop::current() { return g_current; }

void Loop::addSystem(LoopSystem& system) { m_systems.push_back(&system); }

void Loop::removeSystem(LoopSystem& system) { std::erase(m_systems, &system); }

template <class F>
void Loop::eachComponent(F&& f) {
    detail::World& world = detail::World::get();
    // Components added during the pass lie past `count`: they take part from the next frame.
    const size_t count = world.componentSlots();
    for (size_t slot = 0; slot < count; ++slot) {
        if (Component* component = world.componentAt(slot)) f(*component);
    }
}

template <class F>
void Loop::eachListed(detail::Pass pass, F&& visit) {
    detail::PassList& list = detail::World::get().passList(pass);
    // Components that join during the pass lie past `count`: they take part from the next frame.
    const size_t count = list.size();
    for (size_t index = 0; index < count; ++index) {
        Component* component = list.at(index);
        if (component && !visit(*component)) list.drop(index);
    }
}

void Loop::runStarts() {
    detail::World& world = detail::World::get();
    const detail::PassList& list = world.passList(detail::Pass::Start);
    // The pass walks creation order: a component enabled by a start joins this pass when it comes later in
    // that order, and the next one when it comes earlier or was created during the pass.
    const std::uint64_t createdBefore = world.createdCount();
    for (size_t index = 0; index < list.size() && list.createdAt(index) < createdBefore;) {
        const std::uint64_t created = list.createdAt(index);
        Component* component = list.at(index);
        if (component && detail::Lifecycle::startIfPending(*component)) world.listStarted(*component);
        // A start may list components ahead of this one: go on from this one's place in creation order.
        index = list.after(created);
    }
}

void Loop::runHook(detail::Pass pass, detail::Hook hook) {
    eachListed(pass, [hook](Component& c) { return detail::Lifecycle::runIfStarted(c, hook); });
}

template <class F>
void Loop::eachSystem(const char* phase, F&& f) {
    const std::vector<LoopSystem*> systems = m_systems;
    for (LoopSystem* system : systems) {
        try {
            f(*system);
        } catch (const std::exception& e) {
            log::error(std::string("Loop: a system's ") + phase + " threw: " + e.what());
        } catch (...) {
            log::error(std::string("Loop: a system's ") + phase + " threw a non-standard exception");
        }
    }
}

bool Loop::tick(double frameDt, double realDt) {
    if (m_quit) return false;
    using detail::Hook;
    using detail::Pass;

    // Time first: every phase of this frame sees the same clocks.
    Time::advance(frameDt, realDt);
    m_scheduler.setClock({Time::frameCount(), Time::time(), Time::realtimeSinceStartup()});
    // Files asked for since the last frame are read here, so the frame a read lands on never depends on the disk.
    FileRequest::runQueued();
    // Starts due since the last frame: components enabled after this point wait for the next one.
    runStarts();
    eachSystem("input", [](LoopSystem& s) { s.input(); });
    runFixedSteps();
    runHook(Pass::Update, Hook::Update);
    m_scheduler.resumeFrame();
    eachSystem("animate", [](LoopSystem& s) { s.animate(); });
    runHook(Pass::LateUpdate, Hook::LateUpdate);
    eachSystem("render", [](LoopSystem& s) { s.render(); });
    // End-of-frame waits resume within this tick, after drawing.
    m_scheduler.resumeEndOfFrame();
    detail::World::get().freeDestroyed();
    // Scene loads and unloads requested on an earlier frame complete here, last.
    SceneManager::processPending();

    if (quitDue()) quit();
    return !m_quit;
}

void Loop::runFixedSteps() {
    const double step = Time::fixedDeltaTime();
    m_fixedAccumulator += Time::deltaTime();
    int steps = 0;
    // The tolerance keeps summed frame times (0.1 x 10) from missing a step by rounding.
    while (m_fixedAccumulator >= step - 1e-9 && steps < maxFixedStepsPerTick) {
        Time::setInFixedStep(true);
        runHook(detail::Pass::FixedUpdate, detail::Hook::FixedUpdate);
        eachSystem("fixedStep", [step](LoopSystem& s) { s.fixedStep(step); });
        Time::setInFixedStep(false);
        m_fixedAccumulator -= step;
        ++steps;
    }
    if (steps == maxFixedStepsPerTick) m_fixedAccumulator = std::min(m_fixedAccumulator, step);
}

int Loop::runHeadless(int frames, double dt) {
    int ran = 0;
    while (ran < frames && !m_quit) {
        if (quitDue()) {
            quit();
            break;
        }
        tick(dt, dt);
        ++ran;
    }
    return ran;
}

bool Loop::quitDue() const { return g_signalled != 0 || app::quitRequested(); }

void Loop::quit() {
    if (m_quit) return;
    m_quit = true;
    eachComponent([](Component& c) { detail::Lifecycle::notify(c, detail::Hook::ApplicationQuit); });
}

void Loop::setPaused(bool paused) {
    eachComponent([paused](Component& c) { detail::Lifecycle::notify(c, detail::Hook::ApplicationPause, paused); });
}

void Loop::setFocused(bool focused) {
    eachComponent([focused](Component& c) { detail::Lifecycle::notify(c, detail::Hook::ApplicationFocus, focused); });
}

}  // namespace engine
