#include "game/ui/ROOT_MainMenuView.h"

#include "engine/core/methods.h"
#include "engine/data/type_registry.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_MainMenuView, engine::Component)
// The view's Play button calls it from scene data.
ENGINE_METHOD(ROOT_MainMenuView, OnPlayButton)

void ROOT_MainMenuView::OnPlayButton() {
    if (auto* main = Managers::MainManagerServices()) main->OnTransition();
}

}  // namespace Root
