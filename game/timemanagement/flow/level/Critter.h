#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
class BoxCollider2D;
class GameObject;
}  // namespace engine

namespace TimeManagement {

// One hiding place of the level's critter: peeks out when shown, and takes the click only while it shows.
class Critter : public engine::Component {
public:
    static constexpr const char* SHOW_TRIGGER = "critter_show_trigger";
    static constexpr const char* HIDE_TRIGGER = "critter_hide_trigger";

    bool visible = false;
    bool showHole = true;
    engine::Ptr<engine::GameObject> critter;
    engine::Ptr<engine::GameObject> hole;
    // The place may not show its critter: set by a CRITTER row when it is read, cleared when a critter
    // set-up enables the place.
    bool showBlocked = false;

    void fields(engine::Fields& f) override;

    // Takes the animator and collider of its own object and hides at once.
    void Init();
    // A blocked place plays the hide instead of a show, unless instantShow forces it.
    void Show(bool show, bool animate, bool instantShow);
    // Called by the show animation as it starts, or at once without animation.
    void OnShowAnimationStart();
    // Called by the hide animation as it ends, or at once without animation.
    void OnHideAnimationEnd();
    void TurnOffInput();

protected:
    // Critters exist only in levels of the time-management mode.
    void awake() override;

private:
    void SetColliderEnabled(bool enabled);

    engine::Ptr<engine::BoxCollider2D> _collider;
    engine::Ptr<engine::Animator> _animator;
};

}  // namespace TimeManagement
