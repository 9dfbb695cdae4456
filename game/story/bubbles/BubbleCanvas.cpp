/*
 * Shows speech balloons over scene objects, reuses idle ones and keeps the visible ones inside the
 * canvas and apart. The other show methods build a request and pass it to ShowBubble, which takes
 * a bubble from the pool or copies the template, fills it, links it to its speaker, activates it
 * and aligns the visible ones. The pool is the bubble list itself: an idle bubble stays listed
 * until a request of its kind picks it up. Alignment uses a stored canvas rectangle, so that must
 * be measured again before aligning once the screen size changes. Popups that pause the game pause
 * the bubbles too, by a count of those open.
 */
#include "game/story/bubbles/BubbleCanvas.h"

#include <algorithm>
#include <utility>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/media/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/services/ITutorials.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/bubbles/BubbleAlignment.h"
#include "game/story/bubbles/BubbleComponent.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ContinuePopup.h"
#include "game/ui/popups/ROOT_Popup.h"

namespace Root {
namespace {

// Seconds between a screen size change and the new measuring of the canvas.
constexpr double kRefreshAfterScreenChange = 0.1;

// Without a registered tutorial service this is false, so popups then pause bubbles as usual.
bool DuringTutorial() {
    const ITutorials* tutorials = Managers::Lookup<ITutorials>();
    return tutorials && tutorials->DuringTutorial();
}

// Compares by address. A destroyed entry reads as null and would match a null item, so Remember
// prunes first and asks only about live objects.
template <class T>
bool Listed(const std::vector<engine::Ptr<T>>& list, const T* item) {
    return std::any_of(list.begin(), list.end(), [item](const engine::Ptr<T>& entry) { return entry.get() == item; });
}

// Set once and destroyed since.
template <class T>
bool Dead(const engine::Ptr<T>& handle) {
    // The identity outlives the object, which tells a destroyed target from a handle that was
    // never set; both read as null.
    return handle.identity() && !handle;
}

// A null or destroyed object counts as no argument, but an empty text or an empty sprite list
// still counts as one.
bool HasArgument(const BubbleArgument& argument) {
    if (const auto* object = std::get_if<engine::Ptr<engine::GameObject>>(&argument)) return static_cast<bool>(*object);
    return !std::holds_alternative<std::monostate>(argument);
}

// The alternative held by the argument picks the content; with none, the bubble is left as it is.
void ShowArgument(Bubble& bubble, const BubbleArgument& argument) {
    if (const auto* text = std::get_if<std::string>(&argument)) {
        bubble.RefreshTextContainer();
        bubble.SetText(*text);
    } else if (const auto* sprite = std::get_if<std::shared_ptr<engine::Sprite>>(&argument)) {
        bubble.SetSprites(BubbleSprites{*sprite});
    } else if (const auto* sprites = std::get_if<BubbleSprites>(&argument)) {
        bubble.SetSprites(*sprites);
    } else if (const auto* object = std::get_if<engine::Ptr<engine::GameObject>>(&argument)) {
        const engine::GameObject* original = object->get();
        if (!original) return;
        // The balloon's own look gives way to the object. What is shown is a copy under the middle
        // position, or under the bubble itself when that is not set, so the caller's original
        // stays where it was.
        bubble.HideBubbleForOtherSceneObject();
        engine::GameObject* middle = bubble._bubbleMiddlePosition.get();
        engine::GameObject* copy = engine::instantiate(*original, middle ? middle : &bubble.gameObject());
        if (copy) copy->transform().setLocalPosition(engine::Vector3::zero());
    }
}

// The content, and the flips only when there is one.
void FillContent(Bubble& bubble, const ROOT_BubbleShowData& data) {
    ShowArgument(bubble, data.Argument);
    if (!HasArgument(data.Argument)) return;
    if (data.FlipHorizontally) bubble.FlipH();
    if (data.FlipVertically) bubble.FlipV();
}

}  // namespace

void BubbleCanvas::fields(engine::Fields& f) {
    f("bubbleTemplate", bubbleTemplate)("bubbleTemplatePath", bubbleTemplatePath);
}

// Null without a UI manager, or when its bubble canvas is of another class, so callers have to
// check.
BubbleCanvas* BubbleCanvas::Main() {
    const ROOT_UIManager* ui = Managers::UIManager();
    return ui ? dynamic_cast<BubbleCanvas*>(ui->BubbleCanvas()) : nullptr;
}

// Also before the first frame, so requests made on the canvas's first frame are placed inside it.
void BubbleCanvas::awake() { RefreshCanvas(); }

// The measurement from awake is repeated here before the canvas begins to listen for events.
// Without an event manager it neither follows screen size changes nor pauses for popups.
void BubbleCanvas::start() {
    RefreshCanvas();
    if (ROOT_EventManager* events = Managers::EventManager()) {
        _subscriptions.push_back(events->ScreenSizeChange.subscribe(this, &BubbleCanvas::OnScreenSizeChange));
        _subscriptions.push_back(events->PopupOpened.subscribe(this, &BubbleCanvas::OnPopupOpened));
        _subscriptions.push_back(events->PopupClosed.subscribe(this, &BubbleCanvas::OnPopupClosed));
    }
}

void BubbleCanvas::onDestroy() { _subscriptions.clear(); }

void BubbleCanvas::lateUpdate() {
    if (!_mustAlign) return;
    // Cleared before aligning, so however many requests came in during the frame, they cost one
    // alignment.
    _mustAlign = false;
    AlignBubbles(false);
}

void BubbleCanvas::RefreshCanvas() {
    canvasRT = engine::rectTransformOf(*this);
    const engine::RectTransform* rt = canvasRT.get();
    if (!rt) return;
    const engine::Vector3 local = rt->localPosition();
    const float width = rt->width();
    const float height = rt->height();
    // Built as if the local position were the centre: an 800 by 600 canvas at (0, 0) gives x -400,
    // y -300, width 800, height 600.
    canvasR = {local.x - width / 2, local.y - height / 2, width, height};
}

// Goes from world to screen through the scene camera, then from screen to canvas-local. The
// engine's main camera is used only when there is no camera manager. A failed conversion gives the
// zero point, which a caller cannot tell from a real result there.
engine::Vector3 BubbleCanvas::GetLocalPointByWorldPoint(engine::Vector3 worldPoint) const {
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* camera = cameras ? cameras->MainCamera() : engine::Camera::main();
    const engine::Vector2 screen = engine::RectTransformUtility::worldToScreenPoint(camera, worldPoint);
    const auto* rt = engine::rectTransformOf(*this);
    if (!rt) return {};
    // An overlay canvas takes screen points as they are; a camera-space one through its camera.
    const engine::Canvas* canvas = getComponentInParent<engine::Canvas>(true);
    const engine::Camera* canvasCamera = canvas ? canvas->eventCamera() : nullptr;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::screenPointToLocalPointInRectangle(*rt, screen, canvasCamera, local)) return {};
    return {local.x, local.y, 0};
}

