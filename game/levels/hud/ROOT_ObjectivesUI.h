#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/event_handlers.h"
#include "game/core/util/Sprite.h"
#include "game/ui/manager/IObjectivesPanel.h"

namespace engine {
class Animator;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Root {

class ObjectiveSet;
class ROOT_Objective;

// The objectives panel of the in-game HUD: the current objective's icon, description and progress; it
// slides out, opens and closes (by itself after a delay when allowed) and shows success with a flying
// crown or failure. The mode's in-game menu holds one; the shared in-game briefing is another.
class ROOT_ObjectivesUI : public engine::Component, public IObjectivesPanel, public engine::IPointerDownHandler {
public:
    float slideOutOvertime = 0.7f;  // real seconds of the slide-out
    engine::Vector3 startPositionForAnimation;
    engine::Ptr<engine::Text> body;
    engine::Ptr<engine::Text> progressText;
    engine::Ptr<engine::GameObject> progressTextContainer;
    engine::Ptr<engine::Image> progressBar;
    std::vector<Sprite> progressBarCounterFrames;  // when the skin has no progress frames
    engine::Ptr<engine::GameObject> iconSuccess;
    engine::Ptr<engine::GameObject> iconFail;
    engine::Ptr<engine::GameObject> iconObjective;
    engine::Ptr<engine::GameObject> iconBackgroundProgress;  // the progress plate
    engine::Ptr<engine::GameObject> iconBackgroundNoProgress;
    engine::Ptr<engine::GameObject> descriptionFrame;
    engine::Ptr<engine::Button> arrow;
    engine::Ptr<engine::Button> levelModifierButton;
    std::vector<engine::Ptr<engine::GameObject>> objectsToActivateOnSwitch;
    engine::Ptr<engine::Animator> animator;
    float autoCloseDelay = 5;  // seconds of frame time an auto-closing panel stays open
    bool halfRotation = false;
    bool Initialized = false;
    engine::Vector3 objectiveSlideDestination;
    engine::Ptr<ObjectiveSet> crownSet;
    engine::Ptr<engine::GameObject> objectiveCompleted;

    void fields(engine::Fields& f) override;

    // The current mode's objectives panel; none without a mode or its in-game menu.
    static ROOT_ObjectivesUI* ModePanel();

    virtual void OnPointerDown(const engine::PointerEventData& eventData);
    // The mode's panel opens only while the main gameplay has a side objective.
    void Open(bool allowAutoClose) override;
    // The crown's skin follows the player's difficulty.
    virtual void SetCrownSkin();

    void Close() override;
    bool IsOpen() const override { return _isOpen; }
    bool GameplayObjectiveOpen() const override;

    // Shows the objective (none: an empty panel) and slides the panel out.
    void Init(ROOT_Objective* objective, bool showProgress, bool showProgressBar);
    void ShowObjective();
    // Open when closed, closed when open, with the toggle sound either way.
    void Toggle();
    void HideObjective();
    void Hide();
    void SetObjectiveSlideDestination(engine::Vector3 position) { objectiveSlideDestination = position; }
    void SetHalfRotation() { halfRotation = true; }
    engine::CanvasGroup* CanvasGroup();
    ROOT_Objective* Objective() const { return _objective.get(); }

    // The objective's count on the counter and the bar.
    void SetProgress();
    void SetProgress(float targetProgress);
    void SetCompleted(bool success);
    // The plate's frame for that many segments, or frame 1 and the counter text.
    void HandleProgressFrame(int segments);

protected:
    void update() override;
    void onDisable() override;
    void onPointerDown(engine::PointerEventData& eventData) override { OnPointerDown(eventData); }

private:
    engine::Routine SlideOut();
    engine::Routine CrownFlight();
    void SetPlateColor();
    void SetPlateSprite(const Sprite& sprite);
    std::vector<Sprite> ProgressFrames() const;

    engine::Ptr<engine::RectTransform> _rect;
    engine::Ptr<ROOT_Objective> _objective;
    bool _isOpen = false;
    float _autoCloseDelayTimer = 0;
    bool _allowAutoClose = false;
    engine::Ptr<engine::CanvasGroup> _canvasGroup;
    engine::Ptr<engine::Image> _iconBackgroundProgressImage;
    engine::Ptr<engine::Image> _successImage;
    engine::RoutineHandle _slide;
    engine::RoutineHandle _crownFlight;
};

}  // namespace Root
