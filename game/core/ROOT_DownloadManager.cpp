/*
 * Registers the download manager component with the engine's type registry.
 */
#include "game/core/ROOT_DownloadManager.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DownloadManager, engine::Component)

}  // namespace Root
