#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace Root {

class ROOT_Clock;

// Base of the HUD components: the HUD's layout rectangle and its size as first laid out.
class ROOT_HUD : public engine::Component {
public:
    engine::RectTransform* Rect() const { return _rect.get(); }
    float OriginalWidth() const { return _originalWidth; }
    float OriginalHeight() const { return _originalHeight; }

    virtual void Init() {}
    // The level clock the HUD shows; none for a HUD without one.
    virtual ROOT_Clock* Clock() const { return nullptr; }

protected:
    // Takes the rectangle and its first size.
    void awake() override;
    // For a HUD whose layout is given entirely from outside.
    void ForgetOriginalSize() {
        _originalWidth = 0;
        _originalHeight = 0;
    }

private:
    engine::Ptr<engine::RectTransform> _rect;
    float _originalWidth = 0;
    float _originalHeight = 0;
};

}  // namespace Root
