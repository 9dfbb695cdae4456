#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/content/IBubbleCanvas.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/IBubbleHost.h"
#include "game/story/bubbles/ROOT_BubbleShowData.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace Root {

class BubbleSpeaker;
class ROOT_Popup;

// The screen-space canvas every bubble lives on: takes bubble requests, pools the bubbles it makes from
// its template, anchors them to their speakers, keeps them apart and pauses, hides or destroys them all.
class BubbleCanvas : public engine::Component, public IBubbleCanvas, public IBubbleHost {
public:
    // Counts the bubbles taken from every canvas; names them "Bubble_" + the count.
    static inline int bubbleNumber = 0;

    // Scene object carrying a Bubble; new bubbles are copies of it.
    engine::Ptr<engine::GameObject> bubbleTemplate;
    // Built-in resource the template is loaded from when bubbleTemplate is not set ("UI/Bubble").
    std::string bubbleTemplatePath;

    void fields(engine::Fields& f) override;

    // The UI manager's bubble canvas as this class; none without a UI manager or canvas.
    static BubbleCanvas* Main();

    // Every bubble this canvas made, shown or not: the pool.
    const std::vector<engine::Ptr<Bubble>>& Bubbles() const { return _bubbles; }
    // Speakers that have been given a bubble, each once; destroyed ones leave on the next request or pass.
    const std::vector<engine::Ptr<BubbleSpeaker>>& BubbleSpeakers() const { return _bubbleSpeakers; }
    // The canvas area in its parent's local coordinates.
    engine::Rect CanvasRect() const { return canvasR; }
    bool BubblesPaused() const { return _bubblesPaused; }

    void RefreshCanvas();

    // None when the request's speaker was destroyed or no bubble can be made.
    Bubble* ShowBubble(const ROOT_BubbleShowData& data);
    // A dialogue bubble that waits for the player's tap behind the click-to-continue popup.
    Bubble* ShowStoryBubble(BubbleSpeaker* bs, BubbleArgument arg, Bubble::BubbleType type, Bubble::TipType tipType,
                            bool flipH, bool flipV);
    Bubble* ShowTutorialBubble(BubbleSpeaker* bs, BubbleArgument arg, Bubble::BubbleType bubbleType,
                               std::function<void()> onAnimationFinish);
    engine::GameObject* ShowTutorialBubble(engine::GameObject& speaker, const std::string& text,
                                           std::function<void()> onAnimationFinish) override;
    // Bubble::Remove of the bubble on that object.
    void RemoveTutorialBubble(engine::GameObject& bubble) override;
    // Keeps the answers for the question bubble's buttons.
    Bubble* ShowTutorialQuestion(BubbleArgument arg, std::function<void()> yes, std::function<void()> no,
                                 BubbleSpeaker* bubbleSpeaker, Bubble::BubbleType bubbleType);
    void TutorialYes() override;
    void TutorialNo() override;

    engine::Vector3 GetLocalPointByWorldPoint(engine::Vector3 worldPoint) const override;
    // A free bubble of that type and tip, or a new one; either way renamed with the next number.
    engine::GameObject* TakeBubbleFromPool(Bubble::BubbleType bubbleType, Bubble::TipType tipType,
                                           bool tryTakeFromPool);

    void AlignBubbles(bool onLateUpdate) override;
    void DestroyAllBubbles() override;
    void HideAllBubbles() override;
    void ShowAllBubbles();
    void PauseBubbles();
    void ResumeBubbles();
    // Every speaker puts its bubble at its point at once.
    void RefreshBubbles();
    // Realigns 0.1 s later, once the layout has followed the screen.
    void OnScreenSizeChange();

protected:
    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    engine::Routine RefreshBubbleCanvas();
    void OnPopupOpened(ROOT_Popup* popup);
    void OnPopupClosed(ROOT_Popup* popup);
    // The speakers' current bubbles first, then every bubble of the pool.
    void ForEachBubble(const std::function<void(Bubble&)>& action);
    // Forgets speakers and bubbles destroyed by others.
    void PruneDead();
    // Under the canvas at the anchor, with the request's callbacks and offset.
    void Place(Bubble& bubble, const ROOT_BubbleShowData& data, engine::Vector3 anchor);
    void Remember(Bubble& bubble, BubbleSpeaker* speaker);
    // The template in the scene, else the one loaded from bubbleTemplatePath; none without either.
    const engine::GameObject* Template();

    std::vector<engine::Ptr<Bubble>> _bubbles;
    std::vector<engine::Ptr<BubbleSpeaker>> _bubbleSpeakers;
    bool _mustAlign = false;
    bool _bubblesPaused = false;
    std::function<void()> tutorialYes;
    std::function<void()> tutorialNo;
    engine::Ptr<engine::RectTransform> canvasRT;
    engine::Rect canvasR;
    int pauseGamePopupsOpened = 0;
    std::shared_ptr<engine::GameObject> _loadedTemplate;
    std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Root
