/*
 * Builds bubbles for tests out of the shipped template, so they have the real layout and sprites.
 * AddShippedBubbleCanvas() sets up a real BubbleCanvas behind a UI manager, while BubbleTest
 * places copies on a bare canvas object and has no manager. In the fixture, ShowBubble() takes a
 * copy from MakeBubble() through the set-up to Activate(), and time then moves only through Tick()
 * and TickFor(). The asset folder and the time scale are global, and the fixture's destructor puts
 * both back; the free function leaves its folder set.
 */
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
#include "engine/ui/canvas.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleComponent.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root::testing_support {

// The UI manager's bubble canvas, stretched over a main canvas, copying the shipped bubble as the base
// scene's canvas does; bubbles and speakers place themselves through it.
inline BubbleCanvas& AddShippedBubbleCanvas() {
    engine::GameObject& root = engine::GameObject::create("MainCanvas", nullptr, std::make_unique<engine::RectTransform>());
    root.addComponent<engine::Canvas>();
    engine::GameObject& canvasObject =
        engine::GameObject::create("BubbleCanvas", &root, std::make_unique<engine::RectTransform>());
    auto& rect = static_cast<engine::RectTransform&>(canvasObject.transform());
    // Anchors in opposite corners with no size delta make the canvas exactly as large as its
    // parent.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    rect.setSizeDelta({0, 0});
    // The object stays inactive until the references, the asset folder and the template path are
    // set, so whatever runs on activation finds them ready.
    canvasObject.setActive(false);
    BubbleCanvas& canvas = *canvasObject.addComponent<BubbleCanvas>();
    engine::GameObject::create("Canvases").addComponent<ROOT_CanvasesReferences>()->bubbleCanvas = &canvas;
    engine::GameObject::create("UIManager").addComponent<ROOT_UIManager>();
    engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
    canvas.bubbleTemplatePath = "UI/Bubble";
    canvasObject.setActive(true);
    return canvas;
}

// Bubbles copied from the shipped bubble template onto a canvas object, with a loop that runs tweens.
class BubbleTest : public ::testing::Test {
protected:
    BubbleTest() {
        engine::Paths::setShipped(std::filesystem::path(GAME_SOURCE_DIR) / "assets");
        loop.addSystem(tweens);
        canvas = &engine::GameObject::create("BubbleCanvas", nullptr, std::make_unique<engine::RectTransform>());
    }
    ~BubbleTest() override {
        // Members are destroyed in reverse order, so tweens goes before loop. It is taken out
        // first so that the loop never holds a system that is gone.
        loop.removeSystem(tweens);
        // Some tests stop scaled time, and the setting would otherwise carry over into the next
        // test.
        engine::Time::setTimeScale(1);
        engine::Paths::reset();
    }

    Bubble& MakeBubble() {
        const auto origin = engine::Resources::load<engine::GameObject>("UI/Bubble");
        EXPECT_NE(origin, nullptr);
        // Each call makes its own copy under the canvas, so a test can change one bubble without
        // affecting the next.
        engine::GameObject* copy = engine::instantiate(*origin, canvas);
        return *copy->getComponent<Bubble>();
    }

    // The set-up the canvas runs for a request, in its order.
    Bubble& ShowBubble(Bubble::BubbleType type, const std::string& text = "Hello",
                       Bubble::TipType tip = Bubble::TipType::Simple, float mood = 0) {
        Bubble& bubble = MakeBubble();
        bubble.mood = mood;
        bubble.InitBubble(false);
        // The counter belongs to the fixture, so a test that shows several bubbles counts the
        // hidden calls of all of them together.
        bubble.AddCallbacks(nullptr, [this] { ++hiddenCalls; });
        bubble.RefreshTextContainer();
        bubble.SetText(text);
        bubble.SetTipType(tip);
        bubble.SetType(type);
        // The type is set before its content is asked for, and the check allows for a type that
        // has none.
        if (BubbleComponent* content = bubble.GetBubbleComponent()) content->Init();
        bubble.Activate();
        return bubble;
    }

    void Tick(double seconds = 1.0 / 60) { loop.tick(seconds); }
    void TickFor(double seconds, double step = 0.05) {
        // Time passes in whole steps, so 0.12 s at the default step runs three frames, or 0.15 s.
        // The small tolerance keeps rounding in the sum from adding a frame.
        for (double passed = 0; passed < seconds - 1e-9; passed += step) Tick(step);
    }

    engine::Loop loop;
    engine::TweenSystem tweens;
    engine::GameObject* canvas = nullptr;
    int hiddenCalls = 0;
};

}  // namespace Root::testing_support
