/*
 * Registers the selectable component, whose answers here depend on no state or argument. Queries
 * return false, null or a default value, actions leave the object as it was, and no field is
 * exchanged with scene data.
 */
#include "game/ui/SelectableObject.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, SelectableObject, engine::Component)

void SelectableObject::fields(engine::Fields& /*f*/) {}
bool SelectableObject::IsActive() const { return false; }
// Null for every button, so a caller has to test the result before using it.
engine::GameObject* SelectableObject::GetInteractionObject(ActionButtonType /*button*/) { return nullptr; }
bool SelectableObject::CheckIfActive() const { return false; }
bool SelectableObject::TryHandleButtonEvent(ActionButtonType, ActionButtonEventType) { return false; }
bool SelectableObject::TryHandleDirection(AxisDirection, AxisDirection, ActionButtonEventType) { return false; }
void SelectableObject::Select(int /*playerId*/) {}
void SelectableObject::OnDeselect(int /*playerId*/) {}
void SelectableObject::OnHover(int /*playerId*/) {}
bool SelectableObject::CanBeSelected() const { return false; }
bool SelectableObject::IsSelected() const { return false; }
engine::Vector2 SelectableObject::GetCenter() const { return {}; }
// The list is empty rather than four default points, so a caller must check its size before
// indexing a corner.
std::vector<engine::Vector2> SelectableObject::GetCorners() const { return {}; }
engine::Vector3 SelectableObject::GetPosition() const { return {}; }
engine::Vector3 SelectableObject::GetSize() const { return {}; }
void SelectableObject::Hide() {}
void SelectableObject::awake() {}

}  // namespace Root
