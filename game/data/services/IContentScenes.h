#pragma once

#include <string>

namespace Root {

// Where a content plays, as the story data asks it; the scenes manager answers. ROOT_ScenesManager
// implements it.
class IContentScenes {
public:
    // The location scene of a content id; "" when nothing matches.
    virtual std::string GetSceneForContent(const std::string& contentID) const = 0;

    // The registered answerer's scene; "" without one.
    static std::string SceneForContent(const std::string& contentID);

protected:
    ~IContentScenes() = default;
};

}  // namespace Root
