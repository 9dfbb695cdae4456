#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/base/math.h"

namespace engine {

// One posed instance of skeleton data: the chosen skin, what each slot shows, placement and flip.
// Attachments are looked up in the current skin first, then in the default skin.
class Skeleton {
public:
    struct Slot {
        const SkeletonData::Slot* data = nullptr;
        std::string attachment;  // empty: shows nothing
    };

    // No data: the empty skeleton.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return m_data; }

    // nullptr until a skin is set; the default skin answers lookups either way.
    const SkeletonData::Skin* skin() const { return m_skin; }
    // Attachments stay as they are; with no skin before, slots that show nothing take their setup
    // attachment when the new skin has it. Unknown name: logged, false, skin unchanged.
    bool setSkin(std::string_view name);

    // Slots (and bones, which carry no pose here) as the data sets them up; the pose's box resets.
    void setToSetupPose();
    // Each slot shows its setup attachment when the skins have it, else nothing.
    void setSlotsToSetupPose();

    const std::vector<Slot>& slots() const { return m_slots; }
    Slot* findSlot(std::string_view name);
    const Slot* findSlot(std::string_view name) const;
    // Whether the current or the default skin has that attachment for the slot.
    bool hasAttachment(std::string_view slot, std::string_view attachment) const;
    // Shows the attachment on the slot; an empty name clears it. Unknown slot or attachment: logged, false.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    bool clearAttachment(std::string_view slot) { return setAttachment(slot, {}); }

    // Placement of the skeleton's origin in its owner's space, and its scale (negative x flips).
    Vector2 position;
    Vector2 scale{1, 1};

    // The box of the playing animations, set by AnimationState::apply; none: the data's box.
    void setPoseBounds(Rect bounds) { m_poseBounds = bounds; }
    // Takes the pose's box through position and scale into bounds().
    void updateWorldTransform();
    // In the owner's space, as of the last updateWorldTransform.
    Rect bounds() const { return m_bounds; }

private:
    bool skinsHave(int slot, std::string_view attachment) const;

    std::shared_ptr<const SkeletonData> m_data;
    const SkeletonData::Skin* m_skin = nullptr;
    std::vector<Slot> m_slots;
    Rect m_poseBounds;
    Rect m_bounds;
};

}  // namespace engine
