#include "engine/anim/skeleton_data.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {

namespace detail {

// Fills a SkeletonData from JSON, stopping at the first problem with "where: what" as the reason.
class SkeletonDataReader {
public:
    explicit SkeletonDataReader(SkeletonData& out) : m_out(out) {}

    bool read(const Json& json) {
        if (!json.is_object()) return fail("", "a skeleton is a JSON object");
        const auto width = number(json, "width", "", 0);
        const auto height = number(json, "height", "", 0);
        if (!width || !height) return false;
        m_out.m_width = *width;
        m_out.m_height = *height;
        return readBones(json) && readSlots(json) && readSkins(json) && readAnimations(json);
    }

    const std::string& error() const { return m_error; }

private:
    bool fail(const std::string& where, const std::string& what) {
        if (m_error.empty()) m_error = where.empty() ? what : where + ": " + what;
        return false;
    }

    // None when the value is not finite or beyond a float's range.
    static std::optional<float> asFloat(double value) {
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(value);
    }

    static std::string at(const std::string& where, const std::string& key) {
        return where.empty() ? key : where + "." + key;
    }
    static std::string at(const std::string& where, size_t index) { return where + "[" + std::to_string(index) + "]"; }

    // The array under key; an absent key reads as an empty array.
    const Json* array(const Json& object, const char* key, const std::string& where) {
        static const Json none = Json::array();
        const auto it = object.find(key);
        if (it == object.end()) return &none;
        if (!it->is_array()) {
            fail(at(where, key), "expected an array");
            return nullptr;
        }
        return &*it;
    }

    // A finite float >= 0; an absent key gives the fallback, or an error when there is none.
    std::optional<float> number(const Json& object, const char* key, const std::string& where,
                                std::optional<float> fallback) {
        const auto it = object.find(key);
        if (it == object.end()) {
            if (!fallback) fail(at(where, key), "missing");
            return fallback;
        }
        const auto value = it->is_number() ? asFloat(it->get<double>()) : std::nullopt;
        if (!value || *value < 0) {
            fail(at(where, key), "expected a number >= 0");
            return std::nullopt;
        }
        return value;
    }

    // A text; an absent key gives the fallback, or an error when there is none. Empty is refused when asked.
    std::optional<std::string> text(const Json& object, const char* key, const std::string& where,
                                    std::optional<std::string> fallback, bool allowEmpty = false) {
        const auto it = object.find(key);
        if (it == object.end() || it->is_null()) {
            if (!fallback) fail(at(where, key), "missing");
            return fallback;
        }
        if (!it->is_string() || (!allowEmpty && it->get_ref<const std::string&>().empty())) {
            fail(at(where, key), allowEmpty ? "expected a text" : "expected a non-empty text");
            return std::nullopt;
        }
        return it->get<std::string>();
    }

    bool readBones(const Json& json) {
        const Json* bones = array(json, "bones", "");
        if (!bones) return false;
        std::set<std::string, std::less<>> seen;
        for (size_t i = 0; i < bones->size(); ++i) {
            const Json& bone = (*bones)[i];
            if (!bone.is_string() || bone.get_ref<const std::string&>().empty()) {
                return fail(at("bones", i), "expected a non-empty bone name");
            }
            if (!seen.insert(bone.get<std::string>()).second) return fail(at("bones", i), "duplicate bone name");
            m_out.m_bones.push_back(bone.get<std::string>());
        }
        return true;
    }

    bool readSlots(const Json& json) {
        const Json* slots = array(json, "slots", "");
        if (!slots) return false;
        for (size_t i = 0; i < slots->size(); ++i) {
            const std::string where = at("slots", i);
            const Json& slot = (*slots)[i];
            if (!slot.is_object()) return fail(where, "expected an object");
            const auto name = text(slot, "name", where, std::nullopt);
            const auto bone = text(slot, "bone", where, std::nullopt);
            const auto attachment = text(slot, "attachment", where, "", true);
            if (!name || !bone || !attachment) return false;
            if (m_out.findSlot(*name) >= 0) return fail(at(where, "name"), "duplicate slot \"" + *name + "\"");
            if (std::find(m_out.m_bones.begin(), m_out.m_bones.end(), *bone) == m_out.m_bones.end()) {
                return fail(at(where, "bone"), "unknown bone \"" + *bone + "\"");
            }
            m_out.m_slots.push_back({*name, *bone, *attachment});
        }
        return true;
    }

