/*
 * Turns skeleton JSON into shared, read-only SkeletonData and caches the shipped skeletons by
 * name. The text is first read into plain file records through their fields methods, then
 * SkeletonDataBuilder resolves the names in them to indexes, sorts the timed entries and collects
 * faults in one FieldContext. The result is handed out only when that context holds no fault, so
 * lookups on finished data can rely on its indexes. SkeletonDataAssets puts file reading, logging
 * and the cache on top of the same parsing path.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/data/data_file.h"
#include "engine/data/ordered_map.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {

namespace {

// These rules catch faults in a single value while the file is read; checks that compare members,
// such as a key's time against the duration, wait for the builder.
constexpr FieldRule requiredName{.required = true, .minCount = 1};
constexpr FieldRule notNegative{.min = 0};
constexpr FieldRule requiredNotNegative{.required = true, .min = 0};
constexpr FieldRule required{.required = true};
constexpr FieldRule nullText{.nullable = true};  // null reads as the empty text

// The file's own records; SkeletonDataBuilder checks the names they use.
struct BonePoseFile : Reflected {
    std::string parent;  // empty: none
    SkeletonData::Bone pose;

    // Reads neither pose.name nor pose.parent: addPoses sets the name from the map key and looks
    // the parent up as an index.
    void fields(Fields& f) override {
        f("parent", parent, nullText)("x", pose.position.x)("y", pose.position.y)("rotation", pose.rotation);
        f("scaleX", pose.scale.x)("scaleY", pose.scale.y);
    }
};

struct SlotFile : Reflected {
    std::string name;
    std::string bone;
    std::string attachment;
    Color color{1, 1, 1, 1};

    void fields(Fields& f) override {
        f("name", name, requiredName)("bone", bone, requiredName)("attachment", attachment, nullText)("color", color);
    }
};

struct ImageFile : Reflected {
    SkeletonData::Image image;

    void fields(Fields& f) override {
        f("sprite", image.sprite, requiredName)("x", image.position.x)("y", image.position.y)("rotation", image.rotation);
        f("width", image.size.x, notNegative)("height", image.size.y, notNegative)("upright", image.upright);
    }
};

struct SkinFile : Reflected {
    std::string name;
    OrderedMap<std::string, std::vector<std::string>> attachments;  // by slot name
    OrderedMap<std::string, OrderedMap<std::string, ImageFile>> images;  // by slot, then attachment name

    void fields(Fields& f) override {
        f("name", name, requiredName)("attachments", attachments)("images", images);
    }
};

struct RotateKeyFile : Reflected {
    SkeletonData::Key key;

    // The angle is kept in value.x so that rotation keys share Key, and with it addKeys, with
    // translations and scales.
    void fields(Fields& f) override { f("time", key.time, requiredNotNegative)("angle", key.value.x); }
};

struct VectorKeyFile : Reflected {
    SkeletonData::Key key;

    VectorKeyFile() = default;
    // Sets what a key holds for a member its file leaves out: a scale key that gives only x = 2
    // ends as (2, 1).
    explicit VectorKeyFile(Vector2 initial) { key.value = initial; }
    void fields(Fields& f) override { f("time", key.time, requiredNotNegative)("x", key.value.x)("y", key.value.y); }
};

// Scale keys default to the unchanged size.
struct ScaleKeyFile : VectorKeyFile {
    ScaleKeyFile() : VectorKeyFile({1, 1}) {}
};

struct BoneTimelineFile : Reflected {
    std::vector<RotateKeyFile> rotate;
    std::vector<VectorKeyFile> translate;
    std::vector<ScaleKeyFile> scale;

    void fields(Fields& f) override { f("rotate", rotate)("translate", translate)("scale", scale); }
};

struct AttachmentKeyFile : Reflected {
    SkeletonData::AttachmentKey key;

    // A null or empty name is a valid key: it hides whatever the slot showed before.
    void fields(Fields& f) override { f("time", key.time, requiredNotNegative)("name", key.attachment, nullText); }
};

struct SlotTimelineFile : Reflected {
    std::vector<AttachmentKeyFile> attachment;

    void fields(Fields& f) override { f("attachment", attachment); }
};

struct EventFile : Reflected {
    SkeletonEvent event;

    void fields(Fields& f) override {
        f("time", event.time, requiredNotNegative)("name", event.name, requiredName)("int", event.intValue);
        f("float", event.floatValue)("string", event.stringValue, nullText);
    }
};

struct BoundsFile : Reflected {
    Rect rect;

    void fields(Fields& f) override {
        f("x", rect.x, required)("y", rect.y, required);
        f("width", rect.width, requiredNotNegative)("height", rect.height, requiredNotNegative);
    }
};

struct AnimationFile : Reflected {
    std::string name;
    float duration = 0;
    std::optional<BoundsFile> bounds;  // none: the data's box
    std::vector<EventFile> events;
    OrderedMap<std::string, BoneTimelineFile> bones;  // by bone name
    OrderedMap<std::string, SlotTimelineFile> slots;  // by slot name

    void fields(Fields& f) override {
        f("name", name, requiredName)("duration", duration, requiredNotNegative)("bounds", bounds)("events", events);
        f("bones", bones)("slots", slots);
    }
};

struct SkeletonFile : Reflected {
    float width = 0;
    float height = 0;
    std::vector<std::string> bones;
    OrderedMap<std::string, BonePoseFile> pose;  // by bone name; a bone left out has no parent and no offset
    std::vector<SlotFile> slots;
    std::vector<SkinFile> skins;
    std::vector<AnimationFile> animations;

    void fields(Fields& f) override {
        f("width", width, notNegative)("height", height, notNegative)("bones", bones)("pose", pose)("slots", slots);
        f("skins", skins)("animations", animations);
    }
};

}  // namespace

namespace detail {

// Builds SkeletonData from a file read cleanly, checking the names it uses; faults go to the context at
// their member's path.
class SkeletonDataBuilder {
public:
    // None when the file has a fault.
    static std::shared_ptr<const SkeletonData> build(const SkeletonFile& file, std::string name, FieldContext& ctx) {
        // Filled through a non-const pointer and returned as pointer to const, so nothing changes
        // the data once build has returned.
        auto data = std::make_shared<SkeletonData>();
        data->m_name = std::move(name);
        SkeletonDataBuilder(*data, ctx).fill(file);
        // Filling carries on after a fault so that one pass can report several. The half-built
        // data is dropped here, which is why the add methods may store placeholder values after an
        // error.
        return ctx.ok() ? data : nullptr;
    }

private:
    SkeletonDataBuilder(SkeletonData& out, FieldContext& ctx) : m_out(out), m_ctx(ctx) {}

    // The order matters. Slots look up bones, skins size their lists by the number of slots, and
    // animations look up both and take their default box from the width and height. Moving a step
    // before one it depends on would report good names as unknown or give skins too few lists.
    void fill(const SkeletonFile& file) {
        m_out.m_width = file.width;
        m_out.m_height = file.height;
        eachElement(m_ctx, "bones", file.bones, [this](const std::string& bone) { addName(m_out.m_bones, bone); });
        addPoses(file.pose);
        eachElement(m_ctx, "slots", file.slots, [this](const SlotFile& slot) { addSlot(slot); });
        eachElement(m_ctx, "skins", file.skins, [this](const SkinFile& skin) { addSkin(skin); });
        // defaultSkin() dereferences the result of findSkin without a check, so a skin of this
        // name must exist in all finished data. Its images stay empty, which Skin::image answers
        // with nullptr.
        if (!m_out.findSkin(SkeletonData::defaultSkinName)) {
            m_out.m_skins.push_back({std::string(SkeletonData::defaultSkinName), emptyAttachments(), {}});
        }
        eachElement(m_ctx, "animations", file.animations, [this](const AnimationFile& a) { addAnimation(a); });
    }

    // A non-empty name new to the list, at the path in scope.
    void addName(std::vector<std::string>& list, const std::string& name) {
        if (name.empty()) emptyNameError(m_ctx);
        else if (std::find(list.begin(), list.end(), name) != list.end()) duplicateNameError(m_ctx, {}, name);
        // Added even after an error, so that the indexes of later names still match their
        // positions in the file.
        list.push_back(name);
    }

    // Every bone gets a pose; a parent must come earlier in the list, so parents are placed first.
    void addPoses(const OrderedMap<std::string, BonePoseFile>& poses) {
        // The first pass gives each bone a default pose, which keeps m_bonePoses parallel to
        // m_bones even for bones that "pose" leaves out. The second pass then overwrites the ones
        // the file describes, in whatever order it names them.
        for (const std::string& bone : m_out.m_bones) {
            SkeletonData::Bone pose;
            pose.name = bone;
            m_out.m_bonePoses.push_back(pose);
        }
        FieldContext::Member scope(m_ctx, "pose");
        for (const auto& [boneName, file] : poses) {
            FieldContext::Member boneScope(m_ctx, boneName);
            const int bone = m_out.findBone(boneName);
            if (bone < 0) {
                unknownNameError(m_ctx, {}, "a bone", boneName);
                continue;
            }
            SkeletonData::Bone& pose = m_out.m_bonePoses[static_cast<size_t>(bone)];
            // The copy also replaces the name with the record's empty one and the parent with -1,
            // so both are set again below.
            pose = file.pose;
            pose.name = boneName;
            if (file.parent.empty()) continue;
            pose.parent = m_out.findBone(file.parent);
            // With bones hip, spine, head (0, 1, 2), head may hang from spine, since 1 < 2. Spine
            // under head fails because 2 >= 1, and a bone naming itself fails too. This rules out
            // cycles and lets a single pass in list order place every parent before its children.
            if (pose.parent < 0 || pose.parent >= bone) {
                unknownNameError(m_ctx, "parent", "a bone listed before it", file.parent);
                pose.parent = -1;
            }
        }
    }

    void addSlot(const SlotFile& file) {
        // Checked before the slot is added, or it would find itself.
        if (m_out.findSlot(file.name) >= 0) duplicateNameError(m_ctx, "name", file.name);
        const int bone = m_out.findBone(file.bone);
        if (bone < 0) unknownNameError(m_ctx, "bone", "a bone", file.bone);
        // An unknown bone's -1 becomes 0, so boneIndex is never negative; the error above already
        // keeps such data from being returned.
        m_out.m_slots.push_back({file.name, file.bone, file.attachment, std::max(bone, 0), file.color});
    }

    // One empty list for each slot, so that a slot index can be used directly. The size is right
    // only once all slots have been added.
    std::vector<std::vector<std::string>> emptyAttachments() const {
        return std::vector<std::vector<std::string>>(m_out.m_slots.size());
    }

    // The slot of that name, or -1 with an error at the path in scope.
    int knownSlot(const std::string& name) {
        const int slot = m_out.findSlot(name);
        if (slot < 0) unknownNameError(m_ctx, {}, "a slot", name);
        return slot;
    }

    void addAttachments(SkeletonData::Skin& skin, const OrderedMap<std::string, std::vector<std::string>>& lists) {
        FieldContext::Member scope(m_ctx, "attachments");
        // An unknown slot is reported and skipped, and the remaining slots are still checked.
        for (const auto& [slotName, names] : lists) {
            FieldContext::Member slotScope(m_ctx, slotName);
            const int slot = knownSlot(slotName);
            if (slot < 0) continue;
            for (size_t i = 0; i < names.size(); ++i) {
                FieldContext::Member element(m_ctx, i);
                // An empty or repeated attachment name is an error at its own position in the
                // slot's list; the same name under another slot is fine.
                addName(skin.attachments[static_cast<size_t>(slot)], names[i]);
            }
        }
    }

    // A picture also lists its attachment in the skin.
    void addImages(SkeletonData::Skin& skin, const OrderedMap<std::string, OrderedMap<std::string, ImageFile>>& images) {
        // Gives images the same length as attachments, so a known slot index is valid in both.
        skin.images.resize(m_out.m_slots.size());
        FieldContext::Member scope(m_ctx, "images");
        for (const auto& [slotName, pictures] : images) {
            FieldContext::Member slotScope(m_ctx, slotName);
            const int slot = knownSlot(slotName);
            if (slot < 0) continue;
            std::vector<std::string>& names = skin.attachments[static_cast<size_t>(slot)];
            for (const auto& [attachment, file] : pictures) {
                // Runs after addAttachments, so a name already listed is not repeated and a new
                // one goes to the end. A slot listing body and hat, with pictures for hat and
                // scarf, ends with body, hat, scarf. Unlike in "attachments", meeting a listed
                // name again is no error here.
                if (std::find(names.begin(), names.end(), attachment) == names.end()) names.push_back(attachment);
                skin.images[static_cast<size_t>(slot)].insert_or_assign(attachment, file.image);
            }
        }
    }

    void addSkin(const SkinFile& file) {
        if (m_out.findSkin(file.name)) duplicateNameError(m_ctx, "name", file.name);
        // The attachment lists must be sized before the two calls below, which index them by slot.
        SkeletonData::Skin skin{file.name, emptyAttachments(), {}};
        addAttachments(skin, file.attachments);
        addImages(skin, file.images);
        m_out.m_skins.push_back(std::move(skin));
    }

    // Keys in time order; a key past the animation's end is an error.
    template <class KeyFile, class Out>
    void addKeys(std::string_view member, const std::vector<KeyFile>& keys, float duration, std::vector<Out>& out) {
        eachElement(m_ctx, member, keys, [&](const KeyFile& file) {
            // A key exactly at the end is allowed: with a duration of 2, time 2 passes and 2.5 is
            // an error. Negative times were already refused while reading, by requiredNotNegative.
            if (file.key.time > duration) limitError(m_ctx, "time", {.min = 0, .max = duration}, file.key.time);
            out.push_back(file.key);
        });
        // The file may list keys in any order. The stable sort keeps file order among equal times,
        // so keys A at 1, B at 0 and C at 1 become B, A, C.
        std::stable_sort(out.begin(), out.end(), [](const Out& a, const Out& b) { return a.time < b.time; });
    }

    void addTimelines(SkeletonData::Animation& animation, const AnimationFile& file) {
        {
            // The enclosing block ends this scope before "slots" opens; otherwise slot faults
            // would be reported at a path under "bones".
            FieldContext::Member scope(m_ctx, "bones");
            for (const auto& [boneName, timeline] : file.bones) {
                FieldContext::Member boneScope(m_ctx, boneName);
                const int bone = m_out.findBone(boneName);
                if (bone < 0) {
                    unknownNameError(m_ctx, {}, "a bone", boneName);
                    continue;
                }
                // Only bones the file animates get an entry, so a position in animation.bones is
                // not a bone index; out.bone holds that. The reference is good only until the next
                // emplace_back.
                SkeletonData::BoneTimeline& out = animation.bones.emplace_back();
                out.bone = bone;
                addKeys("rotate", timeline.rotate, file.duration, out.rotate);
                addKeys("translate", timeline.translate, file.duration, out.translate);
                addKeys("scale", timeline.scale, file.duration, out.scale);
            }
        }
        FieldContext::Member scope(m_ctx, "slots");
        for (const auto& [slotName, timeline] : file.slots) {
            FieldContext::Member slotScope(m_ctx, slotName);
            const int slot = knownSlot(slotName);
            if (slot < 0) continue;
            // As with bones, only slots with a timeline are listed, and out.slot tells which slot
            // it is.
            SkeletonData::SlotTimeline& out = animation.slots.emplace_back();
            out.slot = slot;
            addKeys("attachment", timeline.attachment, file.duration, out.attachments);
        }
    }

    void addAnimation(const AnimationFile& file) {
        if (m_out.findAnimation(file.name)) duplicateNameError(m_ctx, "name", file.name);
        // The values follow the member order of Animation: name, duration, events, bounds, bones,
        // slots. A skeleton 100 wide and 200 high gives the default box x = -50, y = 0, width 100,
        // height 200.
        SkeletonData::Animation animation{file.name, file.duration, {}, m_out.defaultBounds(), {}, {}};
        if (file.bounds) animation.bounds = file.bounds->rect;
        eachElement(m_ctx, "events", file.events, [&](const EventFile& event) {
            // The same limit as for keys: an event may fall exactly on the end, but not after it.
            if (event.event.time > file.duration) {
                limitError(m_ctx, "time", {.min = 0, .max = file.duration}, event.event.time);
            }
            animation.events.push_back(event.event);
        });
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        addTimelines(animation, file);
        m_out.m_animations.push_back(std::move(animation));
    }

    SkeletonData& m_out;
    FieldContext& m_ctx;
};

}  // namespace detail

namespace {

// The data of a file read into `file` (when `read`); none, with the faults in *error, when it has any.
std::shared_ptr<const SkeletonData> built(bool read, const SkeletonFile& file, std::string name, FieldContext& ctx,
                                          std::string* error) {
    // The builder runs only on a record that was read without fault, so it need not cope with
    // missing required members. In both cases the faults are in ctx, and *error is left untouched
    // on success.
    auto data = read ? detail::SkeletonDataBuilder::build(file, std::move(name), ctx) : nullptr;
    if (!data && error) *error = ctx.errorText();
    return data;
}

// A skeleton file's text; `where` names it in the faults.
std::shared_ptr<const SkeletonData> parseSkeleton(std::string_view text, std::string name, std::string_view where,
                                                  std::string* error) {
    FieldContext ctx;
    ctx.where = where;
    SkeletonFile file;
    const bool read = readDataFile(text, file, ctx);
    return built(read, file, std::move(name), ctx, error);
}

}  // namespace

bool SkeletonData::Skin::hasAttachment(int slot, std::string_view attachment) const {
    // A slot of -1, as findSlot returns for an unknown name, is simply answered with false, so
    // callers may pass its result straight in.
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size()) return false;
    const auto& names = attachments[static_cast<size_t>(slot)];
    return std::find(names.begin(), names.end(), attachment) != names.end();
}

const SkeletonData::Image* SkeletonData::Skin::image(int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= images.size()) return nullptr;
    const auto& pictures = images[static_cast<size_t>(slot)];
    const auto it = pictures.find(attachment);
    // The pointer leads into this skin's map, so it must not outlive the SkeletonData that owns
    // the skin.
    return it == pictures.end() ? nullptr : &it->second;
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view text, std::string name, std::string* error) {
    return parseSkeleton(text, std::move(name), {}, error);
}

std::shared_ptr<const SkeletonData> SkeletonData::fromJson(const Json& json, std::string name, std::string* error) {
    FieldContext ctx;
    SkeletonFile file;
    const bool read = readDataJson(json, file, ctx);
    return built(read, file, std::move(name), ctx, error);
}

std::shared_ptr<const SkeletonData> SkeletonData::empty() {
    // Built on the first call and shared by all later ones. An empty object is a valid file
    // because none of SkeletonFile's members is required; the builder then adds the default skin.
    static const std::shared_ptr<const SkeletonData> none = fromJson(Json::object(), "");
    return none;
}

int SkeletonData::findBone(std::string_view name) const {
    const auto it = std::find(m_bones.begin(), m_bones.end(), name);
    // The index fits bonePoses() as well, since the two lists are parallel.
    return it == m_bones.end() ? -1 : static_cast<int>(it - m_bones.begin());
}

int SkeletonData::findSlot(std::string_view name) const {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    const auto it = std::find_if(m_skins.begin(), m_skins.end(), [&](const Skin& skin) { return skin.name == name; });
    // Points into m_skins, so a caller must hold on to the data while using it. The same goes for
    // findAnimation.
    return it == m_skins.end() ? nullptr : &*it;
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto it = std::find_if(m_animations.begin(), m_animations.end(),
                                 [&](const Animation& animation) { return animation.name == name; });
    return it == m_animations.end() ? nullptr : &*it;
}

// A static inside the function exists from the first call on, so other static initialisers can use
// the cache. std::less<> allows lookups by string_view without building a string.
std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& SkeletonDataAssets::cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    return loaded;
}

std::shared_ptr<const SkeletonData> SkeletonDataAssets::load(std::string_view name) {
    // Data put in by add() is found here too, so a name registered that way never touches the
    // disk.
    if (const auto it = cache().find(name); it != cache().end()) return it->second;
    const std::string label = "Skeleton \"" + std::string(name) + "\"";
    std::string error;
    const auto path = resolveInside(Paths::shipped() / "skeletons", std::string(name) + ".json", &error);
    // A refused path and a failed read both end as no text, so one check below handles the two.
    const auto text = path ? readText(*path, &error) : std::nullopt;
    if (!text) {
        log::error(label + " could not be read: " + error);
        return nullptr;
    }
    // The path is passed along so that faults name the file they come from.
    auto data = parseSkeleton(*text, std::string(name), path->string(), &error);
    if (!data) {
        log::error(error);
        return nullptr;
    }
    cache().emplace(std::string(name), data);
    return data;
}

void SkeletonDataAssets::add(std::string name, std::shared_ptr<const SkeletonData> data) {
    // Refusing null here keeps the cache free of null entries, so a hit in load is real data.
    if (!data) {
        log::error("SkeletonDataAssets::add: no data for \"" + name + "\"; ignored.");
        return;
    }
    // Replaces what the name held before; holders of the old data keep it through their own
    // shared_ptr.
    cache().insert_or_assign(std::move(name), std::move(data));
}

// Drops only the cache's references. Data still in use elsewhere lives on, and the next load of
// its name reads the file again, giving a second, separate object.
void SkeletonDataAssets::clear() { cache().clear(); }

}  // namespace engine
