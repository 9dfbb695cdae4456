#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/json.h"

namespace engine {

namespace detail {
class SkeletonDataBuilder;
}

// A named moment of an animation, handed to event handlers with its payload.
struct SkeletonEvent {
    float time = 0;  // seconds into the animation, 0..duration
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// The shared, read-only description of a skeleton, read from our own JSON format: bones, slots
// with their setup attachments, skins listing each slot's attachments, and timed animations.
class SkeletonData {
public:
    // A bone's setup placement in its parent's space (the skeleton's for a bone without parent).
    struct Bone {
        std::string name;
        int parent = -1;     // index of an earlier bone; -1: none
        Vector2 position;    // skeleton units
        float rotation = 0;  // degrees, anticlockwise
        Vector2 scale{1, 1};
    };
    struct Slot {
        std::string name;
        std::string bone;
        std::string attachment;  // shown in the setup pose; empty: none
        int boneIndex = 0;
        Color color{1, 1, 1, 1};  // tints what the slot shows
    };
    // The picture an attachment shows: a sprite by name, as a box around a point of its bone.
    struct Image {
        std::string sprite;  // a sprite name ("Actors/chef/body")
        Vector2 position;    // centre, in the bone's space
        float rotation = 0;  // degrees
        Vector2 size{1, 1};  // skeleton units
        bool upright = false;  // keeps reading left to right when the skeleton is mirrored (lettering)
    };
    struct Skin {
        std::string name;
        std::vector<std::vector<std::string>> attachments;  // per slot index, in file order
        std::vector<std::map<std::string, Image, std::less<>>> images;  // per slot index, by attachment

        bool hasAttachment(int slot, std::string_view attachment) const;
        // nullptr when this skin gives the attachment no picture.
        const Image* image(int slot, std::string_view attachment) const;
    };
    // A key of a rotation (degrees in x) or of a translation or scale (x, y); between keys values are
    // linear, before the first and after the last they hold.
    struct Key {
        float time = 0;  // seconds
        Vector2 value;
    };
    // How an animation moves one bone: offsets added to its setup rotation and position, factors on its scale.
    struct BoneTimeline {
        int bone = 0;
        std::vector<Key> rotate;
        std::vector<Key> translate;
        std::vector<Key> scale;
    };
    struct AttachmentKey {
        float time = 0;
        std::string attachment;  // empty: shows nothing
    };
    // What a slot shows from each key's time on.
    struct SlotTimeline {
        int slot = 0;
        std::vector<AttachmentKey> attachments;
    };
    struct Animation {
        std::string name;
        float duration = 0;                // seconds, >= 0
        std::vector<SkeletonEvent> events;  // sorted by time, file order among equal times
        Rect bounds;                        // skeleton units; the data's box when the file gives none
        std::vector<BoneTimeline> bones;    // keys sorted by time
        std::vector<SlotTimeline> slots;
    };

    static constexpr std::string_view defaultSkinName = "default";

    // Parses a skeleton file; none, with the reason in *error, when it is malformed. Never throws.
    static std::shared_ptr<const SkeletonData> parse(std::string_view text, std::string name,
                                                     std::string* error = nullptr);
    static std::shared_ptr<const SkeletonData> fromJson(const Json& json, std::string name,
                                                        std::string* error = nullptr);
    // No bones, slots or animations; only an empty default skin.
    static std::shared_ptr<const SkeletonData> empty();

    const std::string& name() const { return m_name; }
    // Size of the skeleton's box, in skeleton units.
    float width() const { return m_width; }
    float height() const { return m_height; }
    // The width x height box, centred on x with its base on y = 0.
    Rect defaultBounds() const { return {-m_width / 2, 0, m_width, m_height}; }

    const std::vector<std::string>& bones() const { return m_bones; }
    // Parallel to bones(): each bone's parent and setup placement.
    const std::vector<Bone>& bonePoses() const { return m_bonePoses; }
    // -1 when there is no such bone.
    int findBone(std::string_view name) const;
    const std::vector<Slot>& slots() const { return m_slots; }
    // -1 when there is no such slot.
    int findSlot(std::string_view name) const;
    const std::vector<Skin>& skins() const { return m_skins; }
    const Skin* findSkin(std::string_view name) const;
    // Always present, empty when the file lists none.
    const Skin& defaultSkin() const { return *findSkin(defaultSkinName); }
    const std::vector<Animation>& animations() const { return m_animations; }
    const Animation* findAnimation(std::string_view name) const;

private:
    friend class detail::SkeletonDataBuilder;

    std::string m_name;
    float m_width = 0;
    float m_height = 0;
    std::vector<std::string> m_bones;
    std::vector<Bone> m_bonePoses;
    std::vector<Slot> m_slots;
    std::vector<Skin> m_skins;
    std::vector<Animation> m_animations;
};

// Shipped skeletons: assets/skeletons/<name>.json under Paths::shipped(), read once and shared.
// Main thread only.
class SkeletonDataAssets {
public:
    // None, with a logged error, when the name would leave the folder, the file is missing or malformed.
    // Failures are not cached: a fixed file loads on the next call.
    static std::shared_ptr<const SkeletonData> load(std::string_view name);
    // Puts data under a name, as if loaded (built-in or test skeletons).
    static void add(std::string name, std::shared_ptr<const SkeletonData> data);
    // Forgets everything loaded (tests; a changed shipped folder).
    static void clear();

private:
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& cache();
};

}  // namespace engine
