/*
 * Opens the base popup and readies its label for the animation, which calls PlayLastCustomerSound
 * through its registered method name.
 */
#include "game/timemanagement/flow/ui/TM_LastCustomerPopup.h"

#include "engine/core/game_object.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/config/UISoundMarker.h"
#include "game/data/services/ITranslations.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_LastCustomerPopup, Root::ROOT_Popup)
ENGINE_METHOD(TM_LastCustomerPopup, PlayLastCustomerSound)

void TM_LastCustomerPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("useText", useText)("text", text);
}

void TM_LastCustomerPopup::Open() {
    ROOT_Popup::Open();
    // Coming after the base Open, this leaves the label hidden whatever state Open put it in.
    PrepareText();
}

void TM_LastCustomerPopup::PrepareText() {
    engine::Text* label = text.get();
    if (!label) return;
    // Hidden even when useText is off; the label then keeps the text it already had.
    label->gameObject().setActive(false);
    if (useText) label->setText(Root::ITranslations::Translate("last_customer"));
}

void TM_LastCustomerPopup::PlayLastCustomerSound() {
    Root::ROOT_AudioManager::PlayUISoundOnManager(Root::UISoundMarker::LastCustomer);
}

}  // namespace TimeManagement
