/*
 * Builds the smallest UI in which flying objects can be launched and then lets a test count and
 * inspect them. The constructor wires a flying canvas to a template and publishes it through the
 * canvas references, and flights are read back as children of that canvas.
 */
#pragma once

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/economy/ROOT_FlyingObject.h"
#include "game/meta/ROOT_FlyingCanvas.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace TimeManagement::testing_support {

// A UI manager whose flying canvas flies a plain template (an image of 40 x 40); the test's loop needs a
// tween system for the flights to move.
class FlyingCanvasScene {
public:
    FlyingCanvasScene() {
        engine::GameObject& canvases = engine::GameObject::create("Canvases");
        auto* references = canvases.addComponent<Root::ROOT_CanvasesReferences>();
        engine::GameObject& canvasObject = Rect("FlyingCanvas", &canvases);
        canvasObject.addComponent<engine::Canvas>();
        canvas = canvasObject.addComponent<Root::ROOT_FlyingCanvas>();
        engine::GameObject& templates = engine::GameObject::create("Templates");
        // The template sits under an inactive parent, so it is not active in the scene itself, and
        // outside the canvas, so it is not counted as a flight.
        templates.setActive(false);
        flyer = &Rect("Flyer", &templates);
        engine::GameObject& picture = Rect("Image", flyer);
        // Rect creates each object with a RectTransform, so this cast cannot yield null.
        dynamic_cast<engine::RectTransform*>(&picture.transform())->setSizeDelta({40, 40});
        flyer->addComponent<Root::ROOT_FlyingObject>()->image = picture.addComponent<engine::Image>();
        canvas->template_ = flyer;
        references->flyingCanvas = canvas;
        // Created last, when the references already hold the flying canvas.
        engine::GameObject::create("UI").addComponent<Root::ROOT_UIManager>();
    }

    static engine::GameObject& Rect(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
    }
    // Counts all direct children, so nothing else may be parented to the canvas object.
    int Flights() const { return canvas->gameObject().childCount(); }
    Root::ROOT_FlyingObject* Flight(int index) const {
        engine::GameObject* child = canvas->gameObject().child(index);
        // Gives null both when there is no child at the index and when the child carries no flying
        // object.
        return child ? child->getComponent<Root::ROOT_FlyingObject>() : nullptr;
    }

    Root::ROOT_FlyingCanvas* canvas = nullptr;
    engine::GameObject* flyer = nullptr;
};

}  // namespace TimeManagement::testing_support
