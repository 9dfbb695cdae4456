/*
 * Fills one item cell: the amount is read from the resources manager, the kind's own Init does the
 * rest, and the sprite setters change the picture. Both sprite setters end in the same step, which
 * also makes the image visible.
 */
#include "game/levels/inventory/SlotUI.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/button.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/economy/ROOT_ResourcesManager.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/skins/SkinParts.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {

ENGINE_REGISTER(Root, SlotUI, engine::Component)

void SlotUI::fields(engine::Fields& f) {
    f("IsNotEmpty", IsNotEmpty)("itemAmount", itemAmount)("amountText", amountText)("itemImage", itemImage);
    f("backgroundImage", backgroundImage);
}

// The resource and Amount are set before the virtual Init() runs, so a kind can rely on both
// there. A null resource still reaches it, with Amount 0.
void SlotUI::Init(const ResourcePtr& resource) {
    _resource = resource;
    const ROOT_ResourcesManager* resources = Managers::ResourcesManager();
    Amount = resources && resource ? resources->GetResourceValueByName(resource->name, 0) : 0;
    Init();
}

void SlotUI::SetOnClickCallback(std::function<void()> callback) {
    // Without a button on the cell's own object the callback is dropped silently.
    if (auto* button = getComponent<engine::Button>()) button->onClick.addListener(std::move(callback));
}

void SlotUI::SetSprite(const std::string& spriteName) {
    std::optional<Sprite> sprite = Sprite::Load(spriteName);
    // Returning here keeps the old picture; passing the empty sprite on would blank it.
    if (!sprite) {
        ROOT_DebugManager::Error("Couldn't retrieve item " + (_resource ? _resource->name : std::string()) +
                                 " sprite. Check if name is correct.");
        return;
    }
    SetSprite(sprite);
}

void SlotUI::SetSprite(const std::optional<Sprite>& sprite) {
    Image* image = itemImage.get();
    if (!image) return;
    image->setSprite(SkinParts::EngineSprite(sprite));
    image->gameObject().setActive(true);
}

}  // namespace Root
