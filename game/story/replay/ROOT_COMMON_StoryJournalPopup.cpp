/*
 * Builds the story journal each time it opens and tears its rows down when it closes. Open runs
 * Fill, which empties rowList, lets the game mode's FillRows add rows, rebuilds the navigation
 * from them and, after gameplay, scrolls to the last played level. Only then is the popup opened
 * and given the input view. The episode is remembered, so the journal can be reopened on it.
 */
#include "game/story/replay/ROOT_COMMON_StoryJournalPopup.h"

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/replay/ROOT_IntroStoryJournalRow.h"
#include "game/story/replay/ROOT_OutroStoryJournalRow.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_COMMON_StoryJournalPopup, Root::ROOT_ScrollRectPopup)

namespace {

// Where the scroll content starts at every open: below the view, so the list scrolls in.
constexpr engine::Vector3 OPENING_CONTENT_POSITION{0, -1000, 0};

}  // namespace

void ROOT_COMMON_StoryJournalPopup::fields(engine::Fields& f) {
    ROOT_ScrollRectPopup::fields(f);
    f("layoutGroup", layoutGroup)("rowTemplate", rowTemplate)("introRowTemplate", introRowTemplate)(
        "outroRowTemplate", outroRowTemplate)("contentLayoutRectTransform", contentLayoutRectTransform);
}

void ROOT_COMMON_StoryJournalPopup::Open(const std::string& episodeId) {
    Fill(episodeId);
    if (engine::RectTransform* content = contentLayoutRectTransform.get()) {
        // Set after Fill, which resets the scroll rect, and before the popup opens.
        content->setLocalPosition(OPENING_CONTENT_POSITION);
    }
    ROOT_Popup::Open();
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

// Before the first fill the remembered episode is empty, which stands for every level.
void ROOT_COMMON_StoryJournalPopup::OpenWithLastChoice() { Open(_lastEpisode); }

void ROOT_COMMON_StoryJournalPopup::Close() {
    ROOT_Popup::Close();
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->ResetFromCutscenesViewer();
    if (!layoutGroup) return;
    const engine::GameObject& holder = layoutGroup->gameObject();
    // The children are gathered first, so that destroying rows cannot shift the indexes being
    // walked.
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < holder.childCount(); ++i) rows.push_back(holder.child(i));
    for (engine::GameObject* row : rows) engine::destroy(*row);
}

void ROOT_COMMON_StoryJournalPopup::FillRows(const std::string& /*episodeId*/) {}

void ROOT_COMMON_StoryJournalPopup::ScrollToLastWatchedCutscene(const std::string& /*levelNumber*/) {}

// With the rows intro, "1", "2", "3", outro, the text "2" gives 1 and "9" gives 3. The result can
// therefore equal the number of level rows and must be checked before it is used as an index; it
// is also not an index into rowList, which includes the intro row.
int ROOT_COMMON_StoryJournalPopup::GetStoryJournalRowIndexByLevelNumber(const std::string& number) const {
    int index = 0;
    for (const engine::Ptr<ROOT_StoryJournalRow>& row : rowList) {
        // The game's intro and outro rows have no level and do not count.
        if (!row || row->LevelNumber().empty() || row->LevelName().empty()) continue;
        if (row->LevelNumber() == number) return index;
        ++index;
    }
    return index;
}

void ROOT_COMMON_StoryJournalPopup::Fill(const std::string& episodeId) {
    _lastEpisode = episodeId;
    if (!_layoutRectTransform && layoutGroup) {
        _layoutRectTransform = engine::rectTransformOf(layoutGroup->gameObject());
    }
    rowList.clear();
    if (engine::RectTransform* layout = _layoutRectTransform.get()) layout->setLocalPosition({0, 0, 0});
    FillRows(episodeId);
    // Must follow FillRows: it collects the selectable children and takes the start slot from the
    // first row.
    RebuildNavigation();
    ResetScrollRect();
    const IMainManagerServices* main = Managers::MainManagerServices();
    const ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    // Opened from anywhere but gameplay, the list keeps its reset position.
    if (!main || !profile || !main->CameFromGameplay()) return;
    ScrollToLastWatchedCutscene(std::to_string(profile->GetLevelNumber(profile->LastPlayedLevel(), true)));
}

void ROOT_COMMON_StoryJournalPopup::RebuildNavigation() {
    ClearView();
    CollectSelectableObjectsFromChildren();
    const ROOT_StoryJournalRow* first = rowList.empty() ? nullptr : rowList.front().get();
    if (!first) {
        ROOT_DebugManager::Warn("Story journal: the fill made no rows, so the journal has no first selectable.");
        return;
    }
    // A first row without a buttons parent passes null as the start slot.
    const engine::RectTransform* buttons = first->ButtonsParent();
    OverrideStartSlot(buttons ? buttons->gameObject().getComponent<SelectableObject>() : nullptr);
}

}  // namespace Root
