#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/core/util/Sprite.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

// Tells the player about an earlier game and opens its store page. The back key does not close it.
class ROOT_PreviousGameInfoPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;

    static constexpr const char* StoreLink = "https://play.google.com/store/apps/details?id=";

    engine::Ptr<engine::Text> descriptionText;
    engine::Ptr<engine::Image> chapterIcon;
    engine::Ptr<engine::Button> actionButton;
    engine::Ptr<engine::RectTransform> contentLayoutRect;

    ROOT_PreviousGameInfoPopup();

    void fields(engine::Fields& f) override;

    void Init() override;
    void Open(const std::string& gameOnStoreID, const std::string& description, const Sprite& icon);
    void OnActionButtonClick();
    bool TryHandlingEscape() override { return false; }
    const std::string& StoreGameID() const { return _storeGameID; }

private:
    std::string _storeGameID;
};

}  // namespace Root
