#pragma once

#include <memory>
#include <string>

#include "engine/anim/skeleton_data.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Root {

// One preview of the animation viewer (and of the character choice): a skeleton drawn on the canvas
// with the name of what it plays.
class AnimationViewerSlot : public engine::Component {
public:
    engine::Ptr<engine::SkeletonGraphic> SkeletalGraphic;
    engine::Ptr<engine::Text> AnimationName;
    engine::Ptr<engine::Button> CopyButton;  // optional
    engine::Ptr<engine::Image> Background;
    engine::Ptr<engine::RectTransform> SlotRectangle;

    void fields(engine::Fields& f) override;

    // Starts the graphic afresh on the data, looping the animation in unscaled time, and names it.
    void SetAnimation(const std::shared_ptr<const engine::SkeletonData>& skeletonData,
                      const engine::SkeletonData::Animation& animation);
    // As SetAnimation without an animation; the name stays.
    void InitAnimation(const std::shared_ptr<const engine::SkeletonData>& skeletonData);
    // Shows the attachment in the slot of its name, and its "_outline" likewise, where the skeleton has them.
    void ToggleAtachment(const std::string& attachment);
    void CopyAnimationNameToClipboard();

protected:
    void start() override;

private:
    // The graphic cleared and started on the data; none without a graphic.
    engine::SkeletonGraphic* Restart(const std::shared_ptr<const engine::SkeletonData>& skeletonData);
    void ShowIfPresent(const std::string& attachment);
};

}  // namespace Root
