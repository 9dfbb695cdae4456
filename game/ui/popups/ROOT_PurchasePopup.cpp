/*
 * Dresses the yes/no confirmation form as an offer for one collectible. Open sets the price,
 * currency icon and picture, picks the confirm label, hands the texts and callbacks to the base
 * form, and then adjusts the confirm button. It resizes the picture and frame to the sizes that
 * start recorded, so start has to run before Open.
 */
#include "game/ui/popups/ROOT_PurchasePopup.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/text.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IPurchasableCollectible.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PurchasePopup, Root::ROOT_ConfirmationPopup)

namespace {

// Gives null for an unset image, so SizeOf and Resize share one check.
engine::RectTransform* RectOf(const engine::Ptr<engine::Image>& part) {
    return part ? engine::rectTransformOf(*part) : nullptr;
}

engine::Vector2 SizeOf(const engine::Ptr<engine::Image>& part) {
    const engine::RectTransform* rect = RectOf(part);
    // The default size for a missing part goes unused, as Resize skips that same part.
    return rect ? rect->sizeDelta() : engine::Vector2{};
}

void Resize(const engine::Ptr<engine::Image>& part, engine::Vector2 size) {
    if (engine::RectTransform* rect = RectOf(part)) rect->setSizeDelta(size);
}

std::string LevelNumber(const std::string& levelId) {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Without a profile the raw level id takes the place of the visible number.
    return profile ? profile->GetLevelVisibleNumber(levelId) : levelId;
}

}  // namespace

void ROOT_PurchasePopup::fields(engine::Fields& f) {
    ROOT_ConfirmationPopup::fields(f);
    f("costLabel", costLabel)("image", image)("imageBackground", imageBackground)("imageFrame", imageFrame)(
        "premiumCurrencyIcon", premiumCurrencyIcon)("coinIcon", coinIcon)("comingSoonDesc", comingSoonDesc);
}

void ROOT_PurchasePopup::start() {
    ROOT_ConfirmationPopup::start();
    nativeImageSize = SizeOf(image);
    nativeFrameSize = SizeOf(imageFrame);
}

void ROOT_PurchasePopup::ToggleCurrency() {
    // Both calls read the same flag with opposite sense, so exactly one of the two icons is meant
    // to show.
    PopupParts::SetShown(coinIcon, !isCollectiblePurchase);
    PopupParts::SetShown(premiumCurrencyIcon, isCollectiblePurchase);
}

std::string ROOT_PurchasePopup::LockedConfirmLabel(const std::string& lockText, const std::string& levelNumber,
                                                   const std::string& purchaseLabel) {
    const std::vector<std::string> pieces = engine::split(lockText, ' ');
    // Only an exact last word counts. With number "12", "Finish level levelName" becomes "Finish
    // level 12" and "levelName" alone becomes "12", while "Finish levelName!" ends in another word
    // and yields the purchase label.
    if (pieces.empty() || pieces.back() != "levelName") return purchaseLabel;
    std::string label;
    for (size_t i = 0; i + 1 < pieces.size(); ++i) label += pieces[i] + " ";
    return label + levelNumber;
}

void ROOT_PurchasePopup::Open(const IPurchasableCollectible* collectible, std::function<void()> onConfirm,
                              std::function<void()> onDecline, bool setOnTop) {
    if (!collectible) return;
    // Set before ToggleCurrency, which chooses the icon from it.
    isCollectiblePurchase = true;
    ToggleCurrency();
    PopupParts::SetLabel(costLabel, std::to_string(collectible->Price()));
    PopupParts::SetShown(descriptionText, true);
    PopupParts::SetShown(comingSoonDesc, false);
    Resize(image, nativeImageSize);
    Resize(imageFrame, nativeFrameSize);
    if (engine::Image* picture = image.get()) picture->setSprite(SkinParts::EngineSprite(collectible->PurchaseImage()));

    std::string confirm = ITranslations::Translate("ui_purchase");
    // The unfinished level changes only the label here; whether the button can be pressed is
    // decided separately by CanBePurchased below.
    if (!collectible->IsRequiredLevelComplete()) {
        confirm = LockedConfirmLabel(ITranslations::Translate("ui_collectibles_levelLocked"),
                                     LevelNumber(collectible->RequiredLevel()), confirm);
    }
    // The base form receives texts that are already translated, and both callbacks are moved into
    // it, so they are not usable here afterwards.
    ROOT_ConfirmationPopup::Open(std::move(onConfirm), std::move(onDecline),
                                 ITranslations::Translate(collectible->NameKey()),
                                 ITranslations::Translate(collectible->DescriptionKey()), confirm,
                                 ITranslations::Translate("ui_cancel"), std::nullopt, std::nullopt,
                                 ButtonSkinType::confirmation, ButtonSkinType::cancel, setOnTop, false);
    // Comes after the base Open, so this state holds whatever the form did to the button.
    if (engine::Button* button = confirmButton.get()) button->setInteractable(collectible->CanBePurchased());
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

}  // namespace Root
