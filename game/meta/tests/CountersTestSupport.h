/*
 * Gives counter tests a running economy, a UI configuration and a way to let time pass. SetUp
 * wires the tween system into the base fixture's loop and the configuration into the UI; a test
 * then calls startEconomy, builds counters with MakeCounter and moves time on with advance. Shown
 * reads back what a counter displays.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/economy/ROOT_ResourceUIData.h"
#include "game/data/economy/ROOT_ResourcesSource.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/meta/ROOT_AmountResourceCounter.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/tests/UITestScene.h"

namespace Root::testing_counters {

// The economy with coins and the premium currency, the UI with its game skin, and a frame loop that runs
// tweens.
class CountersTest : public testing_resources::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        loop.addSystem(tweens);
        config = engine::GameObject::create("Config").addComponent<ROOT_UIConfig>();
        scene.ui->SetGameSkin(config);
    }
    void TearDown() override {
        // The loop belongs to the base fixture and outlives tweens, a member of this class, so the
        // system has to be taken out before it is destroyed.
        loop.removeSystem(tweens);
        ResourcesTest::TearDown();
    }

    void startEconomy(std::uint32_t premium, std::uint32_t coins = 50) {
        auto source = std::make_shared<ROOT_ResourcesSource>();
        source->AddResource({"premium_currency", "Gems", premium, nullptr, std::nullopt});
        source->AddResource({"coins", "Coins", coins, nullptr, std::nullopt});
        start(source);
    }
    void addLook(const std::string& name, bool customCounter = false) {
        auto look = std::make_shared<ROOT_ResourceUIData>();
        look->SetName(name);
        look->withCustomResourceCounter = customCounter;
        config->AddResourceUIData(look);
    }
    void advance(double seconds, double step = 0.05) {
        // The small tolerance absorbs rounding: ten additions of 0.05 give slightly less than 0.5,
        // and without it advance(0.5) would tick an eleventh time. A time that is no multiple of
        // the step is rounded up, so advance(0.12) ticks three times.
        for (double t = 0; t < seconds - 1e-9; t += step) loop.tick(step);
    }

    // A counter of kind T with a label, built inactive so that it is created with its fields set.
    template <class T = ROOT_AmountResourceCounter>
    static T* MakeCounter(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject& object = engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
        object.setActive(false);
        // The label is in place before the counter is added and the object activated, so the
        // counter can find it from the start.
        engine::GameObject::create("Label", &object, std::make_unique<engine::RectTransform>())
            .addComponent<engine::Text>();
        T* counter = object.addComponent<T>();
        object.setActive(true);
        return counter;
    }
    // A counter without a text reads as an empty string, so an expectation fails normally instead
    // of dereferencing null.
    static std::string Shown(const ROOT_ResourceCounter& counter) { return counter.Text() ? counter.Text()->text() : ""; }

    testing_support::UITestScene scene;
    engine::TweenSystem tweens;
    ROOT_UIConfig* config = nullptr;
};

}  // namespace Root::testing_counters