// A pooled bubble fits only if it is neither active nor still hiding and has both the same type
// and the same tip type; otherwise the template is copied. Null means there was nothing usable to
// copy.
engine::GameObject* BubbleCanvas::TakeBubbleFromPool(Bubble::BubbleType bubbleType, Bubble::TipType tipType,
                                                     bool tryTakeFromPool) {
    engine::GameObject* object = nullptr;
    if (tryTakeFromPool) {
        for (const engine::Ptr<Bubble>& entry : _bubbles) {
            const Bubble* bubble = entry.get();
            if (!bubble || bubble->IsActive() || bubble->IsHiding()) continue;
            if (bubble->Type() != bubbleType || bubble->GetTipType() != tipType) continue;
            object = &bubble->gameObject();
            break;
        }
    }
    if (!object) {
        const engine::GameObject* original = Template();
        if (!original || !original->getComponent<Bubble>()) {
            ROOT_DebugManager::ErrorPrompt("BubbleCanvas::TakeBubbleFromPool: " + name() +
                                           " has no bubble template carrying a Bubble; no bubble is shown. Set "
                                           "bubbleTemplate or bubbleTemplatePath.");
            return nullptr;
        }
        object = engine::instantiate(*original, &gameObject());
        if (!object) return nullptr;
    }
    // Reused bubbles are renumbered too, so a bubble's name changes from one showing to the next
    // and cannot serve as a lasting key.
    ++bubbleNumber;
    object->setName("Bubble_" + std::to_string(bubbleNumber));
    return object;
}

// A template set directly wins over the path. The path is loaded on first need and kept; a load
// that gave nothing is tried again on the next call.
const engine::GameObject* BubbleCanvas::Template() {
    if (const engine::GameObject* set = bubbleTemplate.get()) return set;
    if (!_loadedTemplate && !bubbleTemplatePath.empty()) {
        _loadedTemplate = engine::Resources::load<engine::GameObject>(bubbleTemplatePath);
    }
    return _loadedTemplate.get();
}

