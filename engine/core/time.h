#pragma once

namespace engine {

class Loop;

// Frame clocks, advanced by the loop at the start of every tick. All values are seconds unless named otherwise.
class Time {
public:
    // Scaled frame time (frame time x time scale); the fixed step length inside fixed steps.
    static double deltaTime();
    static double unscaledDeltaTime();
    // Game time: scaled seconds since the loop started; stands still at time scale 0.
    static double time();
    static double unscaledTime();
    // Real seconds since the loop started, from the driver's real frame times.
    static double realtimeSinceStartup();
    // Global time scale, 0..100 (default 1); values outside are clamped and logged.
    static double timeScale();
    static void setTimeScale(double scale);
    // Number of the current tick: 1 during the first, 0 before any.
    static long frameCount();
    // Length of a fixed step (default 0.02).
    static double fixedDeltaTime();
    static void setFixedDeltaTime(double seconds);

private:
    friend class Loop;
    static void reset();
    static void advance(double frameDt, double realDt);
    static void setInFixedStep(bool inside);
};

}  // namespace engine
