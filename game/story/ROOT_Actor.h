#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/content/IPreloadableActor.h"

namespace Root {

// A character of the story with skeletal animation. So far only its object and id; the content loading
// warms it up through IPreloadableActor before play.
class ROOT_Actor : public engine::Component, public IPreloadableActor {
public:
    // Also has the level launcher register the actor by its object's name.
    void Init(const std::string& initialAnimation, const std::string& names) override;
    void SetSkeleton(SkeletonType /*type*/, bool /*flip*/) override {}
};

}  // namespace Root
