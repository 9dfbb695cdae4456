/*
 * Turns raw mouse, touch and key state into interface events for game objects. Each pointer has a
 * stored PointerEventData, keyed by id, that carries its hover chain, press, drag and click count
 * from frame to frame. A frame's work on a pointer runs in a fixed order: position and raycast,
 * hover, press and release, drag, then scroll, with the later steps reading the hit found by the
 * first. The standalone module picks touches over the mouse, then sends move, submit and cancel to
 * the selected object unless its update event was used.
 */
#include "engine/ui/input_module.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "engine/ui/execute_events.h"

namespace engine {

ENGINE_REGISTER_ABSTRACT(engine, BaseInputModule, Component)
ENGINE_REGISTER_ABSTRACT(engine, PointerInputModule, BaseInputModule)
ENGINE_REGISTER(engine, StandaloneInputModule, PointerInputModule)


EventSystem* BaseInputModule::eventSystem() const { return getComponent<EventSystem>(); }

// Takes the order of the list as it is, so the list must come with the front-most hit first. With
// no valid entry it returns a default result, on which callers test isValid or the object.
RaycastResult BaseInputModule::findFirstRaycast(const std::vector<RaycastResult>& results) {
    for (const RaycastResult& result : results) {
        if (result.isValid()) return result;
    }
    return {};
}

// Lengths are compared squared to avoid a root. The longer axis wins and a tie goes to the
// vertical one, so (1, 1) is Up. A zero move gives None only when deadZone is above 0.
MoveDirection BaseInputModule::determineMoveDirection(Vector2 move, float deadZone) {
    if (move.sqrMagnitude() < deadZone * deadZone) return MoveDirection::None;
    if (std::abs(move.x) > std::abs(move.y)) return move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// Climbs from a until the candidate is b or an ancestor of b, so either object may itself be the
// root. Objects in separate trees give null, and the callers' loops then run to the top of each
// chain.
GameObject* BaseInputModule::findCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (GameObject* candidate = a; candidate; candidate = candidate->parent()) {
        if (candidate == b || b->isChildOf(*candidate)) return candidate;
    }
    return nullptr;
}

// Sends exit and enter just for the part of the hierarchy that differs. Moving from Panel/Button
// to Panel/Icon exits Button and enters Icon, while Panel gets neither. A null newEnter makes the
// pointer leave everything.
void BaseInputModule::handlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter) {
    GameObject* oldEnter = data.pointerEnter.get();
    // Two nulls do not return here: the old object may have been destroyed, and its former parents
    // in hovered still need their exit.
    if (newEnter && newEnter == oldEnter) return;

    // Innermost first, up to the first object both chains share (which stays hovered).
    GameObject* commonRoot = findCommonRoot(oldEnter, newEnter);
    for (GameObject* left = oldEnter; left && left != commonRoot; left = left->parent()) {
        ExecuteEvents::execute(left, data, &IPointerExitHandler::onPointerExit);
        std::erase(data.hovered, Ptr<GameObject>(left));
    }
    // Without a chain to follow (nothing new, or the old object is gone), nothing stays hovered.
    if (!newEnter || !oldEnter) {
        // Moved to a local list so that a handler that changes hovered cannot disturb the loop.
        const std::vector<Ptr<GameObject>> leftovers = std::move(data.hovered);
        data.hovered.clear();
        for (const Ptr<GameObject>& object : leftovers) {
            ExecuteEvents::execute(object.get(), data, &IPointerExitHandler::onPointerExit);
        }
    }
    data.pointerEnter = newEnter;
    for (GameObject* entered = newEnter; entered && entered != commonRoot; entered = entered->parent()) {
        ExecuteEvents::execute(entered, data, &IPointerEnterHandler::onPointerEnter);
        data.hovered.emplace_back(entered);
    }
}

// Rebuilds one shared member on each call, so a used mark from an earlier send does not carry
// over. It also replaces what an earlier reference shows; finish with one before asking again.
BaseEventData& BaseInputModule::baseEventData() {
    m_baseData = BaseEventData(eventSystem());
    return m_baseData;
}

