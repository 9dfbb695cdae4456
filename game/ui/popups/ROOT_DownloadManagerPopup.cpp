/*
 * Shows a download's progress as a bar and, once a target is known, as a line of megabytes. The
 * slider's value is the one record of progress, a fraction of 1, and the megabytes done are that
 * value times _targetProgress. Open sets the bar and hides the line, SetTargetProgress brings the
 * line up, and SetProgress then moves both. The two buttons report through the event manager, and
 * accepting also closes the popup.
 */
#include "game/ui/popups/ROOT_DownloadManagerPopup.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/ui/manager/ROOT_DownloadManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableSlider.h"
#include "game/ui/skins/SkinableText.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_DownloadManagerPopup, Root::ROOT_Popup)

namespace {

// Without an event manager the choice goes unreported. The connection type is read at the moment
// of the report, not when the popup opened.
void RaiseClosed(bool canceled) {
    if (ROOT_EventManager* events = Managers::EventManager()) {
        events->OnDownloadPopupClosed(ROOT_DownloadManagerPopup::POPUP_TYPE, ROOT_DownloadManager::ConnectionType(),
                                      canceled);
    }
}

}  // namespace

void ROOT_DownloadManagerPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("declineButton", declineButton)("acceptButton", acceptButton)("progressSlider", progressSlider)(
        "downloadMessage", downloadMessage)("downloadProgressText", downloadProgressText);
}

void ROOT_DownloadManagerPopup::Init() {
    // Has to be read before SetOnTop moves the popup, since Close puts it back under this parent.
    _originalParent = gameObject().parent();
    if (SkinableSlider* slider = progressSlider.get()) slider->setValue(0);
    using Self = ROOT_DownloadManagerPopup;
    if (SkinableButton* button = declineButton.get()) button->onClick.addListener<Self>(this, &Self::OnDecline);
    if (SkinableButton* button = acceptButton.get()) button->onClick.addListener<Self>(this, &Self::OnAccept);
    ROOT_Popup::Init();
}

std::string ROOT_DownloadManagerPopup::ProgressText(float done, float target) {
    // Only the done part is rounded, so 12.3456 of 50 reads "12.35 / 50 MB".
    const float kept = static_cast<float>(PopupParts::KeepDecimals(done, 2));
    return engine::formatShortest(kept) + " / " + engine::formatShortest(target) + " MB";
}

void ROOT_DownloadManagerPopup::ShowProgress(const std::string& text) {
    PopupParts::SetLabel(downloadProgressText, text);
}

void ROOT_DownloadManagerPopup::SetProgress(float percent, bool forceValue) {
    SkinableSlider* slider = progressSlider.get();
    if (!slider) return;
    // With the bar at 0.6, a report of 0.4 leaves it at 0.6 unless forced.
    slider->setValue(forceValue ? percent : std::max(percent, slider->value()));
    const SkinableText* label = downloadProgressText.get();
    // Computed from the slider, not from percent, so the text agrees with the bar even when a
    // lower report was ignored: 0.5 of 80 gives "40 / 80 MB".
    if (label && label->gameObject().activeSelf()) ShowProgress(ProgressText(slider->value() * _targetProgress, _targetProgress));
}

void ROOT_DownloadManagerPopup::SetTargetProgress(float absoluteValue) {
    _targetProgress = absoluteValue;
    PopupParts::SetShown(downloadProgressText, true);
    // The line appears at once from the bar's present value, without waiting for the next report;
    // with no slider it starts at 0.
    const float done = progressSlider ? progressSlider->value() * absoluteValue : 0;
    ShowProgress(engine::formatShortest(done) + " / " + engine::formatShortest(absoluteValue) + " MB");
}

void ROOT_DownloadManagerPopup::Open(float currentProgress, bool disableClosing, const std::string& newHeader,
                                     const std::string& message) {
    PopupParts::SetLabel(header, newHeader);
    PopupParts::SetLabel(downloadMessage, message);
    // Hidden before SetProgress, which skips a hidden line, so the target of an earlier download
    // is not shown with the new progress.
    PopupParts::SetShown(downloadProgressText, false);
    // Forced because the bar may still stand higher from the last download.
    SetProgress(currentProgress, true);
    SetOnTop();
    ROOT_Popup::Open();
    PopupParts::SetShown(declineButton, !disableClosing);
    // Hiding this button also turns off the back key, as TryHandlingEscape goes by its active
    // state.
    PopupParts::SetShown(acceptButton, !disableClosing);
}

void ROOT_DownloadManagerPopup::OnAccept() {
    RaiseClosed(false);
    Close();
}

void ROOT_DownloadManagerPopup::OnDecline() { RaiseClosed(true); }

bool ROOT_DownloadManagerPopup::TryHandlingEscape() {
    if (!acceptButton || !acceptButton->gameObject().activeSelf()) return false;
    // This way out closes the popup without raising OnDownloadPopupClosed.
    Close();
    return true;
}

void ROOT_DownloadManagerPopup::SetOnTop() {
    ROOT_Popup::SetOnTop();
    ROOT_UIManager* ui = Managers::UIManager();
    engine::GameObject* onTop = ui ? ui->OnTopCanvas() : nullptr;
    // With no on-top canvas the base placement stands.
    if (!onTop) return;
    gameObject().setParent(onTop, false);
    gameObject().setAsFirstSibling();
    LogPlacement();
}

void ROOT_DownloadManagerPopup::Close() {
    ROOT_Popup::Close();
    if (engine::GameObject* parent = _originalParent.get()) gameObject().setParent(parent, false);
}

}  // namespace Root
