/*
 * Counts an obstacle down from its given number of crushes and plays the matching animation and
 * sound. Init must run first, because it sets the count and finds the animator; after that Crush
 * and ResetObject can alternate freely.
 */
#include "game/minigames/slider/CrushableObject.h"

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"

namespace Minigames {

ENGINE_REGISTER(Minigames, CrushableObject, engine::Component)

void CrushableObject::fields(engine::Fields& f) {
    f("ammountOfCrushes", ammountOfCrushes)("currentStageOfCrush", currentStageOfCrush)(
        "crushableObjectAnimator", crushableObjectAnimator)("hasCrushed", hasCrushed);
}

void CrushableObject::Init(int crushes) {
    ammountOfCrushes = crushes;
    crushableObjectAnimator = getComponent<engine::Animator>();
    hasCrushed = false;
    currentStageOfCrush = crushes;
}

void CrushableObject::Crush() {
    // Checked before the trigger and the sound, so a spent obstacle stays silent. After Init(2),
    // two crushes bring the count to 0 and a third does nothing.
    if (currentStageOfCrush <= 0) return;
    if (engine::Animator* animator = crushableObjectAnimator.get()) animator->setTrigger("crush");
    if (Root::ROOT_AudioManager* audio = Root::Managers::AudioManager()) {
        audio->PlaySound(Root::MinigameSoundMarker::SliderCrushableObjectHit, &gameObject());
    }
    hasCrushed = true;
    --currentStageOfCrush;
}

void CrushableObject::ResetObject() {
    // An obstacle that was not crushed since Init or the last reset gets no "reset" trigger.
    if (!hasCrushed) return;
    if (engine::Animator* animator = crushableObjectAnimator.get()) animator->setTrigger("reset");
    hasCrushed = false;
    currentStageOfCrush = ammountOfCrushes;
}

}  // namespace Minigames
