/*
 * Fills the story journal with rows and computes the scroll position of a row. FillRows chooses
 * the levels, from one episode's navbar pages or from the whole profile, and the three Create
 * methods pass the matching template to AddRow, which clones it under the layout group. The index
 * given to a row is its running number, and ScrollValueForRowIndex turns such an index into a
 * scroll value.
 */
#include "game/timemanagement/flow/ui/TM_StoryJournalPopup.h"

#include <algorithm>
#include <cctype>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_group.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_NavbarSheet.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/data/sheets/CutscenesSpreadSheet.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/story/replay/ROOT_IntroStoryJournalRow.h"
#include "game/story/replay/ROOT_OutroStoryJournalRow.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_StoryJournalPopup, Root::ROOT_COMMON_StoryJournalPopup)

namespace {

// The first row sits at the top; each further row is this much lower.
constexpr float kFirstRowScroll = 0.983f;
// Row 0 scrolls to 0.983 and row 10 to 0.983 - 0.17 = 0.813.
constexpr float kScrollPerRow = 0.017f;

// An empty string counts as blank too, because all_of is true for an empty range. The unsigned
// char parameter keeps isspace defined for bytes above 127.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

const Root::CutscenesSpreadSheet* Cutscenes() {
    const Root::ROOT_MainSpreadSheet* main = Root::ROOT_PlayerProfile::MainSpreadSheet();
    return main ? main->CutscenesSpreadSheet() : nullptr;
}

const Root::ROOT_NavbarSheet* Navbar() {
    const Root::ROOT_MainSpreadSheet* main = Root::ROOT_PlayerProfile::MainSpreadSheet();
    return main ? main->NavbarSheet() : nullptr;
}

// Gives null when the profile, its level table or the level's entry is absent; CreateRow still
// makes the row then and passes the null on to its Init.
std::shared_ptr<Root::LevelData> FullLevelData(const std::string& levelId) {
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    const Root::ROOT_Slot::LevelsTable* levels = profile ? profile->AllLevelsDatas() : nullptr;
    const std::shared_ptr<Root::LevelData>* found = levels ? levels->find(levelId) : nullptr;
    return found ? *found : nullptr;
}

}  // namespace

// Rows are appended in display order, and level numbers start at 1 whether or not there is an
// intro row, which takes index 0. Without an intro, the first row added therefore carries index 1.
void TM_StoryJournalPopup::FillRows(const std::string& episodeId) {
    const Root::CutscenesSpreadSheet* cutscenes = Cutscenes();
    if (cutscenes && cutscenes->IsIntroAvailable()) CreateGameIntroRow(0);
    int number = 0;
    if (!IsBlank(episodeId)) {
        const Root::ROOT_NavbarSheet* navbar = Navbar();
        if (!navbar) return;
        for (const Root::NavbarSheetData& page : navbar->Rows()) {
            if (page.episode != episodeId) continue;
            // The number runs on across pages of the same episode: pages of 3 and 2 levels give
            // rows 1 to 5.
            for (const std::string& levelId : page.levels) CreateRow(levelId, ++number);
        }
        // Leaving here keeps the outro row out of an episode's list.
        return;
    }
    const Root::ROOT_PlayerProfile* profile = Root::Managers::PlayerProfile();
    if (const Root::ROOT_Slot::LevelsTable* levels = profile ? profile->AllLevelsDatas() : nullptr) {
        for (const auto& [levelId, data] : *levels) CreateRow(levelId, ++number);
    }
    // The outro follows the last level: after 5 levels it gets index 6, and with none it gets 1.
    if (cutscenes && cutscenes->IsOutroAvailable()) CreateGameOutroRow(number + 1);
}

void TM_StoryJournalPopup::ScrollToLastWatchedCutscene(const std::string& levelNumber) {
    ChangeScrollRectVerticalValue(ScrollValueForRowIndex(GetStoryJournalRowIndexByLevelNumber(levelNumber)));
}

// Past the last row that still fits the formula, the value would leave the scroll range.
float TM_StoryJournalPopup::ScrollValueForRowIndex(int rowIndex) {
    // Row 57 still gives about 0.014, while row 58 would give -0.003 and is held at 0.
    return std::clamp(kFirstRowScroll - kScrollPerRow * static_cast<float>(rowIndex), 0.0f, 1.0f);
}

void TM_StoryJournalPopup::CreateGameIntroRow(int index) { AddRow(introRowTemplate.get(), index, {}, nullptr); }

void TM_StoryJournalPopup::CreateRow(const std::string& levelId, int index) {
    AddRow(rowTemplate.get(), index, levelId, FullLevelData(levelId));
}

void TM_StoryJournalPopup::CreateGameOutroRow(int index) { AddRow(outroRowTemplate.get(), index, {}, nullptr); }

void TM_StoryJournalPopup::AddRow(const Root::ROOT_StoryJournalRow* original, int index, const std::string& levelId,
                                  std::shared_ptr<Root::LevelData> levelData) {
    // Without a template or layout group the row is left out, but the caller's numbering has
    // already moved on.
    if (!original || !layoutGroup) return;
    engine::InstantiateOptions where;
    where.parent = &layoutGroup->gameObject();
    Root::ROOT_StoryJournalRow* row = engine::instantiate(*original, where);
    if (!row) return;
    row->gameObject().setActive(true);
    rowList.emplace_back(row);
    // Init runs on the active clone after it has joined rowList. Intro and outro rows get an empty
    // level id and null data.
    row->Init(index, levelId, std::move(levelData));
}

}  // namespace TimeManagement
