#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/media/resources.h"
#include "engine/storage/paths.h"
#include "engine/ui/rect_transform.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleComponent.h"

namespace Root::testing_support {

// Bubbles copied from the shipped bubble template onto a canvas object, with a loop that runs tweens.
class BubbleTest : public ::testing::Test {
protected:
    BubbleTest() {
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        loop.addSystem(tweens);
        canvas = &engine::GameObject::create("BubbleCanvas", nullptr, std::make_unique<engine::RectTransform>());
    }
    ~BubbleTest() override {
        loop.removeSystem(tweens);
        engine::Time::setTimeScale(1);
        engine::Paths::reset();
    }

    Bubble& MakeBubble() {
        const auto origin = engine::Resources::load<engine::GameObject>("UI/Bubble");
        EXPECT_NE(origin, nullptr);
        engine::GameObject* copy = engine::instantiate(*origin, canvas);
        return *copy->getComponent<Bubble>();
    }

    // The set-up the canvas runs for a request, in its order.
    Bubble& ShowBubble(Bubble::BubbleType type, const std::string& text = "Hello",
                       Bubble::TipType tip = Bubble::TipType::Simple, float mood = 0) {
        Bubble& bubble = MakeBubble();
        bubble.mood = mood;
        bubble.InitBubble(false);
        bubble.AddCallbacks(nullptr, [this] { ++hiddenCalls; });
        bubble.RefreshTextContainer();
        bubble.SetText(text);
        bubble.SetTipType(tip);
        bubble.SetType(type);
        if (BubbleComponent* content = bubble.GetBubbleComponent()) content->Init();
        bubble.Activate();
        return bubble;
    }

    void Tick(double seconds = 1.0 / 60) { loop.tick(seconds); }
    void TickFor(double seconds, double step = 0.05) {
        for (double passed = 0; passed < seconds - 1e-9; passed += step) Tick(step);
    }

    engine::Loop loop;
    engine::TweenSystem tweens;
    engine::GameObject* canvas = nullptr;
    int hiddenCalls = 0;
};

}  // namespace Root::testing_support
