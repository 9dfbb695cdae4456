#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/util/Sprite.h"
#include "game/data/economy/ROOT_Resources.h"

namespace engine {
class GameObject;
}

namespace Root {

class Image;
class SkinableImage;
class Text;

// One item cell of a tabbed item grid: the item's resource, how many the player holds and its picture.
// Kinds fill the cell in their Init.
class SlotUI : public engine::Component {
public:
    using ResourcePtr = ROOT_Resources::ResourcePtr;

    bool IsNotEmpty = false;  // set in the template: the cell shows a filled background
    uint32_t Amount = 0;      // the player's amount of the item when the cell was made
    engine::Ptr<engine::GameObject> itemAmount;
    engine::Ptr<Text> amountText;
    engine::Ptr<Image> itemImage;
    engine::Ptr<SkinableImage> backgroundImage;

    void fields(engine::Fields& f) override;

    // Keeps the resource, reads the player's amount of it (0 without one), then the kind's Init.
    void Init(const ResourcePtr& resource);
    virtual void Init() {}
    // A click on the cell's own button calls the callback.
    void SetOnClickCallback(std::function<void()> callback);
    // The sprite of that path in the built-in resources; a missing one is logged and changes nothing.
    void SetSprite(const std::string& spriteName);
    // Shows the sprite in the item image (none shows an empty image).
    void SetSprite(const std::optional<Sprite>& sprite);

    const ResourcePtr& Resource() const { return _resource; }

protected:
    ResourcePtr _resource;
};

}  // namespace Root
