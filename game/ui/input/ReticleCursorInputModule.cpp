/*
 * Turns each cursor object into a UI pointer once per frame: process walks the cursors, and
 * ProcessCursor places the pointer, continues a drag, updates hovering and then reads the button.
 * Press and Release change the pointer data that ProcessDragging reads on the next frame, so a new
 * press drags one frame later at the earliest. PointerPosition has to run before Press for the
 * same cursor, because Press takes its press position from auxVec2, which the cursors share.
 */
#include "game/ui/input/ReticleCursorInputModule.h"

#include "engine/core/destroy.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/media/camera.h"
#include "engine/media/screen.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"

namespace Root {

ENGINE_REGISTER(Root, ReticleCursorInputModule, engine::PointerInputModule)

void ReticleCursorInputModule::fields(engine::Fields& f) {
    // The quoted keys name the data, and eventSystemObject is stored as "eventSystem". Click times
    // and the lock flag are not listed, so they start from their defaults.
    f("eventSystem", eventSystemObject)("eventCamera", eventCamera)("cursorObjects", cursorObjects)(
        "submitButtons", submitButtons)("multipleClicksTimeout", multipleClicksTimeout);
}

void ReticleCursorInputModule::start() {
    if (cursorObjects.empty() || !eventSystemObject) {
        ROOT_DebugManager::ErrorPrompt("Set the game objects in the cursor module.");
        engine::destroy(gameObject());
        return;
    }
    // Unlike the cursors and the event system, the camera may be left out; an assigned one is
    // kept.
    if (eventCamera) return;
    ROOT_DebugManager::WarningPrompt("The cursor module's event camera is unassigned: the main camera is used instead.");
    eventCamera = engine::Camera::main();
}

bool ReticleCursorInputModule::ShouldStartDrag(engine::Vector2 pressPosition, engine::Vector2 currentPosition,
                                               float threshold, bool useDragThreshold) {
    if (!useDragThreshold) return true;
    // Squares are compared, which avoids a root. With threshold 10, a move of (6, 8) gives 36 + 64
    // = 100 and just starts the drag.
    return (pressPosition - currentPosition).sqrMagnitude() >= threshold * threshold;
}

void ReticleCursorInputModule::process() {
    // The cap also keeps the index inside lastClickTime, which holds MaxCursors entries and is
    // read with at() in Press.
    for (int index = 0; index < static_cast<int>(cursorObjects.size()) && index < MaxCursors; ++index) {
        ProcessCursor(index);
    }
}

engine::Vector2 ReticleCursorInputModule::CursorScreenPosition(const engine::GameObject& cursor) const {
    return engine::RectTransformUtility::worldToScreenPoint(eventCamera.get(), cursor.transform().position());
}

engine::Vector2 ReticleCursorInputModule::PointerPosition(const engine::PointerEventData& pointer,
                                                          const engine::GameObject& cursor) {
    const engine::CursorLockMode lock = engine::Cursor::lockState();
    if (lock != engine::CursorLockMode::Locked) {
        // Clearing the flag makes the first locked frame afterwards take the cursor's position
        // anew.
        cursorLocked = false;
        screenPos = auxVec2 = CursorScreenPosition(cursor);
        return auxVec2;
    }
    if (!cursorLocked) {
        cursorLocked = true;
        screenPos = auxVec2 = CursorScreenPosition(cursor);
    }
    const engine::GameObject* dragged = pointer.pointerDrag.get();
    if (!dragged) {
        screenPos = auxVec2 = CursorScreenPosition(cursor);
        return auxVec2;
    }
    draggedObjectPos = CursorScreenPosition(*dragged);
    dragLockedPointerPos = auxVec2 - draggedObjectPos;
    return auxVec2 + dragLockedPointerPos;
}

void ReticleCursorInputModule::ProcessCursor(int index) {
    const engine::GameObject* cursor = cursorObjects[static_cast<size_t>(index)].get();
    // An empty slot is skipped without shifting the others, so each cursor keeps its own button
    // and click time.
    if (!cursor) return;
    bool created = false;
    // The index is the pointer's id, which keeps press and drag state apart per cursor.
    engine::PointerEventData& pointer = getPointerData(index, &created);
    updatePointerPosition(pointer, PointerPosition(pointer, *cursor), created);
    ProcessDragging(pointer);
    processMove(pointer);
    // Both lists come from data and may differ in length, hence the bounds check.
    const std::string& button = static_cast<size_t>(index) < submitButtons.size()
                                    ? submitButtons[static_cast<size_t>(index)]
                                    : std::string();
    if (engine::Input::getButton(button)) Press(pointer, index);
    else if (engine::Input::getButtonUp(button)) Release(pointer);
}

// Repeats on every frame the button is held.
void ReticleCursorInputModule::Press(engine::PointerEventData& pointer, int index) {
    const float now = static_cast<float>(engine::Time::unscaledTime());
    float& lastClick = lastClickTime.at(static_cast<size_t>(index));
    pointer.pressPosition = auxVec2;
    pointer.clickTime = now;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    pointer.eligibleForClick = true;
    // With the timeout at 0.5, a press 0.3 s after lastClick continues the count, while one after
    // 0.6 s restarts it at 1.
    if (now - lastClick > multipleClicksTimeout) pointer.clickCount = 0;
    ++pointer.clickCount;
    lastClick = now;
    engine::GameObject* hit = pointer.pointerCurrentRaycast.gameObject.get();
    pointer.pointerPress = hit;
    pointer.rawPointerPress = hit;
    // This stands before the null check, so a press on empty space passes null on as the
    // selection.
    if (engine::EventSystem* system = eventSystemObject.get()) system->setSelectedGameObject(hit, pointer);
    if (!hit) return;
    // Whatever object this call returns becomes the drag target. It can differ from the hit one, a
    // case ProcessDragging handles.
    pointer.pointerDrag =
        engine::ExecuteEvents::executeHierarchy(hit, pointer, &engine::IPointerDownHandler::onPointerDown);
    dragLockedPointerPos = pointer.position;
}

void ReticleCursorInputModule::Release(engine::PointerEventData& pointer) {
    engine::GameObject* hit = pointer.pointerCurrentRaycast.gameObject.get();
    // Submit goes to the object under the cursor now, which need not be the pressed one. The press
    // fields are cleared only afterwards, so handlers still see them.
    engine::ExecuteEvents::executeHierarchy(hit, pointer, &engine::ISubmitHandler::onSubmit);
    pointer.pointerPress = nullptr;
    pointer.rawPointerPress = nullptr;
    pointer.pointerDrag = nullptr;
    pointer.dragging = false;
    pointer.eligibleForClick = false;
}

void ReticleCursorInputModule::ProcessDragging(engine::PointerEventData& pointer) {
    engine::GameObject* drag = pointer.pointerDrag.get();
    if (!drag) return;
    if (!pointer.dragging) {
        const engine::EventSystem* system = eventSystemObject.get();
        // Without an event system the threshold is 0, which any distance meets.
        const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 0;
        if (!ShouldStartDrag(pointer.pressPosition, pointer.position, threshold, pointer.useDragThreshold)) return;
        engine::ExecuteEvents::execute(drag, pointer, &engine::IBeginDragHandler::onBeginDrag);
        // Keeps onBeginDrag from being sent again until Release resets the flag.
        pointer.dragging = true;
    }
    // When the drag belongs to another object, the pressed one gets its pointer-up and loses its
    // click before onDrag goes out.
    if (engine::GameObject* press = pointer.pointerPress.get(); press && press != drag) {
        engine::ExecuteEvents::execute(press, pointer, &engine::IPointerUpHandler::onPointerUp);
        pointer.eligibleForClick = false;
        pointer.pointerPress = nullptr;
        pointer.rawPointerPress = nullptr;
    }
    engine::ExecuteEvents::execute(drag, pointer, &engine::IDragHandler::onDrag);
}

}  // namespace Root
