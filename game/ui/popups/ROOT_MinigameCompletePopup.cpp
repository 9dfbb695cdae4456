/*
 * Registers the popup and its one method by name with the engine; the method plays the
 * side-objective success sound, and without an audio manager it stays silent.
 */
#include "game/ui/popups/ROOT_MinigameCompletePopup.h"

#include "engine/core/methods.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MinigameCompletePopup, Root::ROOT_Popup)
ENGINE_METHOD(ROOT_MinigameCompletePopup, PlayLastCustomerSound)

void ROOT_MinigameCompletePopup::PlayLastCustomerSound() {
    ROOT_AudioManager* audio = Managers::AudioManager();
    if (audio) audio->PlaySound(GameSoundMarker::SideObjectiveSuccess, &audio->gameObject());
}

}  // namespace Root
