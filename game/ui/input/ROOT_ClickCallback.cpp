/*
 * Turns pointer phases into calls of the trigger event and of the actions registered for the
 * phase. Registration, removal and lookup share ListOf, which maps a phase to its list. Click
 * stores the positions, selects the object, fires the event and then passes each action through
 * CallMouseEventAction, which may hold back a release.
 */
#include "game/ui/input/ROOT_ClickCallback.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_system.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ClickCallback, engine::Component)

namespace {
// Closer than this, a release counts as at the press position.
constexpr float SamePositionSqrDistance = 1e-10f;
}  // namespace

void ROOT_ClickCallback::fields(engine::Fields& f) {
    f("gameplayOnly", gameplayOnly)("callback", callback)("isInteractable", isInteractable)("eventPosition",
                                                                                             eventPosition);
}

// Being a template on the callback's constness, one switch serves both the editing methods and the
// const GetActions.
template <class Self>
auto ROOT_ClickCallback::ListOf(Self& self, ActionButtonEventType mouseEventType) -> decltype(&self._mouseDownActions) {
    switch (mouseEventType) {
    case ActionButtonEventType::ButtonDown: return &self._mouseDownActions;
    case ActionButtonEventType::ButtonUp: return &self._mouseUpActions;
    case ActionButtonEventType::ButtonHold: return &self._mouseHoldActions;
    case ActionButtonEventType::None: break;
    }
    return nullptr;
}

void ROOT_ClickCallback::AddAction(ActionButtonEventType mouseEventType, ClickAction action) {
    if (std::vector<ClickAction>* list = ListOf(*this, mouseEventType)) list->push_back(std::move(action));
}

void ROOT_ClickCallback::RemoveAction(ActionButtonEventType mouseEventType, const ClickAction& action) {
    std::vector<ClickAction>* list = ListOf(*this, mouseEventType);
    if (!list) return;
    // Equality compares the shared callable, not its code: a copy of the added action matches,
    // while the same lambda wrapped a second time does not.
    const auto found = std::find(list->begin(), list->end(), action);
    if (found != list->end()) list->erase(found);
}

const std::vector<ClickAction>& ROOT_ClickCallback::GetActions(ActionButtonEventType mouseEventType) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<ClickAction> none;
    const std::vector<ClickAction>* list = ListOf(*this, mouseEventType);
    return list ? *list : none;
}

void ROOT_ClickCallback::ClearAllActions() {
    _mouseDownActions.clear();
    _mouseHoldActions.clear();
    _mouseUpActions.clear();
}

void ROOT_ClickCallback::Click(ActionButtonEventType mouseEventType, engine::Vector3 evPos) {
    if (!isInteractable) return;
    eventPosition = evPos;
    // Hold and release leave this position alone, so that a release can be measured against its
    // press.
    if (mouseEventType == ActionButtonEventType::ButtonDown) onButtonDownPosition = evPos;

    engine::EventSystem* eventSystem = engine::EventSystem::current();
    engine::BaseEventData data(eventSystem);
    // Selected before the event fires, so listeners already find this object selected.
    if (eventSystem) eventSystem->setSelectedGameObject(&gameObject(), data);
    callback.invoke(data);

    const std::vector<ClickAction> actions = GetActions(mouseEventType);
    for (const ClickAction& action : actions) CallMouseEventAction(action, mouseEventType, evPos);
}

void ROOT_ClickCallback::CallMouseEventAction(const ClickAction& action, ActionButtonEventType mouseEventType,
                                              engine::Vector3 evPos) {
    // The limit is a squared distance, so it stands for 0.00001 units. A press at (1, 2, 0)
    // released at (1.001, 2, 0) gives about 0.000001, which is above it, and the static release is
    // skipped.
    const bool awayFromPress = (onButtonDownPosition - evPos).sqrMagnitude() >= SamePositionSqrDistance;
    if (mouseEventType == ActionButtonEventType::ButtonUp && _staticOnButtonUp && awayFromPress) return;
    action();
}

}  // namespace Root
