#pragma once

#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/ui/event_data.h"

namespace engine {

class EventSystem;

// Turns device input into UI events. Sits beside an EventSystem, which runs the first enabled module
// on its object each frame; enabling another module (a game's own) switches over.
class BaseInputModule : public Component {
public:
    // One frame of input: the event system calls it in its update while this module is current.
    virtual void process() = 0;
    // Whether this module wants to run now; the event system takes the first that does.
    virtual bool shouldActivateModule() const { return isActiveAndEnabled(); }
    virtual void activateModule() {}
    // Leaving: a pointer module sends exits for what its pointers hover.
    virtual void deactivateModule() {}
    // Every frame for every enabled module on the event system's object, before the current one processes.
    virtual void updateModule() {}
    // Whether that pointer is over something a raycaster hits; -1 is the mouse.
    virtual bool isPointerOverGameObject(int /*pointerId*/) const { return false; }

    // The EventSystem on this object; nullptr when there is none.
    EventSystem* eventSystem() const;

protected:
    // The top-most valid hit; an invalid result when there is none. Expects raycastAll's order.
    static RaycastResult findFirstRaycast(const std::vector<RaycastResult>& results);
    // None inside the dead zone (a length), else the dominant axis.
    static MoveDirection determineMoveDirection(Vector2 move, float deadZone = 0.6f);
    // The nearest object that is a or an ancestor of a and also b or an ancestor of b.
    static GameObject* findCommonRoot(GameObject* a, GameObject* b);
    // Exits for the hovered objects no longer under the pointer, then enters for the new ones, up to the
    // first ancestor both share; newEnter null exits everything.
    void handlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);

    // Fresh event data for a frame's non-pointer events.
    BaseEventData& baseEventData();
    AxisEventData& axisEventData(Vector2 move, float deadZone = 0.6f);

private:
    BaseEventData m_baseData;
    AxisEventData m_axisData;
};

// Keeps one PointerEventData per pointer id and turns positions and press edges into enter, exit, down,
// up, click, drag and scroll events. Subclasses feed it: processPointer once per pointer per frame.
class PointerInputModule : public BaseInputModule {
public:
    static constexpr int mouseLeftId = -1;
    static constexpr int mouseRightId = -2;
    static constexpr int mouseMiddleId = -3;
    // Clicks on the same object closer than this (unscaled seconds) raise the click count.
    static constexpr float doubleClickTime = 0.3f;

    // What the pointer hovered when last processed.
    bool isPointerOverGameObject(int pointerId) const override;
    // The data of a tracked pointer; nullptr when there is none.
    const PointerEventData* pointerData(int pointerId) const;

    void deactivateModule() override;

protected:
    // One pointer's frame: moves it to position (raycasting there), sends enter and exit, the press and
    // release edges (both: a press and its release within the frame, a click), drag and scroll. Returns
    // its data.
    PointerEventData& processPointer(int pointerId, Vector2 position, bool pressed, bool released,
                                     Vector2 scroll = {});

    // The steps of processPointer, for subclasses that need another order.
    PointerEventData& getPointerData(int pointerId, bool* created = nullptr);
    void removePointerData(int pointerId);
    void updatePointerPosition(PointerEventData& data, Vector2 position, bool fresh);
    void processMove(PointerEventData& data);
    void processPress(PointerEventData& data, bool pressed, bool released);
    void processDrag(PointerEventData& data);
    void processScroll(PointerEventData& data, Vector2 scroll);
    // A press on something outside the selection clears the selection.
    void deselectIfSelectionChanged(GameObject* pressed, BaseEventData& data);
    // Whether anything a raycaster hits lies under the screen point now.
    bool hitsAnything(Vector2 position) const;

private:
    std::map<int, PointerEventData> m_pointers;
    std::vector<RaycastResult> m_raycasts;
};

// The standard module: the mouse (buttons 0..2, scroll) when there is one or, while fingers are down, the
// touches; the arrows move the selection (repeating while held), Return or KeypadEnter submit, Escape cancels.
class StandaloneInputModule : public PointerInputModule {
public:
    // Unscaled seconds a held arrow waits before repeating, then repeats per second.
    float repeatDelay = 0.5f;
    float inputActionsPerSecond = 10;

    void process() override;
    // Asks the raycasters now, so the answer already holds for this frame's pointer: -1 is the first touch
    // while fingers are down, else the mouse; a finger id is that touch.
    bool isPointerOverGameObject(int pointerId) const override;

    void fields(Fields& fields) override;

protected:
    void processMouse();
    // A mouse that went away hovers nothing and is forgotten.
    void releaseMouse();
    // False when no finger is down.
    bool processTouches();
    // Each returns whether a handler used the event.
    bool sendUpdateEventToSelectedObject();
    bool sendMoveEventToSelectedObject();
    bool sendSubmitEventToSelectedObject();

private:
    // The arrows held now, as a vector of -1, 0 or 1 per axis.
    static Vector2 arrowVector();
    void followPointer(int pointerId, PointerEventData::InputButton button, const PointerEventData& lead, int mouseButton);
    // The mouse button's press and release of this frame, in the order they came.
    void processButton(PointerEventData& data, int mouseButton);

    MoveDirection m_lastMove = MoveDirection::None;
    double m_nextMoveTime = 0;
    int m_consecutiveMoves = 0;
};

}  // namespace engine
