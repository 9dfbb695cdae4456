#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/widgets/IRectScroller.h"

namespace engine {
class RectTransform;
}

namespace Root {

class ScenePreviewPopup;

// The scene preview's scroller: tells whether a slot is fully in the visible area and pushes the gallery
// sideways towards one that is not.
class ScenePreviewRectScroller : public engine::Component, public IRectScroller {
public:
    engine::Ptr<engine::RectTransform> containerRect;  // the visible area, set in the scene

    void fields(engine::Fields& f) override;

    // Finds the preview popup on the same object.
    void Init() override;
    // The object has a rect transform fully visible from the gameplay camera inside containerRect.
    bool IfObjectFitsRect(const engine::GameObject& object) const override;
    // Pushes the gallery left or right so that the object's left edge comes nearer the container's.
    void ScrollToObject(const engine::GameObject& object) override;

    ScenePreviewPopup* Popup() const { return scenePreviewPopup.get(); }

private:
    engine::Ptr<ScenePreviewPopup> scenePreviewPopup;
};

}  // namespace Root
