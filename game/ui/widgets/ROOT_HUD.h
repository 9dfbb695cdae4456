#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace Root {

// Base of the HUD components: the HUD's layout rectangle and its size as first initialised.
class ROOT_HUD : public engine::Component {
public:
    engine::RectTransform* Rect() const { return _rect.get(); }
    float OriginalWidth() const { return _originalWidth; }
    float OriginalHeight() const { return _originalHeight; }

    // Takes the rectangle; the first call alone records its size, so later layouts grow from it.
    virtual void Init();

protected:
    // For a HUD whose layout is given entirely from outside: its first size counts as zero.
    void ForgetOriginalSize() {
        _originalWidth = 0;
        _originalHeight = 0;
        _originalSizeSet = true;
    }

private:
    engine::Ptr<engine::RectTransform> _rect;
    float _originalWidth = 0;
    float _originalHeight = 0;
    bool _originalSizeSet = false;
};

}  // namespace Root