AxisEventData& BaseInputModule::axisEventData(Vector2 move, float deadZone) {
    m_axisData = AxisEventData(eventSystem());
    m_axisData.moveVector = move;
    m_axisData.moveDir = determineMoveDirection(move, deadZone);
    return m_axisData;
}


namespace {

// The press moves on; the previous one is kept for click counts.
void setPress(PointerEventData& data, GameObject* press) {
    // lastPress changes just when a live press is replaced or cleared. Clearing the press on
    // release is thus what stores the object the next press is compared with.
    GameObject* previous = data.pointerPress.get();
    if (previous == press) return;
    if (previous) data.lastPress = previous;
    data.pointerPress = press;
}

}  // namespace

// Answers from the last processed frame, without a new raycast.
bool PointerInputModule::isPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = pointerData(pointerId);
    return data && data->pointerEnter;
}

const PointerEventData* PointerInputModule::pointerData(int pointerId) const {
    auto found = m_pointers.find(pointerId);
    return found == m_pointers.end() ? nullptr : &found->second;
}

PointerEventData& PointerInputModule::getPointerData(int pointerId, bool* created) {
    // Constructs the data just for an unknown id; an existing entry keeps its press and hover
    // state. Callers hold the returned reference while other ids are added, so the container must
    // not move its elements.
    auto [entry, inserted] = m_pointers.try_emplace(pointerId, eventSystem());
    if (inserted) entry->second.pointerId = pointerId;
    if (created) *created = inserted;
    return entry->second;
}

void PointerInputModule::removePointerData(int pointerId) { m_pointers.erase(pointerId); }

void PointerInputModule::deactivateModule() {
    // Hovered objects get their exit before the entries that remember them are cleared.
    for (auto& [id, data] : m_pointers) handlePointerExitAndEnter(data, nullptr);
    m_pointers.clear();
    if (EventSystem* system = eventSystem()) system->setSelectedGameObject(nullptr, baseEventData());
}

PointerEventData& PointerInputModule::processPointer(int pointerId, Vector2 position, bool pressed, bool released,
                                                     Vector2 scroll) {
    bool created = false;
    PointerEventData& data = getPointerData(pointerId, &created);
    // The raycast has to come first, since hover, press and scroll all use its hit. Press comes
    // before drag, so a release in this frame has already cleared pointerDrag and no further drag
    // is sent.
    updatePointerPosition(data, position, created);
    processMove(data);
    processPress(data, pressed, released);
    processDrag(data);
    processScroll(data, scroll);
    return data;
}

void PointerInputModule::updatePointerPosition(PointerEventData& data, Vector2 position, bool fresh) {
    data.reset();
    data.eventSystem = eventSystem();
    // Computed before the old position is overwritten. A new pointer has no earlier position, so
    // its delta is zero rather than a jump from the origin.
    data.delta = fresh ? Vector2{} : position - data.position;
    data.position = position;
    m_raycasts.clear();
    // The position must be in data by now, as the raycast reads it. Without an event system the
    // list stays empty, the pointer hits nothing, and processMove then exits what was hovered.
    if (data.eventSystem) data.eventSystem->raycastAll(data, m_raycasts);
    data.pointerCurrentRaycast = findFirstRaycast(m_raycasts);
}

void PointerInputModule::processMove(PointerEventData& data) {
    handlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.get());
}

// Keeps the selection when the press lands on the selected object and clears it otherwise. It
// selects nothing itself.
void PointerInputModule::deselectIfSelectionChanged(GameObject* pressed, BaseEventData& data) {
    EventSystem* system = eventSystem();
    if (!system) return;
    if (ExecuteEvents::getEventHandler<ISelectHandler>(pressed) != system->currentSelectedGameObject()) {
        system->setSelectedGameObject(nullptr, data);
    }
}

