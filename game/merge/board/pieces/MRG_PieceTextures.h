#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace Merge {

// Where pieces take their pictures from: one texture per piece id. The IO manager implements it;
// pieces find it with Root::Managers::Lookup.
class MRG_PieceTextures {
public:
    virtual ~MRG_PieceTextures() = default;
    // None when the id has no texture.
    virtual std::shared_ptr<engine::Sprite> GetBoardItemTextureByName(const std::string& name) const = 0;
};

}  // namespace Merge
