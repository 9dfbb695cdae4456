#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/media/video.h"
#include "game/story/timeline/TimelineEvent.h"

namespace Root {

// A full-screen movie on the gameplay camera: the camera draws only the UI and the music fades out while
// it plays; at the clip's end (or a skip) both come back and the event finishes. A video that cannot be
// found is reported and leaves its block.
class TimelineEventVIDEO : public TimelineEvent {
public:
    static constexpr const char* MoviesFolder = "Movies";
    static constexpr float MusicFadeSeconds = 0.5f;

    // arg: the video's name, as listed in the main configuration's videoClips.
    void Init(const std::string& arg);
    // Restores the camera and the music and finishes.
    void Skip() override;

    const std::string& Arg() const { return _arg; }
    bool Playing() const { return _playing; }
    // The clip of a video name: a clip already known, else the descriptor "Movies/<name>.json" of the
    // built-in resources ({"length": seconds, "audioTracks": count}); none when neither exists.
    static std::shared_ptr<engine::VideoClip> LoadClip(const std::string& name);

protected:
    bool TryPrepareForPlay() override;
    void Play() override;
    void NotPlay() override;
    void onDestroy() override;

private:
    // The gameplay camera's player, added when it has none; none without a gameplay camera.
    engine::VideoPlayer* CameraPlayer() const;
    void OnClipEnd(engine::VideoPlayer& player);

    bool _playing = false;
    std::string _arg;
    engine::Ptr<engine::VideoPlayer> _videoPlayer;
    int _cullingMaskBeforeVideo = -1;
    float _musicVolumeBeforeVideo = 1;
    std::shared_ptr<engine::VideoClip> _videoToPlay;
    engine::Subscription _clipEnded;
};

}  // namespace Root
