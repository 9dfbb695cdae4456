#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace Root {

// A named unsigned amount the player owns. So far only what resource lists written as text need:
// the tags and the arithmetic come with the resources store.
class ROOT_Resource {
public:
    ROOT_Resource() = default;
    ROOT_Resource(std::string name, uint32_t value) : name(std::move(name)), value(value) {}

    std::string name;    // code name
    uint32_t value = 0;  // amount held

    friend bool operator==(const ROOT_Resource&, const ROOT_Resource&) = default;
};

}  // namespace Root
