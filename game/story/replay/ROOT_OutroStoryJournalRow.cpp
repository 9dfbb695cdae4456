/*
 * Draws the journal row of the game's outro from one watched value of the slot, since no level
 * record stands behind it. Init settles whether the button may play, hides the intro button and
 * calls Refresh for the look. A click runs through the base class's handler, which comes back to
 * PlayTimeline here.
 */
#include "game/story/replay/ROOT_OutroStoryJournalRow.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/ITranslations.h"
#include "game/story/replay/SlotWatched.h"
#include "game/ui/controls/Button.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_OutroStoryJournalRow, Root::ROOT_StoryJournalRow)

void ROOT_OutroStoryJournalRow::Init(int number, const std::string& /*levelName*/,
                                     std::shared_ptr<LevelData> /*rootLevel*/) {
    levelNumber = std::to_string(number);
    // Read once: a later Refresh updates the label and lock but leaves this flag as Init found it.
    _outroPlayable = SlotWatched(&ROOT_Slot::isOutroWatched) > 0;
    ListenToButtons();
    ShowPart(introButton.get(), false);
    Refresh();
}

void ROOT_OutroStoryJournalRow::Refresh() {
    const int watched = SlotWatched(&ROOT_Slot::isOutroWatched);
    // The hidden intro button reads as locked.
    ShowSide(introButtonText, introLockedIcon, nullptr, false, false);
    SetLabel(levelNumberText, ITranslations::Translate(watched > 0 ? "ui_game_outro" : "ui_game_outro_locked"));
    ShowSide(outroButtonText, outroLockedIcon, outroEyeIcon, watched > 0, watched == 2);
}

void ROOT_OutroStoryJournalRow::PlayTimeline() {
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->PlayGameOutro();
}

// Both skip flags stay false because the outro is started directly, with no level whose other
// cutscene would have to be skipped.
void ROOT_OutroStoryJournalRow::OnOutroButton() { OnCutsceneButton(_outroPlayable, false, false); }

}  // namespace Root
