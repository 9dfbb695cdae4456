#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "game/ui/popups/ROOT_COMMON_PaymentPopup.h"

namespace Root {
class ROOT_ContentBonus;
}

namespace TimeManagement {

// The payment popup of a lost level, which also shows whether the level's critter and side objective
// were reached.
class TM_PaymentPopup : public Root::ROOT_COMMON_PaymentPopup {
public:
    using ROOT_COMMON_PaymentPopup::Open;

    engine::Ptr<Root::ROOT_ContentBonus> critterGoal;
    engine::Ptr<Root::ROOT_ContentBonus> objectiveGoal;

    void fields(engine::Fields& f) override;

    // The base opening, then only the passed goals' widgets, each with its tick or its cross.
    void Open(const std::string& title, const std::string& message, const PaymentButtonData& cancelButtonData,
              const std::optional<PaymentButtonData>& confirmButtonData, const std::string& infoPanelMessage,
              const std::optional<Root::Sprite>& infoPanelSprite, const std::map<Goal, bool>& goals) override;

private:
    static void ShowGoal(Root::ROOT_ContentBonus* widget, bool achieved, const std::optional<Root::Sprite>& icon);
};

}  // namespace TimeManagement
