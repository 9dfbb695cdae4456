#pragma once

namespace Root {

// How the framework sees the publishing manager of the main configuration's object. Only the member
// the configuration needs is declared so far; the publishing manager adds the rest.
class IPublishingManager {
public:
    virtual ~IPublishingManager() = default;

    // True when the player must accept a privacy policy before playing.
    virtual bool IfRequirePrivacyPolicy() const = 0;
};

}  // namespace Root
