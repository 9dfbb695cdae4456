#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "game/core/debug/IDebugPopup.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/core/util/Sprite.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class SkinableButton;

// The game's common yes/no dialog, its one-button message and information box forms, and the cloud
// sign-in choice. Each action runs at most once per opening. Opened on top, it leaves its parent with
// the popup dim and returns on closing. It also serves as the debug manager's log popup.
class ROOT_ConfirmationPopup : public ROOT_Popup, public IDebugPopup {
public:
    using ROOT_Popup::Close;
    using ROOT_Popup::Open;

    engine::Ptr<engine::Text> titleText;
    engine::Ptr<engine::Text> descriptionText;
    engine::Ptr<engine::Text> okText;      // the confirm button's label
    engine::Ptr<engine::Text> cancelText;  // the decline button's label
    // Each carries a skinnable button.
    engine::Ptr<engine::Button> confirmButton;
    engine::Ptr<engine::Button> declineButton;
    engine::Ptr<engine::Image> optionalYesImage;  // an icon beside the confirm label
    engine::Ptr<engine::Image> optionalNoImage;   // an icon beside the decline label
    engine::Ptr<engine::GameObject> cloudSaveButtonsParent;
    engine::Ptr<engine::Button> facebookButton;
    engine::Ptr<engine::Button> appleButton;

    void fields(engine::Fields& f) override;

    // The yes/no form; empty labels become the translations of "ui_ok" and "ui_cancel". No skin given
    // means the button's skin at Init.
    void Open(std::function<void()> onConfirm, std::function<void()> onDecline, const std::string& title,
              const std::string& message, const std::string& confirm = "", const std::string& cancel = "",
              std::optional<Sprite> noSprite = std::nullopt, std::optional<Sprite> yesSprite = std::nullopt,
              std::optional<ButtonSkinType> confirmSkin = std::nullopt,
              std::optional<ButtonSkinType> cancelSkin = std::nullopt, bool setOnTop = false, bool setLast = false);
    // The one-button message: the confirm label as given; the corner close button only when asked.
    void Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
              const std::string& confirm, std::optional<Sprite> buttonSprite, bool setOnTop, bool setLast,
              bool showCloseButton);
    // The log popup's form: no button image.
    void Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
              const std::string& confirm, bool setOnTop, bool setLast, bool showCloseButton) override;
    // The information box: no buttons but the corner close button.
    void Open(const std::string& title, const std::string& msg, bool setOnTop);
    // The two cloud sign-in buttons in place of confirm and decline, always on top.
    void OpenWithCloudButtons(std::function<void()> facebookButtonAction, std::function<void()> appleButtonAction,
                              const std::string& title, const std::string& message);

    // The button handlers: each action is forgotten before it runs.
    void OnConfirm();
    void OnDecline();
    void OnFacebookButtonPressed();
    void OnAppleButtonPressed();

    // The default skins are read from the two skinnable buttons.
    void Init() override;
    // The decline button's click when it is shown, else the confirm button's, else the base close.
    bool TryHandlingEscape() override;
    // The base close; then back under its parent, the dim home, ConfirmationPopupClose.
    void Close() override;

protected:
    // The close buttons, then the popup's own buttons; the parent it returns to.
    void start() override;

private:
    // The popup and the popup dim under the on-top canvas, both last (popup over dim) or both first.
    void PlaceOnTop(bool setLast);
    void ApplySkins(std::optional<ButtonSkinType> confirmSkin, std::optional<ButtonSkinType> cancelSkin);
    void SetButtonsInteractable(bool interactable);
    void ShowButtons(bool confirm, bool decline, bool cornerClose, bool cloud);
    void SetTexts(const std::string& title, const std::string& message, const std::string& confirm,
                  const std::string& cancel);
    // Puts the control focus back unless a content loads (or always, with `always`).
    void FinishButton(bool always);

    std::function<void()> _onConfirm;
    std::function<void()> _onDecline;
    std::function<void()> _onFacebookButtonPressed;
    std::function<void()> _onAppleButtonPressed;
    engine::Ptr<SkinableButton> _confirmSkinableButton;
    engine::Ptr<SkinableButton> _cancelSkinableButton;
    ButtonSkinType _defaultConfirmSkin = ButtonSkinType::none;
    ButtonSkinType _defaultCancelSkin = ButtonSkinType::none;
    engine::Ptr<engine::GameObject> _originalParent;
};

// The placement of an optional icon beside a label: without a sprite the icon is hidden and the label
// centred; with one the label moves left by half the icon's width and the icon sits to its right, so
// the pair stays centred.
void PlaceIconBesideLabel(engine::Text& label, engine::Image& icon, const std::optional<Sprite>& sprite);

}  // namespace Root
