#pragma once

namespace Root {

// The loading screen's bar as the content loading drives it; the loading menu implements it.
class ILoadingScreen {
public:
    // The target progress, capped at 1.
    virtual void SetProgress(float progress) = 0;
    virtual void ResetProgressBar() = 0;
    // The bar is still filling toward its target.
    virtual bool LoadingBarInProgress() const = 0;

protected:
    ~ILoadingScreen() = default;
};

}  // namespace Root
