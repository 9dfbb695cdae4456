// The audio manager sits below the buttons, popups and actors whose events it sounds; this library knows
// them all and tells it how to read them.
#include "engine/core/game_object.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/levels/launcher/ROOT_SummaryPopup.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/ui/controls/Button.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {
namespace {

ROOT_AudioManager::EventSubjects Readers() {
    ROOT_AudioManager::EventSubjects subjects;
    subjects.buttonObject = [](Button* button) { return &button->gameObject(); };
    subjects.popupObject = [](ROOT_Popup* popup) { return &popup->gameObject(); };
    subjects.playsGenericPopupSound = [](ROOT_Popup* popup) { return popup->PlayGenericPopupSound(); };
    subjects.isSummaryPopup = [](ROOT_Popup* popup) { return dynamic_cast<ROOT_SummaryPopup*>(popup) != nullptr; };
    subjects.actorObject = [](ROOT_Actor* actor) { return &actor->gameObject(); };
    return subjects;
}

[[maybe_unused]] const bool installed = (ROOT_AudioManager::SetEventSubjects(Readers()), true);

}  // namespace
}  // namespace Root
