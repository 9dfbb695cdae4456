/*
 * Previews one skeletal animation under a label with its name and copies that name to the
 * clipboard on a click. SetAnimation and InitAnimation both go through Restart, which swaps in the
 * skeleton data; only the former then starts an animation. Attachments are shown on the skeleton
 * built from that data, so they need it set first.
 */
#include "game/story/debug/AnimationViewerSlot.h"

#include "engine/anim/skeleton_graphic.h"
#include "engine/base/app.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Root {

ENGINE_REGISTER(Root, AnimationViewerSlot, engine::Component)

namespace {
const std::string kOutlineSuffix = "_outline";
}

void AnimationViewerSlot::fields(engine::Fields& f) {
    f("SkeletalGraphic", SkeletalGraphic)("AnimationName", AnimationName)("CopyButton", CopyButton);
    f("Background", Background)("SlotRectangle", SlotRectangle);
}

void AnimationViewerSlot::start() {
    if (engine::Button* button = CopyButton.get()) {
        button->onClick.addListener<AnimationViewerSlot>(this, &AnimationViewerSlot::CopyAnimationNameToClipboard);
    }
}

engine::SkeletonGraphic* AnimationViewerSlot::Restart(const std::shared_ptr<const engine::SkeletonData>& skeletonData) {
    engine::SkeletonGraphic* graphic = SkeletalGraphic.get();
    if (!graphic) return nullptr;
    // Tracks and the old animation name are cleared before the new data arrives, so that no name
    // from the previous skeleton is carried over to one that may lack it.
    graphic->state().clearTracks();
    graphic->animationName.clear();
    // Taking the data builds a fresh skeleton and state, replacing whatever played before.
    graphic->setData(skeletonData);
    // The viewer pauses the playing mode, so the preview runs on unscaled time to keep moving.
    graphic->unscaledTime = true;
    return graphic;
}

void AnimationViewerSlot::SetAnimation(const std::shared_ptr<const engine::SkeletonData>& skeletonData,
                                       const engine::SkeletonData::Animation& animation) {
    if (engine::SkeletonGraphic* graphic = Restart(skeletonData)) {
        graphic->loop = true;
        graphic->setAnimationName(animation.name);
        // A step of zero poses the skeleton at once without advancing the animation.
        graphic->update(0);
    }
    if (engine::Text* label = AnimationName.get()) label->setText(animation.name);
}

void AnimationViewerSlot::InitAnimation(const std::shared_ptr<const engine::SkeletonData>& skeletonData) {
    if (engine::SkeletonGraphic* graphic = Restart(skeletonData)) graphic->update(0);
}

void AnimationViewerSlot::ToggleAtachment(const std::string& attachment) {
    // Asking for "hat" also shows "hat_outline" when the skeleton has it. This only shows: a
    // second call sets the same attachments again and does not hide them.
    ShowIfPresent(attachment);
    ShowIfPresent(attachment + kOutlineSuffix);
}

// The attachment lives in the slot of its own name.
void AnimationViewerSlot::ShowIfPresent(const std::string& attachment) {
    engine::SkeletonGraphic* graphic = SkeletalGraphic.get();
    // The check lets a caller name an attachment without knowing whether it has an outline; an
    // absent one changes nothing.
    if (!graphic || !graphic->skeleton().hasAttachment(attachment, attachment)) return;
    graphic->skeleton().setAttachment(attachment, attachment);
}

void AnimationViewerSlot::CopyAnimationNameToClipboard() {
    // The label holds the name exactly as SetAnimation wrote it, so the copied text can be used to
    // look the animation up.
    if (const engine::Text* label = AnimationName.get()) engine::app::setClipboardText(label->text());
}

}  // namespace Root
