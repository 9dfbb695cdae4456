#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/data/fields.h"
#include "game/core/skins/AnimatorSkinType.h"

namespace Root {

// Resource paths of animator skins by skin type.
class AnimatorConfig : public engine::Component {
public:
    struct AnimatorSettings : engine::Reflected {
        AnimatorSkinType animatorSkinType = AnimatorSkinType::None;
        std::string resourcePath;

        void fields(engine::Fields& f) override {
            f("animatorSkinType", animatorSkinType)("resourcePath", resourcePath);
        }
    };

    std::vector<AnimatorSettings> animatorSettings;
    std::map<AnimatorSkinType, std::string> animatorSkins;

    void fields(engine::Fields& f) override { f("animatorSettings", animatorSettings); }

    // Fills animatorSkins; the first item of a type wins.
    void Init();
};

}  // namespace Root
