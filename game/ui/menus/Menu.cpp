/*
 * Carries a full-screen menu from creation to focus. awake and onDestroy keep the UI manager's
 * list in step with the live menus; Enable activates the object and starts the routine that ends
 * in Init and the focus change, so Init runs again at each enable.
 */
#include "game/ui/menus/Menu.h"

#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, Menu, Root::InputView)

void Menu::awake() {
    ROOT_UIManager* ui = Managers::UIManager();
    if (ui) ui->AddMenu(this);
    // A virtual call: an overriding Disable runs here before the menu has ever had its Init.
    if (!ui || !ui->Initialized()) Disable(nullptr);
}

void Menu::onDestroy() {
    if (ROOT_UIManager* ui = Managers::UIManager()) ui->RemoveMenu(this);
}

void Menu::Init() {
    InputView::Init();
    InitCamera();
}

void Menu::InitCamera() {
    if (ROOT_CameraManager* cameras = Managers::CameraManager()) cameras->InitMenuCalculation(true, nullptr);
}

void Menu::Enable() {
    gameObject().setActive(true);
    _isEnabled = true;
    startRoutine(StartUp());
}

void Menu::Disable(std::function<void()> onFinish) {
    gameObject().setActive(false);
    _isEnabled = false;
    if (onFinish) onFinish();
}

engine::Routine Menu::StartUp() {
    if (!IsReadyToInit()) {
        engine::WaitUntil ready{[this] { return IsReadyToInit(); }};
        co_await ready;
    }
    Init();
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetView(this);
}

}  // namespace Root
