#include "engine/core/revision.h"

#include "engine/core/game_object.h"

namespace engine::detail {

namespace {
// A subtree's revision is the mark on its top object. Reading one starts a new mark; a change sets the
// current mark on its object and on the parents up to the first that has it already. Every object above
// one with the current mark has it too, so the walk stops there: a frame of changes under one parent walks
// the chain above it once. The changed object itself is always marked, so that one moved under a new
// parent with the mark already on it still passes the mark to its new parents.
std::uint64_t currentMark = 1;
}  // namespace

void markSubtreeChange(GameObject* at) {
    if (!at) return;
    at->m_subtreeRevision = currentMark;
    for (GameObject* up = at->m_parent; up && up->m_subtreeRevision != currentMark; up = up->m_parent) {
        up->m_subtreeRevision = currentMark;
    }
}

std::uint64_t subtreeRevision(const GameObject& object) {
    // Any later change marks the subtree with a number it never held.
    ++currentMark;
    return object.m_subtreeRevision;
}

}  // namespace engine::detail
