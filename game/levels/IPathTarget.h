#pragma once

namespace Root {

// A place of the movement graph that walkers head for, as the level launcher lists the content's
// places; the story's path target implements it.
class IPathTarget {
protected:
    ~IPathTarget() = default;
};

}  // namespace Root
