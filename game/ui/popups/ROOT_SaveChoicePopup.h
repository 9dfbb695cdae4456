#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "engine/core/component.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Root {

class ROOT_Slot;

// One side of the save choice: the level reached and the premium currency held.
class ROOT_SaveInfoPanel : public engine::Component {
public:
    engine::Ptr<engine::Text> levelText;
    engine::Ptr<engine::Image> premiumCurrencyImage;
    engine::Ptr<engine::Text> premiumCurrencyText;

    void fields(engine::Fields& f) override;

    // The currency image shows the premium currency's sprite.
    virtual void Init();
    void Set(int levelNumber, std::uint32_t premiumCurrencyCount);
};

// The popup in which the player chooses between the save on the device and the one in the cloud.
class ROOT_SaveChoicePopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;

    engine::Ptr<engine::Button> deviceButton;
    engine::Ptr<engine::Button> cloudButton;
    engine::Ptr<ROOT_SaveInfoPanel> deviceSaveInfoPanel;
    engine::Ptr<ROOT_SaveInfoPanel> cloudSaveInfoPanel;

    void fields(engine::Fields& f) override;

    void Init() override;
    void Open(const ROOT_Slot& deviceSaveData, const ROOT_Slot& cloudSaveData, std::function<void()> onDeviceChosen,
              std::function<void()> onCloudChosen);
    virtual void InitializePanels();
    virtual void OpenPanels(const ROOT_Slot& deviceSaveData, const ROOT_Slot& cloudSaveData);
};

}  // namespace Root
