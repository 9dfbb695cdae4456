/*
 * Keeps a list of the collectibles directly under this object and updates them and the player
 * profile from it. A refresh first rebuilds that list, handing every collectible the scene
 * manager, and then updates the state of each. The cheapest price is worked out from the children
 * once they are up to date. The same refresh runs at start and whenever the component is enabled
 * or disabled.
 */
#include "game/guidance/ROOT_CollectiblesParent.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/Collectible.h"
#include "game/guidance/ROOT_CollectiblesSceneManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_CollectiblesParent, engine::Component)

void ROOT_CollectiblesParent::start() {
    if (engine::GameObject* parent = gameObject().parent()) parent->setActive(true);
    // Looked up before Refresh, because the rebuild passes this pointer to each collectible's
    // Init.
    _collectiblesSceneManager = engine::findObjectOfType<ROOT_CollectiblesSceneManager>(true);
    const ROOT_UIManager* ui = Managers::UIManager();
    if (ROOT_CameraManager* camera = ui ? ui->CameraManager() : nullptr) camera->InitMenuCalculation(true, nullptr);
    rolledRandomObjects.clear();
    Refresh();
}

void ROOT_CollectiblesParent::onEnable() { Refresh(); }
void ROOT_CollectiblesParent::onDisable() { Refresh(); }

void ROOT_CollectiblesParent::Refresh() {
    RefreshCollectiblesChildren();
    UpdateState();
}

void ROOT_CollectiblesParent::RefreshCollectiblesChildren() {
    _childrenCollectibles.clear();
    for (int i = 0; i < gameObject().childCount(); ++i) {
        auto* collectible = gameObject().child(i)->getComponent<Collectible>();
        // A child object without a Collectible is passed over, so decorations can sit among the
        // collectibles.
        if (!collectible) continue;
        _childrenCollectibles.push_back(collectible);
        collectible->Init(_collectiblesSceneManager.get());
    }
}

void ROOT_CollectiblesParent::UpdateState() {
    ForEachCollectible(_childrenCollectibles,
                       [](Collectible& child) { child.UpdateState(Collectible::State::Purchased, false, true); });
    // Comes after the children's update and before SaveChanges, so one save covers both the new
    // price and the visit. Without a profile the children are still updated, but nothing is
    // stored.
    UpdateCheapestUnlockedPrice();
    ROOT_PlayerProfile* profile = Managers::PlayerProfile();
    if (!profile) return;
    profile->SetCollectiblesVisited(true);
    profile->SaveChanges();
}

void ROOT_CollectiblesParent::UpdateCheapestUnlockedPrice() {
    if (_childrenCollectibles.empty()) return;
    const uint32_t cheapest = CheapestUnlockedIn(_childrenCollectibles);
    if (ROOT_PlayerProfile* profile = Managers::PlayerProfile()) profile->SetCheapestCollectiblePrice(cheapest);
}

void ROOT_CollectiblesParent::UpdatePriceLabels() {
    ForEachCollectible(_childrenCollectibles, [&](Collectible& child) { child.UpdatePriceLabel(); });
}

bool ROOT_CollectiblesParent::AllCollectiblesPurchased() const {
    return AllBranchesPurchased(_childrenCollectibles);
}

}  // namespace Root
