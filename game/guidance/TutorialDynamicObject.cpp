/*
 * Plays a tutorial element's entrance and exit as scale tweens on its own game object. Show
 * activates it, resets position and scale and starts growing, and the tween's completion leads to
 * OnShowEnd, which fires the animator triggers. Hide mirrors this and ends in OnHideEnd, which
 * tells the listeners and deactivates the object.
 */
#include "game/guidance/TutorialDynamicObject.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/services/ITranslations.h"

namespace Root {

ENGINE_REGISTER(Root, TutorialDynamicObject, engine::Component)

void TutorialDynamicObject::fields(engine::Fields& f) {
    f("exitTarget", exitTarget)("startPosition", startPosition)("targetExitScale", targetExitScale)(
        "messageText", messageText)("animationsTime", animationsTime)("showAnimationTriggers", showAnimationTriggers)(
        "animator", animator);
}

void TutorialDynamicObject::Show(const std::string& message) {
    gameObject().setActive(true);
    if (engine::Text* text = messageText.get()) text->setText(ITranslations::Translate(message));
    // A tween still running from an earlier call would go on writing the scale that is reset
    // below.
    engine::Tween::stopAll(gameObject());
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) rect->setAnchoredPosition({startPosition.x, startPosition.y});
    transform().setLocalScale({0, 0, 0});
    engine::Ptr<TutorialDynamicObject> self(this);
    engine::Tween::scale(gameObject(), {1, 1, 1}, animationsTime).setIgnoreTimeScale().setOnComplete([self] {
        if (self) self->OnShowEnd();
    });
}

void TutorialDynamicObject::OnShowEnd() {
    engine::Animator* shown = animator.get();
    if (!shown) return;
    for (const std::string& trigger : showAnimationTriggers) shown->setTrigger(trigger);
}

void TutorialDynamicObject::Hide() {
    if (isHiding) return;
    isHiding = true;
    engine::Tween::stopAll(gameObject());
    // Without an exit target the object shrinks where it stands.
    if (const engine::RectTransform* target = exitTarget.get()) {
        engine::Tween::move(gameObject(), target->position(), animationsTime);
    }
    engine::Ptr<TutorialDynamicObject> self(this);
    engine::Tween::scale(gameObject(), targetExitScale, animationsTime).setIgnoreTimeScale().setOnComplete([self] {
        if (self) self->OnHideEnd();
    });
}

void TutorialDynamicObject::OnHideEnd() {
    // Raised while isHiding is still set, so a listener that calls Hide is ignored; clearing
    // afterwards limits a listener to one hide.
    OnNextHide.raise();
    OnNextHide.clear();
    transform().setLocalPosition(startPosition);
    gameObject().setActive(false);
    isHiding = false;
}

}  // namespace Root