// Both flags may be set in one call: the press part then runs first and the release part completes
// it as a click.
void PointerInputModule::processPress(PointerEventData& data, bool pressed, bool released) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.get();
    if (pressed) {
        data.eligibleForClick = true;
        // Movement that led up to the press belongs to no drag.
        data.delta = {};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        // Runs before the down event, so a handler that selects its object there does not have
        // that selection cleared again.
        deselectIfSelectionChanged(over, data);

        GameObject* press = ExecuteEvents::executeHierarchy(over, data, &IPointerDownHandler::onPointerDown);
        // An object that handles clicks but not presses still becomes the press target, or it
        // could never be clicked.
        if (!press) press = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
        const float now = static_cast<float>(Time::unscaledTime());
        // Time is measured from press to press. With a doubleClickTime of 0.3, presses on one
        // object at 1.0 and 1.2 count 1 and 2, and one at 1.6 counts 1 again.
        const bool repeat = press && press == data.lastPress.get() && now - data.clickTime < doubleClickTime;
        data.clickCount = repeat ? data.clickCount + 1 : 1;
        data.clickTime = now;
        // Must follow the repeat test, because setPress can overwrite lastPress.
        setPress(data, press);
        data.rawPointerPress = over;
        data.pointerDrag = ExecuteEvents::getEventHandler<IDragHandler>(over);
        // Sent once the press is fully set up. A handler can turn useDragThreshold off here to
        // have the drag start at the first movement.
        ExecuteEvents::execute(data.pointerDrag.get(), data, &IInitializePotentialDragHandler::onInitializePotentialDrag);
    }
    if (!released) return;

    GameObject* press = data.pointerPress.get();
    // The object that took the press gets the release even when the pointer has left it. With no
    // such object, the release goes up from whatever was under the press.
    if (press) ExecuteEvents::execute(press, data, &IPointerUpHandler::onPointerUp);
    else ExecuteEvents::executeHierarchy(data.rawPointerPress.get(), data, &IPointerUpHandler::onPointerUp);

    const bool dragged = data.pointerDrag && data.dragging;
    // A click needs the press and the object now under the pointer to resolve to the same handler,
    // so sliding off before release cancels it. An object that is both pressed and dragged keeps
    // its eligibility; released over itself it gets a click and no drop.
    if (press && data.eligibleForClick && press == ExecuteEvents::getEventHandler<IPointerClickHandler>(over)) {
        ExecuteEvents::execute(press, data, &IPointerClickHandler::onPointerClick);
    } else if (dragged) {
        ExecuteEvents::executeHierarchy(over, data, &IDropHandler::onDrop);
    }
    data.eligibleForClick = false;
    setPress(data, nullptr);
    data.rawPointerPress = nullptr;
    // Comes after the drop, so the drop target acts while the drag is still on. dragging and
    // pointerDrag are cleared last because the handler may read them.
    if (dragged) ExecuteEvents::execute(data.pointerDrag.get(), data, &IEndDragHandler::onEndDrag);
    data.dragging = false;
    data.pointerDrag = nullptr;
}

void PointerInputModule::processDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.get();
    if (!drag || !data.isPointerMoving()) return;
    if (!data.dragging) {
        const EventSystem* system = eventSystem();
        const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 0;
        // Measured from the press position, not from the last frame, so slow movement adds up.
        // With a threshold of 10, an offset of (6, 8) gives 100 >= 100 and starts the drag.
        const bool far = (data.position - data.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::execute(drag, data, &IBeginDragHandler::onBeginDrag);
        data.dragging = true;
    }
    // Once a drag starts, a press on another object is released without a click.
    GameObject* press = data.pointerPress.get();
    // This lets a scrolling list take over from a button inside it: the button gets its release,
    // and with no press left and eligibility gone, letting go does not click it.
    if (press && press != drag) {
        ExecuteEvents::execute(press, data, &IPointerUpHandler::onPointerUp);
        data.eligibleForClick = false;
        setPress(data, nullptr);
        data.rawPointerPress = nullptr;
    }
    // The frame that begins a drag also sends the first onDrag.
    ExecuteEvents::execute(drag, data, &IDragHandler::onDrag);
}

void PointerInputModule::processScroll(PointerEventData& data, Vector2 scroll) {
    // Stored even when zero, so the last frame's scroll does not linger in the data.
    data.scrollDelta = scroll;
    if (scroll.sqrMagnitude() == 0) return;
    ExecuteEvents::executeHierarchy(data.pointerCurrentRaycast.gameObject.get(), data, &IScrollHandler::onScroll);
}

