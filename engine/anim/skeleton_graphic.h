#pragma once

#include "engine/anim/skeleton_player.h"
#include "engine/ui/graphic.h"

namespace engine {

// A skeleton drawn on a canvas; hit tests use its rect transform like any graphic.
class SkeletonGraphic : public Graphic, public detail::SkeletonPlayer {
public:
    using detail::SkeletonPlayer::update;

    void fields(Fields& fields) override;

protected:
    void awake() override { awakePlayer(); }
    void onEnable() override { joinSystem(*this); }
    void onDisable() override { leaveSystem(); }
};

}  // namespace engine
