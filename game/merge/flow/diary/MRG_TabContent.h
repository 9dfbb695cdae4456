#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/merge/flow/diary/MRG_DiaryItemState.h"

namespace engine {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace Merge {

class MRG_DiaryItemPanel;
class MRG_TabToggle;
struct MRG_DiaryData;

// A diary tab's page: the row of its hierarchy's panels, in level order.
class MRG_TabContent : public engine::Component {
public:
    engine::Ptr<engine::ScrollRect> ScrollRect;
    engine::Ptr<engine::HorizontalLayoutGroup> ContentHorizontalLayoutGroup;  // the row of panels
    engine::Ptr<engine::RectTransform> RectTransform;
    std::vector<engine::Ptr<MRG_DiaryItemPanel>> DiaryItemPanels;  // page order
    engine::Ptr<MRG_TabToggle> ParentTabToggle;
    engine::Ptr<MRG_DiaryItemPanel> diaryItemPanelTemplate;

    void fields(engine::Fields& f) override;

    // A panel made from the template under the row, appended to the page.
    MRG_DiaryItemPanel* AddDiaryItemPanel(const MRG_DiaryData& record);
    // The first panel of the id; none without one.
    MRG_DiaryItemPanel* GetDiaryItemPanel(const std::string& id) const;
    void UpdateDiaryItemPanelState(const std::string& id, const std::string& hierarchy, MRG_DiaryItemState state);
    bool AnyPanelInState(MRG_DiaryItemState state) const;
    // Back to the page's start.
    void ScrollToStart();
};

}  // namespace Merge
