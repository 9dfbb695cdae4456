#include "game/ui/menus/ROOT_MapMenu.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/IResourcesCountersController.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MapMenu, Root::Menu)

void ROOT_MapMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("collectiblesButton", collectiblesButton)("achievementsButton", achievementsButton)(
        "tutorialObjectsContainer", tutorialObjectsContainer);
}

bool ROOT_MapMenu::IsReadyToInit() const {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui && ui->MapManager();
}

void ROOT_MapMenu::Init() {
    Menu::Init();
    if (_buttonsWired) return;
    _buttonsWired = true;
    if (engine::Button* button = collectiblesButton.get()) {
        button->onClick.addListener([this] { OnCollectiblesButtonClick(); });
    }
    if (engine::Button* button = achievementsButton.get()) {
        button->onClick.addListener([this] { OnAchievementsButtonClick(); });
    }
}

void ROOT_MapMenu::Enable() {
    Menu::Enable();
    ActivateObjects();
    IResourcesCountersController* counters = nullptr;
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ui && ui->TryGetResourcesCountersController(counters)) counters->ShowResourcesInBase({ROOT_ResourcesIds::Premium});
}

void ROOT_MapMenu::Disable(std::function<void()> onFinish) {
    Menu::Disable(std::move(onFinish));
    IResourcesCountersController* counters = nullptr;
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ui && ui->TryGetResourcesCountersController(counters)) counters->Hide();
}

// Collectibles open once their required level is completed, or when that level has no data; achievements
// once one (not a story one) is unlocked.
void ROOT_MapMenu::ActivateObjects() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (engine::Button* button = collectiblesButton.get()) {
        const ROOT_LevelData* required =
            profile ? profile->GetLevelData(CONSTANTS::COLLECTIBLES_REQUIRED_LEVEL) : nullptr;
        button->gameObject().setActive(CONSTANTS::IF_ENABLE_COLLECTIBLES && (!required || required->completed));
    }
    if (engine::Button* button = achievementsButton.get()) {
        button->gameObject().setActive(CONSTANTS::IF_ENABLE_ACHIEVEMENTS && profile &&
                                       !profile->GetUnlockedAchievements(false).empty());
    }
}

void ROOT_MapMenu::OnAchievementsButtonClick() {
    const ROOT_UIManager* ui = Managers::UIManager();
    // The list's own kind lives above this library; its popup base opens and closes it.
    ROOT_Popup* popup = ui ? ui->achievementsPopup.get() : nullptr;
    if (!popup) return;
    if (popup->IsOpen()) {
        popup->Close();
        return;
    }
    popup->Open();
}

void ROOT_MapMenu::OnCollectiblesButtonClick() {
    IMainManagerServices* main = Managers::MainManagerServices();
    if (!main) return;
    // Input goes off only when the transition really starts (the collectibles state turns it back on).
    main->LoadCollectibles([] {
        if (ROOT_InputManager* input = Managers::InputManager()) input->StartTransition();
        const ROOT_UIManager* ui = Managers::UIManager();
        if (ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr) navbar->Close();
    });
}

}  // namespace Root
