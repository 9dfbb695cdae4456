#include "game/ui/popups/ROOT_COMMON_PaymentPopup.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_COMMON_PaymentPopup, Root::ROOT_Popup)

using PopupParts::SetLabel;
using PopupParts::SetShown;

namespace {

// A price of 2 or more is written after the message; a lone icon gets a space before it.
std::string PaymentLabel(const ROOT_COMMON_PaymentPopup::PaymentButtonData& data) {
    if (data.price >= 2) return data.message + "   " + std::to_string(data.price);
    return data.sprite ? data.message + " " : data.message;
}

}  // namespace

void ROOT_COMMON_PaymentPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("titleText", titleText)("descriptionText", descriptionText)("confirmButton", confirmButton)(
        "cancelButton", cancelButton)("confirmText", confirmText)("cancelText", cancelText)(
        "confirmImage", confirmImage)("cancelImage", cancelImage)("infoPanel", infoPanel)(
        "infoPanelText", infoPanelText)("infoPanelImage", infoPanelImage)("exchangePanel", exchangePanel)(
        "firstHeader", firstHeader)("secondHeader", secondHeader)("firstCurrencyImage", firstCurrencyImage)(
        "firstCurrencyAmountText", firstCurrencyAmountText);
}

void ROOT_COMMON_PaymentPopup::start() {
    ROOT_Popup::start();
    using Self = ROOT_COMMON_PaymentPopup;
    if (engine::Button* button = confirmButton.get()) button->onClick.addListener<Self>(this, &Self::OnConfirm);
    if (engine::Button* button = cancelButton.get()) button->onClick.addListener<Self>(this, &Self::OnDecline);
}

void ROOT_COMMON_PaymentPopup::Open(const std::string& title, const std::string& message,
                                    const PaymentButtonData& cancelButtonData,
                                    const std::optional<PaymentButtonData>& confirmButtonData) {
    SetLabel(titleText, title);
    SetLabel(descriptionText, message);
    SetShown(descriptionText, true);
    SetShown(exchangePanel, false);
    InitializeButtons(cancelButtonData, confirmButtonData);
    OpenShown();
}

void ROOT_COMMON_PaymentPopup::Open(const std::string& title, const std::string& message,
                                    const PaymentButtonData& cancelButtonData,
                                    const std::optional<PaymentButtonData>& confirmButtonData,
                                    const std::string& infoPanelMessage, const std::optional<Sprite>& infoPanelSprite,
                                    const std::map<Goal, bool>& /*goals*/) {
    Open(title, message, cancelButtonData, confirmButtonData);
    SetShown(infoPanel, true);
    SetShown(infoPanelText, true);
    SetLabel(infoPanelText, infoPanelMessage);
    engine::Image* image = infoPanelImage.get();
    if (!image) return;
    image->gameObject().setActive(infoPanelSprite.has_value());
    if (infoPanelSprite) image->setSprite(SkinParts::EngineSprite(infoPanelSprite));
}

void ROOT_COMMON_PaymentPopup::OpenExchangeOperation(const std::string& title, const std::string& firstHeaderMessage,
                                                     const std::string& secondHeaderMessage,
                                                     const std::optional<Sprite>& payCurrencyIcon,
                                                     std::uint32_t payCurrencyAmount,
                                                     const PaymentButtonData& cancelButtonData,
                                                     const std::optional<PaymentButtonData>& confirmButtonData) {
    SetLabel(titleText, title);
    SetShown(descriptionText, false);
    SetShown(exchangePanel, true);
    SetLabel(firstHeader, firstHeaderMessage);
    SetLabel(secondHeader, secondHeaderMessage);
    if (engine::Image* icon = firstCurrencyImage.get()) icon->setSprite(SkinParts::EngineSprite(payCurrencyIcon));
    SetLabel(firstCurrencyAmountText, std::to_string(payCurrencyAmount));
    InitializeButtons(cancelButtonData, confirmButtonData);
    OpenShown();
}

void ROOT_COMMON_PaymentPopup::OpenShown() {
    ROOT_Popup::Open();
    for (const engine::Ptr<engine::Button>& button : {confirmButton, cancelButton}) {
        if (button) button->setInteractable(true);
    }
    SetShown(infoPanel, false);
    SetOnTop();
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

void ROOT_COMMON_PaymentPopup::InitializeButtons(const PaymentButtonData& cancelButtonData,
                                                 const std::optional<PaymentButtonData>& confirmButtonData) {
    if (confirmButtonData) {
        SetPaymentButton(confirmText, confirmImage, *confirmButtonData);
        _onConfirm = confirmButtonData->onClick;
    }
    SetPaymentButton(cancelText, cancelImage, cancelButtonData);
    _onDecline = cancelButtonData.onClick;
    SetShown(confirmButton, confirmButtonData.has_value());
    SetShown(cancelButton, true);
    SetShown(returnButton, false);
}

void ROOT_COMMON_PaymentPopup::SetPaymentButton(const engine::Ptr<engine::Text>& buttonText,
                                                const engine::Ptr<SkinableImage>& buttonImage,
                                                const PaymentButtonData& buttonData) {
    SetLabel(buttonText, PaymentLabel(buttonData));
    if (buttonText && buttonImage) PlaceIconBesideLabel(*buttonText, *buttonImage, buttonData.sprite);
}

void ROOT_COMMON_PaymentPopup::SetCancelButtonForTutorial() {
    SetShown(cancelImage, false);
    engine::Text* label = cancelText.get();
    if (auto* rect = label ? engine::rectTransformOf(*label) : nullptr) {
        rect->setAnchoredPosition({0, 0});
    }
}

void ROOT_COMMON_PaymentPopup::OnConfirm() {
    if (_onConfirm) _onConfirm();
}

void ROOT_COMMON_PaymentPopup::OnDecline() {
    if (std::function<void()> action = std::exchange(_onDecline, nullptr)) {
        action();
        Close();
    }
    ReturnToPreviousView();
}

bool ROOT_COMMON_PaymentPopup::TryHandlingEscape() {
    OnDecline();
    return true;
}

void ROOT_COMMON_PaymentPopup::OnClose() {
    ROOT_Popup::OnClose();
    _onConfirm = nullptr;
}

}  // namespace Root
