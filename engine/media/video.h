#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/core/event.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "engine/media/real_clock.h"

namespace engine {

// A movie by name and length. Headless nothing is decoded; the length drives the player's clock.
class VideoClip : public Object {
public:
    VideoClip(std::string name, double length, int audioTrackCount = 1);

    // Seconds; never negative.
    double length() const { return m_length; }
    int audioTrackCount() const { return m_audioTrackCount; }

private:
    double m_length;
    int m_audioTrackCount;
};

// Video clips by name ("Movies/1"), what scene data and the game name them by. Filled by the resource
// loading; tests add their own.
class VideoClips {
public:
    // Replaces a clip of the same name.
    static void add(std::shared_ptr<VideoClip> clip);
    static std::shared_ptr<VideoClip> find(std::string_view name);
    static void clear();
};

// Where a player's picture goes.
enum class VideoRenderMode { CameraFarPlane, CameraNearPlane, RenderTexture, MaterialOverride, ApiOnly };
ENGINE_ENUM(VideoRenderMode, {"CameraFarPlane", VideoRenderMode::CameraFarPlane},
            {"CameraNearPlane", VideoRenderMode::CameraNearPlane}, {"RenderTexture", VideoRenderMode::RenderTexture},
            {"MaterialOverride", VideoRenderMode::MaterialOverride}, {"APIOnly", VideoRenderMode::ApiOnly})

// Plays a video clip in real time, usually on a camera's object; raises loopPointReached each time the
// clip's end is reached (once, then it stops, unless it loops). Play and stop calls are logged.
class VideoPlayer : public Component {
public:
    bool playOnAwake = false;
    bool isLooping = false;
    VideoRenderMode renderMode = VideoRenderMode::CameraFarPlane;

    const std::shared_ptr<VideoClip>& clip() const { return m_clip; }
    // A different clip stops the current one.
    void setClip(std::shared_ptr<VideoClip> clip);
    // The clip's length in seconds; 0 without one.
    double length() const;

    // From the start, or from where pause() held it. Refused (logged) without a clip or when disabled.
    void play();
    void pause();
    // Back to the start.
    void stop();
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    // Seconds into the clip.
    double time() const { return m_time; }

    // The clip's audio tracks (0 without a clip), each with its own volume 0..1 (default 1) when played
    // straight to the speakers. A track outside the clip is logged and ignored (volume 0 when read).
    int audioTrackCount() const;
    float directAudioVolume(int track) const;
    void setDirectAudioVolume(int track, float volume);

    Event<VideoPlayer&>& loopPointReached() { return m_loopPointReached; }

    // Enabled players on active objects, in the order they were enabled.
    static const std::vector<VideoPlayer*>& enabledPlayers();
    // The video pass: moves a playing clip on by seconds of real time; one started this frame waits.
    void advance(double seconds);

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    bool validTrack(int track, const char* call) const;
    void report(const char* what) const;

    std::shared_ptr<VideoClip> m_clip;
    std::vector<float> m_trackVolumes;
    double m_time = 0;
    long m_startFrame = 0;
    bool m_playing = false;
    bool m_paused = false;
    Event<VideoPlayer&> m_loopPointReached;
    detail::ListedWhileEnabled<VideoPlayer> m_listed{*this};
};

// Moves every enabled video player on by the frame's real time, after the routines.
class VideoSystem : public LoopSystem {
public:
    void animate() override;

private:
    detail::RealClock m_clock;
};

}  // namespace engine
