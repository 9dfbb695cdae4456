/*
 * Applies skins, sprites, text and animations to the parts of one reward icon, and can hold a
 * further reward spawned from a template. The skin setters go through ChangeImageSkinType and the
 * visibility toggles through PopupParts, so a missing part is handled in one place for each. Init
 * fetches the animator that the trigger, play and enable calls use. The reward action is stored by
 * SetRewardAction and runs when InvokeAction is called.
 */
#include "game/ui/widgets/RewardPlaceHolder.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/ui/popups/PopupParts.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"

namespace Root {

ENGINE_REGISTER(Root, RewardPlaceHolder, engine::Component)

void RewardPlaceHolder::fields(engine::Fields& f) {
    f("_icon", _icon)("_background", _background)("_frame", _frame)("_amountText", _amountText);
    f("_additionalObjectsMainParent", _additionalObjectsMainParent)("_additionalRewardParent", _additionalRewardParent);
    f("_easyDifficultySkinType", _easyDifficultySkinType)("_mediumDifficultySkinType", _mediumDifficultySkinType);
    f("_hardDifficultySkinType", _hardDifficultySkinType);
    f("_rewardAnimator", _rewardAnimator)("_additionalReward", _additionalReward);
}

// The result replaces an animator bound through the fields.
void RewardPlaceHolder::Init() { _rewardAnimator = getComponent<engine::Animator>(); }

std::optional<ImageSkinType> RewardPlaceHolder::DifficultySkinType(Difficulty difficulty) const {
    switch (difficulty) {
        case Difficulty::Easy: return _easyDifficultySkinType;
        case Difficulty::Medium: return _mediumDifficultySkinType;
        case Difficulty::Hard: return _hardDifficultySkinType;
    }
    // Empty rather than ImageSkinType::None, so the caller can tell an unknown difficulty from one
    // whose skin is configured as None, which is still applied.
    return std::nullopt;
}

void RewardPlaceHolder::ChangeIconSkinOnDifficulty(Difficulty difficulty) {
    // Checked here because ChangeIconSkinType would skip a missing icon silently.
    if (!_icon) {
        ROOT_DebugManager::ErrorPrompt("Couldn't set sprite because icon has no reference!");
        return;
    }
    if (std::optional<ImageSkinType> skinType = DifficultySkinType(difficulty)) ChangeIconSkinType(*skinType);
}

void RewardPlaceHolder::ChangeIconSprite(const Sprite& sprite) {
    if (SkinableImage* icon = _icon.get()) icon->setSprite(SkinParts::EngineSprite(sprite));
}

std::optional<Sprite> RewardPlaceHolder::GetIconSprite() const {
    const SkinableImage* icon = _icon.get();
    return icon ? SkinParts::SkinSprite(icon->sprite()) : std::nullopt;
}

void RewardPlaceHolder::ChangeIconSkinType(ImageSkinType skinType) { ChangeImageSkinType(_icon.get(), skinType); }

void RewardPlaceHolder::ChangeBackgroundSkinType(ImageSkinType skinType) {
    ChangeImageSkinType(_background.get(), skinType);
}

void RewardPlaceHolder::ChangeFrameSkinType(ImageSkinType skinType) { ChangeImageSkinType(_frame.get(), skinType); }

void RewardPlaceHolder::ChangeImageSkinType(SkinableImage* image, ImageSkinType skinType) {
    if (image) image->SetSkin(skinType);
}

void RewardPlaceHolder::ToggleIcon(bool enable) { PopupParts::SetShown(_icon, enable); }
void RewardPlaceHolder::ToggleBackground(bool enable) { PopupParts::SetShown(_background, enable); }
void RewardPlaceHolder::ToggleFrame(bool enable) { PopupParts::SetShown(_frame, enable); }
void RewardPlaceHolder::ToggleAmmountText(bool enable) { PopupParts::SetShown(_amountText, enable); }

void RewardPlaceHolder::SetAmmountText(const std::string& text) {
    // The label is shown even for an empty text, so a caller that wants it hidden must call
    // ToggleAmmountText(false) afterwards.
    ToggleAmmountText(true);
    PopupParts::SetLabel(_amountText, text);
}

void RewardPlaceHolder::ToggleAnimator(bool enable) {
    if (engine::Animator* animator = _rewardAnimator.get()) animator->setEnabled(enable);
}

void RewardPlaceHolder::SetAnimationTrigger(const std::string& trigger) {
    if (engine::Animator* animator = _rewardAnimator.get()) animator->setTrigger(trigger);
}

// Names a state to play at once, while SetAnimationTrigger leaves the change to the state
// machine's transitions.
void RewardPlaceHolder::PlayAnimation(const std::string& animationName) {
    if (engine::Animator* animator = _rewardAnimator.get()) animator->play(animationName);
}

void RewardPlaceHolder::ToggleAdditionalRewardMainParent(bool show) {
    PopupParts::SetShown(_additionalObjectsMainParent, show);
}

void RewardPlaceHolder::ToggleAdditionalReward(bool show) {
    // Keeps the area from changing while there is no additional reward to show in it;
    // ToggleAdditionalRewardMainParent switches the area regardless.
    if (!_additionalReward) return;
    ToggleAdditionalRewardMainParent(show);
    PopupParts::SetShown(_additionalReward, show);
}

// The copy's visibility is not set here. After a second call ToggleAdditionalReward acts on the
// newer copy only.
RewardPlaceHolder* RewardPlaceHolder::SpawnAdditionalReward(const RewardPlaceHolder* rewardTemplate) {
    if (!rewardTemplate) return nullptr;
    engine::InstantiateOptions options;
    // Without a parent transform the options keep their default parent.
    if (engine::Transform* parent = _additionalRewardParent.get()) options.parent = &parent->gameObject();
    RewardPlaceHolder* spawned = engine::instantiate(*rewardTemplate, options);
    _additionalReward = spawned;
    return spawned;
}

void RewardPlaceHolder::SetRewardAction(std::function<void()> action) {
    _rewardAction = std::move(action);
    // The flag is separate from the callable: an empty function also sets it, and
    // SetHasRewardAction changes it without touching the stored action.
    _hasRewardAction = true;
}

void RewardPlaceHolder::InvokeAction() {
    // Tests the callable and not the flag, because calling an empty std::function throws
    // std::bad_function_call. The action is kept, so each further call runs it again.
    if (_rewardAction) _rewardAction();
}

}  // namespace Root
