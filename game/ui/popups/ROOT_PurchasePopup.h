#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class IPurchasableCollectible;

// The confirmation popup offering a collectible for sale: its picture, price and currency, with the
// purchase button locked behind the level that unlocks it.
class ROOT_PurchasePopup : public ROOT_ConfirmationPopup {
public:
    using ROOT_ConfirmationPopup::Open;

    engine::Ptr<engine::Text> costLabel;
    engine::Ptr<engine::Image> image;
    engine::Ptr<engine::Image> imageBackground;
    engine::Ptr<engine::Image> imageFrame;
    engine::Ptr<engine::GameObject> premiumCurrencyIcon;
    engine::Ptr<engine::GameObject> coinIcon;
    engine::Ptr<engine::GameObject> comingSoonDesc;

    void fields(engine::Fields& f) override;

    // The yes/no form with the collectible's texts; nothing for none.
    void Open(const IPurchasableCollectible* collectible, std::function<void()> onConfirm,
              std::function<void()> onDecline, bool setOnTop);
    // The premium currency icon for a collectible, the coin icon otherwise.
    void ToggleCurrency();
    bool IsCollectiblePurchase() const { return isCollectiblePurchase; }

    // The confirm label of a purchase still locked: the lock text whose last word "levelName" stands
    // for the level's number, or the purchase label when the lock text does not end so.
    static std::string LockedConfirmLabel(const std::string& lockText, const std::string& levelNumber,
                                          const std::string& purchaseLabel);

protected:
    // Also takes the picture's and the frame's sizes.
    void start() override;

    bool isCollectiblePurchase = false;

private:
    engine::Vector2 nativeImageSize;
    engine::Vector2 nativeFrameSize;
};

}  // namespace Root
