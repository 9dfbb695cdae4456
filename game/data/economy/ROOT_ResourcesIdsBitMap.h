#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "game/core/util/ROOT_ResourceId.h"

namespace Root {

// A set of resource ids held as the bitwise OR of their values: at most 64 single-bit ids (bit 0 is All).
class ROOT_ResourcesIdsBitMap {
public:
    constexpr ROOT_ResourcesIdsBitMap(std::uint64_t map = 0) : _map(map) {}
    constexpr ROOT_ResourcesIdsBitMap(ROOT_ResourceId id) : _map(id) {}
    ROOT_ResourcesIdsBitMap(std::span<const ROOT_ResourceId> ids) { Set(ids); }
    ROOT_ResourcesIdsBitMap(std::initializer_list<ROOT_ResourceId> ids) { Set({ids.begin(), ids.size()}); }

    void Clear() { _map = 0; }
    void Set(std::uint64_t map) { _map = map; }
    void Set(ROOT_ResourceId id) { _map |= static_cast<std::uint64_t>(id); }
    void Set(std::span<const ROOT_ResourceId> ids);

    // Every bit of the id is in the set (so None always is).
    bool Check(ROOT_ResourceId id) const { return (static_cast<std::uint64_t>(id) & ~_map) == 0; }
    // False for no ids; otherwise every id is in the set.
    bool Check(std::span<const ROOT_ResourceId> ids) const;

    std::uint64_t Map() const { return _map; }

    friend bool operator==(ROOT_ResourcesIdsBitMap a, ROOT_ResourcesIdsBitMap b) { return a._map == b._map; }
    // The map equals the id's value exactly.
    friend bool operator==(ROOT_ResourcesIdsBitMap set, ROOT_ResourceId id) {
        return set._map == static_cast<std::uint64_t>(id);
    }
    friend bool operator&(ROOT_ResourcesIdsBitMap set, ROOT_ResourceId id) { return set.Check(id); }
    // The sets share at least one id.
    friend bool operator&(ROOT_ResourcesIdsBitMap a, ROOT_ResourcesIdsBitMap b) { return (a._map & b._map) != 0; }
    friend ROOT_ResourcesIdsBitMap operator+(ROOT_ResourcesIdsBitMap set, ROOT_ResourceId id) {
        return set._map | static_cast<std::uint64_t>(id);
    }
    friend ROOT_ResourcesIdsBitMap operator+(ROOT_ResourcesIdsBitMap a, ROOT_ResourcesIdsBitMap b) {
        return a._map | b._map;
    }

private:
    std::uint64_t _map = 0;
};

}  // namespace Root

template <>
struct std::hash<Root::ROOT_ResourcesIdsBitMap> {
    size_t operator()(Root::ROOT_ResourcesIdsBitMap set) const noexcept {
        return std::hash<std::uint64_t>{}(set.Map());
    }
};
