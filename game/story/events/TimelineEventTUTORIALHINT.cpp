/*
 * Parses a timeline row into a hint, shows it and takes it down again. Init turns the row's texts
 * into object names, an arrow angle, a translated text and a speaker. Play looks up the hinted
 * object and passes it to ShowTutorial, which sets the input blocker, opens the click-to-continue
 * popup when there is no object to press, places the arrow and, given a text, shows the bubble and
 * switches on tutorial time. Finish undoes all of this before the base class finishes the event.
 */
#include "game/story/events/TimelineEventTUTORIALHINT.h"

#include "engine/base/numbers.h"
#include "engine/core/destroy.h"
#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/data/type_registry.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_TimeManager.h"
#include "game/data/services/ITranslations.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/events/TutorialSpeaker.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventTUTORIALHINT, Root::TimelineEvent)

namespace {

// The hint arrow always sits in front of the scene.
constexpr float ArrowDepth = -9;

ROOT_Popup* ClickToContinueTutorialPopup() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? ui->ClickToContinueTutorialPopup() : nullptr;
}

void SetTutorialTime(bool on) {
    if (ROOT_TimeManager* time = Managers::TimeManager()) time->TimeScaleTutorial(on);
}

}  // namespace

void TimelineEventTUTORIALHINT::Init(const std::string& bubbleSpeakerName, const std::string& hintedObjectName,
                                     const std::string& text, const std::string& arg) {
    // "Door(rot=90, apt=Handle)" yields the name "Door", an arrow turned by 90 degrees and the
    // object "Handle" as the arrow's target.
    const FUNCTIONS::TimelineParams hinted = FUNCTIONS::GetTimelineParams(hintedObjectName, "name");
    _hintedObjectName = hinted.at("name");
    if (const auto rot = hinted.find("rot"); rot != hinted.end()) {
        _arrowRotation = engine::parseFloat32InvariantOr0(rot->second);
    }
    // This target is looked up now, while the hinted object is looked up in Play, so it must
    // already be findable at Init. If it is not, ShowArrow falls back to the hinted object.
    if (const auto apt = hinted.find("apt"); apt != hinted.end() && !apt->second.empty()) {
        _arrowTargetObject = engine::findObject(apt->second);
    }
    _hintText = text.empty() ? std::string() : ITranslations::Translate(text);
    _arg = FUNCTIONS::GetTimelineParams(arg, "arg");
    if (!bubbleSpeakerName.empty()) {
        const TutorialSpeaker speaker = FindTutorialSpeaker(bubbleSpeakerName);
        _bubbleSpeaker = speaker.speaker;
        if (speaker.noTip) _bubbleType = Bubble::BubbleType::SimpleNoTip;
    }
}

void TimelineEventTUTORIALHINT::Play() {
    if (!_hintedObjectName.empty()) _hintedObject = engine::findObject(_hintedObjectName);
    // The clickable object is passed as null here, yet the arrow still points at the hinted
    // object, because ShowArrow reads the field and not the argument.
    if (_arg["arg"] == POINTERONLY_PARAMETER) {
        ShowTutorial(_hintText, _bubbleSpeaker.get(), nullptr, _bubbleType);
        return;
    }
    ROOT_DebugManager::Info("default");
    ShowTutorial(_hintText, _bubbleSpeaker.get(), _hintedObject.get(), _bubbleType);
}

void TimelineEventTUTORIALHINT::ShowTutorial(const std::string& text, BubbleSpeaker* bubbleSpeaker,
                                             engine::GameObject* clickableObject, Bubble::BubbleType bubbleType) {
    if (ROOT_InputManager* input = Managers::InputManager()) input->SetTutorialBlocker(this, clickableObject);
    ROOT_Popup* popup = ClickToContinueTutorialPopup();
    if (popup && !clickableObject) popup->Open();
    ShowArrow();
    // Without a text the arrow, the blocker and perhaps the popup are already in place, but
    // tutorial time is never switched on.
    if (text.empty()) return;
    BubbleCanvas* canvas = BubbleCanvas::Main();
    _bubble = canvas ? canvas->ShowTutorialBubble(bubbleSpeaker, text, bubbleType, nullptr) : nullptr;
    if (popup && _bubble) popup->transform().setPosition(_bubble->transform().position());
    SetTutorialTime(true);
}

void TimelineEventTUTORIALHINT::ShowArrow() {
    // A repeated ShowTutorial would otherwise leave the earlier arrow in the scene with nothing
    // pointing to it.
    if (_arrowObject) engine::destroy(_arrowObject);
    engine::GameObject* target = _arrowTargetObject ? _arrowTargetObject.get() : _hintedObject.get();
    const ROOT_HintManager* hints = Managers::HintManager();
    const engine::GameObject* arrowTemplate = hints ? hints->hintPointerTemplate.get() : nullptr;
    if (!target || !arrowTemplate) return;
    // Only x and y follow the target: one at (3, 2, 5) gets its arrow at (3, 2, -9). The position
    // is read once, so the arrow does not follow a target that moves later.
    const engine::Vector3 at = target->transform().position();
    _arrowObject = engine::instantiate(*arrowTemplate, engine::Vector3{at.x, at.y, ArrowDepth},
                                       engine::Quaternion::aboutZ(_arrowRotation));
    _arrowObject->setActive(true);
}

// Each step copes with a part that was not shown, so this also works for a hint without text,
// arrow or popup. The base Finish comes last, when the input has already been handed back.
void TimelineEventTUTORIALHINT::Finish() {
    SetTutorialTime(false);
    if (Bubble* bubble = _bubble.get()) bubble->Hide();
    _bubble = nullptr;
    if (_arrowObject) engine::destroy(_arrowObject);
    _arrowObject = nullptr;
    HandBackInput();
    if (ROOT_Popup* popup = ClickToContinueTutorialPopup(); popup && popup->IsOpen()) popup->Close();
    TimelineEvent::Finish();
}

void TimelineEventTUTORIALHINT::HandBackInput() {
    ROOT_InputManager* input = Managers::InputManager();
    if (!input) return;
    // Either half of the saved pair is enough to restore both. The pair is cleared afterwards, so
    // it is handed back only once.
    if (_prevBlockerTE || _prevBlockerGO) {
        input->SetTutorialBlocker(_prevBlockerTE.get(), _prevBlockerGO.get());
        _prevBlockerTE = nullptr;
        _prevBlockerGO = nullptr;
        return;
    }
    // A hint skipped before the press must not leave the input held by a finished event.
    ITutorialBlockingEvent* blocking = nullptr;
    engine::GameObject* object = nullptr;
    // The blockers are cleared only while this event holds them; a blocker set since by another
    // event stays.
    if (input->TryGetTutorialBlockingEvent(blocking, object) && blocking == this) input->ClearTutorialBlockers();
}

}  // namespace Root
