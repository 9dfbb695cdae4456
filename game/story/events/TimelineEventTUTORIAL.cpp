/*
 * Asks the player whether to show the tutorial and, if tutorials are then off, skips a number of
 * timeline lines. Play opens a question bubble whose two callbacks lead to Finish(bool), which
 * stores the answer in the level manager and calls Finish(). That order matters, because Finish()
 * asks whether tutorials are on before it skips. PlayEmpty ends the event without a question, an
 * answer or a skip.
 */
#include "game/story/events/TimelineEventTUTORIAL.h"

#include "engine/base/numbers.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/services/ITranslations.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/events/TutorialSpeaker.h"
#include "game/story/timeline/ROOT_Timeline.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventTUTORIAL, Root::TimelineEvent)

void TimelineEventTUTORIAL::Init(const std::string& text, ROOT_Timeline* t, const std::string& linesToSkip,
                                 const std::string& bubbleSpeakerName) {
    timeline = t;
    skipLines = engine::parseIntOr0(linesToSkip);
    if (!bubbleSpeakerName.empty()) {
        const TutorialSpeaker speaker = FindTutorialSpeaker(bubbleSpeakerName);
        _bubbleSpeaker = speaker.speaker;
        // Only a named speaker can change the bubble type; without a name the default stays.
        if (speaker.noTip) _bubbleType = Bubble::BubbleType::TutorialQuestionNoTip;
    }
    _text = text.empty() ? std::string() : ITranslations::Translate(text);
}

bool TimelineEventTUTORIAL::TryPrepareForPlay() {
    // Without a canvas nobody could answer, and the block would wait for ever.
    return !ROOT_Autoplay::IsAutoplayEnabled() && BubbleCanvas::Main();
}

void TimelineEventTUTORIAL::Play() {
    // The canvas is used untested below because TryPrepareForPlay has already required one.
    BubbleCanvas* canvas = BubbleCanvas::Main();
    const std::string question = _text.empty() ? ITranslations::Translate("tutorial_if_show_question") : _text;
    // The canvas keeps the answers past this event's life; a late answer finds a handle that reads none.
    const engine::Ptr<TimelineEventTUTORIAL> self = this;
    _bubble = canvas->ShowTutorialQuestion(
        question,
        [self] {
            if (TimelineEventTUTORIAL* te = self.get()) te->Finish(true);
        },
        [self] {
            if (TimelineEventTUTORIAL* te = self.get()) te->Finish(false);
        },
        _bubbleSpeaker.get(), _bubbleType);
    // Without a bubble no answer can come, so the question counts as declined instead of holding
    // up the block.
    if (!_bubble) Finish(false);
}

void TimelineEventTUTORIAL::Finish(bool value) {
    // An answer that comes after the event was skipped must not jump over the rows a second time.
    if (Finished()) return;
    if (Mechanics::ILevelManager* levelManager = Mechanics::MechanicsConnector::CurrentLevelManager()) {
        levelManager->SetShowTutorial(value);
    }
    Finish();
}

void TimelineEventTUTORIAL::Finish() {
    if (Finished()) return;
    HideBubble();
    // With tutorials off and skipLines at 3, the timeline is told to skip 3 lines; with tutorials
    // on it simply carries on.
    if (ROOT_Timeline* t = timeline.get(); t && !ROOT_Timeline::TutorialsOn()) t->TutorialSkip(skipLines);
    TimelineEvent::Finish();
}

void TimelineEventTUTORIAL::PlayEmpty() {
    SetStarted(true);
    HideBubble();
    // The base version is called directly, which leaves out the line skipping done by this class's
    // own Finish().
    TimelineEvent::Finish();
}

void TimelineEventTUTORIAL::HideBubble() {
    if (Bubble* bubble = _bubble.get()) bubble->Hide();
    // Dropping the handle makes a repeated call harmless.
    _bubble = nullptr;
}

}  // namespace Root
