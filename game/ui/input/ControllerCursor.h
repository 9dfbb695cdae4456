#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class CursorReceiver;
class SelectableObject;

// The free cursor a game controller moves during cutscenes. It switches the UI over to the reticle
// input module while it is on, and knows the world object near it that reacts to it (its receiver).
class ControllerCursor : public engine::Component {
public:
    float interactionRange = 0.3f;  // world units within which a receiver reacts
    float speed = 5;                // world units a second at full stick

    void fields(engine::Fields& f) override;

    // On: the reticle module takes the UI pointer from the standard one, and the cursor shows.
    void SetActive(bool active);
    void ToggleActive() { SetActive(!_isActive); }
    bool IsActive() const { return _isActive; }
    // By the stick over a frame of real time, kept inside the gameplay camera's view.
    void Move(engine::Vector2 stick);
    // To the object's x and y, or to the origin; the cursor keeps its depth.
    void SetPosition(const SelectableObject& selectableObject);
    void ResetCursorPosition();

    void RegisterReceiver(CursorReceiver* receiver);
    // Only when it is the current one.
    void UnregisterReceiver(const CursorReceiver* receiver);
    // The current receiver's object while it is active; an inactive one is forgotten.
    engine::GameObject* GetReceiver();

private:
    void PlaceAt(engine::Vector2 position);

    bool _isActive = false;
    engine::Ptr<CursorReceiver> _currentReceiver;
};

}  // namespace Root
