/*
 * Shows an earlier game's description and icon and sends the player to its store page from the
 * action button. Init attaches the click handler, and Open stores the id that the handler reads at
 * click time, so a later Open changes where the same button leads.
 */
#include "game/ui/popups/ROOT_PreviousGameInfoPopup.h"

#include "engine/base/app.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PreviousGameInfoPopup, Root::ROOT_Popup)

ROOT_PreviousGameInfoPopup::ROOT_PreviousGameInfoPopup() {
    showPopupDim = true;
    pauseGame = true;
    blockGameplayControl = true;
    playGenericPopupSound = true;
}

void ROOT_PreviousGameInfoPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("descriptionText", descriptionText)("chapterIcon", chapterIcon)("actionButton", actionButton)(
        "contentLayoutRect", contentLayoutRect);
}

void ROOT_PreviousGameInfoPopup::Init() {
    ROOT_Popup::Init();
    if (engine::Button* button = actionButton.get()) {
        button->onClick.addListener(this, &ROOT_PreviousGameInfoPopup::OnActionButtonClick);
    }
}

void ROOT_PreviousGameInfoPopup::Open(const std::string& gameOnStoreID, const std::string& description,
                                      const Sprite& icon) {
    // The description arrives as a translation key, not as display text.
    PopupParts::SetLabel(descriptionText, ITranslations::Translate(description));
    if (engine::Image* image = chapterIcon.get()) image->setSprite(SkinParts::EngineSprite(icon));
    _storeGameID = gameOnStoreID;
    // Placed before the base Open, so the content already stands at y -1000 when the opening
    // begins.
    if (engine::RectTransform* content = contentLayoutRect.get()) content->setLocalPosition({0, -1000, 0});
    ROOT_Popup::Open();
}

// The id is appended as it is: "abc" gives a link ending in "id=abc". It is empty until the first
// Open.
void ROOT_PreviousGameInfoPopup::OnActionButtonClick() { engine::app::openUrl(std::string(StoreLink) + _storeGameID); }

}  // namespace Root
