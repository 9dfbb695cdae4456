#pragma once

namespace Mechanics {

// A mode's timeline as the framework sees it.
class ITimeline {
public:
    virtual ~ITimeline() = default;

    // The content is being cleared.
    virtual void OnClear(bool cleanNow) = 0;
};

}  // namespace Mechanics
