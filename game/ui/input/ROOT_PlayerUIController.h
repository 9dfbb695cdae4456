#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/ui/input/ROOT_PlayerController.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Root {

class FlyingSelectionFrame;
class MinigamePopup;
class TimelinePlayer;

// The framework's player controller, fed whenever menus, popups, maps or minigames rather than a game
// mode take the input: the stick moves the player's selection among the current view's selectable
// objects (repeating while held where the view allows it) and buttons go to the selected object; the
// controller cursor shows in cutscenes and the objectives panel while their shoulder buttons are held;
// pointer presses go to click callbacks or into a minigame popup.
class ROOT_PlayerUIController : public ROOT_PlayerController {
public:
    // Degrees off a search cone's middle ray beyond which a candidate is never chosen.
    static constexpr float MAX_DEAD_ZONE_ANGLE = 70;
    // Seconds a held stick waits for its first repeated move, and the shortest wait it comes down to.
    static constexpr float DESTINATION_REPEAT_TIME = 0.4f;
    static constexpr float MIN_REPEAT_TIME = 0.09f;
    // Frame times each repeat takes off the wait.
    static constexpr float REPEAT_TIME_BOOST = 5;
    // The layer of the clickable colliders inside a minigame popup.
    static constexpr int MINIGAME_MASK = 9;
    // World units of the search cone's rays.
    static constexpr float RayLength = 20;

    ROOT_PlayerUIController();
    ~ROOT_PlayerUIController() override;

    // The base, then the event bus's autoplay, tutorial, timeline-finished and content-loaded events.
    void Init(engine::ControllerPlayer* player, engine::ControllerPlayer* mouse) override;
    // Drops the event bus subscriptions.
    void Clear();
    // With a game controller in use, the selection frame shows in the player's colour.
    void Activate() override;
    // Hides the frame (with a game controller in use) and clears the selection.
    void Deactivate() override;
    void InterpretInput(ROOT_InputData& inputData) override;
    // The controller step: the stick moves the cursor or the selection, a button goes to the selection;
    // whether the input was consumed.
    bool TryHandleCurrentSelectableObject();

    // Hovers the object when the current view lists it, deselecting the previous one; the frame goes to it.
    void SetSelectableObject(SelectableObject* selectableObject);
    void ClearCurSelectedObject();
    void DeselectSelectedObject() { ClearCurSelectedObject(); }

    // Selects the closest object in the stick's direction among the candidates (none: the current view's
    // selectable ones); whether one was found.
    bool TryHandleDirection(engine::Vector2 stick, const std::vector<SelectableObject*>* candidates = nullptr);
    // The view's default without a selection; else the closest reachable candidate in the narrowest of
    // the view's cones that holds one.
    SelectableObject* FindClosestElementInDirection(engine::Vector2 stick,
                                                    const std::vector<SelectableObject*>* candidates = nullptr);
    // The candidate nearest to the selection's centre that reaches into the cone between the two angles
    // (degrees, counter-clockwise from east). The caller's list is left as it is.
    SelectableObject* GetClosestReachableSelectableObject(float startAngle, float endAngle,
                                                          const std::vector<SelectableObject*>& candidates) const;
    // Its own rule, and no player (this one included) has it selected.
    bool CanBeSelected(const SelectableObject* selectableObject) const;

    // A minigame popup takes the pointer until ReleaseInput; the popup forgets it when it closes.
    void PassInput(MinigamePopup* popup);
    void ReleaseInput();
    bool InputPassedToPopup() const;

    // The cursor shows while "Show Cursor" is held in a cutscene.
    void HandleCursorVisibility();
    // The objectives and briefing panels show while "Activate Map" is held.
    void ProcessInputOnObjectivesUI();
    // The pointer inside the minigame popup's picture clicks the minigame object under it.
    void ProcessInputInPopup(ActionButtonEventType eventType);

    bool RightBumperDown() const;
    bool RightBumperUp() const;
    bool LeftBumperDown() const;
    bool LeftBumperUp() const;

    // The main configuration has the game played with a game controller.
    static bool IsUseController();
    // The input manager's controller cursor exists and is on.
    static bool IsCursorActive();
    // Something is selected and the last frame's button and phase are both set.
    bool IsControllerInputValid() const;
    // What the controller points at: the selection's object for the last button, or the cursor's receiver.
    engine::GameObject* TargetObject() const;

    // Geometry of the search.
    static float Sign(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3);
    // Points on an edge are inside.
    static bool PointInTriangle(engine::Vector2 point, engine::Vector2 a, engine::Vector2 b, engine::Vector2 c);
    // Whether the segments p1-p2 and p3-p4 cross (ends included); parallel ones never do.
    static bool LineSegmentsIntersection(engine::Vector2 p1, engine::Vector2 p2, engine::Vector2 p3,
                                         engine::Vector2 p4, engine::Vector2& intersection);
    // The candidate whose object lies nearest to the point; the earlier one on a tie.
    static SelectableObject* GetClosest(engine::Vector2 point, const std::vector<SelectableObject*>& candidates);
    // Degrees from north, clockwise, of the second point seen from the first.
    static float GetAngle(float x1, float y1, float x2, float y2);
    // Squared.
    static float GetDistance(engine::Vector2 a, engine::Vector2 b);

private:
    FlyingSelectionFrame* Frame() const;
    void OnTutorialClickForced(engine::GameObject* target);
    void OnAutoplayTargetFound(engine::GameObject* target);
    void OnTimelineFinished(TimelinePlayer* timeline, bool lastStepSkipped);
    void OnContentLoaded(const std::string& levelID);
    static void SwitchCursorOff();
    // The stick's part of the controller step; whether it was consumed.
    bool HandleStick(ROOT_InputData& inputData);
    bool MoveByStick(ROOT_InputData& inputData, engine::Vector2 stick);
    void SendPointerPress(const ROOT_InputData& inputData);
    bool ActionDown(const char* action) const;
    bool ActionUp(const char* action) const;

    float _currRepeatTime = 0;
    float _nextRepeatTime = DESTINATION_REPEAT_TIME;
    engine::Ptr<MinigamePopup> _activePopup;
    engine::Ptr<engine::RectTransform> _popupImage;
    engine::Ptr<engine::Camera> _minigamePopupCamera;

    std::vector<engine::Subscription> _subscriptions;  // on the bus, from Init to Clear
};

}  // namespace Root
