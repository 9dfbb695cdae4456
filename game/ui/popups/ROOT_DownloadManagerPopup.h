#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Root {

class SkinableButton;
class SkinableSlider;
class SkinableText;

// The download progress popup: a bar that never goes back unless forced, the megabytes done of the
// target, and accept and decline buttons that report the choice. Shown on top of everything, it
// returns to its parent when closed.
class ROOT_DownloadManagerPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;
    using ROOT_Popup::Open;

    static constexpr const char* POPUP_TYPE = "progress";

    engine::Ptr<SkinableButton> declineButton;
    engine::Ptr<SkinableButton> acceptButton;
    engine::Ptr<SkinableSlider> progressSlider;
    engine::Ptr<SkinableText> downloadMessage;
    engine::Ptr<SkinableText> downloadProgressText;

    void fields(engine::Fields& f) override;

    // Header and message, the bar forced to the progress, on top, opened; the buttons shown unless
    // closing is disabled.
    void Open(float currentProgress, bool disableClosing, const std::string& newHeader, const std::string& message);
    // 0..1; a lower value than the bar's is ignored unless forced.
    void SetProgress(float percent, bool forceValue);
    // The target in megabytes; shows the progress text.
    void SetTargetProgress(float absoluteValue);
    float TargetProgress() const { return _targetProgress; }

    void Init() override;
    // Closes only when the accept button is shown.
    bool TryHandlingEscape() override;
    // The base placement, then the first child of the on-top canvas.
    void SetOnTop() override;
    // The base close, then back under its parent.
    void Close() override;

    void OnAccept();
    void OnDecline();

    // The progress line: done (kept to 2 decimals, ties to even) " / " target " MB".
    static std::string ProgressText(float done, float target);

private:
    void ShowProgress(const std::string& text);

    engine::Ptr<engine::GameObject> _originalParent;
    float _targetProgress = 0;
};

}  // namespace Root
