/*
 * Offers a choice between a device save and a cloud save and runs the callback of the one picked.
 * Init puts the premium currency icon in both info panels; each Open replaces the button callbacks
 * and refills the panels. The slots are read only during Open and turned into label text, so the
 * popup keeps no reference to them.
 */
#include "game/ui/popups/ROOT_SaveChoicePopup.h"

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/economy/ROOT_PurchaseManager.h"
#include "game/data/economy/ROOT_Resources.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_SaveInfoPanel, engine::Component)
ENGINE_REGISTER(Root, ROOT_SaveChoicePopup, Root::ROOT_Popup)

namespace {

constexpr const char* PremiumCurrency = "premium_currency";

// A slot without the currency shows 0.
std::uint32_t PremiumCurrencyOf(const ROOT_Slot& slot) {
    ROOT_Resources::ResourcePtr resource;
    // The lookup runs only when the slot has resources, and a lookup that succeeds with a null
    // pointer still counts as not found.
    const bool found = slot.resources && slot.resources->TryGetFromName(PremiumCurrency, resource) && resource;
    return found ? resource->value : 0;
}

int CurrentLevelNumber() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // 0 stands for no profile or no current level.
    if (!profile || profile->currentLevel.empty()) return 0;
    return profile->GetLevelNumber(profile->currentLevel, false);
}

void WireChoice(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // The popup is reused, so the callbacks of the previous opening must go; otherwise one click
    // after a second Open would run both the old and the new one.
    button->onClick.removeAllListeners();
    // An empty callback is not added, since calling an empty std::function throws. The button then
    // does nothing from this wiring, as its old listeners are already gone.
    if (action) button->onClick.addListener(std::move(action));
}

}  // namespace

void ROOT_SaveInfoPanel::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("levelText", levelText)("premiumCurrencyImage", premiumCurrencyImage)("premiumCurrencyText", premiumCurrencyText);
}

void ROOT_SaveInfoPanel::Init() {
    ROOT_PurchaseManager* purchases = Managers::PurchaseManager();
    engine::Image* image = premiumCurrencyImage.get();
    // Without the purchase manager or the image, the panel keeps the sprite it already has.
    if (!purchases || !image) return;
    image->setSprite(SkinParts::EngineSprite(purchases->GetSpriteForResource(ROOT_ResourcesIds::Premium)));
}

void ROOT_SaveInfoPanel::Set(int levelNumber, std::uint32_t premiumCurrencyCount) {
    // Only the word is translated: level 12 gives the translation of "level", a space and "12".
    PopupParts::SetLabel(levelText, ITranslations::Translate("level") + " " + std::to_string(levelNumber));
    PopupParts::SetLabel(premiumCurrencyText, std::to_string(premiumCurrencyCount));
}

void ROOT_SaveChoicePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("deviceButton", deviceButton)("cloudButton", cloudButton)("deviceSaveInfoPanel", deviceSaveInfoPanel)(
        "cloudSaveInfoPanel", cloudSaveInfoPanel);
}

void ROOT_SaveChoicePopup::Init() {
    ROOT_Popup::Init();
    // Follows the base Init and gives each panel its icon, which does not depend on the saves, so
    // Open need not set it again.
    InitializePanels();
}

void ROOT_SaveChoicePopup::InitializePanels() {
    if (ROOT_SaveInfoPanel* panel = deviceSaveInfoPanel.get()) panel->Init();
    if (ROOT_SaveInfoPanel* panel = cloudSaveInfoPanel.get()) panel->Init();
}

void ROOT_SaveChoicePopup::Open(const ROOT_Slot& deviceSaveData, const ROOT_Slot& cloudSaveData,
                                std::function<void()> onDeviceChosen, std::function<void()> onCloudChosen) {
    ROOT_Popup::Open();
    // Moved into the button's listener, so the popup holds the callback until the next Open
    // replaces it.
    WireChoice(deviceButton.get(), std::move(onDeviceChosen));
    WireChoice(cloudButton.get(), std::move(onCloudChosen));
    OpenPanels(deviceSaveData, cloudSaveData);
}

void ROOT_SaveChoicePopup::OpenPanels(const ROOT_Slot& deviceSaveData, const ROOT_Slot& cloudSaveData) {
    const int level = CurrentLevelNumber();
    // Each panel is optional by itself: if one is missing, the other is still filled.
    if (ROOT_SaveInfoPanel* panel = deviceSaveInfoPanel.get()) panel->Set(level, PremiumCurrencyOf(deviceSaveData));
    if (ROOT_SaveInfoPanel* panel = cloudSaveInfoPanel.get()) panel->Set(level, PremiumCurrencyOf(cloudSaveData));
}

}  // namespace Root
