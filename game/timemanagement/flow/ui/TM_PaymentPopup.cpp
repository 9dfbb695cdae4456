#include "game/timemanagement/flow/ui/TM_PaymentPopup.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "game/core/Difficulty.h"
#include "game/core/Managers.h"
#include "game/timemanagement/flow/level/TM_Managers.h"
#include "game/timemanagement/flow/level/TM_UIManager.h"
#include "game/ui/PopupParts.h"
#include "game/ui/ROOT_ContentBonus.h"
#include "game/ui/ROOT_UIManager.h"
#include "game/ui/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_PaymentPopup, Root::ROOT_COMMON_PaymentPopup)

namespace {

// The popup pictures of the medium difficulty; none without the UI managers.
std::optional<Root::Sprite> ObjectiveSprite() {
    const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    return ui ? ui->GetDifficultyDiamondSprite(Root::Difficulty::Medium, false) : std::nullopt;
}

std::optional<Root::Sprite> CritterSprite() {
    const TM_UIManager* ui = TM_Managers::UIManager();
    return ui ? ui->GetDifficultyCritterSprite(Root::Difficulty::Medium, false) : std::nullopt;
}

}  // namespace

void TM_PaymentPopup::fields(engine::Fields& f) {
    ROOT_COMMON_PaymentPopup::fields(f);
    f("critterGoal", critterGoal)("objectiveGoal", objectiveGoal);
}

void TM_PaymentPopup::Open(const std::string& title, const std::string& message,
                           const PaymentButtonData& cancelButtonData,
                           const std::optional<PaymentButtonData>& confirmButtonData,
                           const std::string& infoPanelMessage, const std::optional<Root::Sprite>& infoPanelSprite,
                           const std::map<Goal, bool>& goals) {
    ROOT_COMMON_PaymentPopup::Open(title, message, cancelButtonData, confirmButtonData, infoPanelMessage,
                                   infoPanelSprite, goals);
    Root::PopupParts::SetShown(critterGoal, false);
    Root::PopupParts::SetShown(objectiveGoal, false);
    for (const auto& [goal, achieved] : goals) {
        if (goal == Goal::Objective) ShowGoal(objectiveGoal.get(), achieved, ObjectiveSprite());
        if (goal == Goal::Critter) ShowGoal(critterGoal.get(), achieved, CritterSprite());
    }
}

void TM_PaymentPopup::ShowGoal(Root::ROOT_ContentBonus* widget, bool achieved, const std::optional<Root::Sprite>& icon) {
    if (!widget) return;
    widget->gameObject().setActive(true);
    if (engine::Image* image = widget->BonusIcon()) {
        image->gameObject().setActive(achieved);
        image->setSprite(Root::SkinParts::EngineSprite(icon));
    }
    if (engine::GameObject* tick = widget->BonusTickObject()) tick->setActive(achieved);
    if (engine::GameObject* cross = widget->BonusCrossObject()) cross->setActive(!achieved);
}

}  // namespace TimeManagement
