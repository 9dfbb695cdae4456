/*
 * Takes a profile name from typing to saving. Open wires the back and accept buttons anew and
 * fills the input field; each change of the text then goes through OnValueChanged, which cleans
 * and checks it and leaves the verdict in the accept button's interactable state. The accept
 * button and the Enter key both lead to Accept, whose TakeName reads that state, has
 * OnAcceptTouchEnd write the name to the player profile and closes the popup.
 */
#include "game/ui/popups/ROOT_NewProfilePopup.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_MainMenu.h"
#include "game/ui/popups/ROOT_SettingsPopup.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_NewProfilePopup, Root::ROOT_Popup)

namespace {

// Compares single bytes. The forbidden characters are all ASCII, so no byte of a multi-byte UTF-8
// letter matches and accented letters pass whole.
bool IsForbidden(char c) {
    const auto& chars = ROOT_NewProfilePopup::ForbiddenChars;
    return std::find(chars.begin(), chars.end(), c) != chars.end();
}

bool SettingsPopupShown() {
    ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_SettingsPopup* settings = ui ? ui->SettingsPopup() : nullptr;
    return settings && (settings->IsOpen() || settings->IsHalfOpen());
}

}  // namespace

void ROOT_NewProfilePopup::fields(engine::Fields& f) {
    ROOT_Popup::fields(f);
    f("nameInput", nameInput)("acceptButton", acceptButton)("backButton", backButton)("tipText", tipText)(
        "minCharacters", minCharacters)("editingFirstProfile", editingFirstProfile);
}

void ROOT_NewProfilePopup::start() {
    ROOT_Popup::start();
    if (engine::InputField* input = nameInput.get()) {
        input->onEndEdit.addListener([this](const std::string&) { OnEditEnd(); });
        input->onValueChanged().addListener([this](const std::string& text) { OnValueChanged(text); });
    }
    if (engine::Button* accept = acceptButton.get()) {
        _acceptButtonText = accept->getComponentInChildren<engine::Text>(true);
    }
}

std::string ROOT_NewProfilePopup::StripForbiddenChars(const std::string& text) {
    std::string kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), [](char c) { return !IsForbidden(c); });
    return kept;
}

std::string ROOT_NewProfilePopup::GetDefaultProfileName() const {
    return ITranslations::Translate("ui_default_profile_name");
}

void ROOT_NewProfilePopup::Open(bool firstProfile) {
    // The two-argument form does not touch this flag, so it is set here; OnAcceptTouchEnd reads it
    // and clears it.
    editingFirstProfile = firstProfile;
    Open(ProfilePopupType::Create, nullptr);
}

void ROOT_NewProfilePopup::Open(ProfilePopupType profilePopup, std::function<void()> callback) {
    _profilePopupType = profilePopup;
    engine::Button* back = backButton.get();
    engine::Button* accept = acceptButton.get();
    // Listeners left from an earlier opening would act on the same click: an old callback could
    // follow the accepted name, and back could run the actions of the other mode.
    if (back) back->onClick.removeAllListeners();
    if (accept) accept->onClick.removeAllListeners();
    if (profilePopup == ProfilePopupType::Edit) {
        if (back) back->gameObject().setActive(true);
        // Named in full because the plain Open() of this class is overridden to do nothing.
        ROOT_Popup::Open();
        OnEditOpen(std::move(callback));
    } else {
        // The profile made at first launch cannot be gone back to: it has no name of its own yet.
        const bool canGoBack = Managers::PlayerProfile() && !RenamesFirstLaunchProfile();
        if (back) {
            back->setInteractable(canGoBack);
            back->gameObject().setActive(canGoBack);
        }
        // Off until a check allows it: setting the default name below changes the text, and
        // OnValueChanged then decides.
        if (accept) accept->setInteractable(false);
        ROOT_Popup::Open();
        ApplyCaretColour();
        if (engine::InputField* input = nameInput.get()) input->setText(GetDefaultProfileName());
        AddAcceptListener(std::move(callback));
        if (back) {
            back->onClick.addListener([this] { OnBackButtonClick(); });
            back->onClick.addListener([this] { Close(); });
        }
        SetAcceptLabel("ui_create_profile");
    }
    startRoutine(TakeInputFocus());
}

