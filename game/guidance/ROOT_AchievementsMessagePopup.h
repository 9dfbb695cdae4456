#pragma once

#include <deque>
#include <string>

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

class ROOT_Achievement;
class ROOT_AchievementsPopupRow;

// The banner announcing achievement stages reached: it queues them and shows one after another, each for
// the length of its opening, without taking input or pausing the game.
class ROOT_AchievementsMessagePopup : public ROOT_Popup {
public:
    static constexpr const char* IN_GAMEPLAY_STATE_TRIGGER = "InGameplayState";

    engine::Ptr<ROOT_AchievementsPopupRow> achievementRow;

    void fields(engine::Fields& f) override;

    // Queues the achievement; the row title is shared by every entry still queued.
    void InitRow(const std::string& rowTitle, ROOT_Achievement* achievement);
    // On top of gameplay, or with the usual opening.
    void Open(bool showOnTop);
    void Open() override;
    void Close() override;
    void OnOpenAnimationFinish() override;
    void OnAnimationFinish() override;
    void OnPopupClosed() override {}
    bool Interactive() const override { return false; }
    bool TryHandlingEscape() override { return false; }

    size_t QueuedCount() const { return _achievements.size(); }
    // The achievement on show; none while the banner is closed.
    ROOT_Achievement* Shown() const { return IsOpen() ? _shown.get() : nullptr; }
    const std::string& CurrentRowPopupTitle() const { return _currentRowPopupTitle; }

private:
    void SetTrigger(const char* trigger);

    std::deque<engine::Ptr<ROOT_Achievement>> _achievements;
    engine::Ptr<ROOT_Achievement> _shown;
    std::string _currentRowPopupTitle;
    bool _showOnTop = true;
};

}  // namespace Root
