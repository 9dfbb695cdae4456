/*
 * Registers the score-based HUD, naming `ROOT_HUD` as its base type.
 */
#include "game/levels/ROOT_ScoreBased_HUD.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ScoreBased_HUD, Root::ROOT_HUD)

}  // namespace Root
