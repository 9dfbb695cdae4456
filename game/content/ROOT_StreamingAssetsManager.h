#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/media/sprite.h"

namespace engine {
class Image;
}

namespace Root {

// Turns image files of the shipped-files folder (a sub-folder such as "Art/MinigamePreviews" and a file
// name) into sprites with their pivot at the bottom-left corner.
class ROOT_StreamingAssetsManager : public engine::Component {
public:
    // Reads the file now. size is only the placeholder's: the sprite takes the image's own size. None, with
    // an error logged, for a missing folder or file, a refused file name or bytes that are no image.
    std::shared_ptr<engine::Sprite> LoadSpriteFromFileBytes(const std::string& directoryPath,
                                                            const std::string& fileName,
                                                            std::pair<int, int> size) const;
    // Puts the file's sprite on image; the image keeps what it showed when there is none.
    void SetSpriteOnImage(const std::string& directoryPath, const std::string& fileName, std::pair<int, int> size,
                          engine::Image& image) const;
};

}  // namespace Root
