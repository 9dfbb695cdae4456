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
    button->onClick.removeListener<ROOT_BackButtonMenu>(this, &ROOT_BackButtonMenu::OnBackButtonClicked);
    button->onClick.addListener<ROOT_BackButtonMenu>(this, &ROOT_BackButtonMenu::OnBackButtonClicked);
}

void ROOT_BackButtonMenu::OnBackButtonClicked() {
    if (_backActionRunning) return;
    _backActionRunning = true;
    OnBackButtonClick();
}

}  // namespace Root
