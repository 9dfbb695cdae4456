#pragma once

#include <string>

namespace Root {

// The skeleton an actor is drawn with: facing south, east, north, sitting, in a boat, or its default.
enum class SkeletonType { S = 0, E = 1, N = 2, Sit = 3, Boat = 4, Default = 5 };

// What the content loading warms up of an actor before play; the story's actor component implements it.
class IPreloadableActor {
public:
    // initialAnimation "" and names "" give the actor's generic set-up.
    virtual void Init(const std::string& initialAnimation, const std::string& names) = 0;
    virtual void SetSkeleton(SkeletonType type, bool flip) = 0;

protected:
    ~IPreloadableActor() = default;
};

}  // namespace Root
