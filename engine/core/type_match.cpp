/*
 * Adds matches to an open-addressed table that doubles before it would pass half full, so a probe
 * always meets an empty slot. grow() adds each entry anew, because its slot depends on the mask.
 */
#include "engine/core/type_match.h"

namespace engine::detail {

const TypeMatch& TypeMatchCache::add(const std::type_info& type, TypeMatch match) {
    // Counts the new entry too: a fifth one in 8 slots gives 10 > 8 and grows first.
    if (2 * (m_used + 1) > m_slots.size()) grow();
    std::size_t i = slotOf(type);
    while (m_slots[i].type) i = (i + 1) & m_mask;
    m_slots[i] = {&type, match};
    ++m_used;
    return m_slots[i].match;
}

void TypeMatchCache::grow() {
    std::vector<Slot> old = std::move(m_slots);
    m_slots.assign(old.empty() ? 8 : 2 * old.size(), Slot{});
    m_mask = m_slots.size() - 1;
    m_used = 0;
    for (const Slot& slot : old) {
        if (slot.type) add(*slot.type, slot.match);
    }
}

}  // namespace engine::detail
