/*
 * Links the title screen's view with the main menu: the menu is found once at initialisation, and
 * on each show the view starts its scaling animation if that menu is active. The play button
 * passes straight to the main manager.
 */
#include "game/ui/menus/ROOT_MainMenuView.h"

#include "engine/anim/animator.h"
#include "engine/core/find.h"
#include "engine/core/methods.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/ui/menus/ROOT_MainMenu.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MainMenuView, Root::ROOT_View)
// The view's Play button calls it from scene data.
ENGINE_METHOD(ROOT_MainMenuView, OnPlayButton)

void ROOT_MainMenuView::fields(engine::Fields& f) { f("transitionAnimator", transitionAnimator); }

void ROOT_MainMenuView::OnPlayButton() {
    if (auto* main = Managers::MainManagerServices()) main->OnTransition();
}

void ROOT_MainMenuView::InnerInit(bool /*cameFromGameplay*/) { _mainMenu = engine::findObjectOfType<ROOT_MainMenu>(); }

void ROOT_MainMenuView::OnShow() {
    const ROOT_MainMenu* menu = _mainMenu.get();
    engine::Animator* animator = transitionAnimator.get();
    // The menu must be active together with its parents; a missing menu or animator just leaves
    // the trigger unset.
    if (menu && menu->gameObject().activeInHierarchy() && animator) animator->setTrigger(SET_SCALE_TRIGGER);
}

}  // namespace Root
