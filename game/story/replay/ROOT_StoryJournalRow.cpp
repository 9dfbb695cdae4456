/*
 * Binds a journal row to one level and turns its saved watched values into a label, locks and eye
 * marks. Init stores the level and decides which buttons may play, while Refresh recomputes the
 * look from the profile each time it runs. A click passes through OnCutsceneButton, which either
 * shows the locked message or sets the launcher's skip flags and calls HandleClick. HandleClick
 * then runs the virtual PlayTimeline, so a derived row can start something other than a level. A
 * manager that is not there just has its step left out.
 */
#include "game/story/replay/ROOT_StoryJournalRow.h"

#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/controls/Button.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_StoryJournalRow, engine::Component)

void ROOT_StoryJournalRow::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("introButton", introButton)("introEyeIcon", introEyeIcon)("introLockedIcon", introLockedIcon)(
        "introButtonText", introButtonText);
    f("outroButton", outroButton)("outroEyeIcon", outroEyeIcon)("outroLockedIcon", outroLockedIcon)(
        "outroButtonText", outroButtonText);
    f("levelNumberText", levelNumberText)("buttonsParent", buttonsParent);
}

void ROOT_StoryJournalRow::Init(int number, const std::string& levelName, std::shared_ptr<LevelData> rootLevel) {
    _levelName = levelName;
    _levelData = std::move(rootLevel);
    levelNumber = std::to_string(number);
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Without a record or a profile this is false, so both buttons answer with the locked message.
    const bool unlocked = _levelData && profile && profile->IsLevelUnlocked(levelName);
    _introPlayable = unlocked && _levelData->RootData().introWatched > 0;
    _outroPlayable = unlocked && _levelData->RootData().outroWatched > 0;
    ListenToButtons();
    const IMainManagerServices* main = Managers::MainManagerServices();
    // Hiding the button's object here lasts through later calls of Refresh, because ShowSide
    // switches the text, lock and eye but not the button itself.
    if (!_levelData || (main && main->IsLevelML(levelName))) ShowPart(outroButton.get(), false);
    Refresh();
}

void ROOT_StoryJournalRow::Refresh() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    const std::string number = profile ? profile->GetLevelVisibleNumber(_levelName) : "";
    // A missing record counts as 0, which reads as not seen and keeps the side locked.
    const int introWatched = _levelData ? _levelData->RootData().introWatched : 0;
    const int outroWatched = _levelData ? _levelData->RootData().outroWatched : 0;
    const bool introOpen = profile && profile->IsLevelUnlocked(_levelName) && introWatched > 0;
    const bool outroOpen = profile && profile->IsLevelCompleted(_levelName) && outroWatched > 0;
    // For an unlocked level, a watched value of 0 shows the lock, 1 shows the text without the
    // eye, and 2 shows both the text and the eye.
    ShowSide(introButtonText, introLockedIcon, introEyeIcon, introOpen, introWatched == 2);
    ShowSide(outroButtonText, outroLockedIcon, outroEyeIcon, outroOpen, outroWatched == 2);
    // The intro alone picks the label. Once it is open, a level numbered 3 reads as the translated
    // part word, a space and 3; until then the row tells the player which level to play to unlock
    // it.
    if (introOpen) {
        SetLabel(levelNumberText, ITranslations::Translate("ui_storyJournal_part") + " " + number);
        return;
    }
    const IMainManagerServices* main = Managers::MainManagerServices();
    const bool ml = main && main->IsLevelML(_levelName);
    const std::string play = ITranslations::Translate(ml ? "ui_storyJournal_PlaylevelML" : "ui_storyJournal_Playlevel");
    SetLabel(levelNumberText, play + " " + number + " " + ITranslations::Translate("ui_storyJournal_toUnlock"));
}

void ROOT_StoryJournalRow::PlayTimeline() {
    // The launcher is set up before the level is requested, so that the start already finds
    // gameplay switched off and the cutscene marked as standalone.
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        launcher->SetStandaloneCutscene();
        launcher->SetSkipGameplay(true);
    }
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->TryPlayLevel(_levelName);
}

void ROOT_StoryJournalRow::HandleClick() {
    // An empty id (the game's intro and outro rows) leaves the last played level as it was.
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetLastPlayedLevel(_levelName);
    PlayTimeline();
    // Redrawn after the start request, so any watched value changed by that call shows on the row
    // at once.
    Refresh();
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->MarkAsFromCutscenesViewer();
}

void ROOT_StoryJournalRow::ShowLockedMessage() {
    ROOT_UIManager* ui = Managers::UIManager();
    ROOT_ConfirmationPopup* popup = ui ? ui->ConfirmationPopup() : nullptr;
    // With no UI manager or popup the click on a locked button simply does nothing.
    if (!popup) return;
    popup->Open(nullptr, ITranslations::Translate("ui_navbar_locked_header"), ITranslations::Translate("ui_navbar_locked"),
                ITranslations::Translate("ui_ok"), std::nullopt, true, true, false);
}

void ROOT_StoryJournalRow::OnCutsceneButton(bool playable, bool skipOutro, bool skipIntro) {
    // This test comes before the launcher is touched, so a click on a locked button leaves no skip
    // flag behind for the next level start.
    if (!playable) {
        ShowLockedMessage();
        return;
    }
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) {
        if (skipOutro) launcher->SetSkipOutro(true);
        if (skipIntro) launcher->SetSkipIntro(true);
    }
    HandleClick();
}

void ROOT_StoryJournalRow::OnIntroButton() { OnCutsceneButton(_introPlayable, true, false); }

void ROOT_StoryJournalRow::OnOutroButton() { OnCutsceneButton(_outroPlayable, false, true); }

void ROOT_StoryJournalRow::ListenToButtons() {
    // Init can run again on the same row; without this guard each button would gain a second
    // listener and one click would start the cutscene twice.
    if (_listening) return;
    _listening = true;
    // Member listeners of a destroyed row are skipped, so a button that outlives it calls nothing; the
    // kinds' overrides answer through the member pointers.
    if (Button* button = introButton.get()) button->onClick.addListener(this, &ROOT_StoryJournalRow::OnIntroButton);
    if (Button* button = outroButton.get()) button->onClick.addListener(this, &ROOT_StoryJournalRow::OnOutroButton);
}

void ROOT_StoryJournalRow::ShowPart(const engine::Component* part, bool shown) {
    // Switches the whole game object, children included.
    if (part) part->gameObject().setActive(shown);
}

void ROOT_StoryJournalRow::SetLabel(const engine::Ptr<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void ROOT_StoryJournalRow::ShowSide(const engine::Ptr<engine::Text>& text, const engine::Ptr<engine::Image>& lock,
                                    const engine::Ptr<SkinableImage>& eye, bool unlocked, bool watchedToTheEnd) {
    ShowPart(text.get(), unlocked);
    ShowPart(lock.get(), !unlocked);
    // The eye is switched as a component and its object stays active, unlike the text and lock. A
    // row may pass no eye at all.
    if (eye) eye->setEnabled(watchedToTheEnd);
}

}  // namespace Root
