#pragma once

namespace engine::detail {

// Holds SDL's video, events and game-controller subsystems while alive; nested sessions share them.
// Without a display (and without a driver asked for in SDL_VIDEODRIVER), or when the display cannot be
// opened, it uses the dummy driver, or the offscreen one, so windows and screenshots work on machines
// with no screen.
class SdlSession {
public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // False (logged) when SDL could not start; nothing may then be drawn or polled.
    bool ok() const { return m_ok; }
    // Whether windows are drawn in memory only, nobody seeing or hearing them.
    bool inMemory() const { return m_inMemory; }

private:
    bool start();

    bool m_ok = false;
    bool m_inMemory = false;
};

}  // namespace engine::detail
