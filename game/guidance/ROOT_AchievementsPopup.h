#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/popups/ROOT_ScrollableListPopup.h"

namespace engine {
class GameObject;
class ScrollRect;
}  // namespace engine

namespace Root {

class IRectScroller;
class ROOT_Achievement;
class ROOT_AchievementsPopupRow;

// The popup listing the staged achievements: opening repairs their progress, rebuilds one row per
// achievement in configuration order, loads their icons behind the loading dim and then scrolls from one
// newly reached row to the next, playing its stars and unlock, which marks it seen.
class ROOT_AchievementsPopup : public ROOT_ScrollableListPopup {
public:
    engine::Ptr<engine::GameObject> achievementRowParent;  // its vertical position is the scroll position
    float scrollSpeed = 7.5f;                               // auto scroll, hundreds of units per second
    engine::Ptr<engine::ScrollRect> scrollRect;

    void fields(engine::Fields& f) override;

    void Open() override;
    void OnClose() override;
    void OnPopupClosed() override;

    // A copy of the configured list.
    std::vector<ROOT_Achievement*> AllAchievements() const;
    const std::vector<engine::Ptr<ROOT_AchievementsPopupRow>>& Rows() const { return _rows; }
    // Rows that reached a stage whose achievement has not been seen since.
    std::vector<ROOT_AchievementsPopupRow*> UnseenAchievementRows() const;
    int GetRowIndex(const ROOT_AchievementsPopupRow* row) const;
    // Locked: the scrollbar and the scroll view take no input.
    void SetScrollRect(bool locked);
    bool ListLocked() const { return _listLocked; }
    // Glides the scrollbar to the row (hovered by the pointer or the controller).
    void ChangeScrollBarValue(int index);
    // Scrolls the rows so that this one stands at the top, or as near as the list's end allows, then plays
    // its unlock when asked.
    engine::Routine ScrollToRow(ROOT_AchievementsPopupRow* row, bool handleUnlock);
    void InitiateOpenRoutine();
    float RowSpacing() const { return _rowSpacing; }

protected:
    // The list keeps the configuration's order.
    virtual void SortAchievements(std::vector<ROOT_Achievement*>& /*achievements*/) {}
    // Starts the auto scroll.
    virtual void OpenRoutineFinishingActions();

private:
    engine::Routine OpenRoutine();
    engine::Routine RowUpdatingRoutine();
    engine::Routine AutoScrollRoutine();
    void DestroyRows();
    void AddRow(ROOT_Achievement* achievement, engine::GameObject& templateObject, engine::GameObject& parent);
    // Scroll position of the row container.
    float RowsPosition() const;
    void SetRowsPosition(float y);
    // How far the rows can move up: until the last one stands at the bottom of the visible area (the rows'
    // parent), so a list that fits never moves and no row is scrolled out of reach.
    float ScrollLimit() const;
    void StopAutoScroll();
    // The opening, the row refresh and the auto scroll stopped, the list unlocked and the dim hidden.
    void StopOpening();

    std::vector<engine::Ptr<ROOT_AchievementsPopupRow>> _rows;
    std::vector<engine::Subscription> _rowHovers;
    engine::RoutineHandle _openRoutine;
    engine::RoutineHandle _rowUpdatingRoutine;
    engine::RoutineHandle _autoScrollRoutine;
    IRectScroller* _rectScroller = nullptr;
    float _rowSpacing = 0;
    bool _listLocked = false;
};

}  // namespace Root
