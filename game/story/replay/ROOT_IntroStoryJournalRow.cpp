/*
 * Shows the game's intro as a journal row whose label, icons and playability come from the save
 * slot's watched value, and plays the intro through the main manager's services.
 */
#include "game/story/replay/ROOT_IntroStoryJournalRow.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/story/replay/SlotWatched.h"
#include "game/ui/controls/Button.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_IntroStoryJournalRow, Root::ROOT_StoryJournalRow)

void ROOT_IntroStoryJournalRow::Init(int number, const std::string& /*levelName*/,
                                     std::shared_ptr<LevelData> /*rootLevel*/) {
    levelNumber = std::to_string(number);
    // Playability is fixed here, while Refresh reads the watched value again for the label and
    // icons only.
    _introPlayable = SlotWatched(&ROOT_Slot::isIntroWatched) > 0;
    ListenToButtons();
    ShowPart(outroButton.get(), false);
    Refresh();
}

void ROOT_IntroStoryJournalRow::Refresh() {
    const int watched = SlotWatched(&ROOT_Slot::isIntroWatched);
    SetLabel(levelNumberText, ITranslations::Translate(watched > 0 ? "ui_game_intro" : "ui_game_intro_locked"));
    // A value of 0 gives the locked label and false for both flags, 1 opens the side, and 2 also
    // sets the last flag.
    ShowSide(introButtonText, introLockedIcon, introEyeIcon, watched > 0, watched == 2);
}

void ROOT_IntroStoryJournalRow::PlayTimeline() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->PlayGameIntro();
}

}  // namespace Root
