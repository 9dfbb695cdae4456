/*
 * Lets an operative fill a bar by working at a point over several frames and, if need be, several
 * visits. Interact accepts the worker and starts the Interaction routine, which calls Fill once a
 * frame until the bar is full, the worker has another target or an interruption ends the work. The
 * progress, the stage index and the interruption index outlive a visit, so the next one resumes
 * where the last stopped. The working flag turns other visits away while the routine runs.
 */
#include "game/timemanagement/simulation/stations/TM_ProgressPoint.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/slider.h"
#include "game/core/util/Extensions.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/story/actors/ROOT_Actor.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleCanvas.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/bubbles/ROOT_BubbleShowData.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Balance.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/targets/Stageable.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/skins/SkinParts.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ProgressPoint, TimeManagement::OperativeTarget)

namespace {

constexpr const char* DefaultWorkAnimation = "work";
constexpr const char* DefaultPostAnimation = "ambient";
constexpr double kBubbleDelay = 1.1;

std::string OrDefault(const std::string& animation, const char* fallback) {
    return animation.empty() ? fallback : animation;
}

}  // namespace

void TM_ProgressPoint::awake() {
    if (!::Mechanics::MechanicsConnector::IsThisMechanicConnected(::Mechanics::MechanicsEnum::TIME_MANAGEMENT)) {
        gameObject().setActive(false);
    }
}

void TM_ProgressPoint::Init() {
    SetBar(0);
    progress = 0;
    Show(false);
    ShowBar(false);
    _bubbleSpeaker = getComponent<Root::BubbleSpeaker>();
    _actor = getComponent<Root::ROOT_Actor>();
    if (_actor) _actor->Init("", "");
    stageable = getComponent<Stageable>();
    if (stageable) stageable->Init();
    _currentStageIndex = 0;
}

void TM_ProgressPoint::Reset() {
    SetBar(0);
    progress = 0;
    Show(false);
    ShowBar(false);
    _currentStageIndex = 0;
}

void TM_ProgressPoint::Show(bool show) {
    gameObject().setActive(show);
    if (show) startRoutine(ShowBubble());
}

engine::Routine TM_ProgressPoint::ShowBubble() {
    // The speaker, canvas and UI manager are read after the wait, so the bubble uses what exists
    // at that moment.
    co_await engine::WaitSeconds{kBubbleDelay};
    Root::BubbleCanvas* canvas = Root::BubbleCanvas::Main();
    Root::ROOT_UIManager* ui = Root::Managers::UIManager();
    if (!_bubbleSpeaker || !canvas) co_return;
    Root::ROOT_BubbleShowData request;
    request.BubbleSpeaker = _bubbleSpeaker;
    request.Type = Root::Bubble::BubbleType::Simple;
    if (ui) request.Argument = Root::SkinParts::EngineSprite(ui->ExclamationMark());
    _bubble = canvas->ShowBubble(request);
}

void TM_ProgressPoint::HideBubble() {
    if (_bubble) _bubble->Hide();
    _bubble = nullptr;
}

void TM_ProgressPoint::Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) {
    HideBubble();
    auto* worker = dynamic_cast<TM_Operative*>(&walker);
    // A further visit in the worker's schedule keeps the point blinking.
    if (worker && !worker->HasTargetInSchedule(this)) StopBlinking();
    // A visit that is turned away still calls onFinish, so whoever sent the walker learns that it
    // is over.
    if (!worker || working || IsFull()) {
        if (onFinish) onFinish();
        return;
    }
    operative = worker;
    ShowBar(true);
    PlayInteractionAnimation(walker, OrDefault(interactionAnimation, DefaultWorkAnimation));
    ActivateHelpers();
    startRoutine(Interaction(worker, std::move(onFinish), currentMechanics));
}

