#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class Sprite;
}  // namespace engine

namespace Root {
class SkinableImage;
class SkinableText;
}  // namespace Root

namespace Minigames {

// The hint of the running minigame: its tutorial picture beside its translated text, the picture fitted
// into half of the content area with its proportions kept.
class MinigameTutorialPopup : public Root::ROOT_Popup {
public:
    engine::Ptr<Root::SkinableImage> tutorialImage;
    engine::Ptr<Root::SkinableText> tutorialText;
    engine::Ptr<engine::RectTransform> contentRect;
    engine::Ptr<engine::HorizontalLayoutGroup> horizontalLayoutGroup;  // on contentRect, found on the first frame

    void fields(engine::Fields& f) override;

    bool Interactive() const override { return false; }
    void Open() override;

    void LoadTutorialData();
    // The running minigame's tutorial picture, none without one.
    std::shared_ptr<engine::Sprite> GetTutorialSprite() const;
    // The translated tutorial text; the label's own text when the minigame has no text key.
    std::string GetTutorialText() const;
    void SetTutorialContentSize();

protected:
    void start() override;
};

}  // namespace Minigames
