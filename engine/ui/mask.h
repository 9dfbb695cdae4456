#pragma once

#include "engine/core/component.h"

namespace engine {

class GameObject;

// Clips the drawing of the object's children to its rectangle (a mask's graphic is its shape; any shape
// clips as its rectangle).
class Mask : public Component {
public:
    // Off: the object's own graphics only shape the clip and are not drawn.
    bool showMaskGraphic = true;

    // The enabled mask on the object, if any.
    static const Mask* on(const GameObject& object);

    void fields(Fields& fields) override;
};

// A mask without a graphic: the children are clipped to the rectangle.
class RectMask2D : public Mask {};

}  // namespace engine
