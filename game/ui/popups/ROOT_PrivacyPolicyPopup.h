#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/config/LinkButtonParams.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// Asks the player to accept the privacy policy, with one button per policy page opening it outside
// the game. Accepting stores the acceptance, starts the publishing services and refreshes the main
// menu once the popup has gone.
class ROOT_PrivacyPolicyPopup : public ROOT_Popup {
public:
    using ROOT_Popup::Open;
    using LinkButtonParams = Root::LinkButtonParams;

    static constexpr const char* MISSING_ACCEPT_BUTTON = "Accept button for Privacy Policy Popup is not set";

    engine::Ptr<engine::Text> message;
    engine::Ptr<engine::Text> disclaimer;
    engine::Ptr<engine::GameObject> linkButtonTemplate;
    engine::Ptr<engine::GameObject> linkButtonsParent;
    engine::Ptr<engine::Button> acceptButton;

    void fields(engine::Fields& f) override;

    // The link buttons of this opening only, in order.
    void Open(const std::vector<LinkButtonParams>& buttonParams);
    const std::vector<engine::Ptr<engine::GameObject>>& SpawnedLinkButtons() const { return spawnedLinkButtons; }

    bool TryHandlingEscape() override { return false; }
    void OnAnimationFinish() override;
    void OnAccept();

protected:
    void start() override;

private:
    void SpawnLinkButton(const LinkButtonParams& params);

    std::vector<engine::Ptr<engine::GameObject>> spawnedLinkButtons;
};

}  // namespace Root
