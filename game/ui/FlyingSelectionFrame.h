#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

class SelectableObject;

// One player's selection frame: a picture on the object the player has selected. So far it is shown,
// hidden, tinted and told its target; the flight to the target comes with the controller cursor.
class FlyingSelectionFrame : public engine::Component {
public:
    // Activates the frame's object; the input manager calls it for every player at start-up.
    void Init();
    void TurnFrameOn() { ChangeFrameVisibility(true); }
    void TurnFrameOff() { ChangeFrameVisibility(false); }
    void SetTarget(SelectableObject* target);
    void Color(engine::Color color);
    SelectableObject* Target() const { return _currTarget.get(); }
    bool FrameVisible() const;

protected:
    void awake() override;

private:
    void ChangeFrameVisibility(bool visible);

    engine::Ptr<SelectableObject> _currTarget;
};

}  // namespace Root
