#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/base/math.h"

namespace engine {

// A 2D affine placement: x' = a x + b y + tx, y' = c x + d y + ty.
struct Affine2 {
    float a = 1;
    float b = 0;
    float c = 0;
    float d = 1;
    float tx = 0;
    float ty = 0;

    // Scales, then turns (degrees, anticlockwise), then moves to position: how a child sits in its parent.
    static Affine2 placed(Vector2 position, float degrees, Vector2 scale);
    Vector2 apply(Vector2 point) const { return {a * point.x + b * point.y + tx, c * point.x + d * point.y + ty}; }
    // This after other: (this * other)(p) = this(other(p)).
    Affine2 operator*(const Affine2& other) const;
    // Negative when the placement mirrors.
    float determinant() const { return a * d - b * c; }
};

// One posed instance of skeleton data: the chosen skin, what each slot shows, the bones' pose, placement
// and flip. Attachments (and their pictures) are looked up in the current skin first, then in the default skin.
class Skeleton {
public:
    struct Slot {
        const SkeletonData::Slot* data = nullptr;
        std::string attachment;  // empty: shows nothing
        Color color{1, 1, 1, 1};
    };
    // A bone's local pose, set by animations, and its placement in the owner's space.
    struct Bone {
        const SkeletonData::Bone* data = nullptr;
        Vector2 position;
        float rotation = 0;  // degrees
        Vector2 scale{1, 1};
        Affine2 world;  // as of the last updateWorldTransform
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

    // Bones and slots as the data sets them up; the pose's box resets.
    void setToSetupPose();
    void setBonesToSetupPose();
    // Each slot shows its setup attachment when the skins have it, else nothing, in its setup colour.
    void setSlotsToSetupPose();

    std::vector<Bone>& bones() { return m_bones; }
    const std::vector<Bone>& bones() const { return m_bones; }

    const std::vector<Slot>& slots() const { return m_slots; }
    Slot* findSlot(std::string_view name);
    const Slot* findSlot(std::string_view name) const;
    // Whether the current or the default skin has that attachment for the slot.
    bool hasAttachment(std::string_view slot, std::string_view attachment) const;
    // Shows the attachment on the slot; an empty name clears it. Unknown slot or attachment: logged, false.
    bool setAttachment(std::string_view slot, std::string_view attachment);
    bool clearAttachment(std::string_view slot) { return setAttachment(slot, {}); }
    // The picture the slot at that index shows now; nullptr when it shows nothing or the skins give no picture.
    const SkeletonData::Image* image(size_t slot) const;

    // Placement of the skeleton's origin in its owner's space, and its scale (negative x flips).
    Vector2 position;
    Vector2 scale{1, 1};

    // The box of the playing animations, set by AnimationState::apply; none: the data's box.
    void setPoseBounds(Rect bounds) { m_poseBounds = bounds; }
    // Places every bone in the owner's space (parents first, then position and scale), and takes the
    // pose's box through position and scale into bounds().
    void updateWorldTransform();
    // The skeleton's own placement in its owner's space.
    Affine2 rootTransform() const { return Affine2::placed(position, 0, scale); }
    // In the owner's space, as of the last updateWorldTransform.
    Rect bounds() const { return m_bounds; }

private:
    bool skinsHave(int slot, std::string_view attachment) const;

    std::shared_ptr<const SkeletonData> m_data;
    const SkeletonData::Skin* m_skin = nullptr;
    std::vector<Slot> m_slots;
    std::vector<Bone> m_bones;
    Rect m_poseBounds;
    Rect m_bounds;
};

}  // namespace engine
