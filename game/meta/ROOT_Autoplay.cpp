#include "game/meta/ROOT_Autoplay.h"

#include "game/core/Managers.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_Autoplay, engine::Component)

ROOT_Autoplay* Managers::Autoplay() {
    return Managers::LookupAndInit<ROOT_Autoplay>();
}

}  // namespace Root
