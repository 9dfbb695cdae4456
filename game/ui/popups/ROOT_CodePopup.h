#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Root {

// Asks for a code: confirming with exactly the expected entry (case-sensitive) runs the success
// action and closes; anything else leaves the popup open.
class ROOT_CodePopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;

    engine::Ptr<engine::Text> headerText;
    engine::Ptr<engine::Text> messageText;
    engine::Ptr<engine::InputField> inputField;
    engine::Ptr<engine::Button> confirmButton;
    engine::Ptr<engine::Button> cancelButton;

    void fields(engine::Fields& f) override;

    // The cancel button runs onCancel (when given), then closes.
    void Open(const std::string& translatedHeader, const std::string& translatedMessage, const std::string& code,
              std::function<void()> onSuccessfulConfirm, std::function<void()> onCancel);
    void Init() override;
    void OnConfirm();

private:
    std::function<void()> _onSuccessfulConfirm;
    std::string _code;
};

}  // namespace Root
