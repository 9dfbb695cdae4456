#pragma once

namespace Root {

// A story event that holds the input while a tutorial step waits on one object; finishing it lets the
// story go on. The story's TimelineEvent implements it.
class ITutorialBlockingEvent {
public:
    // An event kind without a finish of its own has nothing to end.
    virtual void Finish() {}

protected:
    ~ITutorialBlockingEvent() = default;
};

}  // namespace Root
