#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/core/IDebugPopup.h"
#include "game/core/Sprite.h"
#include "game/ui/ROOT_Popup.h"

namespace Root {

// The game's generic confirmation popup. So far the one-button form, which records what it shows and
// keeps its confirm action. It also serves as the debug manager's log popup.
class ROOT_ConfirmationPopup : public ROOT_Popup, public IDebugPopup {
public:
    // What the popup was last opened with.
    struct Shown {
        std::string title;
        std::string message;
        std::string confirm;  // the button's label
        bool setOnTop = false;
        bool setLast = false;
        bool showCloseButton = false;
    };

    // Prepares the popup once.
    void Init() override { _initialised = true; }
    bool Initialised() const { return _initialised; }

    void Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
              const std::string& confirm, std::optional<Sprite> buttonSprite, bool setOnTop, bool setLast,
              bool showCloseButton);
    // The log popup's form: no button image.
    void Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
              const std::string& confirm, bool setOnTop, bool setLast, bool showCloseButton) override;
    // The confirm button's action: runs the stored action once, forgetting it first (it may open the
    // popup again with a new one).
    void OnConfirm();
    // Closes the popup and raises ConfirmationPopupClose; the confirm button closes it before OnConfirm.
    void Close() override;
    bool IsOpen() const { return _shown.has_value(); }
    const std::optional<Shown>& LastShown() const { return _shown; }

private:
    std::optional<Shown> _shown;
    std::function<void()> _onConfirm;
    bool _initialised = false;
};

}  // namespace Root
