/*
 * Moves one clip's clock forward and fires the events each step passes. play and stop only reset
 * state; advance then computes the span, stores the new time and finished flag, and runs handlers
 * last, so whatever a handler sets stays.
 */
#include "engine/anim/animation.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace engine {

ENGINE_REGISTER(engine, Animation, Component)

void Animation::play() {
    ++m_plays;
    m_playing = true;
    m_started = false;
    m_time = 0;
}

void Animation::stop() {
    ++m_plays;
    m_playing = false;
    m_started = false;
    m_time = 0;
}

void Animation::advance(double dt) {
    if (!m_playing) return;
    const unsigned plays = m_plays;
    detail::ClipSpan span{length, loop, m_time, m_time, !m_started};
    m_started = true;
    if (length > 0) span.to = m_time + dt * std::max(0.0f, speed);
    // Without the clamp a long step would leave the time past the end: at 0.9 of length 1, a step
    // of 0.5 stops at 1.
    if (!loop && length > 0) span.to = std::min<double>(span.to, length);
    m_time = span.to;
    // Finished before the events run, so a handler that plays again starts afresh.
    const bool finished = !loop && (length <= 0 || m_time >= length);
    if (finished) m_playing = false;
    fireEvents(detail::eventsPassed(events, span), [this, plays] { return m_plays == plays && isActiveAndEnabled(); });
}

void Animation::onEnable() {
    Animated::onEnable();
    if (playAutomatically) play();
}

void Animation::fields(Fields& f) {
    Animated::fields(f);
    f("clip", clip)("length", length)("speed", speed)("loop", loop)("playAutomatically", playAutomatically);
    f("events", events);
}

}  // namespace engine
