#include "game/ui/popups/ROOT_ConfirmationPopup.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ConfirmationPopup, Root::ROOT_Popup)

using PopupParts::RunOnce;
using PopupParts::SetLabel;
using PopupParts::SetShown;

namespace {

engine::RectTransform* RectOf(engine::Component& component) {
    return engine::rectTransformOf(component);
}

void PlaceOptionalIcon(const engine::Ptr<engine::Text>& label, const engine::Ptr<engine::Image>& icon,
                       const std::optional<Sprite>& sprite) {
    if (label && icon) PlaceIconBesideLabel(*label, *icon, sprite);
}

void ApplySkin(SkinableButton* button, ButtonSkinType wanted) {
    if (button && button->Skin() != wanted) button->SetSkin(wanted);
}

}  // namespace

void PlaceIconBesideLabel(engine::Text& label, engine::Image& icon, const std::optional<Sprite>& sprite) {
    engine::RectTransform* labelRect = RectOf(label);
    engine::RectTransform* iconRect = RectOf(icon);
    if (!sprite) {
        icon.gameObject().setActive(false);
        if (labelRect) labelRect->setAnchoredPosition({0, 0});
        return;
    }
    icon.gameObject().setActive(true);
    icon.setSprite(SkinParts::EngineSprite(sprite));
    if (!labelRect || !iconRect) return;
    const float width = iconRect->width();
    labelRect->setAnchoredPosition({-width / 2, 0});
    iconRect->setAnchoredPosition(labelRect->anchoredPosition() + engine::Vector2{(width + label.preferredWidth()) / 2, 0});
}

void ROOT_ConfirmationPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("titleText", titleText)("descriptionText", descriptionText)("okText", okText)("cancelText", cancelText)(
        "confirmButton", confirmButton)("declineButton", declineButton)("optionalYesImage", optionalYesImage)(
        "optionalNoImage", optionalNoImage)("cloudSaveButtonsParent", cloudSaveButtonsParent)(
        "facebookButton", facebookButton)("appleButton", appleButton);
}

void ROOT_ConfirmationPopup::Init() {
    ROOT_Popup::Init();
    _confirmSkinableButton = confirmButton ? confirmButton->getComponent<SkinableButton>() : nullptr;
    _cancelSkinableButton = declineButton ? declineButton->getComponent<SkinableButton>() : nullptr;
    if (const SkinableButton* skin = _confirmSkinableButton.get()) _defaultConfirmSkin = skin->Skin();
    if (const SkinableButton* skin = _cancelSkinableButton.get()) _defaultCancelSkin = skin->Skin();
}

void ROOT_ConfirmationPopup::start() {
    ROOT_Popup::start();
    _originalParent = gameObject().parent();
    using Self = ROOT_ConfirmationPopup;
    if (engine::Button* button = confirmButton.get()) button->onClick.addListener<Self>(this, &Self::OnConfirm);
    if (engine::Button* button = declineButton.get()) button->onClick.addListener<Self>(this, &Self::OnDecline);
    if (engine::Button* button = facebookButton.get()) {
        button->onClick.addListener<Self>(this, &Self::OnFacebookButtonPressed);
    }
    if (engine::Button* button = appleButton.get()) button->onClick.addListener<Self>(this, &Self::OnAppleButtonPressed);
}

void ROOT_ConfirmationPopup::SetTexts(const std::string& title, const std::string& message, const std::string& confirm,
                                      const std::string& cancel) {
    SetLabel(titleText, title);
    SetLabel(descriptionText, message);
    SetLabel(okText, confirm);
    SetLabel(cancelText, cancel);
}

void ROOT_ConfirmationPopup::ShowButtons(bool confirm, bool decline, bool cornerClose, bool cloud) {
    SetShown(cloudSaveButtonsParent, cloud);
    SetShown(confirmButton, confirm);
    SetShown(declineButton, decline);
    SetShown(returnButton, cornerClose);
}

void ROOT_ConfirmationPopup::Open(std::function<void()> onConfirm, std::function<void()> onDecline,
                                  const std::string& title, const std::string& message, const std::string& confirm,
                                  const std::string& cancel, std::optional<Sprite> noSprite,
                                  std::optional<Sprite> yesSprite, std::optional<ButtonSkinType> confirmSkin,
                                  std::optional<ButtonSkinType> cancelSkin, bool setOnTop, bool setLast) {
    SetTexts(title, message, confirm.empty() ? ITranslations::Translate("ui_ok") : confirm,
             cancel.empty() ? ITranslations::Translate("ui_cancel") : cancel);
    _onConfirm = std::move(onConfirm);
    _onDecline = std::move(onDecline);
    ShowButtons(true, true, false, false);
    ROOT_Popup::Open();
    if (setOnTop) {
        if (ROOT_EventManager* events = Managers::EventManager()) events->OnConfirmationPopupSetTop(setLast);
        PlaceOnTop(setLast);
    }
    ApplySkins(confirmSkin, cancelSkin);
    SetButtonsInteractable(true);
    PlaceOptionalIcon(cancelText, optionalNoImage, noSprite);
    PlaceOptionalIcon(okText, optionalYesImage, yesSprite);
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

void ROOT_ConfirmationPopup::Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
                                  const std::string& confirm, std::optional<Sprite> buttonSprite, bool setOnTop,
                                  bool setLast, bool showCloseButton) {
    _onConfirm = std::move(onConfirm);
    _onDecline = nullptr;
    SetLabel(titleText, title);
    SetLabel(descriptionText, msg);
    SetLabel(okText, confirm);
    ShowButtons(true, false, showCloseButton, false);
    if (setOnTop) PlaceOnTop(setLast);
    ROOT_Popup::Open();
    ApplySkins(std::nullopt, std::nullopt);
    SetButtonsInteractable(true);
    SetShown(optionalNoImage, false);
    PlaceOptionalIcon(okText, optionalYesImage, buttonSprite);
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

void ROOT_ConfirmationPopup::Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
                                  const std::string& confirm, bool setOnTop, bool setLast, bool showCloseButton) {
    Open(std::move(onConfirm), title, msg, confirm, std::nullopt, setOnTop, setLast, showCloseButton);
}

