/*
 * Turns the images under the template's object into frame lists, one list for each animation skin
 * type named in the template.
 */
#include "game/ui/skins/AnimationSkinTemplate.h"

#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, AnimationSkinTemplate, SkinTemplate)

void AnimationSkinTemplate::fields(engine::Fields& f) { f("animationSkinTypes", animationSkinTypes); }

void AnimationSkinTemplate::Init(ROOT_UIConfig& skin) {
    // An empty type list skips the base Init altogether.
    if (animationSkinTypes.empty()) return;
    SkinTemplate::Init(skin);
}

void AnimationSkinTemplate::WriteRecords(ROOT_UIConfig& skin) {
    _images.clear();
    const engine::GameObject& self = gameObject();
    for (int i = 0; i < self.childCount(); ++i) _images.emplace_back(self.child(i)->getComponent<engine::Image>());
    ForEachRecord(skin, &ROOT_UIConfig::GetAnimationSkin, animationSkinTypes, [this](std::vector<Sprite>& frames) {
        // Old frames are dropped, so writing again replaces the list; with three children and no
        // image on the second, it holds three frames, the middle one empty.
        frames.clear();
        // A child without an image leaves an empty frame.
        for (const auto& image : _images) {
            frames.push_back(image ? SkinParts::SkinSprite(image->sprite()).value_or(Sprite{}) : Sprite{});
        }
    });
}

}  // namespace Root
