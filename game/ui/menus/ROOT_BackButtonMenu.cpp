#include "game/ui/menus/ROOT_BackButtonMenu.h"

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"

namespace Root {

ENGINE_REGISTER_ABSTRACT(Root, ROOT_BackButtonMenu, Root::Menu)

void ROOT_BackButtonMenu::fields(engine::Fields& f) {
    Menu::fields(f);
    f("backButton", backButton);
}

void ROOT_BackButtonMenu::Init() {
    Menu::Init();
    engine::Button* button = backButton.get();
    if (!button) return;
    // Init runs at every enable: a second listener would start the action again once the first one ended.
    button->onClick.removeListener<ROOT_BackButtonMenu>(this, &ROOT_BackButtonMenu::OnClick);
    button->onClick.addListener<ROOT_BackButtonMenu>(this, &ROOT_BackButtonMenu::OnClick);
}

void ROOT_BackButtonMenu::OnClick() {
    if (_duringBackAction) return;
    _duringBackAction = true;
    OnBackButtonClick();
}

}  // namespace Root
