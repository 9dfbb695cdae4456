/*
 * Fills the panel with one location's translated name and picture. Init is the way in: it first
 * drops the old click listeners, then sets the image, picks which of two name labels is visible,
 * and shows or hides the locked objects.
 */
#include "game/ui/popups/ROOT_LocationInfoPanel.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/skins/SkinParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_LocationInfoPanel, engine::Component)

namespace {

// The text is set even on a label being disabled, so both name labels hold the current location's
// name; an unassigned label is skipped.
void ShowLabel(engine::Text* label, bool shown, const std::string& text) {
    if (!label) return;
    label->setEnabled(shown);
    label->setText(text);
}

}  // namespace

void ROOT_LocationInfoPanel::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("_locationNameLabel", _locationNameLabel)("_locationNamePremiumLabel", _locationNamePremiumLabel)(
        "_mysteryLocationNameLabel", _mysteryLocationNameLabel)("_locationImage", _locationImage)(
        "_lockedLocationObjects", _lockedLocationObjects)("_chaptersButton", _chaptersButton)(
        "currentLocationName", currentLocationName);
}

void ROOT_LocationInfoPanel::Init(const std::string& locationTitle, const std::string& /*episodeName*/,
                                  const std::optional<Sprite>& sprite, int /*curStars*/, int /*maxStars*/,
                                  bool mlLocation, bool hideLockedLocationObjects, int /*currentNavbarPage*/,
                                  bool /*isRefreshing*/) {
    ResetUI();
    if (engine::Image* image = _locationImage.get()) {
        image->setSprite(SkinParts::EngineSprite(sprite));
        // No picture rather than a blank plate.
        image->setEnabled(sprite.has_value());
    }
    InitializeLabels(locationTitle, mlLocation);
    // The flag is inverted here: true for hiding means inactive.
    if (engine::GameObject* locked = _lockedLocationObjects.get()) locked->setActive(!hideLockedLocationObjects);
}

void ROOT_LocationInfoPanel::ResetUI() {
    // This drops listeners added by other code as well, so a click handler for the button has to
    // be attached after Init, and again after each further Init.
    if (engine::Button* button = _chaptersButton.get()) button->onClick.removeAllListeners();
}

void ROOT_LocationInfoPanel::InitializeLabels(const std::string& locationTitle, bool isMLLocation) {
    // The plain label stays off in both cases; mlLocation picks the mystery label when true and
    // the premium one when false.
    if (engine::Text* plain = _locationNameLabel.get()) plain->setEnabled(false);
    const std::string name = ITranslations::Translate(locationTitle);
    ShowLabel(_locationNamePremiumLabel.get(), !isMLLocation, name);
    ShowLabel(_mysteryLocationNameLabel.get(), isMLLocation, name);
}

}  // namespace Root
