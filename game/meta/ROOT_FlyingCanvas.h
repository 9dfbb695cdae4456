#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/data/economy/ROOT_FlyingObject.h"

namespace engine {
class GameObject;
class RectTransform;
class Sprite;
class Transform;
}  // namespace engine

namespace Root {

// A UI canvas that flies items, coins, stars and spells from where they are earned to where they are
// counted, along an arch. The UI manager holds a normal one and one drawn over everything else.
class ROOT_FlyingCanvas : public engine::Component {
public:
    using FlyingObjectType = Root::FlyingObjectType;

    // How a flight looks and ends; the defaults are what most callers want.
    struct FlightOptions {
        // Cycled on the image; empty keeps the template's picture.
        std::vector<std::shared_ptr<engine::Sprite>> sprites{};
        // Runs once, on arrival, also when the flight is cut short.
        std::function<void()> callback{};
        ROOT_FlyingObject::FadeType fade = ROOT_FlyingObject::FadeType::None;
        bool scale = false;
        bool peakInX = false;
        bool scaleImage = true;
        // Size of the image; zero gives the sprite's texture size.
        engine::Vector2 imageSizeDelta{};
        // Seconds; negative for the type's default.
        float flyingTime = -1;
        ROOT_FlyingObject::FlyingAnimationType flyingAnimationType = ROOT_FlyingObject::FlyingAnimationType::NONE;
        // The object flown to, when there is one: once it is gone the flight lands at once.
        engine::Ptr<engine::GameObject> target{};
    };

    engine::Ptr<engine::GameObject> template_;  // "template" in scene data
    engine::Ptr<engine::GameObject> starTemplate;

    void fields(engine::Fields& f) override;

    engine::GameObject* Template() const { return template_.get(); }
    engine::GameObject* StarTemplate() const { return starTemplate.get(); }

    // Spawns the template (it carries a ROOT_FlyingObject) at `from` and flies it to `to`, both world
    // positions. The returned object is the caller's to change only until it lands; null when the
    // template cannot fly, in which case the callback has already run.
    ROOT_FlyingObject* FlyItem(const engine::GameObject& objectTemplate, FlyingObjectType objectType, engine::Vector3 from,
                               engine::Vector3 to, FlightOptions options);
    ROOT_FlyingObject* FlyItem(const engine::GameObject& objectTemplate, FlyingObjectType objectType, engine::Vector3 from,
                               engine::Vector3 to);
    // A world point as a point of this canvas's rectangle; z is 0.
    engine::Vector3 GetLocalPointFromWorld(engine::Vector3 point) const;
    // Where an object stands as a world point of the main camera: a UI object's screen point seen through
    // that camera, any other object's own position. Flights to HUD places start or end there.
    static engine::Vector3 WorldPointOf(const engine::Transform& object);
    // As above for a world point of the object's own space (a point of a UI object's canvas).
    static engine::Vector3 WorldPointOf(const engine::Transform& object, engine::Vector3 position);
    // The rectangle of the canvas the flights stay under.
    engine::Rect CanvasRect() const;

protected:
    void awake() override;

private:
    engine::Ptr<engine::RectTransform> _rect;
};

}  // namespace Root