void ROOT_NewProfilePopup::OnEditOpen(std::function<void()> callback) {
    ApplyCaretColour();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (engine::InputField* input = nameInput.get()) input->setText(profile ? profile->CurrentName() : std::string());
    AddAcceptListener(std::move(callback));
    if (engine::Button* back = backButton.get()) back->onClick.addListener([this] { Close(); });
    SetAcceptLabel("ui_ok");
}

void ROOT_NewProfilePopup::AddAcceptListener(std::function<void()> callback) {
    engine::Button* accept = acceptButton.get();
    if (!accept) return;
    accept->onClick.addListener([this, callback = std::move(callback)] {
        // The callback follows an accepted name only.
        if (Accept() && callback) callback();
    });
}

void ROOT_NewProfilePopup::SetAcceptLabel(const std::string& key) {
    if (engine::Text* label = _acceptButtonText.get()) label->setText(ITranslations::Translate(key));
}

void ROOT_NewProfilePopup::ApplyCaretColour() {
    engine::InputField* input = nameInput.get();
    const engine::Text* text = input ? input->textComponent.get() : nullptr;
    if (!text) return;
    input->caretColor = text->color;
    input->customCaretColor = true;
}

engine::Routine ROOT_NewProfilePopup::TakeInputFocus() {
    co_await engine::NextFrame{};
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->UpdatePopupDim();
}

// The tip follows the raw text, but a cleaned text comes back through here and corrects it: "##"
// first hides the tip, then the nested call with an empty text shows it again.
void ROOT_NewProfilePopup::OnValueChanged(const std::string& text) {
    if (engine::GameObject* tip = tipText.get()) tip->setActive(text.empty());
    engine::InputField* input = nameInput.get();
    const std::string kept = StripForbiddenChars(text);
    if (kept != text && input) {
        // Putting the cleaned text back runs this check again.
        input->setText(kept);
        // The nested call has already done the work: for "Bo#b" it checked "Bob" and set the
        // button and the message, which going on with the raw text would overwrite. It goes no
        // deeper, since a stripped text has nothing left to strip.
        return;
    }
    std::string message;
    const bool valid = IsNameValid(text, message);
    // The interactable state is more than looks: TakeName goes by it and does not check the name
    // again.
    if (engine::Button* accept = acceptButton.get()) {
        if (SkinableButton* skinable = accept->getComponent<SkinableButton>()) {
            skinable->SetSkin(valid ? ButtonSkinType::confirmation : ButtonSkinType::UnavailableLong);
        }
        accept->setInteractable(valid);
    }
    SetSystemMessage(message);
}

// Spaces do not count towards the length: with the default minimum of 3, "A b" has 2 letters and
// is too short, while "A bc" has 3. The message is emptied first, so a valid name also wipes the
// previous complaint.
bool ROOT_NewProfilePopup::IsNameValid(const std::string& name, std::string& validationMessage) const {
    validationMessage.clear();
    const auto letters = std::count_if(name.begin(), name.end(), [](char c) { return c != ' '; });
    if (letters < minCharacters) {
        validationMessage = ITranslations::Translate("player_name_too_short");
        return false;
    }
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::vector<std::string> names = profile ? profile->SlotsNames() : std::vector<std::string>{};
    // The profile made at first launch is renamed, not added to: its placeholder name is not taken.
    const int renamed = RenamesFirstLaunchProfile() ? profile->selectedSlot : -1;
    // With slots "Ann" and "Bob" and slot 0 being renamed, "Ann" passes and "Bob" is refused. When
    // nothing is being renamed the index is -1, which skips no slot; without a profile there are
    // no names to clash with.
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        if (i == renamed || names[static_cast<size_t>(i)] != name) continue;
        validationMessage = ITranslations::Translate("player_name_already_taken");
        return false;
    }
    return true;
}

