/*
 * Drives the scene camera through the camera manager and waits for its callback to finish. Playing
 * uses the stored duration, while skipping asks for the same position and scale with duration 0.
 */
#include "game/story/events/TimelineEventCAMERA.h"

#include "engine/data/type_registry.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"

namespace Root {

ENGINE_REGISTER(Root, TimelineEventCAMERA, Root::TimelineEvent)

void TimelineEventCAMERA::Init(engine::Vector2 position, float scale, float duration) {
    _position = position;
    _scale = scale;
    _duration = duration;
}

void TimelineEventCAMERA::Play() {
    ROOT_CameraManager* cameras = Managers::CameraManager();
    if (!cameras) {
        // Without a manager no callback would ever come, so the event finishes here.
        Finish();
        return;
    }
    // The move may end after this event is gone.
    engine::Ptr<TimelineEventCAMERA> self(this);
    cameras->MoveSceneCamera(_position, _scale, _duration, [self] {
        if (TimelineEventCAMERA* camera = self.get()) camera->CameraMoveFinished();
    });
}

void TimelineEventCAMERA::CameraMoveFinished() { Finish(); }

void TimelineEventCAMERA::Skip() {
    // The empty callback keeps this instant move from calling CameraMoveFinished.
    if (ROOT_CameraManager* cameras = Managers::CameraManager()) cameras->MoveSceneCamera(_position, _scale, 0, {});
    TimelineEvent::Skip();
}

}  // namespace Root
