#include "game/timemanagement/flow/ui/TM_BriefingPopup.h"

#include <algorithm>
#include <filesystem>
#include <locale>
#include <system_error>

#include "engine/base/app.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/content/ROOT_StreamingAssetsManager.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/data/ITranslations.h"
#include "game/data/StoryLevelSheetData.h"
#include "game/timemanagement/flow/hub/TM_BriefingManager.h"
#include "game/timemanagement/flow/hub/TM_ConfigManager.h"
#include "game/timemanagement/flow/level/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_UIConfig.h"
#include "game/ui/BriefingBonus.h"
#include "game/ui/PopupParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_BriefingPopup, Root::ROOT_BriefingPopup)

namespace {

std::string MinigamePreviewName(const std::string& levelID) {
    const TM_ConfigManager* config = TM_Managers::ConfigManager();
    const TM_UIConfig* ui = config ? config->UIConfig.get() : nullptr;
    return ui ? ui->GetMinigamePreviewName(levelID) : std::string{};
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void TM_BriefingPopup::fields(engine::Fields& f) {
    ROOT_BriefingPopup::fields(f);
    f("critter", critter)("diamond", diamond)("diamondML", diamondML)("minigamePreview", minigamePreview)(
        "_bonusesLayoutGroup", _bonusesLayoutGroup);
}

void TM_BriefingPopup::PrepareUIForLevel(const Root::StoryLevelSheetData& row, const std::string& /*levelID*/) {
    ToggleLevelText(true);
    ToggleMLHeader(false);
    SetLevelText(Root::ITranslations::Translate("level") + " " + row.number);
}

void TM_BriefingPopup::PrepareUIForMLLevel(const Root::StoryLevelSheetData& row, const std::string& levelID) {
    Root::PopupParts::SetShown(critter, false);
    ToggleLevelText(false);
    ToggleMLHeader(true);
    if (engine::HorizontalLayoutGroup* bonuses = _bonusesLayoutGroup.get()) {
        bonuses->setEnabled(true);
        if (engine::GameObject* parent = bonuses->gameObject().parent()) parent->setActive(true);
    }
    SetMLHeaderText(Root::ITranslations::Translate("mysteryLocation") + " " + row.number);
    startRoutine(SetMinigamePreviewSpriteByMinigameName(MinigamePreviewName(levelID)));
}

// The file name comes from configuration: the file reader refuses one that would leave the folder.
engine::Routine TM_BriefingPopup::SetMinigamePreviewSpriteByMinigameName(std::string fileName) {
    const Root::ROOT_StreamingAssetsManager* files = Root::Managers::StreamingAssetsManager();
    if (!files || !levelPreview) co_return;
    co_await files->SetSpriteOnImage(TM_BriefingManager::MinigamePreviewsFolder, fileName,
                                     TM_BriefingManager::MinigamePreviewSpriteSize, levelPreview);
}

std::vector<std::string> TM_BriefingPopup::GetMinigamePreviewImagesPaths() {
    if (!engine::app::hasStoragePermission()) Root::ROOT_DebugManager::Error("No permision to read files!");
    const std::filesystem::path folder = engine::Paths::shipped() / TM_BriefingManager::MinigamePreviewsFolder;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return {};
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec)) paths.push_back(entry.path().string());
    }
    std::sort(paths.begin(), paths.end(), std::locale());
    std::erase_if(paths, [](const std::string& path) { return !EndsWith(path, ".png"); });
    return paths;
}

}  // namespace TimeManagement
