#include "game/core/util/ROOT_Resource.h"

#include <limits>
#include <utility>

#include "engine/data/fields.h"

namespace Root {

ROOT_Resource::ROOT_Resource(std::string name, uint32_t value)
    : name(std::move(name)), tags(std::make_shared<std::set<std::string>>()), value(value) {}

ROOT_Resource::ROOT_Resource(std::string name, uint32_t value, ROOT_TagsSet tags)
    : name(std::move(name)), tags(tags ? std::move(tags) : std::make_shared<std::set<std::string>>()), value(value) {}

bool ROOT_Resource::HasTag(const std::string& tag) const { return tags && tags->contains(tag); }

std::vector<std::string> ROOT_Resource::TagList() const {
    if (!tags) return {};
    return {tags->begin(), tags->end()};
}

void ROOT_Resource::fields(engine::Fields& f) {
    f("name", name);
    f.property(
        "tags", [this] { return TagList(); },
        [this](const std::vector<std::string>& list) {
            tags = std::make_shared<std::set<std::string>>(list.begin(), list.end());
        });
    f("value", value);
}

uint32_t SaturatingAdd(uint32_t a, uint32_t b) {
    constexpr uint32_t Max = std::numeric_limits<uint32_t>::max();
    return b > Max - a ? Max : a + b;
}

ROOT_Resource operator+(const ROOT_Resource& first, const ROOT_Resource& second) {
    if (first.name != second.name) return first;
    auto tags = std::make_shared<std::set<std::string>>();
    for (const ROOT_Resource* operand : {&first, &second}) {
        if (operand->tags) tags->insert(operand->tags->begin(), operand->tags->end());
    }
    return ROOT_Resource(first.name, SaturatingAdd(first.value, second.value), std::move(tags));
}

ROOT_Resource operator-(const ROOT_Resource& first, const ROOT_Resource& second) {
    if (first.name != second.name) return ROOT_Resource();
    ROOT_Resource result(first.name, first.value - second.value, first.tags);
    if (second.tags) result.tags->insert(second.tags->begin(), second.tags->end());
    return result;
}

bool operator==(const ROOT_Resource& a, const ROOT_Resource& b) {
    return a.name == b.name && a.value == b.value && a.TagList() == b.TagList();
}

}  // namespace Root
