#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/core/methods.h"
#include "engine/data/enums.h"
#include "engine/data/reflected.h"
#include "engine/base/report_once.h"

namespace engine {

// A call by name at a moment of a clip: the method runs on every component of the clip's object that has it.
class AnimationEvent : public Reflected {
public:
    AnimationEvent() = default;
    AnimationEvent(double time, std::string method, MethodArgument argument = {})
        : time(time), method(std::move(method)), argument(std::move(argument)) {}

    double time = 0;          // seconds into the clip, 0..length
    std::string method;       // "OnOpenAnimationFinish"
    MethodArgument argument;  // nothing, or a float, an int or a text

    // Written {"time": 0.35, "method": "M", "float": 2} with at most one of "float", "int", "text".
    void fields(Fields& fields) override;
};

// Which clock drives an animator or animation.
enum class AnimatorUpdateMode { Normal, UnscaledTime };
ENGINE_ENUM(AnimatorUpdateMode, {"Normal", AnimatorUpdateMode::Normal},
            {"UnscaledTime", AnimatorUpdateMode::UnscaledTime})

namespace detail {

// What a clip's time passes in one advance, in clip seconds. An event exactly at `from` counts only when
// `inclusive` (the first advance after a start); a clip of length 0 passes all its events on that one.
struct ClipSpan {
    double length = 0;
    bool loop = false;
    double from = 0;
    double to = 0;
    bool inclusive = false;
};

// The events passed, in the order they occur; looping clips pass each event once per loop.
std::vector<const AnimationEvent*> eventsPassed(const std::vector<AnimationEvent>& events, const ClipSpan& span);

// The base of components the animation system advances: it keeps them listed while enabled.
class Animated : public Component {
public:
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Enabled ones on active objects, in creation order.
    static const std::vector<Animated*>& active();
    // One frame: dt seconds of the clock updateMode picks.
    virtual void advance(double dt) = 0;

    void fields(Fields& fields) override;

protected:
    // Calls each event's method on every component of this object having it, stopping when a handler
    // destroys the object or `stillValid` turns false. False when stopped.
    bool fireEvents(const std::vector<const AnimationEvent*>& events, const std::function<bool()>& stillValid);

private:
    void fireOne(const AnimationEvent& event);

    detail::ReportOnce m_missingReceivers;
    detail::ListedWhileEnabled<Animated, detail::InstanceOrder::Created> m_listed{*this};
};

}  // namespace detail

}  // namespace engine
