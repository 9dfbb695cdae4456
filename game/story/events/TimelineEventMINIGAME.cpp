#include "game/story/events/TimelineEventMINIGAME.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/data/type_registry.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventMINIGAME, Root::TimelineEvent)

void TimelineEventMINIGAME::Init(ROOT_Minigame* mg, std::vector<std::string> actors, std::string animaName,
                                 std::string txt, bool closable, bool closeOnClick_, bool updateFromTimeline,
                                 std::function<void()> onEventFinishAction) {
    _minigame = mg;
    minigameParameters.te = engine::Ptr<ITutorialBlockingEvent>(this);
    minigameParameters.txt = std::move(txt);
    minigameParameters.actors = std::move(actors);
    minigameParameters.animaName = std::move(animaName);
    minigameParameters.closable = closable;
    closeOnClick = closeOnClick_;
    _updateFromTimeline = updateFromTimeline;
    _onMinigameEventFinish = std::move(onEventFinishAction);
}

void TimelineEventMINIGAME::Play() {
    ROOT_Minigame* minigame = _minigame.get();
    // A minigame gone with its scene cannot end the event.
    if (!minigame) {
        Finish();
        return;
    }
    minigame->Init(minigameParameters);
    minigame->closeOnClick = closeOnClick;
    if (_updateFromTimeline) minigame->OnStart();
}

void TimelineEventMINIGAME::OnUpdate() {
    // Not before it plays: a click then would close a minigame that has not started.
    if (!_updateFromTimeline || !Started()) return;
    if (ROOT_Minigame* minigame = _minigame.get()) minigame->OnUpdate(static_cast<float>(engine::Time::deltaTime()));
}

void TimelineEventMINIGAME::Skip() {
    if (!Started()) TryPlaying();
    if (Finished()) return;
    if (ROOT_Minigame* minigame = _minigame.get()) minigame->startRoutine(minigame->OnMinigameSkip());
    // A minigame that had already ended does not end again; the skipped block must not wait for it.
    if (!Finished()) Finish();
}

void TimelineEventMINIGAME::Finish() {
    if (_onMinigameEventFinish) _onMinigameEventFinish();
    TimelineEvent::Finish();
}

}  // namespace Root
