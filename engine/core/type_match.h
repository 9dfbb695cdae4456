#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine::detail {

// What a query for one class answers for one run-time class: whether such an object is one (or derives
// from or implements it), whether it is exactly that class, and where the queried part of it sits.
struct TypeMatch {
    bool derived = false;
    bool exact = false;
    std::int32_t offset = 0;  // bytes from the queried pointer to the match; fixed for a run-time class
};

// The matches a query for one class has worked out, by run-time class, so that only the first query per
// run-time class pays for a dynamic_cast. Keyed by type_info address: where a class has a second type_info
// in another shared library, that copy gets its own entry, worked out the same way, so it is never wrong.
// A library whose classes were queried stays loaded (its type_info addresses are keys). Main thread only,
// like every component query.
class TypeMatchCache {
public:
    constexpr TypeMatchCache() = default;

    // nullptr until add() has been called for the class.
    const TypeMatch* find(const std::type_info& type) const {
        if (m_mask == 0) return nullptr;  // nothing added yet
        for (std::size_t i = slotOf(type);; i = (i + 1) & m_mask) {
            const Slot& slot = m_slots[i];
            if (slot.type == &type) return &slot.match;
            if (!slot.type) return nullptr;
        }
    }
    // For a class find() does not know.
    const TypeMatch& add(const std::type_info& type, TypeMatch match);

private:
    struct Slot {
        const std::type_info* type = nullptr;
        TypeMatch match;
    };
    std::size_t slotOf(const std::type_info& type) const {
        // type_info objects sit a few words apart: mix the address so that neighbours spread out.
        const auto address = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&type));
        return static_cast<std::size_t>((address * 0x9E3779B97F4A7C15ull) >> 32) & m_mask;
    }
    void grow();

    std::vector<Slot> m_slots;  // open addressing: a power of two long, at most half full
    std::size_t m_mask = 0;     // m_slots.size() - 1; 0 while empty
    std::size_t m_used = 0;
};

// One cache per queried class; constant-initialised, so a query checks no guard.
template <class T>
constinit inline TypeMatchCache typeMatches;

// The match of one candidate, the slow way; From is the candidate's static type.
template <class T, class From>
TypeMatch workOutMatch(From& candidate) {
    T* cast = dynamic_cast<T*>(&candidate);
    if (!cast) return {};
    const auto* from = reinterpret_cast<const char*>(&candidate);
    const auto* to = reinterpret_cast<const char*>(cast);
    return {true, typeid(candidate) == typeid(T), static_cast<std::int32_t>(to - from)};
}

}  // namespace engine::detail