Bubble* BubbleCanvas::ShowBubble(const ROOT_BubbleShowData& data) {
    // A speaker destroyed before the request cancels it, while a request that never had a speaker
    // goes on and starts at the canvas's origin.
    if (Dead(data.BubbleSpeaker)) return nullptr;
    BubbleSpeaker* speaker = data.BubbleSpeaker.get();
    // Settled before the pool search, because a pooled bubble is matched by the tip type it was
    // given below. A Mind request with a Simple tip has to look for a Mind tip, or it would miss
    // the bubble it made earlier.
    const Bubble::TipType tipType = data.Type == Bubble::BubbleType::Mind ? Bubble::TipType::Mind : data.TipType;
    if (speaker) {
        // A speaker has one bubble at a time, so the old one goes before the new one is linked.
        if (Bubble* previous = speaker->bubble.get()) previous->Remove();
    }
    const engine::Vector3 anchor = speaker ? GetLocalPointByWorldPoint(speaker->BubblePoint()) : engine::Vector3{};

    engine::GameObject* object = TakeBubbleFromPool(data.Type, tipType, data.TryToTakeFromPool);
    Bubble* bubble = object ? object->getComponent<Bubble>() : nullptr;
    if (!bubble) return nullptr;
    Place(*bubble, data, anchor);
    FillContent(*bubble, data);
    bubble->SetSpeaker(speaker);
    if (speaker) {
        // The speaker and the bubble know each other before the position update is asked for.
        speaker->bubble = bubble;
        speaker->UpdateBubblePosition(true);
    }
    bubble->SetTipType(tipType);
    bubble->SetType(data.Type);
    // Has to follow SetType, which makes the content component for a new type.
    if (BubbleComponent* content = bubble->GetBubbleComponent()) content->Init();
    bubble->Activate();

    // Alignment walks the list and skips inactive objects, so the bubble must be activated and
    // listed first or it would be left out of its own first alignment.
    Remember(*bubble, speaker);
    AlignBubbles(false);
    if (ROOT_AudioManager* audio = Managers::AudioManager()) {
        audio->PlaySound(data.SoundMarker, speaker ? &speaker->gameObject() : nullptr);
    }
    return bubble;
}

// Set-up comes before the content is filled in. The parent is set before the local position and
// scale, since both are relative to it.
void BubbleCanvas::Place(Bubble& bubble, const ROOT_BubbleShowData& data, engine::Vector3 anchor) {
    bubble.InitBubble(data.IsCheckoutBubble);
    bubble.AddCallbacks(data.OpenAnimationFinishCallback, data.OnBubbleHiddenCallback);
    bubble.gameObject().setParent(&gameObject(), false);
    engine::Transform& placed = bubble.transform();
    placed.setLocalPosition({anchor.x, anchor.y, transform().localPosition().z});
    placed.setLocalScale(engine::Vector3::one());
    // Offsets shorter than about 0.00001 count as none and leave the bubble's own offset alone;
    // one of 0.001 has a squared length of 0.000001 and is applied.
    if (data.BubblePositionOffset.sqrMagnitude() >= 1e-10f) bubble.positionOffset = data.BubblePositionOffset;
    // The alignment places a compound bubble from its own place, not back over its speaker.
    if (data.Type == Bubble::BubbleType::Compound) bubble.SetMoveWithBubbleSpeaker(false);
}

void BubbleCanvas::Remember(Bubble& bubble, BubbleSpeaker* speaker) {
    PruneDead();
    // A bubble from the pool is already listed; adding it again would make the alignment push it
    // away from itself.
    if (!Listed(_bubbles, &bubble)) _bubbles.emplace_back(&bubble);
    if (speaker && !Listed(_bubbleSpeakers, speaker)) _bubbleSpeakers.emplace_back(speaker);
}

Bubble* BubbleCanvas::ShowStoryBubble(BubbleSpeaker* bs, BubbleArgument arg, Bubble::BubbleType type,
                                      Bubble::TipType tipType, bool flipH, bool flipV) {
    if (ROOT_LevelLauncher* launcher = Managers::LevelLauncher()) launcher->StoryBubble = true;
    const ROOT_UIManager* ui = Managers::UIManager();
    const engine::Ptr<ROOT_ContinuePopup> popup = ui ? ui->ClickToContinuePopup() : nullptr;
    if (ROOT_ContinuePopup* open = popup.get()) open->Open();
    ROOT_BubbleShowData data;
    data.BubbleSpeaker = bs;
    data.Argument = std::move(arg);
    data.Type = type;
    data.TipType = tipType;
    data.FlipHorizontally = flipH;
    data.FlipVertically = flipV;
    data.SoundMarker = UISoundMarker::StoryBubbleShown;
    // The callback holds a handle and resolves it when the bubble hides, so a popup destroyed in
    // the meantime is simply skipped.
    data.OnBubbleHiddenCallback = [popup] {
        if (ROOT_ContinuePopup* open = popup.get()) open->Close();
    };
    return ShowBubble(data);
}

