#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/core/util/Difficulty.h"
#include "game/core/util/Sprite.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine

namespace Root {

class SkinableImage;
class SkinableText;

// The on-screen icon of one level reward, which the briefing and summary popups instantiate from a
// template. Every part is optional: an operation on a part that is not set does nothing.
class RewardPlaceHolder : public engine::Component {
public:
    engine::Ptr<SkinableImage> _icon;
    engine::Ptr<SkinableImage> _background;
    engine::Ptr<SkinableImage> _frame;
    engine::Ptr<SkinableText> _amountText;
    engine::Ptr<engine::GameObject> _additionalObjectsMainParent;
    engine::Ptr<engine::Transform> _additionalRewardParent;
    ImageSkinType _easyDifficultySkinType = ImageSkinType::None;
    ImageSkinType _mediumDifficultySkinType = ImageSkinType::None;
    ImageSkinType _hardDifficultySkinType = ImageSkinType::None;
    engine::Ptr<engine::Animator> _rewardAnimator;
    engine::Ptr<RewardPlaceHolder> _additionalReward;

    void fields(engine::Fields& f) override;

    // Takes the state machine on this object.
    void Init();

    // Logs an error without an icon; a value other than the three difficulties changes nothing.
    void ChangeIconSkinOnDifficulty(Difficulty difficulty);
    void ChangeIconSprite(const Sprite& sprite);
    std::optional<Sprite> GetIconSprite() const;
    void ChangeIconSkinType(ImageSkinType skinType);
    void ChangeBackgroundSkinType(ImageSkinType skinType);
    void ChangeFrameSkinType(ImageSkinType skinType);

    void ToggleIcon(bool enable);
    void ToggleBackground(bool enable);
    void ToggleFrame(bool enable);
    void ToggleAmmountText(bool enable);
    // Also shows the label.
    void SetAmmountText(const std::string& text);

    void ToggleAnimator(bool enable);
    void SetAnimationTrigger(const std::string& trigger);
    void PlayAnimation(const std::string& animationName);

    void ToggleAdditionalRewardMainParent(bool show);
    // The area and the additional reward together; nothing without an additional reward.
    void ToggleAdditionalReward(bool show);
    // A copy of the template under the additional-reward parent, kept as the additional reward. Without a
    // template nullptr, and the earlier additional reward stays.
    RewardPlaceHolder* SpawnAdditionalReward(const RewardPlaceHolder* rewardTemplate);

    bool HasRewardAction() const { return _hasRewardAction; }
    void SetHasRewardAction(bool value) { _hasRewardAction = value; }
    void SetRewardAction(std::function<void()> action);
    void InvokeAction();

private:
    void ChangeImageSkinType(SkinableImage* image, ImageSkinType skinType);
    std::optional<ImageSkinType> DifficultySkinType(Difficulty difficulty) const;

    std::function<void()> _rewardAction;
    bool _hasRewardAction = false;
};

}  // namespace Root
