#include "engine/anim/tween_store.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/methods.h"

namespace engine::detail {

namespace {

// Summed frame times carry rounding (0.1 x 4 against a float 0.4): within this the end counts as reached.
constexpr double kTimeTolerance = 1e-6;

struct Progress {
    float ratio = 0;
    bool done = false;
};

// Where a timed tween is, active seconds after its delay, looping as it was told.
Progress progressOf(const TweenState& state, double active) {
    const bool pingPong = state.loopMode == LoopMode::PingPong;
    const Progress end{pingPong ? 0.0f : 1.0f, true};
    if (state.time <= 0) return end;
    const double pass = pingPong ? 2.0 * state.time : state.time;
    if (state.loops > 0 && active >= pass * state.loops - kTimeTolerance) return end;
    double ratio = std::fmod(active, pass) / state.time;
    if (ratio > 1) ratio = 2 - ratio;
    return {static_cast<float>(std::clamp(ratio, 0.0, 1.0)), false};
}

void callStepTarget(TweenState& state, const TweenValue& value) {
    Object* target = state.updateTarget.get();
    if (!target) return;
    const float* number = std::get_if<float>(&value);
    if (number && Methods::has(*target, state.updateMethod, MethodArgKind::Float)) {
        Methods::invoke(*target, state.updateMethod, *number);
        return;
    }
    Methods::invoke(*target, state.updateMethod);
}

void notifyStep(TweenState& state, const TweenValue& value) {
    if (state.onUpdate) state.onUpdate(value);
    if (!state.updateMethod.empty()) callStepTarget(state, value);
}

void notifyComplete(TweenState& state) {
    if (state.onComplete) state.onComplete();
    if (state.completeMethod.empty()) return;
    if (Object* target = state.completeTarget.get()) {
        Methods::invokeWith(*target, state.completeMethod, state.completeArgument);
    }
}

void step(TweenState& state, double dt) {
    state.elapsed += dt;
    if (state.elapsed < state.delay - kTimeTolerance) return;
    const double active = std::max(0.0, state.elapsed - state.delay);
    if (!state.started) {
        // A target gone before the start drops the tween without a word.
        if (!state.track->begin()) {
            state.ended = true;
            return;
        }
        state.started = true;
    }
    TweenTrack& track = *state.track;
    const Progress progress = track.timed() ? progressOf(state, active) : Progress{};
    const float ratio = state.eased ? ease(state.ease, progress.ratio) : progress.ratio;
    const std::optional<TweenValue> value = track.apply(ratio, static_cast<float>(std::min(dt, active)));
    if (!value) {
        state.ended = true;
        return;
    }
    const bool done = track.timed() ? progress.done : track.arrived();
    notifyStep(state, *value);
    // The step callback may have stopped the tween or destroyed its owner: then it never completes.
    if (state.ended || !state.owner) {
        state.ended = true;
        return;
    }
    if (!done) return;
    state.ended = true;
    notifyComplete(state);
}

std::string describe(const TweenState& state) {
    std::string text = "tween " + std::to_string(state.id);
    if (!state.name.empty()) text += " '" + state.name + "'";
    return text;
}

}  // namespace

TweenStore& TweenStore::get() {
    static TweenStore store;
    return store;
}

std::shared_ptr<TweenState> TweenStore::add(GameObject& owner, std::unique_ptr<TweenTrack> track, size_t valueIndex) {
    auto state = std::make_shared<TweenState>();
    state->id = m_nextId++;
    state->owner = Ptr<GameObject>(&owner);
    state->track = std::move(track);
    state->valueIndex = valueIndex;
    m_tweens.push_back(state);
    m_byOwner[&owner].push_back(state);
    return state;
}

void TweenStore::advance(double scaledDt, double unscaledDt) {
    // Tweens added by callbacks lie past this count and start on the next pass.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count && i < m_tweens.size(); ++i) {
        // A copy: callbacks may add tweens and so move the list.
        const std::shared_ptr<TweenState> state = m_tweens[i];
        if (state->ended || state->paused) continue;
        if (!state->owner) {
            state->ended = true;
            continue;
        }
        try {
            step(*state, state->ignoreTimeScale ? unscaledDt : scaledDt);
        } catch (const std::exception& e) {
            state->ended = true;
            log::error("Tween: a callback of " + describe(*state) + " threw: " + e.what() + "; the tween ends");
        } catch (...) {
            state->ended = true;
            log::error("Tween: a callback of " + describe(*state) + " threw a non-standard exception; the tween ends");
        }
    }
    if (std::erase_if(m_tweens, [](const std::shared_ptr<TweenState>& state) { return state->ended; }) > 0) {
        dropEndedFromIndex();
    }
}

void TweenStore::clear() {
    m_tweens.clear();
    m_byOwner.clear();
}

void TweenStore::dropEndedFromIndex() {
    for (auto entry = m_byOwner.begin(); entry != m_byOwner.end();) {
        std::erase_if(entry->second, [](const std::shared_ptr<TweenState>& state) { return state->ended; });
        entry = entry->second.empty() ? m_byOwner.erase(entry) : std::next(entry);
    }
}

void TweenStore::forEachOf(const GameObject& owner,
                           const std::function<void(const std::shared_ptr<TweenState>&)>& visit) {
    // Looked up again at every step: a visit may add tweens or clear the store.
    for (size_t i = 0;; ++i) {
        const auto entry = m_byOwner.find(&owner);
        if (entry == m_byOwner.end() || i >= entry->second.size()) return;
        const std::shared_ptr<TweenState> state = entry->second[i];
        if (!state->ended && state->owner.get() == &owner) visit(state);
    }
}

TweenState* TweenStore::findById(int id) {
    for (const auto& state : m_tweens) {
        if (state->id == id && !state->ended) return state.get();
    }
    return nullptr;
}

}  // namespace engine::detail
