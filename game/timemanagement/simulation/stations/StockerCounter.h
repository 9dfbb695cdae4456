#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace TimeManagement {

// The on-screen count of a stocker, under it: a sprite per count from the UI skin, or image objects
// where image k stands for a count of k.
class StockerCounter : public engine::Component {
public:
    std::vector<engine::Ptr<engine::GameObject>> images;

    // Takes the skin's counter sprites and its own renderer.
    void Init();
    // At least one image object is set.
    bool IfShowsImages() const;
    // Shows the count's sprite and exactly one image: the last one for larger counts, the nearest set
    // one below an empty entry. A negative count shows no image.
    void Refresh(int count);

    void fields(engine::Fields& f) override;

private:
    std::vector<std::shared_ptr<engine::Sprite>> _counterSprites;
    engine::Ptr<engine::SpriteRenderer> _spriteRenderer;

    void ShowSprite(int count);
    // The entry shown for the count, -1 for none.
    int ImageIndexFor(int count) const;
};

}  // namespace TimeManagement