    bool readSkins(const Json& json) {
        const Json* skins = array(json, "skins", "");
        if (!skins) return false;
        for (size_t i = 0; i < skins->size(); ++i) {
            if (!readSkin((*skins)[i], at("skins", i))) return false;
        }
        if (!m_out.findSkin(SkeletonData::defaultSkinName)) {
            m_out.m_skins.push_back({std::string(SkeletonData::defaultSkinName), emptyAttachments()});
        }
        return true;
    }

    std::vector<std::vector<std::string>> emptyAttachments() const {
        return std::vector<std::vector<std::string>>(m_out.m_slots.size());
    }

    bool readSkin(const Json& skin, const std::string& where) {
        if (!skin.is_object()) return fail(where, "expected an object");
        const auto name = text(skin, "name", where, std::nullopt);
        if (!name) return false;
        if (m_out.findSkin(*name)) return fail(at(where, "name"), "duplicate skin \"" + *name + "\"");
        SkeletonData::Skin out{*name, emptyAttachments()};
        const auto attachments = skin.find("attachments");
        if (attachments != skin.end()) {
            if (!attachments->is_object()) return fail(at(where, "attachments"), "expected an object of slot names");
            for (const auto& [slotName, names] : attachments->items()) {
                if (!readSkinSlot(out, slotName, names, at(at(where, "attachments"), slotName))) return false;
            }
        }
        m_out.m_skins.push_back(std::move(out));
        return true;
    }

    bool readSkinSlot(SkeletonData::Skin& skin, const std::string& slotName, const Json& names,
                      const std::string& where) {
        const int slot = m_out.findSlot(slotName);
        if (slot < 0) return fail(where, "unknown slot");
        if (!names.is_array()) return fail(where, "expected an array of attachment names");
        std::vector<std::string>& list = skin.attachments[static_cast<size_t>(slot)];
        for (size_t i = 0; i < names.size(); ++i) {
            if (!names[i].is_string() || names[i].get_ref<const std::string&>().empty()) {
                return fail(at(where, i), "expected a non-empty attachment name");
            }
            const std::string& name = names[i].get_ref<const std::string&>();
            if (std::find(list.begin(), list.end(), name) != list.end()) {
                return fail(at(where, i), "duplicate attachment \"" + name + "\"");
            }
            list.push_back(name);
        }
        return true;
    }

    bool readAnimations(const Json& json) {
        const Json* animations = array(json, "animations", "");
        if (!animations) return false;
        for (size_t i = 0; i < animations->size(); ++i) {
            if (!readAnimation((*animations)[i], at("animations", i))) return false;
        }
        return true;
    }

    bool readAnimation(const Json& animation, const std::string& where) {
        if (!animation.is_object()) return fail(where, "expected an object");
        const auto name = text(animation, "name", where, std::nullopt);
        const auto duration = number(animation, "duration", where, std::nullopt);
        if (!name || !duration) return false;
        if (m_out.findAnimation(*name)) return fail(at(where, "name"), "duplicate animation \"" + *name + "\"");
        SkeletonData::Animation out{*name, *duration, {}, m_out.defaultBounds()};
        if (!readBounds(animation, at(where, "bounds"), out.bounds)) return false;
        const Json* events = array(animation, "events", where);
        if (!events) return false;
        for (size_t i = 0; i < events->size(); ++i) {
            if (!readEvent((*events)[i], at(at(where, "events"), i), out)) return false;
        }
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        m_out.m_animations.push_back(std::move(out));
        return true;
    }

    // Optional {x, y, width, height}; x and y may be negative.
    bool readBounds(const Json& animation, const std::string& where, Rect& bounds) {
        const auto it = animation.find("bounds");
        if (it == animation.end()) return true;
        if (!it->is_object()) return fail(where, "expected an object {x, y, width, height}");
        const auto x = signedNumber(*it, "x", where);
        const auto y = signedNumber(*it, "y", where);
        if (!x || !y) return false;
        const auto width = number(*it, "width", where, std::nullopt);
        const auto height = number(*it, "height", where, std::nullopt);
        if (!width || !height) return false;
        bounds = {*x, *y, *width, *height};
        return true;
    }

    std::optional<float> signedNumber(const Json& object, const char* key, const std::string& where) {
        const auto it = object.find(key);
        const auto value = it != object.end() && it->is_number() ? asFloat(it->get<double>()) : std::nullopt;
        if (!value) fail(at(where, key), "expected a number");
        return value;
    }

