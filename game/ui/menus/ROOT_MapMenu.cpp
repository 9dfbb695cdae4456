/*
 * Drives the menu over the map. Enable is the centre: it sets the buttons by the profile, closes
 * leftover popups, updates the badges, settles the current episode before its title is written and
 * then replaces the resource counters. The profile is the shared source for buttons, badges and
 * title, so these are recomputed at each Enable rather than kept here. Clicks open popups or ask
 * the main manager for another state, and visiting achievements or collectibles stops the matching
 * badge.
 */
#include "game/ui/menus/ROOT_MapMenu.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/CollectiblesMenu.h"
#include "game/ui/popups/IStoryJournalPopup.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/widgets/ROOT_NotificationHandler.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MapMenu, Root::Menu)

namespace {

const char* const kPremiumCurrency = "premium_currency";
// The trailing space belongs to the translation key, and in the title it separates the word from
// the number.
const char* const kEpisodeKey = "Episode ";

// The out parameter is used only when the UI manager reports success; otherwise callers get null
// and skip the counters.
IResourcesCountersController* CountersController() {
    IResourcesCountersController* counters = nullptr;
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->TryGetResourcesCountersController(counters) ? counters : nullptr;
}

// Starts or stops the badge; nothing without one.
void HandleNotification(ROOT_NotificationHandler* notification, bool start) {
    if (!notification) return;
    if (start) notification->StartNotification();
    else notification->StopNotification();
}

// The listener keeps a plain pointer to the menu, so the menu must live as long as the button can
// be clicked. The call goes through a member pointer, so a derived class's override of a virtual
// handler is the one that runs.
void Connect(engine::Button* button, ROOT_MapMenu* menu, void (ROOT_MapMenu::*handler)()) {
    if (button) button->onClick.addListener([menu, handler] { (menu->*handler)(); });
}

void CloseInstantly(ROOT_Popup* popup) {
    if (popup) popup->Close(true);
}

// The required level is completed, or has no data (then it counts as completed).
bool CollectiblesLevelReached(const ROOT_PlayerProfile* profile) {
    // Without a profile there is no level data either, so the answer is true; a caller that goes
    // on to use the profile must test it itself.
    const ROOT_LevelData* required = profile ? profile->GetLevelData(CONSTANTS::COLLECTIBLES_REQUIRED_LEVEL) : nullptr;
    return !required || required->completed;
}

// False without a profile, so a true answer also proves that the profile is not null.
bool AnyAchievementUnlocked(const ROOT_PlayerProfile* profile, bool includeStory) {
    return profile && !profile->GetUnlockedAchievements(includeStory).empty();
}

}  // namespace

void ROOT_MapMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("achievementsButton", achievementsButton)("mainMenuButton", mainMenuButton)(
        "collectiblesButton", collectiblesButton)("backButton", backButton)(
        "chapterTitlePanelButton", chapterTitlePanelButton)("storyJournalButton", storyJournalButton);
    f("collectiblesMenu", collectiblesMenu)("multiplayerAdds", multiplayerAdds)(
        "plusMinusSwitchIcon", plusMinusSwitchIcon)("episodeTitleText", episodeTitleText);
    f("chapterNotification", chapterNotification)("achievementsNotification", achievementsNotification)(
        "collectiblesNotification", collectiblesNotification);
    f("buttonsGroup", buttonsGroup)("tutorialObjectsContainer", tutorialObjectsContainer);
}

// ShowResourcesCounter reads this set, so an override changes which counters appear without
// touching the rest.
ROOT_ResourcesIdsBitMap ROOT_MapMenu::ResourcesToShow() const { return ROOT_ResourcesIds::Premium; }

// Holds the menu back until the map manager is known to the UI manager.
bool ROOT_MapMenu::IsReadyToInit() const {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->MapManager();
}

void ROOT_MapMenu::Init() {
    Menu::Init();
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_Popup* briefing = ui ? ui->BriefingPopup() : nullptr) briefing->Init();
    SetPlusMinusSwitchIcon();
}

