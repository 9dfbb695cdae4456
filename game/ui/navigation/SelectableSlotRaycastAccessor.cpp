#include "game/ui/navigation/SelectableSlotRaycastAccessor.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/ui/navigation/RaycastAccessorsGroup.h"
#include "game/ui/navigation/SelectableSlot.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableSlotRaycastAccessor, SelectableObject)

void SelectableSlotRaycastAccessor::fields(engine::Fields& f) {
    SelectableObject::fields(f);
    f("_associatedSlot", _associatedSlot)("_selectionFrameSizeTransform", _selectionFrameSizeTransform)("_group",
                                                                                                          _group);
}

void SelectableSlotRaycastAccessor::start() {
    _colliderScaleFactor = getComponent<engine::RectTransform>() ? UIColliderScale : 1.0f;
    _associatedCollider = getComponent<engine::BoxCollider2D>();
    if (SelectableSlot* slot = _associatedSlot.get()) slot->Deselect(0);
    gameObject().setLayer(CONSTANTS::RAYCAST_ACCESSOR_LAYER_INDEX);
}

SelectableSlot* SelectableSlotRaycastAccessor::GetSelectableSlot() const {
    if (SelectableSlot* slot = _associatedSlot.get()) return slot;
    ROOT_DebugManager::Error(name() + ": Associated selectable slot not assigned");
    return nullptr;
}

bool SelectableSlotRaycastAccessor::IsActive() const {
    const SelectableSlot* slot = GetSelectableSlot();
    return slot && slot->IsActive();
}

void SelectableSlotRaycastAccessor::OnHover(int playerId) {
    if (SelectableSlot* slot = GetSelectableSlot()) slot->Select(playerId);
}

void SelectableSlotRaycastAccessor::OnDeselect(int playerId) {
    if (SelectableSlot* slot = GetSelectableSlot()) slot->Deselect(playerId);
}

engine::GameObject* SelectableSlotRaycastAccessor::GetInteractionObject(ActionButtonType button) {
    SelectableSlot* slot = GetSelectableSlot();
    return slot ? slot->GetInteractionObject(button) : nullptr;
}

engine::Vector2 SelectableSlotRaycastAccessor::ColliderSize() const {
    const engine::BoxCollider2D* box = _associatedCollider.get();
    return box ? box->size() * _colliderScaleFactor : engine::Vector2{};
}

engine::Vector2 SelectableSlotRaycastAccessor::FrameSize() const {
    const engine::RectTransform* frame = _selectionFrameSizeTransform.get();
    if (!frame) return ColliderSize();
    const engine::Vector3 scale = frame->lossyScale();
    const engine::Vector2 size = frame->rect().size();
    return {size.x * scale.x, size.y * scale.y};
}

void SelectableSlotRaycastAccessor::SetGroup(RaycastAccessorsGroup* group) { _group = group; }

}  // namespace Root
