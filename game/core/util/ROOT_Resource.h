#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/reflected.h"

namespace Root {

// A resource's tags; shared, so a set handed in stays the resource's own (changes show on both sides).
using ROOT_TagsSet = std::shared_ptr<std::set<std::string>>;

// A named unsigned amount the player owns, with the tags it carries.
class ROOT_Resource : public engine::Reflected {
public:
    // No name, no tag set, 0.
    ROOT_Resource() = default;
    // A new empty tag set.
    ROOT_Resource(std::string name, uint32_t value);
    // Keeps the given set itself; none gives a new empty set.
    ROOT_Resource(std::string name, uint32_t value, ROOT_TagsSet tags);

    bool HasTag(const std::string& tag) const;
    // The tags in set order; empty without a tag set.
    std::vector<std::string> TagList() const;

    void fields(engine::Fields& f) override;

    // Same names: a new resource with the sum (held at the 32-bit maximum) and both tag sets; different
    // names: the first operand unchanged.
    friend ROOT_Resource operator+(const ROOT_Resource& first, const ROOT_Resource& second);
    // Same names: a new resource with the difference (wrapping below 0) on the first's own tag set, which
    // gains the second's tags; different names: an empty resource.
    friend ROOT_Resource operator-(const ROOT_Resource& first, const ROOT_Resource& second);
    // Name, value and tag contents (no tag set counts as an empty one).
    friend bool operator==(const ROOT_Resource& a, const ROOT_Resource& b);

    std::string name;    // code name
    ROOT_TagsSet tags;   // none only for an empty resource or one read without tags
    uint32_t value = 0;  // amount held
};

// a + b, held at the 32-bit maximum instead of wrapping.
uint32_t SaturatingAdd(uint32_t a, uint32_t b);

}  // namespace Root
