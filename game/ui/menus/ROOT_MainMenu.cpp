#include "game/ui/menus/ROOT_MainMenu.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MainMenu, Root::Menu)

engine::Routine ROOT_MainMenu::RefreshWithFade() {
    if (ROOT_InputManager* input = Managers::InputManager()) input->StartTransition();
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeOut(REFRESH_FADE_SECONDS, 1);
    co_await engine::WaitSeconds{REFRESH_FADE_SECONDS};
    RefreshButtons();
    co_await engine::WaitSeconds{REFRESH_FADE_SECONDS};
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->FadeIn(REFRESH_FADE_SECONDS);
    if (ROOT_InputManager* input = Managers::InputManager()) input->StopTransition();
}

}  // namespace Root
