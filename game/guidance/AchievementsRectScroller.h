#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/widgets/IRectScroller.h"

namespace engine {
class RectTransform;
}

namespace Root {

class ROOT_AchievementsPopup;

// The achievements list's scroller: tells whether a row is in sight and scrolls the list to a row.
class AchievementsRectScroller : public engine::Component, public IRectScroller {
public:
    engine::Ptr<engine::RectTransform> containerRect;  // the visible area

    void fields(engine::Fields& f) override;

    void Init() override;
    bool IfObjectFitsRect(const engine::GameObject& object) const override;
    // Replaces the previous scroll; the row is not unlocked on arrival.
    void ScrollToObject(const engine::GameObject& object) override;

private:
    engine::Ptr<ROOT_AchievementsPopup> _achievementsPopup;
    engine::RoutineHandle _scrollRoutine;
};

}  // namespace Root