// Told from the name alone, with no stored flag, so the answer depends on the translation at the
// moment of the call and has to be asked before SetCurrentName replaces the name.
bool ROOT_NewProfilePopup::RenamesFirstLaunchProfile() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile && profile->CurrentName() == ITranslations::Translate("default_player_name");
}

void ROOT_NewProfilePopup::update() {
    if (!IsOpen() || SettingsPopupShown()) return;
    if (engine::Input::getKeyDown("return") || engine::Input::getKeyDown("enter")) Accept();
}

bool ROOT_NewProfilePopup::Accept() {
    _accepted = true;
    return TakeName();
}

// Leaving the field takes no name by itself: the request is raised only in Accept, whose own
// TakeName call uses it up at once.
void ROOT_NewProfilePopup::OnEditEnd() { TakeName(); }

bool ROOT_NewProfilePopup::TakeName() {
    engine::Button* accept = acceptButton.get();
    const bool taken = _accepted && accept && accept->interactable();
    _accepted = false;
    if (!taken) return false;
    // The closing animation may still be playing when Enter comes again; with the button off, that
    // second request fails and no second slot is added. The name is stored before Close because
    // OnPopupClosed empties the field.
    accept->setInteractable(false);
    OnAcceptTouchEnd();
    Close();
    return true;
}

void ROOT_NewProfilePopup::OnAcceptTouchEnd() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_Popup* change = ui ? ui->ChangeProfilePopup() : nullptr) change->Close();
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const engine::InputField* input = nameInput.get();
    const std::string name = input ? input->text() : std::string();
    if (profile) profile->NotFirstLaunch();
    // Checked before the popup type: a first-launch profile is renamed even when the popup was
    // opened to create one, so no extra slot appears beside it.
    if (profile && RenamesFirstLaunchProfile()) {
        // The profile made at first launch takes the name; kept at once so a quit does not lose it.
        profile->SetCurrentName(name);
        profile->UnlockFirstLevel();
        profile->Save(false);
    } else if (profile && _profilePopupType == ProfilePopupType::Edit) {
        profile->SetCurrentName(name);
        profile->Save(false);
    } else if (profile) {
        profile->AddSlot(name);
        // Saved before the selection, which reads the slot back; again after, so the next start opens it.
        profile->Save(false);
        profile->SelectLastSlot();
        profile->UnlockFirstLevel();
        profile->Save(false);
        ROOT_EventManager* events = Managers::EventManager();
        if (events && !editingFirstProfile) events->OnPlayerProfileChanged();
    }
    editingFirstProfile = false;
    if (ROOT_MainMenu* menu = ui ? ui->MainMenu() : nullptr) menu->UpdateProfile();
}

void ROOT_NewProfilePopup::OnBackButtonClick() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_Popup* change = ui ? ui->ChangeProfilePopup() : nullptr) change->Open();
}

void ROOT_NewProfilePopup::Close() {
    ROOT_Popup::Close();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->ResetPopupDim();
}

void ROOT_NewProfilePopup::OnPopupClosed() {
    ROOT_Popup::OnPopupClosed();
    // Without a notification, because an empty text sent through OnValueChanged would bring up the
    // tip and the too-short message.
    if (engine::InputField* input = nameInput.get()) input->setTextWithoutNotify("");
}

// Goes by the button's state, so what Open allowed for back holds for the escape key too. Invoking
// the click runs the same listeners as a press; false reports the key as not handled.
bool ROOT_NewProfilePopup::TryHandlingEscape() {
    engine::Button* back = backButton.get();
    if (!back || !back->interactable()) return false;
    back->onClick.invoke();
    return true;
}

void ROOT_NewProfilePopup::ForceNameInputFocus() {
    engine::InputField* input = nameInput.get();
    // A field that already has the focus is left alone, so the caret does not jump while the
    // player types.
    if (!input || input->isFocused()) return;
    input->gameObject().setActive(true);
    input->activateInputField();
    startRoutine(MoveCaretToEnd());
}

engine::Routine ROOT_NewProfilePopup::MoveCaretToEnd() {
    co_await engine::NextFrame{};
    if (engine::InputField* input = nameInput.get()) input->setCaretPosition(static_cast<int>(input->text().size()));
}

}  // namespace Root
