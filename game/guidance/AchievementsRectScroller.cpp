/*
 * Tests whether an object lies fully within the list's visible area, and scrolls by running the
 * popup's own scroll routine on this component. Init has to run first, since ScrollToObject does
 * nothing without the popup found on the same game object.
 */
#include "game/guidance/AchievementsRectScroller.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/util/Extensions.h"
#include "game/guidance/ROOT_AchievementsPopup.h"
#include "game/guidance/ROOT_AchievementsPopupRow.h"

namespace Root {

ENGINE_REGISTER(Root, AchievementsRectScroller, engine::Component)

void AchievementsRectScroller::fields(engine::Fields& f) { f("containerRect", containerRect); }

void AchievementsRectScroller::Init() { _achievementsPopup = getComponent<ROOT_AchievementsPopup>(); }

bool AchievementsRectScroller::IfObjectFitsRect(const engine::GameObject& object) const {
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&object.transform());
    // An object laid out without a RectTransform counts as not fitting.
    if (!rect) return false;
    const engine::Canvas* canvas = object.getComponentInParent<engine::Canvas>();
    return Extensions::IsFullyVisibleFrom(*rect, canvas ? canvas->eventCamera() : nullptr, containerRect.get());
}

void AchievementsRectScroller::ScrollToObject(const engine::GameObject& object) {
    ROOT_AchievementsPopup* popup = _achievementsPopup.get();
    ROOT_AchievementsPopupRow* row = object.getComponent<ROOT_AchievementsPopupRow>();
    if (!popup || !row) return;
    // Stopped first so that two scrolls don't drive the list together; the early return above
    // leaves a running scroll alone.
    stopRoutine(_scrollRoutine);
    _scrollRoutine = startRoutine(popup->ScrollToRow(row, false));
}

}  // namespace Root
