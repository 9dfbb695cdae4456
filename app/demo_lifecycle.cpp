/*
 * The lifecycle overrides report through say(), which stamps each message with frame and game
 * time, while start() also launches the coroutine that requests the quit.
 */
#include "app/demo_lifecycle.h"

#include "engine/base/app.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Demo {

void DemoLifecycle::fields(engine::Fields& f) { f("quitAfterSeconds", quitAfterSeconds); }

void DemoLifecycle::awake() { say("awake"); }
void DemoLifecycle::onEnable() { say("onEnable"); }

void DemoLifecycle::start() {
    say("start");
    startRoutine(waitThenQuit());
}

void DemoLifecycle::update() {
    // The flag is never cleared, so an instance logs one update, not one per frame.
    if (m_updated) return;
    m_updated = true;
    say("first update");
}

void DemoLifecycle::onApplicationQuit() { say("onApplicationQuit"); }
void DemoLifecycle::onDisable() { say("onDisable"); }
void DemoLifecycle::onDestroy() { say("onDestroy"); }

engine::Routine DemoLifecycle::waitThenQuit() {
    say("routine waits " + engine::formatGeneral(quitAfterSeconds) + " s of game time");
    // Suspends this coroutine alone; the lines below run once it is resumed.
    co_await engine::WaitSeconds{quitAfterSeconds};
    say("routine resumed, requesting quit");
    engine::app::requestQuit();
}

void DemoLifecycle::say(std::string_view what) const {
    // The view is copied into a std::string so + can join it; frame 12 at 0.2 s gives "[frame 12,
    // 0.20 s] ".
    engine::log::info("[frame " + std::to_string(engine::Time::frameCount()) + ", " +
                      engine::formatFixed(engine::Time::time(), 2) + " s] " + toString() + ": " + std::string(what));
}

ENGINE_REGISTER(Demo, DemoLifecycle, engine::Component);

}  // namespace Demo