bool PointerInputModule::hitsAnything(Vector2 position) const {
    const EventSystem* system = eventSystem();
    if (!system) return false;
    // Uses its own event data and result list, leaving the stored pointers and m_raycasts
    // untouched, so it can be asked at any time.
    PointerEventData probe(const_cast<EventSystem*>(system));
    probe.position = position;
    std::vector<RaycastResult> results;
    system->raycastAll(probe, results);
    return findFirstRaycast(results).isValid();
}


// The selected object hears first. Using that event holds back navigation alone; pointers are
// processed either way. One active touch is enough to skip the mouse for the frame.
void StandaloneInputModule::process() {
    const bool used = sendUpdateEventToSelectedObject();
    if (!processTouches()) {
        // Without a mouse nothing moves the pointer: no raycast a frame for a pointer nobody holds.
        if (Input::mousePresent()) processMouse();
        else releaseMouse();
    }
    const EventSystem* system = eventSystem();
    if (!system || !system->sendNavigationEvents || used) return;
    // A move that was used up ends the frame's navigation; otherwise submit and cancel get their
    // turn.
    if (!sendMoveEventToSelectedObject()) sendSubmitEventToSelectedObject();
}

// Ids from 0 up are fingers. An active finger or the mouse is tested with a new raycast at its
// present position, so the answer does not depend on whether process has run this frame. A finger
// no longer reported falls back to its stored data.
bool StandaloneInputModule::isPointerOverGameObject(int pointerId) const {
    if (pointerId >= 0) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            const Touch touch = Input::getTouch(i);
            if (touch.fingerId == pointerId) return hitsAnything(touch.position);
        }
        return PointerInputModule::isPointerOverGameObject(pointerId);
    }
    // While there are touches the mouse is not processed, so the left button's question is
    // answered for the first finger.
    if (pointerId == mouseLeftId && Input::touchCount() > 0) return hitsAnything(Input::getTouch(0).position);
    return hitsAnything(Input::mousePosition().xy());
}

void StandaloneInputModule::processMouse() {
    bool created = false;
    // This reference stays in use while followPointer adds the entries of the other buttons. Only
    // the left pointer raycasts; the other two copy its result.
    PointerEventData& left = getPointerData(mouseLeftId, &created);
    updatePointerPosition(left, Input::mousePosition().xy(), created);
    processMove(left);
    processButton(left, 0);
    processDrag(left);
    processScroll(left, Input::mouseScrollDelta());
    followPointer(mouseRightId, PointerEventData::InputButton::Right, left, 1);
    followPointer(mouseMiddleId, PointerEventData::InputButton::Middle, left, 2);
}

void StandaloneInputModule::releaseMouse() {
    if (!pointerData(mouseLeftId)) return;
    // Exit events go out for the left pointer alone, as the others never hover. All three entries
    // go, so a returning mouse starts with a zero delta.
    handlePointerExitAndEnter(getPointerData(mouseLeftId), nullptr);
    for (int id : {mouseLeftId, mouseRightId, mouseMiddleId}) removePointerData(id);
}

// The other mouse buttons share the left button's position and hit; enter and exit come from the left one.
void StandaloneInputModule::followPointer(int pointerId, PointerEventData::InputButton button,
                                          const PointerEventData& lead, int mouseButton) {
    // Each button has its own entry, so presses, drags and click counts of different buttons do
    // not mix.
    PointerEventData& data = getPointerData(pointerId);
    data.reset();
    data.eventSystem = lead.eventSystem;
    data.button = button;
    data.delta = lead.delta;
    data.position = lead.position;
    data.pointerCurrentRaycast = lead.pointerCurrentRaycast;
    processButton(data, mouseButton);
    processDrag(data);
}

// A press and a release in one frame are a click, unless the button ends held: then it was let go first
// and pressed anew.
void StandaloneInputModule::processButton(PointerEventData& data, int mouseButton) {
    const bool pressed = Input::getMouseButtonDown(mouseButton);
    const bool released = Input::getMouseButtonUp(mouseButton);
    if (pressed && released && Input::getMouseButton(mouseButton)) {
        // One call with both flags would press and then release, leaving the button held with no
        // press on record.
        processPress(data, false, true);
        processPress(data, true, false);
        return;
    }
    processPress(data, pressed, released);
}

