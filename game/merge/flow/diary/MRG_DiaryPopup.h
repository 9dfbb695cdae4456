#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/merge/flow/diary/MRG_DiaryItemState.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace engine {
class Button;
class HorizontalLayoutGroup;
class Image;
class ScrollRect;
class ToggleGroup;
}  // namespace engine

namespace Root {
class ROOT_NotificationHandler;
}

namespace Merge {

class MRG_TabContent;
class MRG_TabToggle;

// The diary's popup: a strip of tabs, one per hierarchy, each opening its page of panels; arrows scroll
// the strip, and their markers tell of new pieces on tabs scrolled out of sight.
class MRG_DiaryPopup : public Root::ROOT_Popup {
public:
    using ROOT_Popup::Close;

    engine::Ptr<MRG_TabContent> TabContentTemplate;  // kept for the scene files; the tab brings its page
    engine::Ptr<MRG_TabToggle> TabTemplate;
    engine::Ptr<engine::HorizontalLayoutGroup> TabHorizontalLayoutGroup;  // the strip of tabs
    engine::Ptr<engine::ToggleGroup> TabToggleGroup;  // holds the pages
    engine::Ptr<engine::Image> TabContainerImage;     // the page background, found at Init
    engine::Ptr<engine::ScrollRect> ScrollRect;       // the strip's scroll view
    engine::Ptr<MRG_TabToggle> ActualTabToggle;       // the open tab
    engine::Ptr<engine::Button> leftButton;
    engine::Ptr<engine::Button> rightButton;
    engine::Ptr<Root::ROOT_NotificationHandler> leftButtonNotification;
    engine::Ptr<Root::ROOT_NotificationHandler> rightButtonNotification;
    float buttonScrollValue = 0.5f;  // strip distance of one arrow press, in normalised position
    engine::RoutineHandle ScrollRoutine;
    std::vector<std::pair<std::string, engine::Ptr<MRG_TabToggle>>> Tabs;  // by hierarchy, creation order

    void fields(engine::Fields& f) override;

    void Init() override;
    void Open() override;
    void Close() override;

    // A tab for the hierarchy made from the template, added to the strip.
    MRG_TabToggle* AddTab(const std::string& hierarchy, const std::string& displayName, const std::string& labelColor);
    // Destroys every tab with its page.
    void ClearTabs();
    // The tab whose hierarchy equals the given one ignoring case; none without one.
    MRG_TabToggle* GetTab(const std::string& hierarchy) const;
    // The first tab opens and the strip is drawn over the pages.
    void OpenFirstTab();
    void UpdateDiaryItemPanelState(const std::string& id, const std::string& hierarchy, MRG_DiaryItemState state);
    void OnToggleClick(MRG_TabToggle* tab);
    // Scrolls the strip by add (normalised) over a few frames.
    void SmoothScroll(float add);
    void SetNotificationsOnArrowButtons();
    bool IsTabOnLeftSide(const MRG_TabToggle& tab) const;
    void ToggleNotificationLeftArrow(bool on);
    void ToggleNotificationRightArrow(bool on);

private:
    void ShowTab(MRG_TabToggle& tab);
    void CenterStripOn(const MRG_TabToggle& tab);
    bool IsMarkerInView(const MRG_TabToggle& tab) const;
    engine::Routine ScrollBy(float add);
    engine::Routine CenterAfterOpening();
    void OnStripScrolled(engine::Vector2 /*position*/) { SetNotificationsOnArrowButtons(); }
    void OnRightButton() { SmoothScroll(buttonScrollValue); }
    void OnLeftButton() { SmoothScroll(-buttonScrollValue); }
};

}  // namespace Merge
