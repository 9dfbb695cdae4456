/*
 * Turns the settings list into a map by skin type; calling Init again adds missing types but never
 * replaces a path.
 */
#include "game/core/skins/AnimatorConfig.h"

#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, AnimatorConfig, engine::Component)

void AnimatorConfig::Init() {
    for (const AnimatorSettings& settings : animatorSettings) {
        animatorSkins.try_emplace(settings.animatorSkinType, settings.resourcePath);
    }
}

}  // namespace Root
