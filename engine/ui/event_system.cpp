/*
 * Drives UI input from one current EventSystem per frame: update lets the enabled modules refresh,
 * picks the one that should run and has it process. raycastAll gathers hits from the active
 * raycasters into one list and sorts it with drawnAbove, using raycaster properties read once
 * beforehand. Selection changes go out through ExecuteEvents, guarded by m_selecting against
 * nested changes. Event data reaches the selection and the module through its eventSystem pointer.
 */
#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/core/instances.h"
#include "engine/core/ptr_field.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/input_module.h"
#include "engine/ui/raycaster.h"

namespace engine {

ENGINE_REGISTER(engine, EventSystem, Component)

namespace {

// What the order between two raycasters reads, taken once per raycastAll (a canvas's render priority
// searches the scenes); nothing when the hits come from one raycaster.
struct RaycasterOrder {
    const BaseRaycaster* module = nullptr;
    const Camera* camera = nullptr;
    int sortOrderPriority = 0;
    int renderOrderPriority = 0;
};

std::vector<RaycasterOrder> ordersOf(const std::vector<RaycastResult>& results) {
    std::vector<const BaseRaycaster*> modules;
    for (const RaycastResult& result : results) {
        if (std::find(modules.begin(), modules.end(), result.module) == modules.end()) modules.push_back(result.module);
    }
    std::vector<RaycasterOrder> orders;
    // With a single raycaster, drawnAbove never looks up an order, so the priorities need not be
    // read.
    if (modules.size() < 2) return orders;
    for (const BaseRaycaster* module : modules) {
        orders.push_back({module, module->eventCamera(), module->sortOrderPriority(), module->renderOrderPriority()});
    }
    return orders;
}

// Dereferences the search result unchecked, so module must be in orders. That holds for hits of
// two different raycasters, because ordersOf then lists every module in the results.
const RaycasterOrder& orderOf(const std::vector<RaycasterOrder>& orders, const BaseRaycaster* module) {
    return *std::find_if(orders.begin(), orders.end(), [module](const RaycasterOrder& order) { return order.module == module; });
}

// True when a lies above b on screen.
bool drawnAbove(const RaycastResult& a, const RaycastResult& b, const std::vector<RaycasterOrder>& orders) {
    if (a.module != b.module) {
        const RaycasterOrder& orderA = orderOf(orders, a.module);
        const RaycasterOrder& orderB = orderOf(orders, b.module);
        const Camera* cameraA = orderA.camera;
        const Camera* cameraB = orderB.camera;
        // Cameras decide only when both raycasters have one and the depths differ; a raycaster
        // without a camera is ranked by the priorities below.
        if (cameraA && cameraB && cameraA != cameraB && cameraA->depth != cameraB->depth) {
            return cameraA->depth > cameraB->depth;
        }
        if (orderA.sortOrderPriority != orderB.sortOrderPriority) {
            return orderA.sortOrderPriority > orderB.sortOrderPriority;
        }
        if (orderA.renderOrderPriority != orderB.renderOrderPriority) {
            return orderA.renderOrderPriority > orderB.renderOrderPriority;
        }
    }
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Drawing depths count within one raycaster only.
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    // std::sort does not keep the order of equal elements, so the index settles full ties: the hit
    // reported earlier stays first.
    return a.index < b.index;
}

}  // namespace

EventSystem* EventSystem::current() {
    const std::vector<EventSystem*>& systems = detail::instancesOf<EventSystem>();
    return systems.empty() ? nullptr : systems.back();
}

// Forgetting the module matters as much as deactivating it: after the system is enabled again,
// updateModules sees a change from null and activates the module anew. The selection is kept.
void EventSystem::onDisable() {
    if (BaseInputModule* module = m_module.get()) module->deactivateModule();
    m_module = nullptr;
}

void EventSystem::start() {
    if (GameObject* first = firstSelectedGameObject.get()) setSelectedGameObject(first);
}

void EventSystem::setSelectedGameObject(GameObject* selected, BaseEventData& data) {
    if (m_selecting) {
        log::error("EventSystem::setSelectedGameObject: called while the selection is changing (from a select "
                   "or deselect handler); ignored. Select later, for example on the next frame.");
        return;
    }
    // Selecting the current object again sends no events.
    if (selected == m_selected.get()) return;
    m_selecting = true;
    // m_selected changes between the two calls, so deselect handlers still see the old object as
    // selected and select handlers see the new one. Either object may be null, since execute then
    // does nothing. It also catches what handlers throw, so m_selecting is cleared afterwards.
    ExecuteEvents::execute(m_selected.get(), data, &IDeselectHandler::onDeselect);
    m_selected = selected;
    ExecuteEvents::execute(selected, data, &ISelectHandler::onSelect);
    m_selecting = false;
}

void EventSystem::setSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    setSelectedGameObject(selected, data);
}