    bool readEvent(const Json& event, const std::string& where, SkeletonData::Animation& animation) {
        if (!event.is_object()) return fail(where, "expected an object");
        SkeletonEvent out;
        const auto time = number(event, "time", where, std::nullopt);
        const auto name = text(event, "name", where, std::nullopt);
        const auto string = text(event, "string", where, "", true);
        if (!time || !name || !string) return false;
        if (*time > animation.duration) return fail(at(where, "time"), "after the animation's duration");
        out.time = *time;
        out.name = *name;
        out.stringValue = *string;
        if (!readInt(event, where, out.intValue)) return false;
        if (const auto it = event.find("float"); it != event.end()) {
            const auto value = signedNumber(event, "float", where);
            if (!value) return false;
            out.floatValue = *value;
        }
        animation.events.push_back(std::move(out));
        return true;
    }

    bool readInt(const Json& event, const std::string& where, int& out) {
        const auto it = event.find("int");
        if (it == event.end()) return true;
        constexpr auto low = std::numeric_limits<int>::min();
        constexpr auto high = std::numeric_limits<int>::max();
        const bool fits = (it->is_number_unsigned() && it->get<std::uint64_t>() <= std::uint64_t(high)) ||
                          (it->is_number_integer() && !it->is_number_unsigned() && it->get<std::int64_t>() >= low &&
                           it->get<std::int64_t>() <= high);
        if (!fits) return fail(at(where, "int"), "expected a whole number that fits an int");
        out = static_cast<int>(it->get<std::int64_t>());
        return true;
    }

    SkeletonData& m_out;
    std::string m_error;
};

}  // namespace detail

bool SkeletonData::Skin::hasAttachment(int slot, std::string_view attachment) const {
    if (slot < 0 || static_cast<size_t>(slot) >= attachments.size()) return false;
    const auto& names = attachments[static_cast<size_t>(slot)];
    return std::find(names.begin(), names.end(), attachment) != names.end();
}

std::shared_ptr<const SkeletonData> SkeletonData::parse(std::string_view text, std::string name, std::string* error) {
    std::string reason;
    const auto json = parseJson(text, &reason);
    if (!json) {
        if (error) *error = "malformed JSON: " + reason;
        return nullptr;
    }
    return fromJson(*json, std::move(name), error);
}

std::shared_ptr<const SkeletonData> SkeletonData::fromJson(const Json& json, std::string name, std::string* error) {
    auto data = std::make_shared<SkeletonData>();
    data->m_name = std::move(name);
    detail::SkeletonDataReader reader(*data);
    if (!reader.read(json)) {
        if (error) *error = reader.error();
        return nullptr;
    }
    return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::empty() {
    static const std::shared_ptr<const SkeletonData> none = fromJson(Json::object(), "");
    return none;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

const SkeletonData::Skin* SkeletonData::findSkin(std::string_view name) const {
    const auto it = std::find_if(m_skins.begin(), m_skins.end(), [&](const Skin& skin) { return skin.name == name; });
    return it == m_skins.end() ? nullptr : &*it;
}

const SkeletonData::Animation* SkeletonData::findAnimation(std::string_view name) const {
    const auto it = std::find_if(m_animations.begin(), m_animations.end(),
                                 [&](const Animation& animation) { return animation.name == name; });
    return it == m_animations.end() ? nullptr : &*it;
}

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& SkeletonDataAssets::cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> loaded;
    return loaded;
}

std::shared_ptr<const SkeletonData> SkeletonDataAssets::load(std::string_view name) {
    if (const auto it = cache().find(name); it != cache().end()) return it->second;
    const std::string label = "Skeleton \"" + std::string(name) + "\"";
    std::string error;
    const auto path = resolveInside(Paths::shipped() / "skeletons", std::string(name) + ".json", &error);
    const auto text = path ? readText(*path, &error) : std::nullopt;
    if (!text) {
        log::error(label + " could not be read: " + error);
        return nullptr;
    }
    auto data = SkeletonData::parse(*text, std::string(name), &error);
    if (!data) {
        log::error(label + ": " + path->string() + ": " + error);
        return nullptr;
    }
    cache().emplace(std::string(name), data);
    return data;
}

void SkeletonDataAssets::add(std::string name, std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        log::error("SkeletonDataAssets::add: no data for \"" + name + "\"; ignored.");
        return;
    }
    cache().insert_or_assign(std::move(name), std::move(data));
}

void SkeletonDataAssets::clear() { cache().clear(); }

}  // namespace engine
