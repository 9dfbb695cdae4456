#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "game/core/util/Sprite.h"
#include "game/ui/widgets/RewardAction.h"
#include "game/ui/widgets/RewardPlaceHolder.h"

namespace Root {

// The look of one level reward kind, named by the reward's id; the summary and the briefing show it:
// its icon, the placeholder they instantiate for it and what collecting it does.
class LevelRewardUIData : public engine::Reflected {
public:
    LevelRewardUIData() = default;
    explicit LevelRewardUIData(RewardPlaceHolder* placeHolderTemplate) : rewardTemplate(placeHolderTemplate) {}

    std::string id;
    std::optional<Sprite> icon;
    engine::Ptr<RewardPlaceHolder> rewardTemplate;
    Root::RewardAction rewardAction;

    const std::string& ID() const { return id; }
    RewardPlaceHolder* RewardTemplate() const { return rewardTemplate.get(); }
    const Root::RewardAction& RewardAction() const { return rewardAction; }

    void fields(engine::Fields& f) override {
        f("id", id)("icon", icon)("rewardTemplate", rewardTemplate)("rewardAction", rewardAction);
    }
};

}  // namespace Root