void ROOT_MapMenu::SetPlusMinusSwitchIcon() {
    if (engine::GameObject* icon = plusMinusSwitchIcon.get()) icon->setActive(false);
}

void ROOT_MapMenu::start() {
    Menu::start();
    Connect(mainMenuButton.get(), this, &ROOT_MapMenu::OnMainMenuButtonClick);
    Connect(backButton.get(), this, &ROOT_MapMenu::OnBackButtonClick);
    Connect(collectiblesButton.get(), this, &ROOT_MapMenu::OnCollectiblesButtonClick);
    Connect(achievementsButton.get(), this, &ROOT_MapMenu::OnAchievementsButtonClick);
    Connect(storyJournalButton.get(), this, &ROOT_MapMenu::OnStoryJournalButtonClick);
}

void ROOT_MapMenu::Enable() {
    // The buttons are set before the base enables the menu, so it starts from their final
    // visibility.
    ActivateObjects();
    if (engine::GameObject* adds = multiplayerAdds.get()) adds->setActive(false);
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ui) {
        CloseInstantly(ui->JournalPopup());
        CloseInstantly(ui->BriefingPopup());
    }
    Menu::Enable();
    HandleNotifications();
    const ILevelLauncher* launcher = Managers::Lookup<ILevelLauncher>();
    // An empty level id means that no level is running. During a level the profile's current
    // episode is left alone, and the title shows it as it stands.
    const bool duringLevel = launcher && !launcher->CurrentLevelID().empty();
    if (!duringLevel) RefreshCurrentEpisode();
    UpdateEpisodeLabels();
    HideResourcesCounter();
    // Whatever the screen before left shown gives way to the map's own counters.
    ShowResourcesCounter();
}

void ROOT_MapMenu::Disable(std::function<void()> onFinish) {
    // The finish callback is handed on to the base. The counters are hidden as soon as that call
    // returns, without waiting for the callback.
    Menu::Disable(std::move(onFinish));
    HideResourcesCounter();
}

void ROOT_MapMenu::HideResourcesCounter() {
    if (IResourcesCountersController* counters = CountersController()) counters->Hide();
}

void ROOT_MapMenu::ShowResourcesCounter() {
    IResourcesCountersController* counters = CountersController();
    if (!counters) return;
    const std::uint64_t map = ResourcesToShow().Map();
    std::vector<ROOT_ResourceId> ids;
    // Turns the bit map into a list of ids, lowest bit first. An id is the bit's value, not its
    // position: a map of 5 (binary 101) gives the ids 1 and 4. The shifted 1 must be 64 bits wide,
    // since shifting a 32-bit int that far is undefined.
    for (int bit = 0; bit < 64; ++bit) {
        const std::uint64_t id = std::uint64_t{1} << bit;
        if (map & id) ids.emplace_back(id);
    }
    counters->ShowResourcesInBase(ids);
}

void ROOT_MapMenu::ActivateObjects() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (engine::Button* button = collectiblesButton.get()) {
        // Both the feature switch and the required level count; with the switch off, progress
        // makes no difference.
        button->gameObject().setActive(CONSTANTS::IF_ENABLE_COLLECTIBLES && CollectiblesLevelReached(profile));
    }
    if (engine::Button* button = achievementsButton.get()) {
        // Story achievements are left out here, so a player who has unlocked nothing else does not
        // see the button.
        button->gameObject().setActive(CONSTANTS::IF_ENABLE_ACHIEVEMENTS && AnyAchievementUnlocked(profile, false));
    }
}

// Only the collectibles button goes off here; the other buttons keep their state.
void ROOT_MapMenu::DisableAllButtons() {
    if (engine::Button* button = collectiblesButton.get()) button->gameObject().setActive(false);
}

void ROOT_MapMenu::HandleNotifications() {
    HandleAchievementNotification();
    HandleCollectiblesNotification();
}

