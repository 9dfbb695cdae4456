#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator_clip.h"

namespace engine {

// One clip without a state machine: a length, a speed and timed events calling methods by name on the
// object's components. Advanced by the AnimationSystem.
class Animation : public detail::Animated {
public:
    std::string clip;               // the clip's name
    float length = 0;               // seconds; 0 runs every event on the first advance after play
    float speed = 1;                // multiplies time; below 0 counts as 0
    bool loop = false;              // a looping clip runs its events once per loop and plays until stopped
    bool playAutomatically = true;  // play whenever enabled
    std::vector<AnimationEvent> events;

    // From the start; the events at time 0 run on the next advance.
    void play();
    // Stops and rewinds; no events run.
    void stop();
    bool isPlaying() const { return m_playing; }
    // Seconds into the clip.
    double time() const { return m_time; }

    void advance(double dt) override;
    void fields(Fields& fields) override;

protected:
    void onEnable() override;

private:
    bool m_playing = false;
    bool m_started = false;  // the first advance after play ran
    double m_time = 0;
    unsigned m_plays = 0;  // bumped by play and stop, so a handler's call ends the running advance
};

}  // namespace engine
