#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/core/skins/ButtonSkinType.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Root {

class SkinableButton;

// One row per save slot: the player highlights a profile and switches to it, deletes it after a
// confirmation, or asks for a new one while a slot is free.
class ROOT_ChangeProfilePopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;

    static constexpr const char* CHECKMARK_NAME = "Checkmark";
    static constexpr const char* EMPTY_LABEL = "Empty";

    std::vector<engine::Ptr<engine::GameObject>> profilesLayout;  // the rows
    engine::Ptr<engine::Button> newProfileButton;
    engine::Ptr<engine::Button> deleteProfileButton;
    engine::Ptr<engine::Button> okButton;

    void fields(engine::Fields& f) override;

    int SelectedProfileIndex() const { return selectedProfileIndex; }
    int CurrentProfile() const { return _currentProfile; }

    void Open() override;
    void InitProfileButtons();
    void DisplayButtons();
    void OnClickProfile(int index);
    // Ignored for an index outside the rows.
    void ReskinButton(int index, ButtonSkinType skinType);
    void OnClickNewProfileButton(bool firstProfile);
    // Switches to the highlighted slot when it is another one.
    void OnClickOkButton();
    // Asks whether to delete the highlighted slot.
    void OnClickDeleteProfile();
    void OnClickDeleteProfile(int index) { (void)index; }
    void OnClickResetButton();

protected:
    void start() override;

private:
    void ShowCheckmark(int index, bool shown);
    void OnDeleteConfirmed();
    bool IsRow(int index) const { return index >= 0 && index < static_cast<int>(_profileButtons.size()); }

    std::vector<engine::Ptr<SkinableButton>> _profileButtons;
    std::vector<engine::Ptr<engine::Text>> _profileNames;
    std::vector<engine::Ptr<engine::Image>> _profileCheckmarks;
    int _currentProfile = -1;
    int selectedProfileIndex = -1;
};

// Deletes that slot of the profile (an index outside the slots deletes nothing); deleting the only one
// leaves a first-launch slot, closes the change-profile popup and asks for a first profile again.
void DeleteProfileSlot(int slotIndex);
// After a deletion: the change-profile popup opens again unless the new-profile popup took its place.
void ReopenChangeProfilePopup();

}  // namespace Root
