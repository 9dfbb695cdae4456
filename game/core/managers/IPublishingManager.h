#pragma once

#include <string>
#include <vector>

#include "game/core/config/LinkButtonParams.h"

namespace Root {

// How the framework sees what depends on where the game is published: the privacy policy, optional
// buttons, the end of the story content and outside pages. Members other than the privacy-policy
// question answer as a build without any publishing service would, so an implementation overrides only
// what it offers.
class IPublishingManager {
public:
    virtual ~IPublishingManager() = default;

    // True while a popup of an outside service covers the game (the back key then leaves it alone).
    virtual bool IsShowingExternalPopup() const { return false; }
    // True when the story content ends at LastLevel instead of the last level of the level list.
    virtual bool IsLimitedLevels() const { return false; }
    virtual std::string LastLevel() const { return {}; }
    virtual bool ShowServicesButton() const { return false; }
    virtual void HandleServicesButtonClick() {}
    // True when the player must accept a privacy policy before playing.
    virtual bool IfRequirePrivacyPolicy() const = 0;
    virtual bool ShowSupportButton() const { return false; }
    virtual bool AllowLanguageButton() const { return false; }
    // The link buttons of the privacy-policy popup.
    virtual std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const { return {}; }
    // Called when the splash hands over to the main menu and when the player accepts the policy.
    virtual void Init() {}
    virtual void OpenSupport() {}
    virtual bool ShowFacebookButton() const { return false; }
    virtual void CloseWebView() {}
    virtual bool IsOpenedWebView() const { return false; }
    // Opens the publisher's social page outside the game.
    virtual void OpenFacebook() {}
};

}  // namespace Root
