/*
 * Picks the sprites and meshes that blink on a highlighted place, in two overrides that build
 * their lists from what is on the place at that moment. Where there is no item, or no customer at
 * an order target, the choice goes back to the base target.
 */
#include "game/timemanagement/simulation/targets/TM_PathTarget.h"

#include "engine/anim/skeleton_animation.h"
#include "engine/data/type_registry.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_PathTarget, Root::ROOT_PathTarget)

namespace {

void AddActorMesh(TM_PathTarget::Meshes& meshes, const Root::ROOT_Actor* actor) {
    if (actor && actor->skeletonAnimation) meshes.emplace_back(actor->skeletonAnimation.get());
}

}  // namespace

TM_PathTarget::Sprites TM_PathTarget::GetSpriteRenderersToBlink() const {
    const std::vector<Item*> items = getComponentsInChildren<Item>(true);
    // The test counts the items found, inactive ones included: a place whose items are all
    // inactive or cookers gives an empty list, not the base's sprites.
    if (forceSpriteToBlink || items.empty()) return ROOT_PathTarget::GetSpriteRenderersToBlink();
    Sprites sprites;
    for (const Item* item : items) {
        if (!item->gameObject().activeInHierarchy() || item->getComponent<ItemCooker>()) continue;
        if (auto* sprite = item->getComponent<engine::SpriteRenderer>()) sprites.emplace_back(sprite);
    }
    return sprites;
}

TM_PathTarget::Meshes TM_PathTarget::GetMeshRenderersToBlink() const {
    // A place that is not an order target has no customer to read, so the null from the cast leads
    // to the base choice.
    const auto* orderTarget = dynamic_cast<const TM_OrderTarget*>(this);
    const TM_Customer* customer = orderTarget ? orderTarget->Customer.get() : nullptr;
    if (!customer) return ROOT_PathTarget::GetMeshRenderersToBlink();
    Meshes meshes;
    for (const auto& follower : customer->followers) {
        if (follower) AddActorMesh(meshes, follower->Actor());
    }
    AddActorMesh(meshes, customer->Actor());
    if (auto* own = getComponent<engine::SkeletonAnimation>()) meshes.emplace_back(own);
    return meshes;
}

}  // namespace TimeManagement
