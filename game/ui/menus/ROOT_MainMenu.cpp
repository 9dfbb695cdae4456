/*
 * Runs the title menu: it switches the menu's elements by the privacy policy's acceptance and the
 * publisher's answers, and opens popups on clicks. Init and start wire the buttons, while
 * RefreshUI decides what is visible and, without acceptance, opens the policy popup.
 * HandleProfilePopup is reached both from Enable and from the policy event, so the first profile
 * is asked for whichever of the two comes last. Two step routines do the timed work: one leads
 * from the title to the map, the other refreshes the menu behind a fade. Managers are looked up
 * where they are used, and a missing one is tolerated.
 */
#include "game/ui/menus/ROOT_MainMenu.h"

#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_LangManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/IPublishingManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MainMenuView.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/popups/ROOT_PrivacyPolicyPopup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"

namespace Root {
namespace {

// Takes a reference to a game object or to a component and toggles the object behind it. The kind
// is chosen at compile time, so the branch for the other kind is not instantiated. An empty
// reference is skipped, which lets a scene leave elements out.
template <class T>
void SetShown(const engine::Ptr<T>& element, bool shown) {
    if (T* target = element.get()) {
        if constexpr (std::is_same_v<T, engine::GameObject>) {
            target->setActive(shown);
        } else {
            target->gameObject().setActive(shown);
        }
    }
}

// Null when the config manager or its publishing manager is absent, so callers test the result
// before using it.
IPublishingManager* Publishing() {
    ROOT_ConfigManager* configs = Managers::ConfigManager();
    return configs ? configs->PublishingManager() : nullptr;
}

// Without a language manager the id itself comes back: the name label would then read "ui_name".
std::string Translation(const std::string& id) {
    const ROOT_LangManager* lang = Managers::LangManager();
    return lang ? lang->Item(id) : id;
}

void OpenPopup(ROOT_Popup* popup) {
    if (popup) popup->Open();
}

}  // namespace

ENGINE_REGISTER(Root, ROOT_MainMenu, Root::Menu)

void ROOT_MainMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("welcomeText", welcomeText)("playerName", playerName)("logo", logo)("plusMinusSwitchIcon", plusMinusSwitchIcon)(
        "changeProfileButton", changeProfileButton)("playButton", playButton)("cloudSaveButton", cloudSaveButton)(
        "settingsButton", settingsButton)("multiplayerButton", multiplayerButton)("languageButton", languageButton)(
        "publisherServicesButton", publisherServicesButton)("otherGamesButton", otherGamesButton);
}

// The listeners are added without removing earlier ones, so a second run would make one click call
// its handler twice. The play button is wired in Init instead.
void ROOT_MainMenu::start() {
    const bool accepted = CONSTANTS::PRIVACY_POLICY_ACCEPTED();
    SetShown(changeProfileButton, accepted);
    SetShown(welcomeText, accepted);
    SetShown(playerName, accepted);
    SetShown(cloudSaveButton, false);
    if (engine::Button* button = changeProfileButton.get()) button->onClick.addListener(this, &ROOT_MainMenu::OnClickOpenProfile);
    if (engine::Button* button = settingsButton.get()) button->onClick.addListener(this, &ROOT_MainMenu::OnClickOpenSettings);
    if (engine::Button* button = publisherServicesButton.get()) {
        button->onClick.addListener(this, &ROOT_MainMenu::OnClickPublisherServices);
    }
    if (engine::Button* button = languageButton.get()) button->onClick.addListener(this, &ROOT_MainMenu::OnClickOpenLanguage);
    if (ROOT_EventManager* events = Managers::EventManager()) {
        // Acceptance may come after Enable has run and found the policy still open; this event
        // then asks for the first profile.
        _policiesAccepted = events->AllPoliciesAccepted.subscribe(this, &ROOT_MainMenu::HandleProfilePopup);
    }
}

void ROOT_MainMenu::Init() {
    Menu::Init();
    UpdateProfile();
    RefreshUI();
    if (engine::Button* button = playButton.get()) {
        // Init may run more than once, so the old listeners go first; otherwise one click would
        // call the handler once per Init. Listeners added to this button elsewhere are dropped as
        // well.
        button->onClick.removeAllListeners();
        button->onClick.addListener(this, &ROOT_MainMenu::OnPlayButtonClicked);
    }
}

void ROOT_MainMenu::OnPlayButtonClicked() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->OnTransition();
}

void ROOT_MainMenu::UpdateProfile() {
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) {
        // Only the placeholder name is replaced; a profile named "Captain" keeps its name.
        if (profile->CurrentName() == NewPlayerName) profile->SetCurrentName(Translation("default_player_name"));
    }
    if (engine::Text* label = playerName.get()) label->setText(Translation("ui_name"));
}

void ROOT_MainMenu::RefreshUI() {
    const bool accepted = CONSTANTS::PRIVACY_POLICY_ACCEPTED();
    const IPublishingManager* publishing = Publishing();
    SetShown(playButton, accepted);
    SetShown(changeProfileButton, accepted);
    SetShown(welcomeText, accepted);
    SetShown(playerName, accepted);
    // The language button depends on the publisher alone, so it can be shown before the policy is
    // accepted. The services button also needs acceptance: with the policy open and a publisher
    // allowing both, the language button shows and the services button stays hidden.
    SetShown(languageButton, publishing && publishing->AllowLanguageButton());
    SetShown(publisherServicesButton, accepted && publishing && publishing->ShowServicesButton());
    // The multiplayer button is touched only together with the icon; in a scene without the icon
    // it keeps its state.
    if (plusMinusSwitchIcon) {
        SetShown(plusMinusSwitchIcon, false);
        SetShown(multiplayerButton, false);
    }
    SetShown(logo, true);
    // The popup comes last, once the elements' visibility is settled. Each refresh before
    // acceptance asks for it again.
    if (accepted) return;
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_PrivacyPolicyPopup* popup = ui ? ui->PrivacyPolicyPopup() : nullptr) {
        // Without a publishing manager the popup still opens, with an empty list of link buttons.
        popup->Open(publishing ? publishing->GetPrivacyPolicyPopupParams() : std::vector<LinkButtonParams>{});
    }
}

