#pragma once

#include "engine/base/math.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace Root {

// The measurements of one board placeholder: where it lies, its edges and the size of a piece that makes
// the whole board fit, all in gameplay-world units.
class BoardPlaceholderData {
public:
    float TopBorder = 0;
    float BottomBorder = 0;
    float LeftBorder = 0;
    float RightBorder = 0;
    float SizeOfPiece = 0;
    // Half a piece: the margin around cells and screen corners.
    float DistanceBetweenPieces = 0;
    engine::Vector2 Position;
    engine::Ptr<engine::RectTransform> PlaceholderRect;
    engine::Ptr<engine::SpriteRenderer> Sprite;

    // The size a piece's rectangle takes.
    engine::Vector2 SizeDelta() const { return {SizeOfPiece, SizeOfPiece}; }
};

}  // namespace Root
