/*
 * Builds the list of story levels as copies of a row template and throws them away again. Open
 * runs the base opening, fills the list and only then hands the view to the input manager; Close
 * runs the base closing and destroys the rows. Fill clears old rows, adds one per level, and then
 * rebuilds navigation and scroll position, which depend on the rows being there. Hover
 * subscriptions and row handles live from one fill to the next DestroyRows.
 */
#include "game/levels/launcher/LevelPopup.h"

#include <stdexcept>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/levels/launcher/ROOT_COMMON_LevelMenuRow.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, LevelPopup, Root::ROOT_ScrollRectPopup)

namespace {

// Null while there is no main spreadsheet; Fill then warns and leaves the list empty.
const ROOT_StoryLevelsSheet* StoryLevels() {
    const ROOT_MainSpreadSheet* main = ROOT_PlayerProfile::MainSpreadSheet();
    return main ? main->StoryLevelsSheet() : nullptr;
}

// A location without a type was already reported by the profile; its rows still list the level.
std::string LevelType(const std::string& levelID) {
    try {
        return ROOT_PlayerProfile::GetLevelType(levelID, true);
    } catch (const std::runtime_error&) {
        // Only a runtime_error is turned into an empty type; other exceptions pass through. The
        // row's text then starts with the blank: " 3".
        return "";
    }
}

// The level's type and its number in level order: "TM 3".
std::string RowText(const ROOT_StoryLevelsSheet& sheet, const std::string& levelID) {
    const auto found = sheet.Rows().find(levelID);
    // A level without a row gets the number 0, as in "TM 0".
    const int levelNumber = found == sheet.Rows().end() ? 0 : found->second.levelNumber;
    return LevelType(levelID) + " " + std::to_string(levelNumber);
}

}  // namespace

void LevelPopup::fields(engine::Fields& f) {
    ROOT_ScrollRectPopup::fields(f);
    f("layoutGroup", layoutGroup)("rowTemplate", rowTemplate);
}

void LevelPopup::Open() {
    ROOT_ScrollRectPopup::Open();
    Fill();
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

void LevelPopup::Close() {
    ROOT_ScrollRectPopup::Close();
    DestroyRows();
}

void LevelPopup::Fill() {
    // Looked up once and kept in a handle; if the handle turns empty, the next fill looks it up
    // again.
    if (!_layoutRect && layoutGroup) _layoutRect = engine::rectTransformOf(layoutGroup->gameObject());
    // Opening an open popup fills it again: the rows of the first fill go first.
    DestroyRows();
    if (engine::RectTransform* layout = _layoutRect.get()) layout->setLocalPosition({0, 0, 0});
    const ROOT_StoryLevelsSheet* sheet = StoryLevels();
    if (!sheet || !layoutGroup || !rowTemplate) {
        ROOT_DebugManager::Warn("LevelPopup: no story levels sheet, layout or row template; the list stays empty.");
    } else {
        int counter = 1;
        // The counter only names the row objects, from LevelRow_1 up. It moves on even if a row
        // couldn't be made, and it can differ from the level number in the text.
        for (const std::string& levelID : sheet->LevelIds()) {
            AddRow(layoutGroup->gameObject(), levelID, RowText(*sheet, levelID), counter++);
        }
    }
    // Also done for an empty list, so that the view doesn't keep selectables of the rows just
    // destroyed.
    RebuildNavigation();
    ResetScrollRect();
}

void LevelPopup::AddRow(engine::GameObject& layout, const std::string& levelID, const std::string& text, int counter) {
    engine::InstantiateOptions where;
    where.parent = &layout;
    ROOT_COMMON_LevelMenuRow* row = engine::instantiate(*rowTemplate, where);
    if (!row) return;
    row->gameObject().setName("LevelRow_" + std::to_string(counter));
    // The template may be inactive in the scene, and the copy has to show either way.
    row->gameObject().setActive(true);
    _rowList.emplace_back(row);
    row->Init(ROOT_PlayerProfile::GetLocationNameFromLevelName(levelID), levelID, text);
    ScrollOnHover(*row);
}

// The callback captures handles by value, not references: a hover that arrives after the row or
// the popup is gone finds them empty and does nothing. Each subscription is stored in _hovers, so
// DestroyRows can drop them together.
void LevelPopup::ScrollOnHover(ROOT_COMMON_LevelMenuRow& row) {
    engine::Ptr<LevelPopup> self = this;
    engine::Ptr<ROOT_COMMON_LevelMenuRow> hovered = &row;
    for (SelectableObject* selectable : row.gameObject().getComponentsInChildren<SelectableObject>(true)) {
        _hovers.push_back(selectable->onHover.subscribe([self, hovered] {
            const engine::RectTransform* rect = hovered ? engine::rectTransformOf(hovered->gameObject()) : nullptr;
            if (self && rect) self->ChangeScrollRectVerticalValue(*rect);
        }));
    }
}

// The view is cleared before collecting, or each fill would add to the entries of the last. The
// start slot comes from the first row; with no rows it isn't overridden.
void LevelPopup::RebuildNavigation() {
    ClearView();
    CollectSelectableObjectsFromChildren();
    const ROOT_COMMON_LevelMenuRow* first = _rowList.empty() ? nullptr : _rowList.front().get();
    const engine::RectTransform* buttons = first ? first->ButtonsParent() : nullptr;
    if (buttons) OverrideStartSlot(buttons->gameObject().getComponent<SelectableObject>());
}

void LevelPopup::DestroyRows() {
    // Subscriptions and handles go before the rows they refer to, and also when there is no layout
    // to search.
    _hovers.clear();
    _rowList.clear();
    if (!layoutGroup) return;
    const engine::GameObject& holder = layoutGroup->gameObject();
    const engine::GameObject* original = rowTemplate ? &rowTemplate->gameObject() : nullptr;
    // Children are gathered first and destroyed afterwards, because removing one during the count
    // could shift the rest: with template, A and B, losing A moves B to index 1 while the loop
    // goes on to 2. Every child except the template is taken, not just those in _rowList.
    std::vector<engine::GameObject*> rows;
    for (int i = 0; i < holder.childCount(); ++i) {
        // A template kept among the rows outlives them, so the next opening can copy it.
        if (holder.child(i) != original) rows.push_back(holder.child(i));
    }
    for (engine::GameObject* row : rows) engine::destroy(*row);
}

}  // namespace Root
