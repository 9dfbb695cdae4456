#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/ui/input_module.h"

namespace engine {
class Camera;
class EventSystem;
class GameObject;
}  // namespace engine

namespace Root {

// The UI event system's pointer module while the controller cursor is on: each cursor object (one per
// player, at most four) is a pointer at its screen projection, hovering, pressing, dragging and
// submitting with its player's submit button.
class ReticleCursorInputModule : public engine::PointerInputModule {
public:
    static constexpr int MaxCursors = 4;

    engine::Ptr<engine::EventSystem> eventSystemObject;  // required
    engine::Ptr<engine::Camera> eventCamera;             // projects the cursors; the main camera when unset
    std::vector<engine::Ptr<engine::GameObject>> cursorObjects;
    // The engine input button that presses for cursor 0 to 3.
    std::vector<std::string> submitButtons{"JoystickButton0", "P2Click", "P3Click", "P4Click"};
    float multipleClicksTimeout = 0.5f;  // longest gap (unscaled seconds) between clicks of one multi-click
    std::vector<float> lastClickTime = std::vector<float>(MaxCursors, 0.0f);
    bool cursorLocked = true;            // follows the engine's cursor lock mode

    void fields(engine::Fields& f) override;
    void process() override;

    // Without a threshold at once; else once the pointer went the threshold's distance from the press.
    static bool ShouldStartDrag(engine::Vector2 pressPosition, engine::Vector2 currentPosition, float threshold,
                                bool useDragThreshold);

protected:
    // The configuration check: a module without cursors or event system reports and removes itself.
    void start() override;

private:
    engine::Vector2 CursorScreenPosition(const engine::GameObject& cursor) const;
    // Where the pointer stands this frame, honouring the engine's cursor lock.
    engine::Vector2 PointerPosition(const engine::PointerEventData& pointer, const engine::GameObject& cursor);
    void ProcessCursor(int index);
    void Press(engine::PointerEventData& pointer, int index);
    void Release(engine::PointerEventData& pointer);
    void ProcessDragging(engine::PointerEventData& pointer);

    engine::Vector2 auxVec2;
    engine::Vector2 screenPos;
    engine::Vector2 dragLockedPointerPos;
    engine::Vector2 draggedObjectPos;
};

}  // namespace Root
