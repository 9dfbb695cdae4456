#pragma once

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/text.h"
#include "game/levels/tests/MinigameTestSupport.h"
#include "game/minigames/spot/HiddenDifference.h"
#include "game/ui/input/ROOT_ClickCallback.h"

namespace Minigames::testing_support {

// The shared minigame popup with its counter, and spot-the-difference pictures built under a minigame:
// every difference and every spot of the unchanged picture is a clickable unit box with an animator.
class SpotScene : public Root::testing_support::MinigameScene {
public:
    static constexpr double Frame = 0.25;

    SpotScene() {
        engine::GameObject& counter = Root::testing_support::UITestScene::AddRect("Counter", &popup->gameObject());
        popup->counter = &counter;
        popup->counterText = counter.addComponent<engine::Text>();
    }

    // A clickable unit box at (x, y) under parent.
    template <class Element>
    static Element& AddElement(engine::GameObject& parent, const std::string& name, float x, float y) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.setParent(&parent);
        object.transform().setPosition({x, y, 0});
        object.addComponent<engine::BoxCollider2D>();
        object.addComponent<engine::Animator>();
        object.addComponent<Root::ROOT_ClickCallback>();
        return *object.addComponent<Element>();
    }

    // count differences in a row two units apart, each with a check mark and, with originals, a spot
    // in the unchanged picture five units below it.
    template <class Minigame, class Difference = HiddenDifference>
    Minigame& AddPicture(const std::string& name, int count, bool withOriginals = true) {
        Minigame& minigame = AddMinigame<Minigame>(name);
        for (int i = 0; i < count; ++i) {
            const float x = 2.f * static_cast<float>(i);
            auto& difference = AddElement<Difference>(minigame.gameObject(), "Difference" + std::to_string(i), x, 0);
            engine::GameObject& check = engine::GameObject::create("Check" + std::to_string(i));
            check.setParent(&difference.gameObject());
            difference.checkImages = {&check, nullptr};
            if (withOriginals) {
                difference.originalEquivalentButton = &AddElement<Root::MinigameElementButton>(
                    minigame.gameObject(), "Original" + std::to_string(i), x, -5);
            }
            minigame.differencesToHide.emplace_back(&difference);
        }
        return minigame;
    }

    std::string CounterText() const { return popup->counterText->text(); }
    bool CounterShown() const { return popup->counter->activeSelf(); }

    // Whether the collider on the element's object takes clicks.
    static bool ColliderOn(const engine::Component& element) {
        return element.getComponent<engine::BoxCollider2D>()->enabled();
    }
    static std::vector<std::string> Triggers(const engine::Component& element) {
        return element.getComponent<engine::Animator>()->recordedTriggers();
    }
};

}  // namespace Minigames::testing_support