bool StandaloneInputModule::processTouches() {
    const int count = Input::touchCount();
    for (int i = 0; i < count; ++i) {
        const Touch touch = Input::getTouch(i);
        const bool pressed = touch.phase == TouchPhase::Began;
        const bool released = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
        PointerEventData& data = processPointer(touch.fingerId, touch.position, pressed, released);
        if (!released) continue;
        // A lifted finger hovers nothing.
        handlePointerExitAndEnter(data, nullptr);
        removePointerData(touch.fingerId);
    }
    // True also in the frame the last finger lifts, so the mouse does not act in that same frame.
    return count > 0;
}

bool StandaloneInputModule::sendUpdateEventToSelectedObject() {
    const EventSystem* system = eventSystem();
    GameObject* selected = system ? system->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    BaseEventData& data = baseEventData();
    ExecuteEvents::execute(selected, data, &IUpdateSelectedHandler::onUpdateSelected);
    return data.used;
}

// Opposite keys held together cancel out to 0.
Vector2 StandaloneInputModule::arrowVector() {
    const auto axis = [](KeyCode negative, KeyCode positive) {
        return (Input::getKey(positive) ? 1.0f : 0.0f) - (Input::getKey(negative) ? 1.0f : 0.0f);
    };
    return {axis(KeyCode::LeftArrow, KeyCode::RightArrow), axis(KeyCode::DownArrow, KeyCode::UpArrow)};
}

bool StandaloneInputModule::sendMoveEventToSelectedObject() {
    const Vector2 move = arrowVector();
    AxisEventData& data = axisEventData(move);
    if (data.moveDir == MoveDirection::None) {
        // With the arrows let go the repeat state is forgotten, so the next press moves at once.
        m_consecutiveMoves = 0;
        m_lastMove = MoveDirection::None;
        return false;
    }
    const bool pressedNow = Input::getKeyDown(KeyCode::LeftArrow) || Input::getKeyDown(KeyCode::RightArrow) ||
                            Input::getKeyDown(KeyCode::UpArrow) || Input::getKeyDown(KeyCode::DownArrow);
    const double now = Time::unscaledTime();
    // A new key press or another direction acts at once; a held one waits for its time.
    if (pressedNow || data.moveDir != m_lastMove) m_consecutiveMoves = 0;
    else if (now < m_nextMoveTime) return false;

    const float perSecond = inputActionsPerSecond > 0 ? inputActionsPerSecond : 1;
    // The first move waits repeatDelay, later ones the repeat interval. With a delay of 0.5 and 10
    // actions per second, a key held from time 0 moves at 0, 0.5, 0.6 and 0.7. A rate of 0 or less
    // reads as 1, which avoids dividing by zero.
    m_nextMoveTime = now + (m_consecutiveMoves == 0 ? repeatDelay : 1 / perSecond);
    ++m_consecutiveMoves;
    m_lastMove = data.moveDir;
    // Goes to the selected object alone, whereas submit and cancel are sent through its hierarchy.
    ExecuteEvents::execute(data.selectedObject(), data, &IMoveHandler::onMove);
    return data.used;
}

bool StandaloneInputModule::sendSubmitEventToSelectedObject() {
    GameObject* selected = eventSystem() ? eventSystem()->currentSelectedGameObject() : nullptr;
    if (!selected) return false;
    // One event serves both submit and cancel, so used is true if either was taken.
    BaseEventData& data = baseEventData();
    if (Input::getKeyDown(KeyCode::Return) || Input::getKeyDown(KeyCode::KeypadEnter)) {
        ExecuteEvents::executeHierarchy(selected, data, &ISubmitHandler::onSubmit);
    }
    if (Input::getKeyDown(KeyCode::Escape)) ExecuteEvents::executeHierarchy(selected, data, &ICancelHandler::onCancel);
    return data.used;
}

void StandaloneInputModule::fields(Fields& f) {
    f("repeatDelay", repeatDelay)("inputActionsPerSecond", inputActionsPerSecond);
}

}  // namespace engine
