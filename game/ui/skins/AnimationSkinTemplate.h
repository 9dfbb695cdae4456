#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/skins/AnimationSkinType.h"
#include "game/ui/skins/SkinTemplate.h"

namespace engine {
class Image;
}

namespace Root {

// Frame lists: the sprites of the direct children's images, in child order. Without a type list it
// stays as it is, visible.
class AnimationSkinTemplate : public SkinTemplate {
public:
    std::vector<AnimationSkinType> animationSkinTypes;

    void fields(engine::Fields& f) override;
    void Init(ROOT_UIConfig& skin) override;

protected:
    void WriteRecords(ROOT_UIConfig& skin) override;

private:
    std::vector<engine::Ptr<engine::Image>> _images;  // one per child, none for a child without an image
};

}  // namespace Root
