#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Root {

// The tutorial spotlight: a copy of the UI manager's spotlight template lights the object a tutorial
// step points at. Popups that must stay lit lift it above everything and put it back.
class ROOT_SpotLight : public engine::Component {
public:
    // True while it lights something: its object is shown.
    bool Active() const;
    // Under the UI manager's on-top canvas, keeping its world placement: its last child when setLast
    // (drawn above everything), else its first. Nothing without that canvas.
    void SetOnTop(bool setLast);
    // Back under the parent it had when it was created, keeping its world placement.
    void Reset();

protected:
    void awake() override;

private:
    engine::Ptr<engine::GameObject> _defaultParent;
};

}  // namespace Root
