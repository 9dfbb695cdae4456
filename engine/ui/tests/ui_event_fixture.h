#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/media/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_module.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"

namespace engine::test {

// A headless screen (1920 x 1080) with an event system, the standard module and scripted input. Overlay
// canvases put screen pixels in world units, so an element at anchored position p sits at the screen
// centre plus p.
class UiEventTest : public testing::Test {
protected:
    static constexpr Vector2 centre{960, 540};

    UiEventTest() {
        Screen::reset();
        Input::reset();
        Input::setBackend(&input);
        loop.addSystem(inputSystem);
        GameObject& object = GameObject::create("EventSystem");
        system = object.addComponent<EventSystem>();
        module = object.addComponent<StandaloneInputModule>();
    }
    ~UiEventTest() override {
        loop.removeSystem(inputSystem);
        Input::reset();
    }

    // A root overlay canvas with a graphic raycaster.
    static Canvas& makeCanvas(std::string name, int sortingOrder = 0) {
        GameObject& object = GameObject::create(std::move(name), nullptr, std::make_unique<RectTransform>());
        Canvas& canvas = *object.addComponent<Canvas>();
        canvas.sortingOrder = sortingOrder;
        object.addComponent<GraphicRaycaster>();
        return canvas;
    }

    // A rectangle under parent with a plain graphic, at an offset from the parent's centre.
    static GameObject& makeRect(std::string name, GameObject& parent, Vector2 offset = {}, Vector2 size = {100, 100}) {
        GameObject& object = GameObject::create(std::move(name), &parent, std::make_unique<RectTransform>());
        auto& rect = static_cast<RectTransform&>(object.transform());
        rect.setAnchoredPosition(offset);
        rect.setSizeDelta(size);
        object.addComponent<Graphic>();
        return object;
    }

    static Button& makeButton(std::string name, GameObject& parent, Vector2 offset = {}, Vector2 size = {100, 100}) {
        return *makeRect(std::move(name), parent, offset, size).addComponent<Button>();
    }

    void frame() { loop.tick(0.25); }
    // Down on one frame, up on the next.
    void clickAt(Vector2 screenPoint) {
        input.click(screenPoint);
        frame();
        frame();
    }

    Loop loop;
    InputSystem inputSystem;
    ScriptedInput input;
    EventSystem* system = nullptr;
    StandaloneInputModule* module = nullptr;
};

}  // namespace engine::test
