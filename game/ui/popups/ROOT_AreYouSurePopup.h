#pragma once

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Root {

// Asks before one profile is deleted or every profile is reset; either answer leads back to the
// change-profile popup.
class ROOT_AreYouSurePopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;

    enum class InfoType { Single = 0, All = 1 };

    static constexpr const char* AllTitle = "Are you sure you want to reset all the profiles";
    static constexpr const char* SingleTitle = "Are you sure you want to delete profile:";

    engine::Ptr<engine::Text> titleLabel;
    engine::Ptr<engine::Text> profileLabel;
    engine::Ptr<engine::Button> yesButton;
    engine::Ptr<engine::Button> noButton;

    void fields(engine::Fields& f) override;

    void Open(InfoType type, int slotIndex);
    void OnClickYes();
    void OnClickNo();
    bool TryHandlingEscape() override;

protected:
    void start() override;

private:
    int _slotIndex = -1;
    InfoType _type = InfoType::Single;
};

}  // namespace Root
