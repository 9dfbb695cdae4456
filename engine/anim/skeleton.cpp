#include "engine/anim/skeleton.h"

#include <algorithm>

#include "engine/base/log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : m_data(data ? std::move(data) : SkeletonData::empty()) {
    m_slots.reserve(m_data->slots().size());
    for (const SkeletonData::Slot& slot : m_data->slots()) m_slots.push_back({&slot, {}});
    setToSetupPose();
    updateWorldTransform();
}

bool Skeleton::setSkin(std::string_view name) {
    const SkeletonData::Skin* skin = m_data->findSkin(name);
    if (!skin) {
        log::error("Skeleton::setSkin: skeleton \"" + m_data->name() + "\" has no skin \"" + std::string(name) + "\".");
        return false;
    }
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
    setSlotsToSetupPose();
    m_poseBounds = m_data->defaultBounds();
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < m_slots.size(); ++i) {
        Slot& slot = m_slots[i];
        const bool shown = skinsHave(static_cast<int>(i), slot.data->attachment);
        slot.attachment = shown ? slot.data->attachment : std::string();
    }
}

Skeleton::Slot* Skeleton::findSlot(std::string_view name) {
    const int index = m_data->findSlot(name);
    return index < 0 ? nullptr : &m_slots[static_cast<size_t>(index)];
}

const Skeleton::Slot* Skeleton::findSlot(std::string_view name) const {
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
    if (!attachment.empty() && !hasAttachment(slot, attachment)) {
        log::error(where + ", slot \"" + std::string(slot) + "\": no skin has attachment \"" + std::string(attachment) +
                   "\".");
        return false;
    }
    found->attachment = std::string(attachment);
    return true;
}

void Skeleton::updateWorldTransform() {
    const Vector2 a{m_poseBounds.x * scale.x, m_poseBounds.y * scale.y};
    const Vector2 b{(m_poseBounds.x + m_poseBounds.width) * scale.x, (m_poseBounds.y + m_poseBounds.height) * scale.y};
    const Vector2 min{std::min(a.x, b.x) + position.x, std::min(a.y, b.y) + position.y};
    const Vector2 max{std::max(a.x, b.x) + position.x, std::max(a.y, b.y) + position.y};
    m_bounds = Rect::fromMinMax(min, max);
}

bool Skeleton::skinsHave(int slot, std::string_view attachment) const {
    if (attachment.empty()) return false;
    return (m_skin && m_skin->hasAttachment(slot, attachment)) || m_data->defaultSkin().hasAttachment(slot, attachment);
}

}  // namespace engine
