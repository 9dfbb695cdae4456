#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/data/fields.h"

namespace Root {

// Watches network reachability, raising ConnectionChanged on the event bus when the connection comes or
// goes, names the connection type, and shows the download, save, no-space and offline error popups.
class ROOT_DownloadManager : public engine::Component {
public:
    enum class ErrorType { None = 0, Download = 1, Save = 2, NoSpace = 3, NoConnection = 4 };

    bool currentStatus = false;        // true while no connection was detected on the last frame
    bool connectedOnLastCheck = true;  // false after an offline check showed the offline popup

    // Raised when a check after the offline popup finds the connection back.
    engine::Event<> ConnectionRestoredAfterOfflinePopup;

    void fields(engine::Fields& f) override;

    static bool IsDataConnection();
    static bool IsCableOrWifiConnection();
    static bool NoConnectionDetected();
    // "wifi", "mobile" or "none".
    static std::string ConnectionType();

    // Opens the confirmation popup for the error; None and unknown types show nothing. A size above 0
    // wraps the message in a rich-text size tag.
    void HandleError(ErrorType errorType, std::function<void()> onConfirm = nullptr,
                     const std::string& planeErrorMessage = "", int stringSize = 0);
    void ShowOfflinePopup(std::function<void()> onConfirm);
    // Offline: shows the offline popup, whose confirm checks again. Back online after it: raises
    // ConnectionRestoredAfterOfflinePopup once.
    void BlockPlayingByOfflinePopupIfNoConnection();
    void OnConnectionRestoredAfterOfflinePopup();

protected:
    void start() override;
    // Raises ConnectionChanged on the frames where the detected connection differs from the last frame.
    void update() override;
};

}  // namespace Root
