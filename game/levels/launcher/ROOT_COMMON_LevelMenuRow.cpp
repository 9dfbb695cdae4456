/*
 * Connects the buttons of a level's menu row to the briefing of that level. Init stores which
 * level the row stands for, start wires the intro and outro buttons, and the play methods all end
 * in OpenBriefing, differing only in difficulty and in which parts are skipped. Init should run
 * before a click, since the level name is read at that moment.
 */
#include "game/levels/launcher/ROOT_COMMON_LevelMenuRow.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/manager/ILevelBriefingOpener.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_COMMON_LevelMenuRow, engine::Component)

void ROOT_COMMON_LevelMenuRow::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("introButton", introButton)("playButton", playButton)("outroButton", outroButton)("levelLabel", levelLabel)(
        "debugLevelLabel", debugLevelLabel)("_buttonsParent", _buttonsParent);
}

void ROOT_COMMON_LevelMenuRow::Init(const std::string& locationName, const std::string& levelID,
                                    const std::string& name) {
    _locationName = locationName;
    _levelName = levelID;
    if (engine::Text* debugLabel = debugLevelLabel.get()) debugLabel->setText(levelID);
    if (engine::Text* label = levelLabel.get()) label->setText(name);
}

void ROOT_COMMON_LevelMenuRow::start() {
    if (engine::Button* intro = introButton.get()) intro->onClick.addListener([this] { PlayIntro(); });
    if (engine::Button* outro = outroButton.get()) outro->onClick.addListener([this] { PlayOutro(); });
    // The label gets its text in Init in either case; only its visibility depends on debug mode.
    if (engine::Text* debugLabel = debugLevelLabel.get()) debugLabel->gameObject().setActive(CONSTANTS::IF_DEBUG_MODE());
}

void ROOT_COMMON_LevelMenuRow::PlayIntro() { OpenBriefing(CurrentDifficulty(), false, false); }

void ROOT_COMMON_LevelMenuRow::PlayGameplay() { PlayGameplay(CurrentDifficulty()); }

void ROOT_COMMON_LevelMenuRow::PlayGameplay(Difficulty difficulty) { OpenBriefing(difficulty, true, false); }

// Both skip flags are set, so only the outro is left to play.
void ROOT_COMMON_LevelMenuRow::PlayOutro() { OpenBriefing(CurrentDifficulty(), true, true); }

void ROOT_COMMON_LevelMenuRow::OpenBriefing(Difficulty difficulty, bool skipIntro, bool skipGameplay) const {
    // Looked up on each click, so the row holds no pointer to the opener, which may appear after
    // the row was created.
    ILevelBriefingOpener* briefing = Managers::Lookup<ILevelBriefingOpener>();
    if (!briefing) {
        ROOT_DebugManager::Error("ROOT_COMMON_LevelMenuRow: nothing opens the briefing of " + _levelName + ".");
        return;
    }
    briefing->OpenLevelBriefing(_levelName, difficulty, skipIntro, skipGameplay);
}

Difficulty ROOT_COMMON_LevelMenuRow::CurrentDifficulty() {
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Easy stands in when there is no profile.
    return profile ? profile->CurrentDifficulty() : Difficulty::Easy;
}

}  // namespace Root