Bubble* BubbleCanvas::ShowTutorialBubble(BubbleSpeaker* bs, BubbleArgument arg, Bubble::BubbleType bubbleType,
                                         std::function<void()> onAnimationFinish) {
    ROOT_BubbleShowData data;
    data.BubbleSpeaker = bs;
    data.Argument = std::move(arg);
    data.Type = bubbleType;
    data.OpenAnimationFinishCallback = std::move(onAnimationFinish);
    data.SoundMarker = UISoundMarker::TutorialBubbleShown;
    return ShowBubble(data);
}

// Null when the object carries no speaker component or no bubble could be made. The returned
// object is what RemoveTutorialBubble takes later.
engine::GameObject* BubbleCanvas::ShowTutorialBubble(engine::GameObject& speaker, const std::string& text,
                                                     std::function<void()> onAnimationFinish) {
    BubbleSpeaker* bs = speaker.getComponent<BubbleSpeaker>();
    if (!bs) return nullptr;
    Bubble* bubble = ShowTutorialBubble(bs, text, Bubble::BubbleType::SimpleNoTip, std::move(onAnimationFinish));
    if (!bubble) return nullptr;
    bubble->SetHeldByTutorial(true);
    return &bubble->gameObject();
}

void BubbleCanvas::RemoveTutorialBubble(engine::GameObject& bubble) {
    if (Bubble* shown = bubble.getComponent<Bubble>()) shown->Remove();
}

Bubble* BubbleCanvas::ShowTutorialQuestion(BubbleArgument arg, std::function<void()> yes, std::function<void()> no,
                                           BubbleSpeaker* bubbleSpeaker, Bubble::BubbleType bubbleType) {
    // A new question replaces the answers of an unanswered one without calling either.
    tutorialYes = std::move(yes);
    tutorialNo = std::move(no);
    ROOT_BubbleShowData data;
    data.Argument = std::move(arg);
    data.BubbleSpeaker = bubbleSpeaker;
    data.Type = bubbleType;
    return ShowBubble(data);
}

void BubbleCanvas::TutorialYes() {
    // Both answers are forgotten before the call, so an answer may ask the next question.
    const std::function<void()> answer = std::exchange(tutorialYes, nullptr);
    tutorialNo = nullptr;
    if (answer) answer();
}

void BubbleCanvas::TutorialNo() {
    const std::function<void()> answer = std::exchange(tutorialNo, nullptr);
    tutorialYes = nullptr;
    if (answer) answer();
}

// With true the work waits for the next lateUpdate; with false it is done before returning.
void BubbleCanvas::AlignBubbles(bool onLateUpdate) {
    if (onLateUpdate) {
        _mustAlign = true;
        return;
    }
    std::vector<Bubble*> visible;
    std::vector<AlignedBubble> placed;
    for (const engine::Ptr<Bubble>& entry : _bubbles) {
        Bubble* bubble = entry.get();
        if (!bubble || !bubble->gameObject().activeInHierarchy() || bubble->IsHiding()) continue;
        // A bubble that does not follow its speaker is aligned from where it stands now, so
        // earlier pushes carry over. A following one starts afresh from its speaker's point each
        // time and keeps only its z.
        engine::Vector3 character = bubble->transform().localPosition();
        if (bubble->MoveWithBubbleSpeaker()) {
            BubbleSpeaker* speaker = bubble->Speaker();
            const engine::Vector3 anchor = speaker ? GetLocalPointByWorldPoint(speaker->BubblePoint())
                                                   : GetLocalPointByWorldPoint(engine::Vector3::zero());
            character = {anchor.x, anchor.y, character.z};
        }
        visible.push_back(bubble);
        placed.push_back({BubbleAlignment::GetLocalRectByLocalPoint(bubble->Size(), character), character});
    }
    // The list order decides who settles against whom, and entries keep their index, which lets
    // the loop below pair both vectors. Two free bubbles 100 wide at x 0 and 60 and equal height
    // overlap from 10 to 50; they are split at 30 and end centred at -20 and 80, while their tips
    // still aim at 0 and 60.
    BubbleAlignment::Align(placed, canvasR);
    for (size_t i = 0; i < visible.size(); ++i) {
        const engine::Vector2 centre = placed[i].rect.center();
        visible[i]->SetPositions({centre.x, centre.y, 0}, placed[i].characterPosition);
    }
}