void ROOT_MainMenu::Enable() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr) navbar->Close(true);
    Menu::Enable();
    HandleProfilePopup();
}

void ROOT_MainMenu::HandleProfilePopup() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // The profile is tested for null before it is asked about the first launch, so the order of
    // these conditions matters.
    if (!CONSTANTS::PRIVACY_POLICY_ACCEPTED() || !profile || !profile->FirstLaunch()) return;
    // Without a popup to ask in, the first launch stays unanswered for a later menu that has one.
    ROOT_UIManager* ui = Managers::UIManager();
    // Asked once even when the policy event comes again; the first launch ends only when a name is taken,
    // so a player who quits before naming is asked again at the next start.
    if (!ui || !ui->NewProfilePopup() || ui->NewProfilePopup()->IsOpen()) return;
    OpenProfileCreationPopup(true);
}

void ROOT_MainMenu::OpenProfileCreationPopup(bool firstProfile) {
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_NewProfilePopup* popup = ui ? ui->NewProfilePopup() : nullptr;
    if (popup) popup->Open(firstProfile);
}

void ROOT_MainMenu::OnClickOpenProfile() {
    ROOT_UIManager* ui = Managers::UIManager();
    OpenPopup(ui ? ui->ChangeProfilePopup() : nullptr);
}

void ROOT_MainMenu::OnClickNewProfile() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_NewProfilePopup* popup = ui ? ui->NewProfilePopup() : nullptr) {
        popup->Open(ROOT_NewProfilePopup::ProfilePopupType::Create, nullptr);
    }
}

void ROOT_MainMenu::OnClickOpenSettings() {
    ROOT_UIManager* ui = Managers::UIManager();
    OpenPopup(ui ? ui->SettingsPopup() : nullptr);
}

void ROOT_MainMenu::OnClickOpenLanguage() {
    ROOT_UIManager* ui = Managers::UIManager();
    OpenPopup(ui ? ui->LanguagePopup() : nullptr);
}

void ROOT_MainMenu::OnClickPublisherServices() {
    if (IPublishingManager* publishing = Publishing()) publishing->HandleServicesButtonClick();
}

// Returns without waiting for the animation; the routine loads the map when it is over.
void ROOT_MainMenu::OnClickPlay() { startRoutine(PlayTransition()); }

void ROOT_MainMenu::HideTitleElements() {
    SetShown(playButton, false);
    SetShown(changeProfileButton, false);
    SetShown(welcomeText, false);
    SetShown(playerName, false);
    SetShown(logo, false);
    SetShown(languageButton, false);
    SetShown(publisherServicesButton, false);
    SetShown(otherGamesButton, false);
}

engine::Routine ROOT_MainMenu::PlayTransition() {
    engine::GameObject* title = engine::findObject(TransitionObjectName);
    // When the named object or a skeleton animation at or below it is missing, the block is passed
    // over and the map loads without a wait.
    engine::SkeletonAnimation* skeleton = title ? title->getComponentInChildren<engine::SkeletonAnimation>() : nullptr;
    if (skeleton) {
        // Looping goes off so that the animation runs through once, which fits the single duration
        // waited for below.
        skeleton->loop = false;
        skeleton->setAnimationName(TransitionAnimationName);
        HideTitleElements();
        const ROOT_MainMenuView* view = engine::findObjectOfType<ROOT_MainMenuView>();
        if (engine::Animator* animator = view ? view->TransitionAnimator() : nullptr) animator->setTrigger(TransitionTrigger);
        const auto& data = skeleton->data();
        const auto* animation = data ? data->findAnimation(TransitionAnimationName) : nullptr;
        // The wait is the animation's own length: one of 1.5 seconds holds the map back for 1.5
        // seconds. If the data or the animation cannot be found, the wait is 0.
        co_await engine::WaitSeconds{animation ? animation->duration : 0.0f};
    }
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->LoadMap();
}

engine::Routine ROOT_MainMenu::RefreshWithFade() {
    // Opens an input transition that the last step must close. Fading out starts at 0 seconds, the
    // refresh comes at about 0.25 and fading in starts at about 0.5.
    if (ROOT_InputManager* input = Managers::InputManager()) input->StartTransition();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(REFRESH_FADE_SECONDS, 1);
    co_await engine::WaitSeconds{REFRESH_FADE_SECONDS};
    // The managers are looked up again after a wait, because they may have changed meanwhile. The
    // menu refreshed is the one the UI manager holds, which need not be this object.
    if (ROOT_UIManager* ui = Managers::UIManager()) {
        if (ROOT_MainMenu* menu = ui->MainMenu()) menu->RefreshUI();
    }
    co_await engine::WaitSeconds{REFRESH_FADE_SECONDS};
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeIn(REFRESH_FADE_SECONDS);
    // Input comes back as the fade-in starts, not when it has finished.
    if (ROOT_InputManager* input = Managers::InputManager()) input->StopTransition();
}

}  // namespace Root