bool EventSystem::isPointerOverGameObject(int pointerId) const {
    // Before the first frame has chosen a module, the one that would be chosen answers.
    const BaseInputModule* module = m_module ? m_module.get() : willingModule();
    return module && module->isPointerOverGameObject(pointerId);
}

void EventSystem::raycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const {
    results.clear();
    // A copy: a raycaster may be switched off while others run.
    const std::vector<BaseRaycaster*> raycasters = BaseRaycaster::all();
    for (BaseRaycaster* raycaster : raycasters) {
        if (!raycaster->isActiveAndEnabled()) continue;
        // Kept hits are what a raycast would append, so the order below is a fresh raycast's.
        if (!raycaster->appendKeptHits(data.position, results)) raycaster->raycast(data, results);
    }
    // Numbered after all raycasters have reported and before sorting, so the index records the
    // order of reporting across the whole list.
    for (size_t i = 0; i < results.size(); ++i) results[i].index = static_cast<int>(i);
    const std::vector<RaycasterOrder> orders = ordersOf(results);
    std::sort(results.begin(), results.end(),
              [&orders](const RaycastResult& a, const RaycastResult& b) { return drawnAbove(a, b, orders); });
}

BaseInputModule* EventSystem::willingModule() const {
    for (BaseInputModule* module : getComponents<BaseInputModule>()) {
        if (module->shouldActivateModule()) return module;
    }
    return nullptr;
}

// Deactivates the old module before activating the new one, and stores the new one in between, so
// currentInputModule already returns it inside activateModule. When no module is willing, m_module
// becomes null and update processes nothing.
void EventSystem::updateModules() {
    BaseInputModule* chosen = willingModule();
    BaseInputModule* previous = m_module.get();
    if (chosen == previous) return;
    if (previous) previous->deactivateModule();
    m_module = chosen;
    if (chosen) chosen->activateModule();
}

void EventSystem::update() {
    // Several systems may be enabled at once; only the current one handles input, so a frame is
    // not processed twice.
    if (current() != this) return;
    // Every enabled module is updated, not just the chosen one, and before the choice, so
    // shouldActivateModule can answer from this frame's state.
    for (BaseInputModule* module : getComponents<BaseInputModule>()) {
        if (module->isActiveAndEnabled()) module->updateModule();
    }
    updateModules();
    if (BaseInputModule* module = m_module.get()) module->process();
}

void EventSystem::fields(Fields& f) {
    f("firstSelectedGameObject", firstSelectedGameObject)("sendNavigationEvents", sendNavigationEvents)(
        "pixelDragThreshold", pixelDragThreshold);
}

// Event data asks the system that sent it.
GameObject* BaseEventData::selectedObject() const {
    // Event data may be built without a system, which reads as no selection.
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

BaseInputModule* BaseEventData::currentInputModule() const {
    return eventSystem ? eventSystem->currentInputModule() : nullptr;
}

}  // namespace engine
