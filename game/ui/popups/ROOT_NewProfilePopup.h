#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace Root {

// The popup in which the player names a new profile or renames the current one, checking the name as it
// is typed. While the first profile is named, the back key leaves the game alone.
class ROOT_NewProfilePopup : public ROOT_Popup {
public:
    using ROOT_Popup::Close;
    using ROOT_Popup::Open;

    enum class ProfilePopupType { Create = 0, Edit = 1 };

    // Removed wherever they stand in a name, typed or pasted.
    static constexpr std::array<char, 27> ForbiddenChars{'[', ']', '(', ')', '<', '>', '{', '}', '/',
                                                         '\\', '!', '@', '#', '$', '%', '^', '&', '*',
                                                         '+', '=', '?', '.', ',', ';', ':', '~', '_'};

    engine::Ptr<engine::InputField> nameInput;
    engine::Ptr<engine::Button> acceptButton;
    engine::Ptr<engine::Button> backButton;
    engine::Ptr<engine::GameObject> tipText;  // shown only while the name is empty
    int minCharacters = 3;                    // least number of non-space characters
    bool editingFirstProfile = false;         // the player names the first profile

    void fields(engine::Fields& f) override;

    bool EditingFirstProfile() const { return editingFirstProfile; }
    ProfilePopupType PopupType() const { return _profilePopupType; }

    // Creates a profile, the very first one when `firstProfile`.
    void Open(bool firstProfile);
    // Creates or renames; `callback` runs after an accepted name.
    virtual void Open(ProfilePopupType profilePopup, std::function<void()> callback);
    // The popup is only opened through the two forms above.
    void Open() override {}
    void Close() override;
    // The back button's click when it can be pressed; on a first launch nothing.
    bool TryHandlingEscape() override;
    void OnPopupClosed() override;

    std::string GetDefaultProfileName() const;
    void OnEditOpen(std::function<void()> callback);
    // The current profile still has the name given at first launch: accepting renames it.
    static bool RenamesFirstLaunchProfile();
    // Strips forbidden characters, then checks the name and sets the accept button and the message.
    void OnValueChanged(const std::string& text);
    // At least `minCharacters` non-space characters and no slot of the same name (case counts), the
    // first-launch profile being renamed aside.
    bool IsNameValid(const std::string& name, std::string& validationMessage) const;
    // Ends the edit: accepts when asked to and the name is valid.
    void OnEditEnd();
    // The accept button or Enter: true when the name was taken.
    bool Accept();
    void OnAcceptTouchEnd();
    void OnBackButtonClick();
    void ForceNameInputFocus();

    // The name without any forbidden character.
    static std::string StripForbiddenChars(const std::string& text);

protected:
    void start() override;
    void update() override;

private:
    // Accepts when asked to and the accept button can be pressed; the request is cleared either way.
    bool TakeName();
    void AddAcceptListener(std::function<void()> callback);
    void SetAcceptLabel(const std::string& key);
    void ApplyCaretColour();
    engine::Routine TakeInputFocus();
    engine::Routine MoveCaretToEnd();

    engine::Ptr<engine::Text> _acceptButtonText;
    ProfilePopupType _profilePopupType = ProfilePopupType::Create;
    bool _accepted = false;
};

}  // namespace Root
