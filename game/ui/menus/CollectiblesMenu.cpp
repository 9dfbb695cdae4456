/*
 * Feeds the collectibles screen: the coin label from the save on Init, the scene's selectable
 * objects into the controller view on Enable. awake finds the scene's root and keeps it for
 * LoadContent, and a back click has that root refresh itself before the content is left.
 */
#include "game/ui/menus/CollectiblesMenu.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/menus/ICollectiblesRoot.h"
#include "game/ui/navigation/InputView.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, CollectiblesMenu, Root::ROOT_CoinsLabelMenu)

void CollectiblesMenu::awake() {
    ROOT_CoinsLabelMenu::awake();
    FindRoot();
}

ICollectiblesRoot* CollectiblesMenu::FindRoot() {
    if (!_collectiblesParent) {
        // Kept as a Component because the interface is no engine type; the cross-cast back happens
        // at each call. While the pointer is empty, the search is repeated.
        _collectiblesParent = dynamic_cast<engine::Component*>(engine::findObjectOfType<ICollectiblesRoot>(true));
    }
    return dynamic_cast<ICollectiblesRoot*>(_collectiblesParent.get());
}

void CollectiblesMenu::Init() {
    ROOT_CoinsLabelMenu::Init();
    UpdateCoinsCountFromSave();
}

void CollectiblesMenu::Enable() {
    ROOT_CoinsLabelMenu::Enable();
    LoadContent();
}

void CollectiblesMenu::LoadContent() {
    const engine::Component* root = _collectiblesParent.get();
    ROOT_InputManager* input = Managers::InputManager();
    InputView* view = input ? input->CurrentView() : nullptr;
    if (!root || !view) return;
    view->RefreshView();
    view->AddSlotsToView(root->getComponentsInChildren<SelectableObject>(true));
}

// The tree is brought up to date before the scene is left, so the stored cheapest price is current.
void CollectiblesMenu::OnBackButtonClick() {
    if (ICollectiblesRoot* root = FindRoot()) {
        root->RefreshCollectiblesChildren();
        root->UpdateState();
    }
    // The click guard stays set here; the base class's Disable clears it, so further clicks do
    // nothing until then.
    FUNCTIONS::EscapeContent();
}

}  // namespace Root
