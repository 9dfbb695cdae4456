#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/timeline/TimelineEvent.h"

namespace engine {
class GameObject;
}

namespace Root {

class BubbleSpeaker;

// Points at an object with the hint arrow, optionally says why in a tutorial bubble, and holds the input
// until the player's press finishes it: any press without a clickable object, a press on it otherwise.
class TimelineEventTUTORIALHINT : public TimelineEvent {
public:
    // The argument that shows the hint without a clickable object (a tap anywhere ends it).
    static constexpr const char* POINTERONLY_PARAMETER = "pointerOnly";

    // bubbleSpeakerName: "name(dtp)"; hintedObjectName: "name(rot=degrees, apt=arrow target)";
    // text: translation key of the bubble's text; arg: "pointerOnly" or empty.
    void Init(const std::string& bubbleSpeakerName, const std::string& hintedObjectName, const std::string& text,
              const std::string& arg);

    bool IsTutorialEvent() const override { return true; }
    // Blocks the input on this event and the clickable object, shows the arrow and, with a text, the
    // bubble (which stops game time).
    void ShowTutorial(const std::string& text, BubbleSpeaker* bubbleSpeaker, engine::GameObject* clickableObject,
                      Bubble::BubbleType bubbleType);
    // Takes down everything the hint showed and hands the input back.
    void Finish() override;

    const std::string& HintedObjectName() const { return _hintedObjectName; }
    const std::string& HintText() const { return _hintText; }
    float ArrowRotation() const { return _arrowRotation; }
    Bubble::BubbleType BubbleType() const { return _bubbleType; }
    BubbleSpeaker* Speaker() const { return _bubbleSpeaker.get(); }
    // The arrow while the hint is shown; none otherwise.
    engine::GameObject* ArrowObject() const { return _arrowObject.get(); }
    Bubble* HintBubble() const { return _bubble.get(); }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

    std::string _hintText;  // translated text; empty shows no bubble
    engine::Ptr<Bubble> _bubble;
    engine::Ptr<BubbleSpeaker> _bubbleSpeaker;
    FUNCTIONS::TimelineParams _arg;  // the #arg parameters, main value under "arg"
    // The tutorial blocker to restore at the finish; set by modes that hint while another step waits.
    engine::Ptr<TimelineEvent> _prevBlockerTE;
    engine::Ptr<engine::GameObject> _prevBlockerGO;
    engine::Ptr<engine::GameObject> _hintedObject;
    Bubble::BubbleType _bubbleType = Bubble::BubbleType::Simple;

private:
    void ShowArrow();
    void HandBackInput();

    std::string _hintedObjectName;
    engine::Ptr<engine::GameObject> _arrowObject;
    float _arrowRotation = 0;  // degrees about the depth axis
    engine::Ptr<engine::GameObject> _arrowTargetObject;
};

}  // namespace Root
