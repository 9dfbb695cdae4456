#pragma once

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "game/story/bubbles/BubbleComponent.h"

namespace engine {
class HorizontalLayoutGroup;
class RawImage;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

namespace Root {

// Body of Compound bubbles: a left item, a sign and a right item that slides onto the left one and
// turns into the combined item.
class BubbleComponentCompound : public BubbleComponent {
public:
    static constexpr const char* TWEEN_FROM_X_TO_X_NAME = "fromXtoX";
    static constexpr const char* TWEEN_FROM_Y_TO_Y_NAME = "fromYtoY";

    engine::Ptr<engine::RectTransform> compoundItemsRT;
    engine::Ptr<engine::RawImage> rightItemRI;
    engine::Ptr<engine::RectTransform> rightItemRT;
    engine::Ptr<engine::RawImage> leftItemRI;
    engine::Ptr<engine::RectTransform> leftItemRT;
    engine::Ptr<engine::Text> signT;
    engine::Ptr<engine::RectTransform> signRT;

    void fields(engine::Fields& f) override;

    void SetBubble(Bubble* newBubble) override;
    void Init() override;
    void ComponentSpecificUpdate() override;
    void SubscribeToEvents() override;

    // An ingredient joins: addedItem slides onto the left item, which then shows newUpdatedItem.
    void AddCompoundItem(std::shared_ptr<engine::Sprite> addedItem, std::shared_ptr<engine::Sprite> newUpdatedItem,
                         bool closeAfterCombine);
    void OnMovingRightItemComplete();
    void SetWidth(float value);
    void SetHeight(float value);
    void SetItemAlpha(float value);
    void OnSetAlpha(float alpha);
    void OnDeactivate();

    const std::shared_ptr<engine::Sprite>& UpdatedItem() const { return _updatedItem; }

protected:
    void awake() override;

private:
    // The icon shows the sprite's texture at iconsScale times its size; none empties it.
    void ShowItem(engine::RawImage* icon, const std::shared_ptr<engine::Sprite>& sprite) const;
    // Lays the items out and sizes the balloon around them.
    void RelayoutItems() const;
    // The balloon is opaque and grows from its shown size to its new one.
    void GrowBubble() const;

    std::shared_ptr<engine::Sprite> _updatedItem;
    engine::Ptr<engine::HorizontalLayoutGroup> _compoundItemsLayoutGroup;
    bool _shouldCloseAfterCombine = false;
    std::string _signSymbol;
};

}  // namespace Root