engine::Routine TM_ProgressPoint::Interaction(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish,
                                              engine::Ptr<Mechanics>) {
    working = true;
    // Worked out again at each visit from the stage index, which Reset puts back to 0. With 5
    // stages the interval is 1/3, so an index of 2 gives about 0.667.
    _nextStageThreshold = StageInterval() * static_cast<float>(_currentStageIndex);
    // On the first visit the index and the progress are both 0, so the stage object takes its
    // first step as the work begins.
    if (stageable && _nextStageThreshold <= progress) StageStep();
    bool interrupted = false;
    ToggleObjectsToHide(false);
    // The lambda and what it refers to live in the coroutine's frame, so the references stay valid
    // across the waits.
    auto keepWorking = [&] { return worker && progress < 1 && !worker->HasyAnyTargetInSchedule() && !interrupted; };
    while (keepWorking()) {
        co_await engine::NextFrame{};
        // Tested again after the wait: the worker may have vanished or got a new target meanwhile,
        // and Fill takes it by reference.
        if (!keepWorking()) break;
        Fill(*worker, static_cast<float>(engine::Time::deltaTime()), interrupted);
    }
    ToggleObjectsToHide(true);
    // Cleared before onFinish, so a visit that the callback starts is not turned away.
    working = false;
    PlayHelpersPostInteractionAnimation();
    // Skipped when the worker no longer exists; a full bar is reported below all the same.
    if (worker && onFinish) onFinish();
    if (IsFull()) OnFullProgress();
}

void TM_ProgressPoint::Fill(TM_Operative& worker, float frameTime, bool& interrupted) {
    progress = std::clamp(progress + frameTime * progressSpeed + TM_Balance::Value("progressSpeed"), 0.f, 1.f);
    SetBar(progress);
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnProgressPointValueChange(this);
    // One step at most per call; when a frame passes two thresholds, the second step comes with a
    // later call.
    if (stageable && progress > _nextStageThreshold) StageStep();
    const auto index = static_cast<size_t>(_currentInterruptProgressIndex);
    // One value is waited for at a time, which is why they have to rise. With 0.3 and 0.6, the
    // work stops in the first frame at 0.3 or more, and the next visit runs on to 0.6.
    if (index >= interruptProgressValues.size() || progress < interruptProgressValues[index]) return;
    if (interruptTarget) {
        // The routine ends on the next frame, as the schedule is no longer empty.
        worker.AddTarget(interruptTarget.get(), false, false, false, false, true);
    } else {
        worker.Idle();
        interrupted = true;
    }
    PlayHelpersPostInteractionAnimation();
    // Without this step the next visit would be interrupted again in its first frame.
    ++_currentInterruptProgressIndex;
}

float TM_ProgressPoint::StageInterval() const {
    const size_t stages = stageable ? stageable->stages.size() : 0;
    // The first step falls at 0 and OnFullProgress sets the last stage, so the steps between
    // divide the bar evenly: 5 stages give steps at 0, 0.333 and 0.667. The test also keeps 2
    // stages from dividing by zero.
    return stages > 2 ? 1.f / static_cast<float>(stages - 2) : 1.f;
}

void TM_ProgressPoint::StageStep() {
    stageable->Interact();
    ++_currentStageIndex;
    _nextStageThreshold = StageInterval() * static_cast<float>(_currentStageIndex);
}

void TM_ProgressPoint::ActivateHelpers() {
    for (const OperativeHelper& helper : mainOperativeHelpers) {
        if (Root::ROOT_Actor* actor = GetHelpingActor(helper.actorName)) {
            actor->PlayAnimation(OrDefault(helper.interactionAnimation, DefaultWorkAnimation), true);
        }
    }
}

void TM_ProgressPoint::PlayHelpersPostInteractionAnimation() {
    for (const OperativeHelper& helper : mainOperativeHelpers) {
        if (Root::ROOT_Actor* actor = GetHelpingActor(helper.actorName)) {
            actor->PlayAnimation(OrDefault(helper.postInteractionAnimation, DefaultPostAnimation), true);
        }
    }
}

void TM_ProgressPoint::OnFullProgress() {
    ShowBar(false);
    if (TM_EventManager* events = TM_Managers::EventManager()) events->OnProgressPointComplete(this);
    // Goes straight to the last stage, however many steps the work has made.
    if (stageable && !stageable->stages.empty()) stageable->SetStage(static_cast<int>(stageable->stages.size()) - 1);
}

void TM_ProgressPoint::SetBar(float value) {
    if (progressBar) ::Extensions::SetValue(*progressBar, value);
}

void TM_ProgressPoint::ShowBar(bool show) {
    if (progressBar) progressBar->gameObject().setActive(show);
}

void TM_ProgressPoint::fields(engine::Fields& f) {
    OperativeTarget::fields(f);
    f("progress", progress)("progressSpeed", progressSpeed)("progressBar", progressBar)(
        "interruptTarget", interruptTarget)("interruptProgressValues", interruptProgressValues);
}

}  // namespace TimeManagement