void BubbleCanvas::DestroyAllBubbles() {
    // The list is emptied before anything is destroyed, so code that runs during destruction finds
    // no bubbles in it.
    for (const engine::Ptr<Bubble>& entry : std::exchange(_bubbles, {})) {
        if (Bubble* bubble = entry.get()) engine::destroy(bubble->gameObject());
    }
}

void BubbleCanvas::PruneDead() {
    std::erase_if(_bubbleSpeakers, [](const engine::Ptr<BubbleSpeaker>& speaker) { return !speaker; });
    std::erase_if(_bubbles, [](const engine::Ptr<Bubble>& bubble) { return !bubble; });
}

// A listed bubble that is also its speaker's current one gets the action twice, so an action must
// bear being repeated.
void BubbleCanvas::ForEachBubble(const std::function<void(Bubble&)>& action) {
    PruneDead();
    // Snapshots: an action may show or remove bubbles.
    const std::vector<engine::Ptr<BubbleSpeaker>> speakers = _bubbleSpeakers;
    for (const engine::Ptr<BubbleSpeaker>& speaker : speakers) {
        if (!speaker) continue;
        if (Bubble* bubble = speaker->bubble.get()) action(*bubble);
    }
    // Copied only after the speakers' pass, so it includes bubbles which that pass added.
    const std::vector<engine::Ptr<Bubble>> bubbles = _bubbles;
    for (const engine::Ptr<Bubble>& entry : bubbles) {
        if (Bubble* bubble = entry.get()) action(*bubble);
    }
}

void BubbleCanvas::HideAllBubbles() {
    ForEachBubble([](Bubble& bubble) { bubble.Deactivate(); });
}

void BubbleCanvas::ShowAllBubbles() {
    ForEachBubble([](Bubble& bubble) { bubble.Activate(); });
}

void BubbleCanvas::PauseBubbles() {
    // The flag makes a repeated pause do nothing until ResumeBubbles clears it.
    if (_bubblesPaused) return;
    _bubblesPaused = true;
    ForEachBubble([](Bubble& bubble) {
        bubble.Pause();
        bubble.SetAlpha(0);
    });
}

void BubbleCanvas::ResumeBubbles() {
    if (!_bubblesPaused) return;
    _bubblesPaused = false;
    ForEachBubble([](Bubble& bubble) { bubble.Resume(); });
}

void BubbleCanvas::RefreshBubbles() {
    PruneDead();
    const std::vector<engine::Ptr<BubbleSpeaker>> speakers = _bubbleSpeakers;
    for (const engine::Ptr<BubbleSpeaker>& speaker : speakers) {
        if (speaker && speaker->bubble) speaker->UpdateBubblePosition(true);
    }
}

void BubbleCanvas::OnScreenSizeChange() { startRoutine(RefreshBubbleCanvas()); }

engine::Routine BubbleCanvas::RefreshBubbleCanvas() {
    // Measuring comes after the wait and before aligning, since the alignment clamps to the stored
    // rectangle and would otherwise use the old size.
    co_await engine::WaitSeconds(kRefreshAfterScreenChange);
    RefreshCanvas();
    AlignBubbles(false);
}

void BubbleCanvas::OnPopupOpened(ROOT_Popup* popup) {
    if (!popup || !popup->PauseGame()) return;
    // Counted even during a tutorial, so the number stays right when the tutorial ends. With two
    // such popups, the first pauses at 1 and the second changes nothing; closing one leaves 1, and
    // closing the other reaches 0 and resumes.
    ++pauseGamePopupsOpened;
    if (!DuringTutorial() && pauseGamePopupsOpened < 2) PauseBubbles();
}

void BubbleCanvas::OnPopupClosed(ROOT_Popup* popup) {
    if (!popup || !popup->PauseGame()) return;
    --pauseGamePopupsOpened;
    // Below zero is accepted as well, as when a popup that opened before the canvas subscribed is
    // closed.
    if (!DuringTutorial() && pauseGamePopupsOpened <= 0) ResumeBubbles();
}

ENGINE_REGISTER(Root, BubbleCanvas, engine::Component)

}  // namespace Root
