#pragma once

namespace Root {

// An actor's walking, as the level launcher pauses and resumes it.
class IPathWalker {
public:
    virtual void Freeze() = 0;
    virtual void Resume() = 0;

protected:
    ~IPathWalker() = default;
};

}  // namespace Root
