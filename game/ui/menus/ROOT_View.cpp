/*
 * Gives a full-screen view its life cycle: created, it registers with the views manager and goes
 * to sleep, and the manager later initialises, shows and hides it.
 */
#include "game/ui/menus/ROOT_View.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/ui/menus/ROOT_ViewsManager.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, ROOT_View, engine::Component)

void ROOT_View::awake() {
    // Without the main manager the view is neither registered nor deactivated, as the base scene
    // is being opened instead.
    if (!Managers::MainManagerServices()) {
        FUNCTIONS::OpenBaseScene();
        return;
    }
    ROOT_ViewsManager* views = Managers::ViewsManager();
    // Prepared while it still slept, the views manager has taken it over: it stays as prepared.
    if (views && views->HasView(this)) return;
    if (views) views->AddView(this);
    // Runs even without a views manager, so a view does not appear unasked.
    gameObject().setActive(false);
}

void ROOT_View::onDestroy() {
    if (ROOT_ViewsManager* views = Managers::ViewsManager()) views->RemoveView(this);
}

void ROOT_View::Init(bool cameFromGameplay) {
    if (_initialised) return;
    InnerInit(cameFromGameplay);
    _initialised = true;
}

void ROOT_View::Show() {
    gameObject().setActive(true);
    OnShow();
}

void ROOT_View::Hide() {
    // Hiding an inactive view skips OnHide, so repeated calls do not repeat its work. OnHide runs
    // while the object is still active.
    if (gameObject().activeSelf()) OnHide();
    gameObject().setActive(false);
}

}  // namespace Root
