#pragma once

#include "engine/anim/skeleton_player.h"
#include "engine/media/renderer.h"

namespace engine {

// A skeleton drawn in the world. Its bounds are the playing animations' box through the transform.
class SkeletonAnimation : public Renderer, public detail::SkeletonPlayer {
public:
    using detail::SkeletonPlayer::update;

    Bounds bounds() const override;
    void fields(Fields& fields) override;

protected:
    void awake() override { awakePlayer(); }
    void onEnable() override { joinSystem(*this); }
    void onDisable() override { leaveSystem(); }
};

}  // namespace engine
