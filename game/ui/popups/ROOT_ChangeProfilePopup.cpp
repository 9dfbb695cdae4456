#include "game/ui/popups/ROOT_ChangeProfilePopup.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_NewProfilePopup.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_ChangeProfilePopup, Root::ROOT_Popup)

namespace {

ROOT_MainMenu* MainMenu() {
    ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->MainMenu() : nullptr;
}

void RefreshMainMenu() {
    if (ROOT_MainMenu* menu = MainMenu()) menu->UpdateProfile();
}

void HideInputBlocker() {
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Hide();
}

}  // namespace

void DeleteProfileSlot(int slotIndex) {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile || slotIndex < 0 || slotIndex >= profile->SlotsCount()) return;
    const bool onlySlot = profile->SlotsCount() == 1;
    profile->DeleteSlot(slotIndex);
    if (!onlySlot) return;
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_Popup* change = ui ? ui->ChangeProfilePopup() : nullptr) change->Close();
    if (ROOT_MainMenu* menu = MainMenu()) menu->OpenProfileCreationPopup(true);
}

void ReopenChangeProfilePopup() {
    ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_NewProfilePopup* newProfile = ui ? ui->NewProfilePopup() : nullptr;
    if (newProfile && newProfile->IsOpen()) return;
    if (ROOT_Popup* change = ui ? ui->ChangeProfilePopup() : nullptr) change->Open();
}

void ROOT_ChangeProfilePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("profilesLayout", profilesLayout)("newProfileButton", newProfileButton)("deleteProfileButton",
                                                                              deleteProfileButton)("okButton", okButton);
}

void ROOT_ChangeProfilePopup::start() {
    ROOT_Popup::start();
    InitProfileButtons();
    if (engine::Button* button = newProfileButton.get()) button->onClick.addListener([this] { OnClickNewProfileButton(false); });
    if (engine::Button* button = deleteProfileButton.get()) button->onClick.addListener([this] { OnClickDeleteProfile(); });
    if (engine::Button* button = okButton.get()) button->onClick.addListener([this] { OnClickOkButton(); });
}

void ROOT_ChangeProfilePopup::InitProfileButtons() {
    if (!_profileButtons.empty()) return;
    for (const engine::Ptr<engine::GameObject>& rowPtr : profilesLayout) {
        engine::GameObject* row = rowPtr.get();
        SkinableButton* button = row ? row->getComponentInChildren<SkinableButton>(true) : nullptr;
        engine::GameObject* checkmark = row ? row->findChild(CHECKMARK_NAME) : nullptr;
        _profileButtons.emplace_back(button);
        _profileNames.emplace_back(button ? button->getComponentInChildren<engine::Text>(true) : nullptr);
        _profileCheckmarks.emplace_back(checkmark ? checkmark->getComponent<engine::Image>() : nullptr);
        const int index = static_cast<int>(_profileButtons.size()) - 1;
        if (button) button->onClick.addListener([this, index] { OnClickProfile(index); });
    }
}

void ROOT_ChangeProfilePopup::Open() {
    InitProfileButtons();
    DisplayButtons();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (engine::Button* button = newProfileButton.get()) {
        button->setInteractable(profile && profile->AreThereAnyAvailableSlots());
    }
    ROOT_Popup::Open();
}

void ROOT_ChangeProfilePopup::DisplayButtons() {
    for (int row = 0; row < static_cast<int>(_profileButtons.size()); ++row) {
        if (SkinableButton* button = _profileButtons[static_cast<size_t>(row)].get()) button->setInteractable(false);
        ReskinButton(row, ButtonSkinType::emptyProfile);
        PopupParts::SetLabel(_profileNames[static_cast<size_t>(row)], EMPTY_LABEL);
        ShowCheckmark(row, false);
    }
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    const std::vector<std::string> names = profile->SlotsNames();
    const std::string current = profile->CurrentName();
    for (int i = 0; i < static_cast<int>(names.size()) && IsRow(i); ++i) {
        const std::string& name = names[static_cast<size_t>(i)];
        PopupParts::SetLabel(_profileNames[static_cast<size_t>(i)], name);
        if (SkinableButton* button = _profileButtons[static_cast<size_t>(i)].get()) button->setInteractable(true);
        const bool active = name == current;
        if (active) _currentProfile = selectedProfileIndex = i;
        ShowCheckmark(i, active);
        ReskinButton(i, active ? ButtonSkinType::activeProfile : ButtonSkinType::profile);
    }
}

void ROOT_ChangeProfilePopup::ShowCheckmark(int index, bool shown) {
    if (!IsRow(index)) return;
    if (engine::Image* image = _profileCheckmarks[static_cast<size_t>(index)].get()) image->gameObject().setActive(shown);
}

void ROOT_ChangeProfilePopup::ReskinButton(int index, ButtonSkinType skinType) {
    if (!IsRow(index)) return;
    if (SkinableButton* button = _profileButtons[static_cast<size_t>(index)].get()) button->SetSkin(skinType);
}

void ROOT_ChangeProfilePopup::OnClickProfile(int index) {
    ReskinButton(selectedProfileIndex, ButtonSkinType::profile);
    ShowCheckmark(selectedProfileIndex, false);
    selectedProfileIndex = index;
    ReskinButton(index, ButtonSkinType::activeProfile);
    ShowCheckmark(index, true);
}

void ROOT_ChangeProfilePopup::OnClickNewProfileButton(bool firstProfile) {
    Close();
    if (ROOT_MainMenu* menu = MainMenu()) menu->OpenProfileCreationPopup(firstProfile);
}

void ROOT_ChangeProfilePopup::OnClickOkButton() {
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile || selectedProfileIndex < 0 || selectedProfileIndex >= profile->SlotsCount() ||
        selectedProfileIndex == _currentProfile) {
        return;
    }
    profile->SelectSlot(selectedProfileIndex);
    profile->Save(false);
    RefreshMainMenu();
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnPlayerProfileChanged();
    Close();
}

void ROOT_ChangeProfilePopup::OnClickDeleteProfile() {
    Close();
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* confirmation = ui ? ui->ConfirmationPopup() : nullptr;
    if (!confirmation) return;
    const engine::Text* label = IsRow(selectedProfileIndex) ? _profileNames[static_cast<size_t>(selectedProfileIndex)].get()
                                                            : nullptr;
    const std::string message =
        ITranslations::Translate("ui_delete_profile_content") + (label ? label->text() : std::string()) + "?";
    confirmation->Open([this] { OnDeleteConfirmed(); }, [this] { Open(); },
                       ITranslations::Translate("ui_delete_profile_header"), message, ITranslations::Translate("ui_yes"),
                       ITranslations::Translate("ui_no"), std::nullopt, std::nullopt, ButtonSkinType::confirmation,
                       ButtonSkinType::cancel, true, false);
}

void ROOT_ChangeProfilePopup::OnDeleteConfirmed() {
    DeleteProfileSlot(selectedProfileIndex);
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (profile) {
        profile->SelectLastSlot();
        selectedProfileIndex = std::min(selectedProfileIndex, profile->SlotsCount() - 1);
    }
    RefreshMainMenu();
    ReopenChangeProfilePopup();
    HideInputBlocker();
}

void ROOT_ChangeProfilePopup::OnClickResetButton() { Close(); }

}  // namespace Root
