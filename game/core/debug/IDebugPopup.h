#pragma once

#include <functional>
#include <string>

namespace Root {

// The one-button popup in which the debug manager shows the gathered errors and warnings; the UI's
// confirmation popup serves as it.
class IDebugPopup {
public:
    virtual ~IDebugPopup() = default;

    // Prepares the popup once; the debug manager's Init calls it.
    virtual void Init() = 0;

    // onConfirm runs when the confirm button is pressed; setOnTop places the popup above all other UI
    // (as the last child when setLast).
    virtual void Open(std::function<void()> onConfirm, const std::string& title, const std::string& msg,
                      const std::string& confirm, bool setOnTop, bool setLast, bool showCloseButton) = 0;
    virtual void Close() = 0;
};

}  // namespace Root
