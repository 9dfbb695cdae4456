#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/menus/Menu.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Root {

// The title menu: greets the player by name, offers play, profiles, settings, language and the publisher's
// services once the privacy policy is accepted, asks for a first profile on the first launch and plays
// the transition from the title to the map.
class ROOT_MainMenu : public Menu {
public:
    static constexpr float FadeTime = 0.25f;
    static constexpr float REFRESH_FADE_SECONDS = 0.25f;
    static inline const char* TransitionObjectName = "MainMenuAnimation";
    static inline const char* TransitionAnimationName = "signToCity";
    static inline const char* TransitionTrigger = "transition_trigger";
    static inline const char* NewPlayerName = "New Player";

    engine::Ptr<engine::Text> welcomeText;
    engine::Ptr<engine::Text> playerName;
    engine::Ptr<engine::GameObject> logo;
    engine::Ptr<engine::GameObject> plusMinusSwitchIcon;  // when set, it and the multiplayer button stay hidden
    engine::Ptr<engine::Button> changeProfileButton;
    engine::Ptr<engine::Button> playButton;
    engine::Ptr<engine::Button> cloudSaveButton;  // always hidden
    engine::Ptr<engine::Button> settingsButton;
    engine::Ptr<engine::Button> multiplayerButton;
    engine::Ptr<engine::Button> languageButton;
    engine::Ptr<engine::Button> publisherServicesButton;
    engine::Ptr<engine::Button> otherGamesButton;

    void fields(engine::Fields& f) override;

    void Init() override;
    void Enable() override;

    // A profile still named "New Player" takes the translated default name; the name label shows "ui_name".
    void UpdateProfile();
    // Shows what the privacy policy allows and asks for it when it is not accepted.
    void RefreshUI();
    // On a first launch with the policy accepted and a new-profile popup: the launch is marked and the
    // first profile is asked for.
    void HandleProfilePopup();
    void OpenProfileCreationPopup(bool firstProfile);
    void OnClickOpenProfile();
    void OnClickNewProfile();
    void OnClickOpenSettings();
    void OnClickOpenLanguage();
    void OnClickPublisherServices();
    void OnClickPlay();

    // Step routine: the title's animation, when the scene has one, plays before the map loads.
    engine::Routine PlayTransition();
    // Step routine: behind an input transition the curtain covers the menu, it is refreshed and the
    // curtain uncovers it again.
    engine::Routine RefreshWithFade();

protected:
    void start() override;

private:
    void OnPlayButtonClicked();
    void HideTitleElements();

    engine::Subscription _policiesAccepted;
};

}  // namespace Root
