/*
 * Adds two goal widgets to the base payment popup. Open lets the base fill the common parts, hides
 * both widgets, then calls ShowGoal for the goals in the map, which picks between icon with tick
 * and cross alone.
 */
#include "game/timemanagement/flow/ui/TM_PaymentPopup.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/util/Difficulty.h"
#include "game/timemanagement/flow/level/TM_UIManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/widgets/ROOT_ContentBonus.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_PaymentPopup, Root::ROOT_COMMON_PaymentPopup)

void TM_PaymentPopup::fields(engine::Fields& f) {
    ROOT_COMMON_PaymentPopup::fields(f);
    f("critterGoal", critterGoal)("objectiveGoal", objectiveGoal);
}

void TM_PaymentPopup::Open(const std::string& title, const std::string& message,
                           const PaymentButtonData& cancelButtonData,
                           const std::optional<PaymentButtonData>& confirmButtonData,
                           const std::string& infoPanelMessage, const std::optional<Root::Sprite>& infoPanelSprite,
                           const std::map<Goal, bool>& goals) {
    // The base receives the whole goals map; the loop below handles only Objective and Critter and
    // passes over other keys.
    ROOT_COMMON_PaymentPopup::Open(title, message, cancelButtonData, confirmButtonData, infoPanelMessage,
                                   infoPanelSprite, goals);
    // Both widgets are hidden before the loop, so a goal left out of this map doesn't stay visible
    // from an earlier opening. A map of just Critter = false shows the critter widget with its
    // cross and leaves the objective hidden.
    Root::PopupParts::SetShown(critterGoal, false);
    Root::PopupParts::SetShown(objectiveGoal, false);
    for (const auto& [goal, achieved] : goals) {
        if (goal == Goal::Objective) ShowGoal(objectiveGoal.get(), achieved, TM_UIManager::DiamondSprite(Root::Difficulty::Medium, false));
        if (goal == Goal::Critter) ShowGoal(critterGoal.get(), achieved, TM_UIManager::CritterSprite(Root::Difficulty::Medium, false));
    }
}

void TM_PaymentPopup::ShowGoal(Root::ROOT_ContentBonus* widget, bool achieved, const std::optional<Root::Sprite>& icon) {
    // An unassigned widget is skipped, so a popup layout may leave out either goal.
    if (!widget) return;
    widget->gameObject().setActive(true);
    // The icon is visible only for an achieved goal, though its sprite is set in both cases.
    if (engine::Image* image = widget->BonusIcon()) {
        image->gameObject().setActive(achieved);
        image->setSprite(Root::SkinParts::EngineSprite(icon));
    }
    if (engine::GameObject* tick = widget->BonusTickObject()) tick->setActive(achieved);
    if (engine::GameObject* cross = widget->BonusCrossObject()) cross->setActive(!achieved);
}

}  // namespace TimeManagement