// Story achievements let the badge be considered; only the others make it run.
void ROOT_MapMenu::HandleAchievementNotification() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Returning early leaves the badge as it was; it is not stopped. Past this test the profile
    // cannot be null.
    if (!CONSTANTS::IF_ENABLE_ACHIEVEMENTS || !AnyAchievementUnlocked(profile, true)) return;
    // Compares counts, not the achievements themselves: 3 unlocked and 2 seen start the badge, 3
    // and 3 stop it.
    const bool news = profile->GetUnlockedAchievements(false).size() > profile->GetSeenAchievements(false).size();
    HandleNotification(achievementsNotification.get(), news);
}

// Affording the cheapest collectible, or never having looked at them, makes the badge run.
void ROOT_MapMenu::HandleCollectiblesNotification() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile || !CollectiblesLevelReached(profile) || !CONSTANTS::IF_ENABLE_COLLECTIBLES) return;
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    // Without a resources manager the player counts as having 0. With 50 in hand and a cheapest
    // price of 80 the badge stops for a player who has visited the collectibles, but runs for one
    // who has not.
    const uint32_t premium = resources ? resources->GetResourceValueByName(kPremiumCurrency, 0) : 0;
    HandleNotification(collectiblesNotification.get(),
                       premium >= profile->CheapestCollectiblePrice() || !profile->CollectiblesVisited());
}

void ROOT_MapMenu::RefreshCurrentEpisode() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Derives the episode from the level, so the two agree again after the current level has
    // changed.
    if (profile) profile->SetCurrentEpisode(profile->GetEpisodeIdFromLevelName(profile->CurrentLevel()));
}

void ROOT_MapMenu::UpdateEpisodeLabels() {
    engine::Text* title = episodeTitleText.get();
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!title || !profile) return;
    // Reads the current episode, so RefreshCurrentEpisode has to come first. For number 3 and a
    // translation equal to the key, the title reads "Episode 3".
    const int number = ROOT_PlayerProfile::GetEpisodeNumberFromName(profile->CurrentEpisode());
    title->setText(ITranslations::Translate(kEpisodeKey) + std::to_string(number));
}

void ROOT_MapMenu::OnMainMenuButtonClick() {
    const ROOT_UIManager* ui = Managers::UIManager();
    // Despite the button's name this opens the settings; the way back to the main menu is
    // OnBackButtonClick.
    if (ROOT_SettingsPopup* settings = ui ? ui->SettingsPopup() : nullptr) settings->Open();
}

void ROOT_MapMenu::OnBackButtonClick() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->LoadMainMenu();
}

void ROOT_MapMenu::OnAchievementsButtonClick() {
    const ROOT_UIManager* ui = Managers::UIManager();
    // The list's own kind lives above this library; its popup base opens and closes it.
    if (ROOT_Popup* popup = ui ? ui->achievementsPopup.get() : nullptr) {
        // The button works as a switch: a second click closes the popup again.
        if (popup->IsOpen()) popup->Close();
        else popup->Open();
    }
    // The badge stops even when there is no popup to open. The next HandleNotifications can start
    // it again if the counts still differ.
    HandleNotification(achievementsNotification.get(), false);
}

void ROOT_MapMenu::OnCollectiblesButtonClick() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) {
        // Input goes off only when the transition really starts (the collectibles state turns it back on).
        main->LoadCollectibles([] {
            // The callback captures nothing and looks the managers up when it runs, so it does not
            // depend on this menu still being there.
            if (ROOT_InputManager* input = Managers::InputManager()) input->StartTransition();
            const ROOT_UIManager* ui = Managers::UIManager();
            if (ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr) navbar->Close();
        });
    }
    HandleNotification(collectiblesNotification.get(), false);
}

void ROOT_MapMenu::OnStoryJournalButtonClick() {
    const ROOT_UIManager* ui = Managers::UIManager();
    // The cast gives null both for a missing popup and for one that does not implement the journal
    // interface; the click then does nothing.
    if (auto* journal = dynamic_cast<IStoryJournalPopup*>(ui ? ui->StoryJournalPopup() : nullptr)) journal->Open("");
}

}  // namespace Root
