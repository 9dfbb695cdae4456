/*
 * Registers the skinable panel as a kind of Panel by name.
 */
#include "game/ui/skins/SkinablePanel.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, SkinablePanel, Panel)

}  // namespace Root
