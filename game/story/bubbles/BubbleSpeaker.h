#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/story/bubbles/Bubble.h"

namespace engine {
class Transform;
}

namespace Root {

class BubbleSpeaker;

// An object whose bubbles show at another spot (a customer at its order target): that spot's speaker gives
// the bubble point and the tip side. The time-management simulation implements it.
class IBubbleSeat {
public:
    // None while the object is at no such spot.
    virtual BubbleSpeaker* SeatSpeaker() const = 0;

protected:
    ~IBubbleSeat() = default;
};

// A spot customers sit at (an order target): bubbles shown with a speaker on its object take the tip side of
// the spot's own speaker. The time-management simulation implements it.
class IBubbleSpot {
public:
    // None while the spot has no speaker.
    virtual BubbleSpeaker* SpotSpeaker() const = 0;

protected:
    ~IBubbleSpot() = default;
};

// The anchor a bubble belongs to: a character or a spot whose bubble point the bubble follows.
class BubbleSpeaker : public engine::Component {
public:
    static constexpr const char* TWEEN_MOVETO_NAME = "moveTo";

    // Tip side for bubbles of customers at this spot.
    Bubble::TipPlace tipPlace = Bubble::TipPlace::Down;
    // The speaker's current bubble: set by the canvas, cleared when the bubble deactivates.
    engine::Ptr<Bubble> bubble;
    std::string _bubblePointName = "BubblePoint";
    // The anchor in use; others may point it elsewhere (a seat) and restore the default.
    engine::Ptr<engine::Transform> bubblePointTransform;
    engine::Ptr<engine::Transform> defaultBubblePointTransform;

    void fields(engine::Fields& f) override;

    void Init();
    // World position bubbles of this speaker point at.
    virtual engine::Vector3 BubblePoint();
    // Brings the bubble to the point: at once (and its tip), or gliding when the bubble changes speaker.
    void UpdateBubblePosition(bool withoutMoveTo);
    bool HasBubblePointChild() const;
    // The speaker of the spot this speaker's bubbles show at (IBubbleSeat on its object), or none.
    BubbleSpeaker* SeatSpeaker() const;
    // Tip side of this speaker's bubbles: the spot's own on a spot, the seat's at a seat, else Down.
    Bubble::TipPlace BubbleTipPlace() const;
    void StealBubble(Bubble* bubbleSource);
    // Hides the speaker's bubble for the game's own work; a tutorial's bubble stays until its tutorial ends.
    static void HideBubble(BubbleSpeaker* bubbleSpeaker);

    bool IsInitialized() const { return _initialized; }
    engine::Transform* CurrentSpeakerTransform() const { return _currentSpeakerTransform.get(); }

protected:
    void start() override;
    void update() override;

private:
    engine::Transform* BubblePointChild() const;

    engine::Vector3 _previousPosition{};
    engine::Ptr<engine::Transform> _currentSpeakerTransform;
    bool _initialized = false;
};

// A fixed spot without an actor where tutorial bubbles appear.
class TutorialPoint : public BubbleSpeaker {
public:
    engine::Vector3 BubblePoint() override;

protected:
    void start() override;
};

}  // namespace Root
