/*
 * Registers the panel base as abstract, since Show and Hide are pure virtual.
 */
#include "game/ui/widgets/ExternalPanel.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, ExternalPanel, engine::Component)

}  // namespace Root
