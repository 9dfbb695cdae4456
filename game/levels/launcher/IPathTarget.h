#pragma once

namespace Root {

// A place of the movement graph that walkers head for, as the level launcher lists the content's
// places; the story's path target implements it.
class IPathTarget {
protected:
    // Virtual so that handles can find the component behind the interface.
    virtual ~IPathTarget() = default;
};

}  // namespace Root
