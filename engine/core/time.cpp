/*
 * Keeps one set of frame clocks behind static accessors. advance() adds one frame to them,
 * setInFixedStep() only switches which length deltaTime() reports, and reset() restores the
 * defaults, time scale and fixed step included.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"

namespace engine {
namespace {

struct Clocks {
    double deltaTime = 0;
    double unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    double timeScale = 1;
    long frameCount = 0;
    double fixedDeltaTime = 0.02;
    bool inFixedStep = false;
};

// A function-local static is created on the first call, so the clocks can be used even during
// another file's static initialisation.
Clocks& clocks() {
    static Clocks state;
    return state;
}

}  // namespace

double Time::deltaTime() {
    const Clocks& c = clocks();
    return c.inFixedStep ? c.fixedDeltaTime : c.deltaTime;
}
double Time::unscaledDeltaTime() { return clocks().unscaledDeltaTime; }
double Time::time() { return clocks().time; }
double Time::unscaledTime() { return clocks().unscaledTime; }
double Time::realtimeSinceStartup() { return clocks().realtime; }
double Time::timeScale() { return clocks().timeScale; }
long Time::frameCount() { return clocks().frameCount; }
double Time::fixedDeltaTime() { return clocks().fixedDeltaTime; }

void Time::setTimeScale(double scale) {
    // Written as a negated range so that NaN fails it too. NaN and -1 become 0, 150 becomes 100.
    if (!(scale >= 0 && scale <= 100)) {
        log::error("Time::setTimeScale: " + std::to_string(scale) + " is outside 0..100; clamped");
        scale = scale > 100 ? 100 : 0;
    }
    clocks().timeScale = scale;
}

void Time::setFixedDeltaTime(double seconds) {
    if (!(seconds > 0)) {
        log::error("Time::setFixedDeltaTime: the step must be positive; kept " + std::to_string(fixedDeltaTime()));
        return;
    }
    clocks().fixedDeltaTime = seconds;
}

void Time::reset() { clocks() = Clocks{}; }

void Time::advance(double frameDt, double realDt) {
    Clocks& c = clocks();
    frameDt = std::max(0.0, frameDt);
    c.frameCount += 1;
    c.unscaledDeltaTime = frameDt;
    // Uses the scale of this moment: 0.02 at scale 0.5 gives 0.01. A later setTimeScale() shows in
    // deltaTime() only after the next advance().
    c.deltaTime = frameDt * c.timeScale;
    c.unscaledTime += frameDt;
    c.time += c.deltaTime;
    c.realtime += std::max(0.0, realDt);
}

void Time::setInFixedStep(bool inside) { clocks().inFixedStep = inside; }

}  // namespace engine
