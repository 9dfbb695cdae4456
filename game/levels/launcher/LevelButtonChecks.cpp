/*
 * Answers two questions for level buttons by walking from managers to the data they hold. A
 * missing link on the way isn't an error: the row lookup gives null and the score check gives
 * false.
 */
#include "game/levels/launcher/LevelButtonChecks.h"

#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_LevelSheetData.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/modes/IMainManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/services/IContentScenes.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"

namespace Root {

// The row belongs to the sheet, so the pointer is only good while the sheet keeps that row.
const ROOT_LevelSheetData* LocationLevelRow(::Mechanics::MechanicsEnum mode, const std::string& levelName) {
    const ::Mechanics::MechanicsModel* model = ::Mechanics::MechanicsConnector::PeekMechanicsModel(mode);
    const ::Mechanics::IMainManager* main = model ? model->MainManager() : nullptr;
    if (!main) return nullptr;
    const auto& sheets = main->LocationsLevels();
    // Two lookups: the level's scene picks the location's sheet, then the level's name picks the
    // row in it.
    const auto sheet = sheets.find(IContentScenes::SceneForContent(levelName));
    if (sheet == sheets.end() || !sheet->second) return nullptr;
    const auto& rows = sheet->second->Rows();
    const auto row = rows.find(levelName);
    return row == rows.end() ? nullptr : &row->second;
}

bool LevelScoreAnimationPending(const std::string& levelName) {
    const ROOT_LevelLauncher* launcher = Managers::LevelLauncher();
    if (!launcher || !launcher->CanAnimateScore) return false;
    const ROOT_UIManager* ui = Managers::UIManager();
    const ROOT_NavbarPopup* navbar = ui ? ui->NavbarPopup() : nullptr;
    // Once the navbar has animated the score the answer turns false, and without a navbar there is
    // nothing to play it.
    if (!navbar || navbar->ScoreAnimated()) return false;
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    return profile && profile->LastPlayedLevel() == levelName;
}

}  // namespace Root
