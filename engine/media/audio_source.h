#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/instances.h"
#include "engine/core/loop.h"
#include "engine/media/audio_backend.h"
#include "engine/media/audio_clip.h"
#include "engine/media/real_clock.h"

namespace engine {

// Plays one clip at a time, plus any number of overlapping one-shots, through the installed AudioBackend.
// Time runs in real seconds, moved on by the AudioSystem; a clip that ends without loop stops by itself.
// Disabling the component (or its object) stops everything.
class AudioSource : public Component {
public:
    // Read when the clip reaches its end: loop wraps to 0, else the clip stops.
    bool loop = false;
    // Plays the clip whenever the source becomes enabled.
    bool playOnAwake = true;

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // A different clip stops the current one (one-shots go on).
    void setClip(std::shared_ptr<AudioClip> clip);
    void clearClip() { setClip(nullptr); }

    // 0..1 (clamped); applies at once to what is playing.
    float volume() const { return m_volume; }
    void setVolume(float volume);
    bool mute() const { return m_mute; }
    void setMute(bool mute);

    // Starts the clip from 0 (restarting it if it plays or is paused). Refused (logged) without a clip or
    // on a disabled source.
    void play();
    // Plays clip once over whatever plays, at volume x volumeScale; stop() ends it too.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    // Ends the clip and every one-shot; time goes back to 0.
    void stop();
    // Holds the clip and one-shots where they are; unPause() goes on from there.
    void pause();
    void unPause();

    // The clip or a one-shot is playing (not paused).
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }
    // Position in the clip, seconds; 0 when stopped.
    double time() const { return m_main ? m_main->time : 0; }
    // Clamped to the clip's length; ignored without a clip playing or paused.
    void setTime(double seconds);
    // One-shots still sounding.
    int oneShotCount() const { return static_cast<int>(m_oneShots.size()); }

    // Every source in the loaded scenes, inactive ones and disabled ones included, in search order.
    static std::vector<AudioSource*> findAll();
    // Enabled sources on active objects, in the order they were enabled.
    static const std::vector<AudioSource*>& enabledSources();

    // The audio pass: moves what plays on by seconds of real time. Voices started this frame wait for the next.
    void advance(double seconds);
    // Sends the current volume to every voice (the listener's volume changed).
    void refreshVolume();

    void fields(Fields& fields) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<AudioClip> clip;
        double time = 0;
        float volumeScale = 1;
        bool loops = false;  // as the back end was told
        long startFrame = 0;
    };

    Voice startVoice(std::shared_ptr<AudioClip> clip, float volumeScale, bool loops);
    float volumeOf(const Voice& voice) const;
    // True when the voice is still sounding after the step.
    bool step(Voice& voice, double seconds, bool isMain);
    bool canPlay(const char* call) const;

    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1;
    bool m_mute = false;
    bool m_paused = false;
    std::optional<Voice> m_main;
    std::vector<Voice> m_oneShots;
    detail::ListedWhileEnabled<AudioSource> m_listed{*this};
};

// Where sounds are heard from. Its volume scales every source, 0..1.
class AudioListener : public Component {
public:
    static float volume();
    static void setVolume(float volume);
};

// Moves every enabled source on by the frame's real time, after the routines.
class AudioSystem : public LoopSystem {
public:
    void animate() override;

private:
    detail::RealClock m_clock;
};

}  // namespace engine
