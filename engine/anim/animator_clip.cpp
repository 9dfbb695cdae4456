/*
 * Picks the timed events that a stretch of clip time passes and calls them by name on the
 * components of one object. The caller describes the stretch as a ClipSpan, eventsPassed turns it
 * into an ordered list, and fireEvents hands that list one by one to fireOne. The list points into
 * the caller's event vector, which must therefore stay unchanged until firing is over.
 */
#include "engine/anim/animator_clip.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <utility>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/instances.h"
#include "engine/data/fields.h"

namespace engine {

namespace {

// A value of one alternative of the argument, for the optional "float" / "int" / "text" members.
template <class T>
std::optional<T> argumentAs(const MethodArgument& argument) {
    if (const T* value = std::get_if<T>(&argument)) return *value;
    return std::nullopt;
}

// An empty value clears the argument only if it holds a T: with the float 2 stored, setting "int"
// to nothing leaves the float alone.
template <class T>
void setArgument(MethodArgument& argument, std::optional<T> value) {
    if (value)
        argument = std::move(*value);
    else if (std::holds_alternative<T>(argument))
        argument = std::monostate{};
}

// Bounds the calls one huge step over a short looping clip can make.
constexpr double maxLoopsPerAdvance = 1000;

}  // namespace

void AnimationEvent::fields(Fields& f) {
    f("time", time)("method", method);
    f.property(
        "float", [this] { return argumentAs<float>(argument); },
        [this](std::optional<float> v) { setArgument(argument, v); });
    f.property(
        "int", [this] { return argumentAs<int>(argument); },
        [this](std::optional<int> v) { setArgument(argument, v); });
    f.property(
        "text", [this] { return argumentAs<std::string>(argument); },
        [this](std::optional<std::string> v) { setArgument(argument, std::move(v)); });
}

namespace detail {

std::vector<const AnimationEvent*> eventsPassed(const std::vector<AnimationEvent>& events, const ClipSpan& span) {
    std::vector<std::pair<double, const AnimationEvent*>> passed;
    auto consider = [&](double at, const AnimationEvent& event) {
        const bool afterStart = span.inclusive ? at >= span.from : at > span.from;
        if (afterStart && at <= span.to) passed.emplace_back(at, &event);
    };
    if (span.length <= 0) {
        if (span.inclusive) {
            for (const AnimationEvent& event : events) passed.emplace_back(event.time, &event);
        }
    } else if (!span.loop) {
        for (const AnimationEvent& event : events) consider(event.time, event);
    } else {
        // Events are laid out on one running time line, loop by loop. With length 2, a span from
        // 1.5 to 4.5 and an event at 1, loops 0 to 2 give 1, 3 and 5, and just 3 lies inside.
        const double last = std::floor(span.to / span.length);
        // When the span covers more loops than the limit, the earliest are skipped and the latest
        // kept.
        const double first = std::max(std::floor(span.from / span.length), last - maxLoopsPerAdvance);
        for (double loop = first; loop <= last; ++loop) {
            for (const AnimationEvent& event : events) consider(loop * span.length + event.time, event);
        }
    }
    // Stable, so events at the same moment keep their listed order, and one at the very end of a
    // loop stays ahead of one at the start of the next.
    std::stable_sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<const AnimationEvent*> result;
    result.reserve(passed.size());
    for (const auto& entry : passed) result.push_back(entry.second);
    return result;
}

const std::vector<Animated*>& Animated::active() { return detail::instancesOf<Animated>(); }

void Animated::fields(Fields& f) { f("updateMode", updateMode); }

bool Animated::fireEvents(const std::vector<const AnimationEvent*>& events, const std::function<bool()>& stillValid) {
    for (const AnimationEvent* event : events) {
        fireOne(*event);
        if (!isAlive() || !stillValid()) return false;
    }
    return true;
}

void Animated::fireOne(const AnimationEvent& event) {
    const MethodArgKind kind = kindOf(event.argument);
    bool received = false;
    // A snapshot: a handler may add or remove components.
    std::vector<Ptr<Component>> receivers;
    for (Component* component : gameObject().getComponents<Component>()) receivers.emplace_back(component);
    for (const Ptr<Component>& receiver : receivers) {
        Component* target = receiver.get();
        // An earlier handler may have destroyed this receiver. A method of the same name taking
        // another kind of argument is passed over too.
        if (!target || !Methods::has(*target, event.method, kind)) continue;
        // Set before the call, so a handler that throws still counts as found.
        received = true;
        try {
            Methods::invokeWith(*target, event.method, event.argument);
        } catch (const std::exception& e) {
            log::error(toString() + ": event " + event.method + " threw: " + e.what());
        }
    }
    if (!received && m_missingReceivers.first(event.method)) {
        log::warning(toString() + ": no component on '" + gameObject().name() + "' has a method " + event.method +
                     " taking " + std::string(describeKind(kind)));
    }
}

}  // namespace detail

}  // namespace engine
