#pragma once

#include "engine/base/math.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// Moves and zooms the scene camera; finishes when the move ends. A skip places the camera at once.
class TimelineEventCAMERA : public TimelineEvent {
public:
    // position: the scene camera's offset; scale: zoom factor above 0; duration: seconds (0 or less: at once).
    void Init(engine::Vector2 position, float scale, float duration);
    void Skip() override;
    // The camera manager's callback at the end of the move.
    void CameraMoveFinished();

    engine::Vector2 Position() const { return _position; }
    float Scale() const { return _scale; }
    float Duration() const { return _duration; }

protected:
    bool TryPrepareForPlay() override { return true; }
    void Play() override;
    void NotPlay() override {}

private:
    engine::Vector2 _position;
    float _scale = 1;
    float _duration = 0;
};

}  // namespace Root
