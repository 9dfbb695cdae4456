#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
}

namespace Root {

// Keeps the skeletal-animation graphic on its object whole inside its UI rectangle, keeping its
// proportions.
class SkeletonGraphicFitter : public engine::Component {
protected:
    // Takes the rectangle, the skeleton's size and the z scale.
    void start() override;
    void update() override;

private:
    float _graphicWidth = 0;
    float _graphicHeight = 0;
    float _referenceZ = 1;
    engine::Ptr<engine::RectTransform> _rectTransform;
};

}  // namespace Root