void ROOT_ConfirmationPopup::Open(const std::string& title, const std::string& msg, bool setOnTop) {
    _onDecline = nullptr;
    SetLabel(titleText, title);
    SetLabel(descriptionText, msg);
    ShowButtons(false, false, true, false);
    SetShown(optionalYesImage, false);
    SetShown(optionalNoImage, false);
    if (setOnTop) PlaceOnTop(false);
    ROOT_Popup::Open();
    ApplySkins(std::nullopt, std::nullopt);
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

void ROOT_ConfirmationPopup::OpenWithCloudButtons(std::function<void()> facebookButtonAction,
                                                  std::function<void()> appleButtonAction, const std::string& title,
                                                  const std::string& message) {
    _onFacebookButtonPressed = std::move(facebookButtonAction);
    _onAppleButtonPressed = std::move(appleButtonAction);
    SetLabel(titleText, title);
    SetLabel(descriptionText, message);
    ShowButtons(false, false, true, true);
    SetButtonsInteractable(false);
    PlaceOnTop(false);
    ROOT_Popup::Open();
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

void ROOT_ConfirmationPopup::FinishButton(bool always) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->DeselectSelectedObjects();
    const IMainManagerServices* main = Managers::MainManagerServices();
    if (always || !(main && main->IsLoadingContent())) ReturnToPreviousView();
}

void ROOT_ConfirmationPopup::OnConfirm() {
    RunOnce(_onConfirm);
    FinishButton(false);
}

void ROOT_ConfirmationPopup::OnDecline() {
    RunOnce(_onDecline);
    FinishButton(true);
}

void ROOT_ConfirmationPopup::OnFacebookButtonPressed() { RunOnce(_onFacebookButtonPressed); }

void ROOT_ConfirmationPopup::OnAppleButtonPressed() { RunOnce(_onAppleButtonPressed); }

bool ROOT_ConfirmationPopup::TryHandlingEscape() {
    for (const engine::Ptr<engine::Button>& button : {declineButton, confirmButton}) {
        if (button && button->gameObject().activeInHierarchy()) {
            button->onClick.invoke();
            return true;
        }
    }
    return ROOT_Popup::TryHandlingEscape();
}

void ROOT_ConfirmationPopup::Close() {
    ROOT_Popup::Close();
    if (engine::GameObject* parent = _originalParent.get()) gameObject().setParent(parent, false);
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->ResetPopupDim();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnConfirmationPopupClose();
}

void ROOT_ConfirmationPopup::PlaceOnTop(bool setLast) {
    ROOT_Popup::SetOnTop();
    ROOT_UIManager* ui = Managers::UIManager();
    engine::GameObject* onTop = ui ? ui->OnTopCanvas() : nullptr;
    if (!onTop) return;
    engine::GameObject* dim = ui->PopupDim();
    gameObject().setParent(onTop, false);
    if (dim) dim->setParent(onTop, false);
    if (setLast) {
        if (dim) dim->setAsLastSibling();
        gameObject().setAsLastSibling();
    } else {
        gameObject().setAsFirstSibling();
        if (dim) dim->setAsFirstSibling();
    }
    ui->LocalLog("ROOT_ConfirmationPopup popupdim moved to " + onTop->name() + " at " +
                 std::to_string(dim ? dim->siblingIndex() : -1));
}

void ROOT_ConfirmationPopup::ApplySkins(std::optional<ButtonSkinType> confirmSkin,
                                        std::optional<ButtonSkinType> cancelSkin) {
    ApplySkin(_confirmSkinableButton.get(), confirmSkin.value_or(_defaultConfirmSkin));
    ApplySkin(_cancelSkinableButton.get(), cancelSkin.value_or(_defaultCancelSkin));
}

void ROOT_ConfirmationPopup::SetButtonsInteractable(bool interactable) {
    for (const engine::Ptr<engine::Button>& button : {confirmButton, declineButton}) {
        if (button) button->setInteractable(interactable);
    }
}

}  // namespace Root
