/*
 * Fills the briefing popup for a level and lists the minigame preview images on disk. The header
 * and the preview loading are delegated to TM_BriefingManager, which receives this popup or its
 * levelPreview to fill. The two prepare methods differ in the flag they pass for the header, and
 * only the ML one touches the bonus layout and starts loading a preview.
 */
#include "game/timemanagement/flow/ui/TM_BriefingPopup.h"

#include <algorithm>
#include <filesystem>
#include <locale>
#include <system_error>
#include <utility>

#include "engine/base/app.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/storage/paths.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/timemanagement/flow/hub/TM_BriefingManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/widgets/BriefingBonus.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_BriefingPopup, Root::ROOT_BriefingPopup)

namespace {

// The popup may still be closed (inactive), and an inactive object refuses routines.
engine::Component& PreviewHost(engine::Component& popup) {
    Root::IMainManagerServices* main = Root::Managers::MainManagerServices();
    return main ? main->RoutineHost() : popup;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test comes first, as the subtraction would wrap round for a shorter text. For
    // "a.png" and ".png" the comparison starts at position 1.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

void TM_BriefingPopup::fields(engine::Fields& f) {
    // The base class lists its own fields first; without this call they would be missing from the
    // popup's data.
    ROOT_BriefingPopup::fields(f);
    f("critter", critter)("diamond", diamond)("diamondML", diamondML)("minigamePreview", minigamePreview)(
        "_bonusesLayoutGroup", _bonusesLayoutGroup);
}

void TM_BriefingPopup::PrepareUIForLevel(const Root::StoryLevelSheetData& row, const std::string& /*levelID*/) {
    TM_BriefingManager::ShowLevelHeader(*this, row, false);
}

void TM_BriefingPopup::PrepareUIForMLLevel(const Root::StoryLevelSheetData& row, const std::string& levelID) {
    Root::PopupParts::SetShown(critter, false);
    if (engine::HorizontalLayoutGroup* bonuses = _bonusesLayoutGroup.get()) {
        bonuses->setEnabled(true);
        // The parent is activated as well, since an enabled layout group under an inactive parent
        // would stay hidden.
        if (engine::GameObject* parent = bonuses->gameObject().parent()) parent->setActive(true);
    }
    TM_BriefingManager::ShowLevelHeader(*this, row, true);
    TM_BriefingManager::StartLoadingPreview(PreviewHost(*this), levelID, levelPreview);
}

engine::Routine TM_BriefingPopup::SetMinigamePreviewSpriteByMinigameName(std::string fileName) {
    return TM_BriefingManager::LoadPreview(std::move(fileName), levelPreview);
}

std::vector<std::string> TM_BriefingPopup::GetMinigamePreviewImagesPaths() {
    // Missing permission is only logged; the listing is still tried.
    if (!engine::app::hasStoragePermission()) Root::ROOT_DebugManager::Error("No permision to read files!");
    const std::filesystem::path folder = engine::Paths::shipped() / TM_BriefingManager::MinigamePreviewsFolder;
    std::error_code ec;
    // The error code overload reports a missing or unreadable folder as false instead of throwing,
    // and the result is then an empty list.
    if (!std::filesystem::is_directory(folder, ec)) return {};
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.is_regular_file(ec)) paths.push_back(entry.path().string());
    }
    // Directory iteration has no guaranteed order, so the paths are sorted by the collation rules
    // of the global locale.
    std::sort(paths.begin(), paths.end(), std::locale());
    // The match is case-sensitive: "a.png" stays and "a.PNG" is dropped. Erasing keeps the sorted
    // order.
    std::erase_if(paths, [](const std::string& path) { return !EndsWith(path, ".png"); });
    return paths;
}

}  // namespace TimeManagement
