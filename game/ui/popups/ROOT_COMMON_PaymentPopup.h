#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/PaymentPopupGoal.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class SkinableImage;

// Asks to pay premium currency or take the free alternative. It pays nothing itself: its buttons only
// run the callbacks of the current opening. Confirm leaves it open (the action decides what follows);
// cancel closes it.
class ROOT_COMMON_PaymentPopup : public ROOT_Popup {
public:
    using Goal = PaymentPopupGoal;

    // One button's label, action, price and icon.
    class PaymentButtonData {
    public:
        PaymentButtonData(std::string message, std::function<void()> onClick, std::uint32_t price,
                          std::optional<Sprite> sprite)
            : message(std::move(message)), onClick(std::move(onClick)), price(price), sprite(std::move(sprite)) {}

        const std::string message;
        const std::function<void()> onClick;
        const std::uint32_t price;
        const std::optional<Sprite> sprite;
    };

    using ROOT_Popup::Open;

    engine::Ptr<engine::Text> titleText;
    engine::Ptr<engine::Text> descriptionText;
    engine::Ptr<engine::Button> confirmButton;
    engine::Ptr<engine::Button> cancelButton;
    engine::Ptr<engine::Text> confirmText;
    engine::Ptr<engine::Text> cancelText;
    engine::Ptr<SkinableImage> confirmImage;
    engine::Ptr<SkinableImage> cancelImage;
    engine::Ptr<engine::GameObject> infoPanel;
    engine::Ptr<engine::Text> infoPanelText;
    engine::Ptr<engine::Image> infoPanelImage;
    engine::Ptr<engine::GameObject> exchangePanel;
    engine::Ptr<engine::Text> firstHeader;
    engine::Ptr<engine::Text> secondHeader;
    engine::Ptr<engine::Image> firstCurrencyImage;
    engine::Ptr<engine::Text> firstCurrencyAmountText;

    void fields(engine::Fields& f) override;

    // Title and message; no confirm data shows the cancel button alone. The cancel data is required.
    void Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
              const std::optional<PaymentButtonData>& confirmButtonData);
    // The simple form, then the info panel with its text and, when the popup has one, its icon. The goals
    // are for derived popups.
    virtual void Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
                      const std::optional<PaymentButtonData>& confirmButtonData, const std::string& infoPanelMessage,
                      const std::optional<Sprite>& infoPanelSprite, const std::map<Goal, bool>& goals);
    // The exchange panel (what is paid) in place of the message.
    void OpenExchangeOperation(const std::string& title, const std::string& firstHeaderMessage,
                               const std::string& secondHeaderMessage, const std::optional<Sprite>& payCurrencyIcon,
                               std::uint32_t payCurrencyAmount, const PaymentButtonData& cancelButtonData,
                               const std::optional<PaymentButtonData>& confirmButtonData);
    // The cancel label centred, without its icon.
    void SetCancelButtonForTutorial();

    void OnConfirm();
    // Runs the decline action once and closes; the input goes back to the previous view in any case.
    void OnDecline();
    bool TryHandlingEscape() override;
    void OnClose() override;

protected:
    // The two button handlers, added once.
    void start() override;

private:
    void InitializeButtons(const PaymentButtonData& cancelButtonData,
                           const std::optional<PaymentButtonData>& confirmButtonData);
    static void SetPaymentButton(const engine::Ptr<engine::Text>& buttonText,
                                 const engine::Ptr<SkinableImage>& buttonImage, const PaymentButtonData& buttonData);
    // The popup opened with its buttons live, on top and taking the input.
    void OpenShown();

    std::function<void()> _onConfirm;
    std::function<void()> _onDecline;
};

}  // namespace Root
