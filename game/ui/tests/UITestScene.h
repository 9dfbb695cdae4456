#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/anim_system.h"
#include "engine/anim/tween_system.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/menus/ROOT_LoadingDim.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/skins/SkinableButton.h"

namespace Root::testing_support {

// A frame loop that also advances tweens (the curtain's fades) and animators (the popups' clips).
class UILoop {
public:
    UILoop() {
        loop.addSystem(tweens);
        loop.addSystem(animators);
    }
    ~UILoop() {
        loop.removeSystem(animators);
        loop.removeSystem(tweens);
    }
    UILoop(const UILoop&) = delete;
    UILoop& operator=(const UILoop&) = delete;

    bool tick(double dt) { return loop.tick(dt); }
    operator engine::Loop&() { return loop; }

    engine::Loop loop;
    engine::TweenSystem tweens;
    engine::AnimationSystem animators;
};

// The UI part of the base scene as tests need it: the canvas set (main, popups, on-top, cursor and
// controller-hint canvases), the dim, curtain and loading-dim templates, and the UI manager on an object
// of its own, created after them as the base scene creates it. Popups are built the way the base scene
// holds them: each on its own canvas under the popups canvas.
class UITestScene {
public:
    UITestScene() {
        engine::GameObject& canvasSet = engine::GameObject::create("Canvases");
        references = canvasSet.addComponent<ROOT_CanvasesReferences>();
        mainCanvas = &AddCanvas(canvasSet, "MainCanvas");
        popupsCanvas = &AddCanvas(canvasSet, "PopupsCanvas");
        onTopCanvas = &AddCanvas(canvasSet, "OnTopCanvas");
        references->mainCanvas = mainCanvas;
        references->popupsCanvas = popupsCanvas;
        references->onTopCanvas = onTopCanvas;
        references->cursorCanvas = &AddCanvas(canvasSet, "CursorCanvas");
        references->controllerHintCanvas = &AddCanvas(canvasSet, "ControllerHintCanvas");

        engine::GameObject& templates = engine::GameObject::create("Templates");
        templates.setActive(false);
        engine::GameObject& dim = AddRect("Dim", &templates);
        dim.addComponent<engine::Image>();
        engine::GameObject& curtain = AddRect("Curtain", &templates);
        curtain.addComponent<engine::RawImage>();
        auto* loadingDim = AddRect("LoadingDim", &templates).addComponent<ROOT_LoadingDim>();

        engine::GameObject& uiObject = engine::GameObject::create("UIManager");
        uiObject.setActive(false);
        ui = uiObject.addComponent<ROOT_UIManager>();
        ui->dimTemplate = &dim;
        ui->curtainTemplate = &curtain;
        ui->loadingDimTemplate = loadingDim;
        uiObject.setActive(true);
    }

    static engine::GameObject& AddRect(const std::string& name, engine::GameObject* parent) {
        return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
    }

    static engine::GameObject& AddCanvas(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = AddRect(name, &parent);
        object.addComponent<engine::Canvas>();
        return object;
    }

    // A popup of kind T on its own canvas under the popups canvas. The object is built inactive, so that
    // setUp sets the fields before the popup's creation step.
    template <class T>
    T* AddPopup(const std::string& name, const std::function<void(T&)>& setUp = {}) {
        engine::GameObject& object = AddRect(name, popupsCanvas);
        object.setActive(false);
        object.addComponent<engine::Canvas>();
        T* popup = object.addComponent<T>();
        if (setUp) setUp(*popup);
        object.setActive(true);
        return popup;
    }

    // A confirmation popup as the base scene holds it: title, message, confirm and decline buttons with
    // their labels (both listed as close buttons, so they close it before their own action) and a corner
    // close button.
    ROOT_ConfirmationPopup* AddConfirmationPopup(const std::string& name = "ConfirmationPopup") {
        return AddPopup<ROOT_ConfirmationPopup>(name, [](ROOT_ConfirmationPopup& popup) {
            engine::GameObject& root = popup.gameObject();
            popup.titleText = AddRect("Title", &root).addComponent<engine::Text>();
            popup.descriptionText = AddRect("Message", &root).addComponent<engine::Text>();
            popup.confirmButton = AddButton(root, "Yes", popup.okText);
            popup.declineButton = AddButton(root, "No", popup.cancelText);
            popup.returnButton = AddRect("Close", &root).addComponent<engine::Button>();
            popup.closeButtons = {popup.confirmButton, popup.declineButton};
        });
    }

    static std::string TextOf(const engine::Ptr<engine::Text>& label) { return label ? label->text() : "<none>"; }
    static bool Shown(const engine::Component* part) { return part && part->gameObject().activeSelf(); }

    engine::GameObject* mainCanvas = nullptr;
    engine::GameObject* popupsCanvas = nullptr;
    engine::GameObject* onTopCanvas = nullptr;
    ROOT_CanvasesReferences* references = nullptr;
    ROOT_UIManager* ui = nullptr;

private:
    static engine::Button* AddButton(engine::GameObject& parent, const std::string& name, engine::Ptr<engine::Text>& label) {
        engine::GameObject& button = AddRect(name, &parent);
        button.addComponent<engine::Image>();
        button.addComponent<SkinableButton>();
        label = AddRect("Label", &button).addComponent<engine::Text>();
        return button.addComponent<engine::Button>();
    }
};

}  // namespace Root::testing_support
