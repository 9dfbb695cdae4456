#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_ScrollableListPopup.h"

namespace engine {
class GameObject;
}

namespace Root {

class ROOT_Achievement;
class ROOT_AchievementsPopupRow;

// The popup listing the staged achievements and their progress: opening repairs their progress,
// rebuilds one row per achievement in configuration order and marks the news as seen.
class ROOT_AchievementsPopup : public ROOT_ScrollableListPopup {
public:
    engine::Ptr<engine::GameObject> achievementRowParent;

    void fields(engine::Fields& f) override;

    void Open() override;
    void OnClose() override;

    // A copy of the configured list.
    std::vector<ROOT_Achievement*> AllAchievements() const;
    const std::vector<engine::Ptr<ROOT_AchievementsPopupRow>>& Rows() const { return _rows; }
    // Rows that reached a stage whose achievement has not been seen since.
    std::vector<ROOT_AchievementsPopupRow*> UnseenAchievementRows() const;
    int GetRowIndex(const ROOT_AchievementsPopupRow* row) const;

protected:
    // The list keeps the configuration's order.
    virtual void SortAchievements(std::vector<ROOT_Achievement*>& /*achievements*/) {}

private:
    void RebuildRows();
    // The unlock of every unseen row is shown now: the achievement counts as seen and is saved so.
    void MarkUnseenRowsSeen();

    std::vector<engine::Ptr<ROOT_AchievementsPopupRow>> _rows;
};

}  // namespace Root
