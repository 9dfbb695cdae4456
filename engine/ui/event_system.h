#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/core/object.h"
#include "engine/ui/event_data.h"

namespace engine {

class BaseInputModule;

// Routes input to the UI: keeps the selected object, runs the current input module every frame and
// asks every raycaster what lies under a pointer. The most recently enabled one is current.
class EventSystem : public Component {
public:
    static EventSystem* current();

    // Selected at start.
    Ptr<GameObject> firstSelectedGameObject;
    // Off: no move, submit or cancel events.
    bool sendNavigationEvents = true;
    // Pixels a press moves before it becomes a drag.
    int pixelDragThreshold = 10;

    GameObject* currentSelectedGameObject() const { return m_selected.get(); }
    // Sends deselect to the old selection and select to the new one; null clears. Refused (logged) while
    // a selection change is under way, so a select handler cannot recurse.
    void setSelectedGameObject(GameObject* selected, BaseEventData& data);
    void setSelectedGameObject(GameObject* selected);
    bool alreadySelecting() const { return m_selecting; }

    // Whether the pointer is over anything a raycaster hits; -1: the mouse, or the first touch.
    bool isPointerOverGameObject(int pointerId = -1) const;
    // Every raycaster's hits at data.position, top-most first: between raycasters the camera depth, sort
    // and render priorities; then sorting order, drawing depth (within one raycaster), distance. Only the
    // raycasters whose kept hits no longer hold raycast again.
    void raycastAll(const PointerEventData& data, std::vector<RaycastResult>& results) const;

    // The module that processed the last frame; nullptr before the first.
    BaseInputModule* currentInputModule() const { return m_module.get(); }
    // Switches to the first enabled module on this object that wants to run; the frame does it too.
    void updateModules();

    void fields(Fields& fields) override;

protected:
    void onDisable() override;
    void start() override;
    void update() override;

private:
    // The first module on this object that wants to run.
    BaseInputModule* willingModule() const;

    Ptr<GameObject> m_selected;
    Ptr<BaseInputModule> m_module;
    bool m_selecting = false;
    detail::ListedWhileEnabled<EventSystem> m_listed{*this};
};

}  // namespace engine
