#pragma once

namespace Mechanics {

// A mode's autoplay: the autoplay component calls it every frame while autoplay runs.
class IAutoplay {
public:
    virtual ~IAutoplay() = default;

    virtual void OnUpdate() = 0;
};

}  // namespace Mechanics
