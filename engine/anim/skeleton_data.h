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
    struct Slot {
        std::string name;
        std::string bone;
        std::string attachment;  // shown in the setup pose; empty: none
    };
    struct Skin {
        std::string name;
        std::vector<std::vector<std::string>> attachments;  // per slot index, in file order

        bool hasAttachment(int slot, std::string_view attachment) const;
    };
    struct Animation {
        std::string name;
        float duration = 0;                // seconds, >= 0
        std::vector<SkeletonEvent> events;  // sorted by time, file order among equal times
        Rect bounds;                        // skeleton units; the data's box when the file gives none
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
