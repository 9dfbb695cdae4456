#pragma once

#include <cstdint>

namespace Root {

// One resource id: an unsigned 64-bit value with one bit set. Converts to and from the value.
class ROOT_ResourceId {
public:
    constexpr ROOT_ResourceId(std::uint64_t value = 0) : _value(value) {}
    constexpr operator std::uint64_t() const { return _value; }

private:
    std::uint64_t _value;
};

}  // namespace Root
