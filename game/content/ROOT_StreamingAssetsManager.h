#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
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
    // Reads the file by a request over the next frames and puts its sprite on image; the image keeps what
    // it showed when the read gives no picture or is gone by then.
    engine::Routine SetSpriteOnImage(std::string directoryPath, std::string fileName, std::pair<int, int> size,
                                     engine::Ptr<engine::Image> image) const;
};

}  // namespace Root
