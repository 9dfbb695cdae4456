/*
 * Fills a page with panels copied from a template and finds them again by piece id. Panels are
 * kept in the order they are added, so the caller must add them in the order the page should show.
 * State changes arrive from the popup and go on to the panel that has the id.
 */
#include "game/merge/flow/diary/MRG_TabContent.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/merge/flow/diary/MRG_DiaryItemPanel.h"

namespace Merge {

ENGINE_REGISTER(Merge, MRG_TabContent, engine::Component)

void MRG_TabContent::fields(engine::Fields& f) {
    f("ScrollRect", ScrollRect)("ContentHorizontalLayoutGroup", ContentHorizontalLayoutGroup);
    f("RectTransform", RectTransform)("DiaryItemPanels", DiaryItemPanels)("ParentTabToggle", ParentTabToggle);
    f("diaryItemPanelTemplate", diaryItemPanelTemplate);
}

MRG_DiaryItemPanel* MRG_TabContent::AddDiaryItemPanel(const MRG_DiaryData& record) {
    const MRG_DiaryItemPanel* panelTemplate = diaryItemPanelTemplate.get();
    if (!panelTemplate) return nullptr;
    // Without a layout group the panel goes directly under the page object.
    engine::GameObject* row = ContentHorizontalLayoutGroup ? &ContentHorizontalLayoutGroup->gameObject() : &gameObject();
    engine::GameObject* copy = engine::instantiate(panelTemplate->gameObject(), row);
    // The template may be inactive, so the copy is switched on explicitly.
    copy->setActive(true);
    auto* panel = copy->getComponent<MRG_DiaryItemPanel>();
    panel->SetDiaryItemPanel(record, this);
    DiaryItemPanels.emplace_back(panel);
    return panel;
}

// Ids are compared exactly, case included, unlike the hierarchy names in the popup's GetTab.
MRG_DiaryItemPanel* MRG_TabContent::GetDiaryItemPanel(const std::string& id) const {
    for (const engine::Ptr<MRG_DiaryItemPanel>& panel : DiaryItemPanels) {
        if (panel && panel->DiaryId() == id) return panel.get();
    }
    return nullptr;
}

// The popup has already picked the page by hierarchy, so the id alone finds the panel; an unknown
// id changes nothing.
void MRG_TabContent::UpdateDiaryItemPanelState(const std::string& id, const std::string& /*hierarchy*/,
                                               MRG_DiaryItemState state) {
    if (MRG_DiaryItemPanel* panel = GetDiaryItemPanel(id)) panel->UpdateDiaryItemPanelState(state);
}

// False for a page without panels; panels that no longer exist are skipped.
bool MRG_TabContent::AnyPanelInState(MRG_DiaryItemState state) const {
    return std::any_of(DiaryItemPanels.begin(), DiaryItemPanels.end(),
                       [state](const engine::Ptr<MRG_DiaryItemPanel>& panel) { return panel && panel->State() == state; });
}

void MRG_TabContent::ScrollToStart() {
    if (engine::ScrollRect* scroll = ScrollRect.get()) scroll->setHorizontalNormalizedPosition(0);
}

}  // namespace Merge
