#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "game/merge/board/pieces/MRG_PieceTextures.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace Merge {

// Finds the piece pictures of the merge scene by piece id.
class MRG_IOManager : public engine::Component, public MRG_PieceTextures {
public:
    // The renderer shows the picture named exactly like the piece (the last of several), drawn one unit
    // square; none clears it.
    void GetBoardItemTextureByName(const std::string& name, engine::SpriteRenderer* spriteRenderer) const;
    // The same for a UI image, whose size stays.
    void GetBoardItemTextureByName(const std::string& name, engine::Image* image) const;
    // The picture of that piece id; none when the UI config has none.
    std::shared_ptr<engine::Sprite> GetBoardItemTextureByName(const std::string& name) const override;
};

}  // namespace Merge
