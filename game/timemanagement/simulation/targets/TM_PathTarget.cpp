#include "game/timemanagement/simulation/targets/TM_PathTarget.h"

#include "engine/data/type_registry.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_PathTarget, Root::ROOT_PathTarget)

TM_PathTarget::Sprites TM_PathTarget::GetSpriteRenderersToBlink() const { return ROOT_PathTarget::GetSpriteRenderersToBlink(); }

TM_PathTarget::Meshes TM_PathTarget::GetMeshRenderersToBlink() const { return ROOT_PathTarget::GetMeshRenderersToBlink(); }

}  // namespace TimeManagement
