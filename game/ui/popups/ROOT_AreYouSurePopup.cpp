/*
 * Asks for confirmation, then deletes one profile or resets all of them. Open stores the type and
 * slot that OnClickYes reads later, so an answer acts on what the last Open was given. Both
 * answers end in ReopenChangeProfilePopup, and escape counts as No while that button is visible.
 */
#include "game/ui/popups/ROOT_AreYouSurePopup.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/popups/ROOT_ChangeProfilePopup.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_AreYouSurePopup, Root::ROOT_Popup)

void ROOT_AreYouSurePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("titleLabel", titleLabel)("profileLabel", profileLabel)("yesButton", yesButton)("noButton", noButton);
}

void ROOT_AreYouSurePopup::start() {
    ROOT_Popup::start();
    if (engine::Button* button = yesButton.get()) button->onClick.addListener(this, &ROOT_AreYouSurePopup::OnClickYes);
    if (engine::Button* button = noButton.get()) button->onClick.addListener(this, &ROOT_AreYouSurePopup::OnClickNo);
}

void ROOT_AreYouSurePopup::Open(InfoType type, int slotIndex) {
    _type = type;
    _slotIndex = slotIndex;
    const bool all = type == InfoType::All;
    PopupParts::SetLabel(titleLabel, all ? AllTitle : SingleTitle);
    if (engine::Text* title = titleLabel.get()) {
        // The profile label is hidden for All, so the title stands alone in the middle; for a
        // single profile it keeps to the top.
        title->setAlignment(all ? engine::TextAnchor::MiddleCenter : engine::TextAnchor::UpperCenter);
    }
    PopupParts::SetShown(profileLabel, !all);
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::vector<std::string> names = profile ? profile->SlotsNames() : std::vector<std::string>{};
    // With three names, slots 0 to 2 fill the label, while -1 or 3 leave its text as it was. No
    // profile manager gives an empty list, so no slot passes.
    if (!all && slotIndex >= 0 && slotIndex < static_cast<int>(names.size())) {
        PopupParts::SetLabel(profileLabel, names[static_cast<size_t>(slotIndex)]);
    }
    ROOT_Popup::Open();
}

void ROOT_AreYouSurePopup::OnClickYes() {
    if (_type == InfoType::All) {
        if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->ResetAll();
    } else {
        DeleteProfileSlot(_slotIndex);
    }
    ROOT_UIManager* ui = Managers::UIManager();
    // Comes after the reset or deletion, so the menu updates from the changed profiles.
    if (ROOT_MainMenu* menu = ui ? ui->MainMenu() : nullptr) menu->UpdateProfile();
    ReopenChangeProfilePopup();
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Hide();
}

void ROOT_AreYouSurePopup::OnClickNo() { ReopenChangeProfilePopup(); }

bool ROOT_AreYouSurePopup::TryHandlingEscape() {
    const engine::Button* no = noButton.get();
    // Tested in the hierarchy, so a No button under a hidden parent does not count. The base runs
    // in either case and its result is the one returned.
    if (no && no->gameObject().activeInHierarchy()) OnClickNo();
    return ROOT_Popup::TryHandlingEscape();
}

}  // namespace Root
