#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/merge/flow/diary/MRG_DiaryItemState.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Root {
class SkinableImage;
}

namespace Merge {

class MRG_TabContent;
struct MRG_DiaryData;

// One piece's panel on a diary page: its name, description and picture, and the layer of its state.
// Only an unlocked (new) panel takes a tap, which makes the piece visible.
class MRG_DiaryItemPanel : public engine::Component {
public:
    engine::Ptr<engine::Text> ItemName;
    engine::Ptr<engine::Text> ItemDescription;
    engine::Ptr<engine::Image> LockedImage;
    engine::Ptr<engine::Image> UnlockedImage;
    engine::Ptr<engine::Image> VisibleImage;
    engine::Ptr<engine::Image> ItemImage;
    engine::Ptr<engine::Image> ArrowImage;  // toward the next panel
    engine::Ptr<engine::Button> Button;
    engine::Ptr<Root::SkinableImage> Background;
    engine::Ptr<MRG_TabContent> ParentTabContent;

    void fields(engine::Fields& f) override;

    const std::string& DiaryId() const { return _id; }
    const std::string& Hierarchy() const { return _hierarchy; }
    MRG_DiaryItemState State() const { return _state; }

    void SetDiaryItemPanel(const MRG_DiaryData& record, MRG_TabContent* page);
    // The state's layer at full alpha, the others clear; the button and background follow.
    void SetImageByState();
    // The piece's board texture as its picture; run again once the textures are known.
    void ShowPicture();
    void SetArrow(bool disabled);
    bool IsArrowShown() const;
    void UpdateDiaryItemPanelState(MRG_DiaryItemState state);
    // The tap on an unlocked panel: the diary makes the piece visible.
    void onButtonClick();

private:
    std::string _id;
    std::string _hierarchy;
    MRG_DiaryItemState _state = MRG_DiaryItemState::LOCK;
};

}  // namespace Merge
