#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/media/sprite.h"
#include "engine/ui/rect_transform.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/controls/Image.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/ROOT_SkinableManager.h"

namespace Root::testing_support {

// A sprite the engine finds under that name: a small texture of its own.
inline std::shared_ptr<engine::Sprite> MakeSprite(const std::string& name) {
    engine::Sprites::add(name, engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(8, 8)));
    return engine::Sprites::find(name);
}

// An object with a rect transform, as every control has.
inline engine::GameObject& MakeUIObject(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
}

// A game image on a child object, showing the named sprite (none for the empty name).
inline Image& AddImage(engine::GameObject& parent, const std::string& name, const std::string& sprite = "") {
    auto& image = *MakeUIObject(name, &parent).addComponent<Image>();
    if (!sprite.empty()) image.setSprite(MakeSprite(sprite));
    return image;
}

// The smallest base scene for skins: the UI manager with the skin manager beside it.
class SkinTest : public testing::Test {
protected:
    template <class T>
    T& add(const std::string& name) {
        return *engine::GameObject::create(name).addComponent<T>();
    }
    void TearDown() override { engine::Sprites::clear(); }

    ScopedGameState state{"ui-skins"};
    engine::Loop loop;
    ROOT_UIManager& ui = add<ROOT_UIManager>("UI");
    ROOT_SkinableManager& skins = *ui.SkinableManager();
};

}  // namespace Root::testing_support
