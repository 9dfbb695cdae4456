#pragma once

#include "game/story/events/TimelineEventACT.h"

namespace Root {

// A character optionally walks away through its places and is removed from the scene and the registries.
// With places the event finishes as the walk starts; the actor goes on walking as "ToDespawn".
class TimelineEventDESPAWN : public TimelineEventACT {
public:
    void Skip() override;

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;

private:
    // Destroys the actor and forgets its name, unless a later spawn took the name over.
    void Remove();
    bool OwnsRegisteredName(const engine::GameObject& object) const;
};

}  // namespace Root
