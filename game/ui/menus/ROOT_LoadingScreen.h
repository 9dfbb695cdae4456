#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

namespace Root {

// The visuals of the loading screen template the loading menu copies: the filled bar, the loading
// character and the optional hint line.
class ROOT_LoadingScreen : public engine::Component {
public:
    engine::Ptr<engine::Image> progressBar;  // filled horizontally
    engine::Ptr<engine::SkeletonGraphic> character;
    engine::Ptr<engine::Text> loadingHint;  // none: the screen shows no hint

    engine::Image* ProgressBar() const { return progressBar.get(); }
    engine::SkeletonGraphic* Character() const { return character.get(); }
    engine::Text* LoadingHint() const { return loadingHint.get(); }

    void fields(engine::Fields& f) override;
};

}  // namespace Root
