#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

class BubbleSpeaker;
class ROOT_Timeline;

// Asks the player whether to see the tutorial; answered no (or not asked, under autoplay), the timeline
// jumps over the tutorial's rows.
class TimelineEventTUTORIAL : public TimelineEvent {
public:
    // text: translation key of the question (empty: the standard one); linesToSkip: the rows the tutorial
    // spans after this one; bubbleSpeakerName: "name(dtp)" of the scene object that asks.
    void Init(const std::string& text, ROOT_Timeline* t, const std::string& linesToSkip,
              const std::string& bubbleSpeakerName);

    // The player's answer: the level's tutorial switch, then the finish.
    void Finish(bool value);
    // Hides the question and jumps over the tutorial unless tutorials are on.
    void Finish() override;
    // The row's condition is false: nothing asked, nothing skipped.
    void PlayEmpty() override;

    int SkipLines() const { return skipLines; }
    const std::string& Text() const { return _text; }
    Bubble::BubbleType BubbleType() const { return _bubbleType; }
    BubbleSpeaker* Speaker() const { return _bubbleSpeaker.get(); }
    // The question's bubble while it is asked; none before and once hidden.
    Bubble* QuestionBubble() const { return _bubble.get(); }

protected:
    // Only while the game does not play itself.
    bool TryPrepareForPlay() override;
    void Play() override;
    // Not asked counts as no.
    void NotPlay() override { Finish(false); }

private:
    void HideBubble();

    engine::Ptr<ROOT_Timeline> timeline;
    int skipLines = 0;  // rows jumped over on "no"
    engine::Ptr<Bubble> _bubble;
    engine::Ptr<BubbleSpeaker> _bubbleSpeaker;
    Bubble::BubbleType _bubbleType = Bubble::BubbleType::TutorialQuestion;
    std::string _text;  // translated question; empty for the standard one
};

}  // namespace Root
