#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/data/fields.h"
#include "game/core/managers/IPublishingManager.h"

namespace Root {

class ROOT_EventManager;

// The publishing manager of a build without outside services: scene settings for the end of the
// content, the optional buttons and the policy links, and the count of the player's rating requests.
// The services, support and web-view members keep the interface's answers.
class ROOT_DefaultPublishingManager : public engine::Component, public IPublishingManager {
public:
    // A level after which the player is counted for a rating request.
    struct RateUsLevel : engine::Reflected {
        std::string levelId;
        int requiredStars = 0;  // 0: none; else the star (counted from 1) that must be earned

        void fields(engine::Fields& f) override { f("levelId", levelId)("requiredStars", requiredStars); }
    };

    std::string _lastLevel;  // the content ends after this level; empty: the whole level list
    bool _showFabookButton = false;
    bool _showLanguageButton = false;
    std::vector<RateUsLevel> rateUsAfterLevels;
    std::vector<LinkButtonParams> privacyPolicyParams;
    std::string _facebookPageUrl;  // http(s) address of the publisher's social page

    void fields(engine::Fields& f) override;

    bool IsLimitedLevels() const override { return !_lastLevel.empty(); }
    std::string LastLevel() const override { return _lastLevel; }
    bool IfRequirePrivacyPolicy() const override { return false; }
    bool AllowLanguageButton() const override { return _showLanguageButton; }
    std::vector<LinkButtonParams> GetPrivacyPolicyPopupParams() const override {
        return privacyPolicyParams;
    }
    // Stores the policy as accepted and starts counting rating requests at every map load.
    void Init() override;
    bool ShowFacebookButton() const override { return _showFabookButton; }
    // Opens _facebookPageUrl in the platform's browser; anything but an http(s) address is refused.
    void OpenFacebook() override;

    // Subscribes OnMainMapLoaded once, however often Init runs.
    virtual void SubscribeToEvents();
    // Counts the player for a rating request after a qualifying level, up to one count per entry.
    virtual void OnMainMapLoaded();

protected:
    // True when an entry of rateUsAfterLevels for the level holds: no star required, or that star earned.
    bool ShouldShowRateUs(const std::string& levelID) const;

private:
    engine::Subscription _mainMapLoaded;
};

}  // namespace Root
