#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider2D;
class RectTransform;
}  // namespace engine

namespace Root {

// Keeps a 2D box collider as large as a UI rectangle, every frame.
class SizeAdjuster : public engine::Component {
public:
    engine::Ptr<engine::RectTransform> sourceTransform;
    engine::Ptr<engine::BoxCollider2D> targetCollider;

    // The collider takes the rectangle's width and height; nothing unless both are set.
    void Adjust();

    void fields(engine::Fields& f) override;

protected:
    void update() override { Adjust(); }
};

}  // namespace Root
