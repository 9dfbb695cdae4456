/*
 * Polls network reachability each frame and reports changes on the event bus, and turns error
 * types into confirmation popups. The frame check compares against currentStatus, while the
 * offline check that blocks play keeps its own flag, connectedOnLastCheck, so neither path
 * disturbs the other. Both popup entry points end in HandleError, which picks the message key,
 * composes the text and hands the confirm callback to the popup.
 */
#include "game/ui/manager/ROOT_DownloadManager.h"

#include <optional>

#include "engine/data/type_registry.h"
#include "engine/storage/reachability.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DownloadManager, engine::Component)

namespace {

// The message key of an error type; none for types that show no popup.
std::optional<std::string> MessageKey(ROOT_DownloadManager::ErrorType errorType) {
    using ErrorType = ROOT_DownloadManager::ErrorType;
    switch (errorType) {
        case ErrorType::Download: return "ui_download_error_download";
        case ErrorType::Save: return "ui_download_error_save";
        case ErrorType::NoSpace: return "ui_download_error_nospace";
        case ErrorType::NoConnection: return "ui_download_error_noconnection";
        default: return std::nullopt;
    }
}

// The extra text goes on its own line and is dropped when the main message is empty. "Failed",
// "code 5" and size 20 give the two lines inside a single size tag of 20; size 0 leaves them bare.
std::string ComposeMessage(std::string message, const std::string& planeErrorMessage, int stringSize) {
    if (!message.empty() && !planeErrorMessage.empty()) message += "\n" + planeErrorMessage;
    if (stringSize > 0) message = "<size=" + std::to_string(stringSize) + ">" + message + "</size>";
    return message;
}

}  // namespace

void ROOT_DownloadManager::fields(engine::Fields& f) {
    f("currentStatus", currentStatus)("connectedOnLastCheck", connectedOnLastCheck);
}

bool ROOT_DownloadManager::IsDataConnection() {
    return engine::Reachability::get() == engine::NetworkReachability::Carrier;
}

bool ROOT_DownloadManager::IsCableOrWifiConnection() {
    return engine::Reachability::get() == engine::NetworkReachability::Lan;
}

bool ROOT_DownloadManager::NoConnectionDetected() {
    return engine::Reachability::get() == engine::NetworkReachability::None;
}

std::string ROOT_DownloadManager::ConnectionType() {
    if (IsCableOrWifiConnection()) return "wifi";
    if (IsDataConnection()) return "mobile";
    return "none";
}

void ROOT_DownloadManager::HandleError(ErrorType errorType, std::function<void()> onConfirm,
                                       const std::string& planeErrorMessage, int stringSize) {
    // A failed download while offline is reported as the offline error. The inner call takes the
    // default arguments, so onConfirm and the extra text are not passed on, and its type ends the
    // recursion after one step.
    if (errorType == ErrorType::Download && NoConnectionDetected()) {
        HandleError(ErrorType::NoConnection);
        return;
    }
    const std::optional<std::string> messageKey = MessageKey(errorType);
    if (!messageKey) return;
    const ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* popup = ui ? ui->confirmationPopup.get() : nullptr;
    if (!popup) {
        ROOT_DebugManager::Warn("ROOT_DownloadManager: no confirmation popup to show the error \"" + *messageKey +
                                "\"");
        return;
    }
    popup->Open(std::move(onConfirm), ROOT_LangManager::Translate("ui_download_error_header"),
                ComposeMessage(ROOT_LangManager::Translate(*messageKey), planeErrorMessage, stringSize), ROOT_LangManager::Translate("ui_ok"),
                std::nullopt, true, false, false);
}

void ROOT_DownloadManager::ShowOfflinePopup(std::function<void()> onConfirm) {
    HandleError(ErrorType::NoConnection, std::move(onConfirm), "", 0);
}

void ROOT_DownloadManager::BlockPlayingByOfflinePopupIfNoConnection() {
    if (NoConnectionDetected()) {
        // Remembered before the popup opens, so that the next check that finds a connection knows
        // it has to raise the event.
        connectedOnLastCheck = false;
        // The popup may outlive this manager: confirming then does nothing.
        ShowOfflinePopup([self = engine::Ptr<ROOT_DownloadManager>(this)] {
            if (ROOT_DownloadManager* manager = self.get()) manager->BlockPlayingByOfflinePopupIfNoConnection();
        });
        return;
    }
    if (connectedOnLastCheck) return;
    // Set before raising, so a listener that runs this check again returns at the test above
    // instead of raising a second time.
    connectedOnLastCheck = true;
    OnConnectionRestoredAfterOfflinePopup();
}

void ROOT_DownloadManager::OnConnectionRestoredAfterOfflinePopup() {
    ConnectionRestoredAfterOfflinePopup.raise();
}

void ROOT_DownloadManager::start() {
    // Seeds the comparison in update: starting offline gives true, so a first frame that is still
    // offline counts as no change.
    currentStatus = NoConnectionDetected();
}

void ROOT_DownloadManager::update() {
    const bool noConnection = NoConnectionDetected();
    if (noConnection == currentStatus) return;
    currentStatus = noConnection;
    // The flag holds the absence of a connection while the event takes its presence, hence the
    // negation: true turning to false reports true.
    if (auto* events = Managers::EventManager()) events->OnConnectionChanged(!noConnection);
}

ROOT_DownloadManager* Managers::DownloadManager() {
    return Managers::Lookup<ROOT_DownloadManager>();
}

}  // namespace Root
