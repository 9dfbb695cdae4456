#pragma once

#include <optional>
#include <string_view>

namespace engine {

// Shapes of a tween's progress over time. Each maps 0 to 0 and 1 to 1; back and elastic eases overshoot.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The eased progress for t in [0, 1]; t outside is clamped.
float ease(Ease kind, float t);

// camelCase names: "linear", "inBack", "outBack", "inQuart", "outQuad", "outExpo", ...
std::string_view easeName(Ease kind);
// The ease with that name; none for an unknown name.
[[nodiscard]] std::optional<Ease> easeFromName(std::string_view name);

namespace easing {
// A damped wobble for punches: 0 at both ends, about 0.9 at its first peak (t = 0.1), fading out.
float punch(float t);
}  // namespace easing

}  // namespace engine
