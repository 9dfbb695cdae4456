/*
 * Gives a sub view its life cycle: it registers with the views manager on creation, sleeps until
 * initialised, and is then shown and hidden by switching its object.
 */
#include "game/ui/menus/ROOT_SubView.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/menus/ROOT_ViewsManager.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, ROOT_SubView, engine::Component)

bool ROOT_SubView::IsVisible() const { return gameObject().activeInHierarchy(); }

void ROOT_SubView::awake() {
    if (ROOT_ViewsManager* views = Managers::ViewsManager()) views->AddSubView(this);
    // A sub view initialised before this hook runs is already being shown, so it must stay active.
    if (!_initialised) gameObject().setActive(false);
}

void ROOT_SubView::onDestroy() {
    if (ROOT_ViewsManager* views = Managers::ViewsManager()) views->RemoveSubView(this);
}

void ROOT_SubView::Init() {
    if (_initialised) return;
    InnerInit();
    // Set after InnerInit, which therefore still sees Initialised() as false.
    _initialised = true;
}

void ROOT_SubView::Show() {
    gameObject().setActive(true);
    OnShow();
}

void ROOT_SubView::Hide() {
    // By the time OnHide runs the object is already inactive.
    gameObject().setActive(false);
    OnHide();
}

}  // namespace Root
