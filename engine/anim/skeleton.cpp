/*
 * Poses one instance of shared, read-only skeleton data. Slots and bones are built once in the
 * data's order, so an index found in the data also addresses the instance's own lists. Setup-pose
 * and attachment calls change only local state; updateWorldTransform then derives bone placements
 * and bounds from it, and must run again after the pose, position or scale changes. Attachment
 * checks and picture lookups fall back from the chosen skin to the default one.
 */
#include "engine/anim/skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

Affine2 Affine2::placed(Vector2 position, float degrees, Vector2 scale) {
    const float radians = degrees * 3.14159265358979323846f / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // Scale multiplies the columns, so it acts along the bone's own axes before the turn. Position
    // (10, 0), 90 degrees and scale (2, 1) take the point (1, 0) to (10, 2).
    return {cosine * scale.x, -sine * scale.y, sine * scale.x, cosine * scale.y, position.x, position.y};
}

// The other's offset passes through this matrix before this offset is added: a child at x = 5
// under a parent at x = 10 with scale 2 lands at 20.
Affine2 Affine2::operator*(const Affine2& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
}

// Slots and bones keep raw pointers into the data, which m_data keeps alive.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(data ? std::move(data) : SkeletonData::empty()) {
    m_slots.reserve(m_data->slots().size());
    for (const SkeletonData::Slot& slot : m_data->slots()) m_slots.push_back({&slot, {}, slot.color});
    m_bones.reserve(m_data->bonePoses().size());
    for (const SkeletonData::Bone& bone : m_data->bonePoses()) {
        Bone posed;
        posed.data = &bone;
        m_bones.push_back(posed);
    }
    setToSetupPose();
    updateWorldTransform();
}

bool Skeleton::setSkin(std::string_view name) {
    const SkeletonData::Skin* skin = m_data->findSkin(name);
    if (!skin) {
        log::error("Skeleton::setSkin: skeleton \"" + m_data->name() + "\" has no skin \"" + std::string(name) + "\".");
        return false;
    }
    // Only the first skin fills empty slots. Later switches leave them empty, even where the new
    // skin has the setup attachment, until setSlotsToSetupPose is called.
    const bool hadSkin = m_skin != nullptr;
    m_skin = skin;
    if (hadSkin) return true;
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        if (slot.attachment.empty() && skin->hasAttachment(static_cast<int>(i), slot.data->attachment)) {
            slot.attachment = slot.data->attachment;
        }
    }
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
    m_poseBounds = m_data->defaultBounds();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& bone : m_bones) {
        bone.position = bone.data->position;
        bone.rotation = bone.data->rotation;
        bone.scale = bone.data->scale;
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        // No skin is chosen yet during construction, so an attachment found only in a named skin
        // starts out hidden.
        const bool shown = skinsHave(static_cast<int>(i), slot.data->attachment);
        slot.attachment = shown ? slot.data->attachment : std::string();
        slot.color = slot.data->color;
    }
}

const SkeletonData::Image* Skeleton::image(size_t slot) const {
    if (slot >= m_slots.size() || m_slots[slot].attachment.empty()) return nullptr;
    const int index = static_cast<int>(slot);
    const std::string& attachment = m_slots[slot].attachment;
    if (m_skin) {
        // A chosen skin without a picture for this attachment doesn't end the search; the default
        // skin is asked next.
        if (const SkeletonData::Image* own = m_skin->image(index, attachment)) return own;
    }
    return m_data->defaultSkin().image(index, attachment);
}

Skeleton::Slot* Skeleton::findSlot(std::string_view name) {
    const int index = m_data->findSlot(name);
    return index < 0 ? nullptr : &m_slots[static_cast<size_t>(index)];
}

const Skeleton::Slot* Skeleton::findSlot(std::string_view name) const {
    // The cast is sound because the non-const overload changes nothing, and the result becomes
    // const again on return.
    return const_cast<Skeleton*>(this)->findSlot(name);
}

bool Skeleton::hasAttachment(std::string_view slot, std::string_view attachment) const {
    return skinsHave(m_data->findSlot(slot), attachment);
}

bool Skeleton::setAttachment(std::string_view slot, std::string_view attachment) {
    const std::string where = "Skeleton::setAttachment: skeleton \"" + m_data->name() + "\"";
    Slot* found = findSlot(slot);
    if (!found) {
        log::error(where + " has no slot \"" + std::string(slot) + "\".");
        return false;
    }
    // The empty name must bypass the check, since skinsHave rejects it and clearing would fail. A
    // refused name leaves the slot showing what it did.
    if (!attachment.empty() && !hasAttachment(slot, attachment)) {
        log::error(where + ", slot \"" + std::string(slot) + "\": no skin has attachment \"" + std::string(attachment) +
                   "\".");
        return false;
    }
    found->attachment = std::string(attachment);
    return true;
}

void Skeleton::updateWorldTransform() {
    const Affine2 root = rootTransform();
    // Parents come before their children, so each parent is placed already.
    for (Bone& bone : m_bones) {
        const Affine2 local = Affine2::placed(bone.position, bone.rotation, bone.scale);
        const int parent = bone.data->parent;
        // A parent listed after its child would lend its placement from the previous update.
        bone.world = (parent >= 0 ? m_bones[static_cast<size_t>(parent)].world : root) * local;
    }
    // A negative scale swaps the box's edges, hence the min and max below. A box from x = 10 to 40
    // with scale -1 and position 100 gives -10 and -40, so bounds run from 60 to 90.
    const Vector2 a{m_poseBounds.x * scale.x, m_poseBounds.y * scale.y};
    const Vector2 b{(m_poseBounds.x + m_poseBounds.width) * scale.x, (m_poseBounds.y + m_poseBounds.height) * scale.y};
    const Vector2 min{std::min(a.x, b.x) + position.x, std::min(a.y, b.y) + position.y};
    const Vector2 max{std::max(a.x, b.x) + position.x, std::max(a.y, b.y) + position.y};
    m_bounds = Rect::fromMinMax(min, max);
}

bool Skeleton::skinsHave(int slot, std::string_view attachment) const {
    // Slots with no setup attachment therefore stay empty whatever the skins hold.
    if (attachment.empty()) return false;
    return (m_skin && m_skin->hasAttachment(slot, attachment)) || m_data->defaultSkin().hasAttachment(slot, attachment);
}

}  // namespace engine
