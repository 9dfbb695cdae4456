#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {

class BaseInputModule;
class BaseRaycaster;
class EventSystem;

// One hit of a pointer ray: the object, who found it and how it sorts against other hits.
struct RaycastResult {
    Ptr<GameObject> gameObject;
    BaseRaycaster* module = nullptr;
    float distance = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    // Sorting, most significant first: the module's sort priority, sorting order, then depth (higher is on top).
    int sortingOrder = 0;
    int depth = 0;
    int index = 0;
    bool isValid() const { return module != nullptr && gameObject; }
};

// What every event carries; handlers may mark it used.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem;
    bool used = false;
    void use() { used = true; }
    void reset() { used = false; }
    GameObject* selectedObject() const;
    BaseInputModule* currentInputModule() const;
};

// One pointer (mouse button or touch) over the frames of one press.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };
    using BaseEventData::BaseEventData;

    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;

    Ptr<GameObject> pointerEnter;
    // The object that took the press (a down handler), the raw hit under the press, the drag receiver,
    // and the previous press (for click counts).
    Ptr<GameObject> pointerPress;
    Ptr<GameObject> rawPointerPress;
    Ptr<GameObject> pointerDrag;
    Ptr<GameObject> lastPress;
    std::vector<Ptr<GameObject>> hovered;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;

    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;
    bool dragging = false;
    bool useDragThreshold = true;

    bool isPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

enum class MoveDirection { Left, Up, Right, Down, None };

// A navigation move (arrows, a stick).
class AxisEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;
    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace engine
