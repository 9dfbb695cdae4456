/*
 * Drives a reward's animator, icon, label and button, skipping whichever is not set. Both
 * OverrideSprite overloads fire the show trigger, and the one taking a sprite goes on to
 * RewardCheck for the tick. The two PlayAnimation overloads work on different parts: the named one
 * sets an animator trigger, the other tweens the button.
 */
#include "game/ui/widgets/RewardObject.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, RewardObject, engine::Component)

namespace {
// Shared by the fade and the scale tween, so both end together.
constexpr float HIDE_TIME = 0.1f;
}  // namespace

void RewardObject::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("button", button)("text", text)("image", image)("animator", animator);
}

void RewardObject::OverrideSprite() { Fire(SHOW_TRIGGER); }

void RewardObject::OverrideSprite(const Sprite& sprite) {
    Fire(SHOW_TRIGGER);
    RewardCheck(sprite);
}

// The icon becomes the checkmark skin whatever is passed, nullopt included.
void RewardObject::RewardCheck(const std::optional<Sprite>& /*sprite*/) {
    Fire(UNLOCKED_TRIGGER);
    if (SkinableImage* icon = image.get()) icon->SetSkin(ImageSkinType::IconCheckmark);
}

void RewardObject::PlayAnimation(const std::string& animationName) { Fire(animationName); }

void RewardObject::PlayAnimation() {
    engine::Button* target = button.get();
    if (!target) return;
    engine::Tween::alpha(target->gameObject(), 0, HIDE_TIME);
    engine::Tween::scale(target->gameObject(), {1, 1, 1}, HIDE_TIME);
}

void RewardObject::SetText(const std::string& textToShow) {
    if (engine::Text* label = text.get()) label->setText(textToShow);
}

void RewardObject::Fire(const std::string& trigger) {
    if (engine::Animator* machine = animator.get()) machine->setTrigger(trigger);
}

}  // namespace Root
