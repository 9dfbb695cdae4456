/*
 * Registers the level debug panel type, naming ROOT_DebugPanel as its base.
 */
#include "game/ui/ROOT_LevelDebugPanel.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LevelDebugPanel, Root::ROOT_DebugPanel)

}  // namespace Root
