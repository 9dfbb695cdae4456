/*
 * Runs the acceptance step from link buttons to main menu refresh. start wires the accept button,
 * and Open rebuilds the link buttons before the base opening. OnAccept stores the acceptance and
 * then closes; when the closing ends, OnAnimationFinish reads that stored flag to decide whether
 * the menu is refreshed.
 */
#include "game/ui/popups/ROOT_PrivacyPolicyPopup.h"

#include <string>

#include "engine/base/app.h"
#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/popups/PopupParts.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_PrivacyPolicyPopup, Root::ROOT_Popup)

void ROOT_PrivacyPolicyPopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("message", message)("disclaimer", disclaimer)("linkButtonTemplate", linkButtonTemplate)(
        "linkButtonsParent", linkButtonsParent)("acceptButton", acceptButton);
}

void ROOT_PrivacyPolicyPopup::start() {
    ROOT_Popup::start();
    engine::Button* button = acceptButton.get();
    if (!button) {
        // Without the button the popup can still open, but nothing in it leads to OnAccept, hence
        // the error prompt.
        ROOT_DebugManager::ErrorPrompt(MISSING_ACCEPT_BUTTON);
        return;
    }
    button->onClick.addListener<ROOT_PrivacyPolicyPopup>(this, &ROOT_PrivacyPolicyPopup::OnAccept);
}

void ROOT_PrivacyPolicyPopup::Open(const std::vector<LinkButtonParams>& buttonParams) {
    // The copies of the previous opening are destroyed before the list is cleared, because the
    // list is what remembers them.
    for (const engine::Ptr<engine::GameObject>& spawned : spawnedLinkButtons) engine::destroy(spawned);
    spawnedLinkButtons.clear();
    for (const LinkButtonParams& params : buttonParams) SpawnLinkButton(params);
    ROOT_Popup::Open();
}

void ROOT_PrivacyPolicyPopup::SpawnLinkButton(const LinkButtonParams& params) {
    // With no template or parent no link button is made, and the popup still opens.
    if (!linkButtonTemplate || !linkButtonsParent) return;
    engine::GameObject* copy = engine::instantiate(*linkButtonTemplate, linkButtonsParent.get());
    if (!copy) return;
    spawnedLinkButtons.emplace_back(copy);
    if (engine::Text* label = copy->getComponentInChildren<engine::Text>(true)) label->setText(params.Text());
    if (engine::Button* button = copy->getComponentInChildren<engine::Button>(true)) {
        // Copied into the listener, since params belongs to the caller's list and may be gone by
        // the time of the click.
        const std::string link = params.Link();
        button->onClick.addListener([link] { engine::app::openUrl(link); });
    }
}

void ROOT_PrivacyPolicyPopup::OnAccept() {
    // When the policy is already accepted, the button just closes the popup: publishing is not
    // initialised and the event is not raised again.
    if (!CONSTANTS::PRIVACY_POLICY_ACCEPTED()) {
        // Stored ahead of the event and of Close, so code run by either already finds the policy
        // accepted.
        CONSTANTS::SetPRIVACY_POLICY_ACCEPTED(true);
        const ROOT_ConfigManager* configs = Managers::ConfigManager();
        if (IPublishingManager* publishing = configs ? configs->PublishingManager() : nullptr) publishing->Init();
        if (ROOT_EventManager* events = Managers::EventManager()) events->OnAllPoliciesAccepted();
    }
    Close();
}

void ROOT_PrivacyPolicyPopup::OnAnimationFinish() {
    // The base version is not called, so clearing the open flag and hiding are done here.
    SetIsOpen(false);
    Hide();
    if (!CONSTANTS::PRIVACY_POLICY_ACCEPTED()) return;
    const ROOT_UIManager* ui = Managers::UIManager();
    // Started on the menu, so the fade belongs to the menu and not to the popup just hidden.
    if (ROOT_MainMenu* menu = ui ? ui->MainMenu() : nullptr) menu->startRoutine(menu->RefreshWithFade());
}

}  // namespace Root
