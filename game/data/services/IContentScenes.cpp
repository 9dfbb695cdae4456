/*
 * Looks up the registered scenes object on each call, so callers hold no pointer to it.
 */
#include "game/data/services/IContentScenes.h"

#include "game/core/managers/Managers.h"

namespace Root {

std::string IContentScenes::SceneForContent(const std::string& contentID) {
    const IContentScenes* scenes = Managers::Lookup<IContentScenes>();
    return scenes ? scenes->GetSceneForContent(contentID) : "";
}

}  // namespace Root
