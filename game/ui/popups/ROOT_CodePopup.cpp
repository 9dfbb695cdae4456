#include "game/ui/popups/ROOT_CodePopup.h"

#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CodePopup, Root::ROOT_Popup)

void ROOT_CodePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("headerText", headerText)("messageText", messageText)("inputField", inputField)("confirmButton", confirmButton)(
        "cancelButton", cancelButton);
}

void ROOT_CodePopup::Init() {
    ROOT_Popup::Init();
    if (engine::Button* button = confirmButton.get()) {
        button->onClick.addListener<ROOT_CodePopup>(this, &ROOT_CodePopup::OnConfirm);
    }
}

void ROOT_CodePopup::Open(const std::string& translatedHeader, const std::string& translatedMessage,
                          const std::string& code, std::function<void()> onSuccessfulConfirm,
                          std::function<void()> onCancel) {
    ROOT_Popup::Open();
    PopupParts::SetLabel(headerText, translatedHeader);
    PopupParts::SetLabel(messageText, translatedMessage);
    if (engine::InputField* field = inputField.get()) field->setText("");
    _code = code;
    _onSuccessfulConfirm = std::move(onSuccessfulConfirm);
    // The cancel button closes as well, even when it was listed as a close button.
    if (engine::Button* button = cancelButton.get()) PopupParts::WireCallbackThenClose(*button, std::move(onCancel), *this);
}

void ROOT_CodePopup::OnConfirm() {
    const std::string entry = inputField ? inputField->text() : std::string();
    if (entry != _code) return;
    if (_onSuccessfulConfirm) _onSuccessfulConfirm();
    Close();
}

}  // namespace Root
