#pragma once

#include <cstdint>
#include <functional>

namespace Root {

// One resource id: an unsigned 64-bit value with one bit set, so that ids combine into sets by OR.
// Converts to and from the value.
class ROOT_ResourceId {
public:
    constexpr ROOT_ResourceId(std::uint64_t value = 0) : _value(value) {}
    constexpr operator std::uint64_t() const { return _value; }
    constexpr std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value;
};

}  // namespace Root

// Ids key the counters and the gathered resources.
template <>
struct std::hash<Root::ROOT_ResourceId> {
    size_t operator()(Root::ROOT_ResourceId id) const noexcept { return std::hash<std::uint64_t>{}(id.Value()); }
};
