/*
 * Keeps the app's services as plain functions over one shared State: the quit flag, the recorded
 * addresses, the clipboard and the platform facts. openUrl checks an address, records it, and
 * starts xdg-open only when the mode is Launch and a display is set. Each successful launch leaves
 * a child process id in openers, and the next launch reaps those that have finished.
 */
#include "engine/base/app.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine::app {
namespace {

struct State {
    bool quitRequested = false;
    UrlOpening urlOpening = UrlOpening::RecordOnly;
    std::vector<std::string> openedUrls;
    std::vector<pid_t> openers;  // started, not yet reaped
    ClipboardBackend clipboardBackend;
    std::string clipboard;
    PlatformFacts platform;
};

// Built on first use, so static initialisers elsewhere can call these functions too.
State& state() {
    static State s;
    return s;
}

// Goes through unsigned char so UTF-8 bytes from 0x80 up do not turn negative and count as control
// characters.
bool isUnsafeChar(char c) {
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
}

// Control characters would garble the log line; shows them as '?'.
std::string printable(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (isUnsafeChar(c) && c != ' ')
            c = '?';
    return out;
}

bool hasDisplay() {
    // A variable set to an empty string counts as unset.
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// Collects openers that have finished, so none lingers as a zombie.
void reapOpeners() {
    auto& openers = state().openers;
    // WNOHANG gives 0 while the child still runs; its pid or -1 both mean there is nothing left to
    // wait for.
    std::erase_if(openers, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Runs the opener with the address as its one argument: no shell ever sees it.
bool launch(const std::string& url) {
    reapOpeners();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // argv needs writable char pointers, so both strings are local copies that live until the
    // spawn returns.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        log::error("openUrl: could not start xdg-open for " + url + "; is xdg-utils installed?");
        return false;
    }
    state().openers.push_back(pid);
    return true;
}

}  // namespace

void requestQuit() { state().quitRequested = true; }
bool quitRequested() { return state().quitRequested; }
void clearQuitRequest() { state().quitRequested = false; }

void setUrlOpening(UrlOpening mode) { state().urlOpening = mode; }
UrlOpening urlOpening() { return state().urlOpening; }

bool isOpenableUrl(std::string_view url) {
    std::string_view rest;
    if (startsWithIgnoreCase(url, "https://"))
        rest = url.substr(8);
    else if (startsWithIgnoreCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    size_t hostEnd = rest.find_first_of("/?#");
    if (rest.substr(0, hostEnd).empty())
        return false;
    for (char c : url)
        if (isUnsafeChar(c))
            return false;
    return true;
}

bool openUrl(std::string_view url) {
    if (!isOpenableUrl(url)) {
        log::error("openUrl: refused \"" + printable(url) +
                   "\": only http:// and https:// addresses with a host and no spaces open");
        return false;
    }
    std::string address(url);
    // Recorded before the mode is checked, so an address stays listed even when the launch fails.
    state().openedUrls.push_back(address);
    if (state().urlOpening == UrlOpening::RecordOnly)
        return true;
    if (!hasDisplay()) {
        log::info("openUrl: no display, recorded " + address);
        return true;
    }
    return launch(address);
}

const std::vector<std::string>& openedUrls() { return state().openedUrls; }
void clearOpenedUrls() { state().openedUrls.clear(); }

void setClipboardBackend(ClipboardBackend backend) {
    if (bool(backend.set) != bool(backend.get))
        log::warning("setClipboardBackend: needs both set and get; keeping the in-memory clipboard");
    // An empty backend gets here without the warning; half a backend ends up the same, as neither
    // function is kept.
    if (!backend.set || !backend.get)
        backend = {};
    state().clipboardBackend = std::move(backend);
}

void setClipboardText(std::string_view text) {
    auto& s = state();
    if (s.clipboardBackend.set)
        s.clipboardBackend.set(std::string(text));
    else
        s.clipboard = text;
}

std::string clipboardText() {
    auto& s = state();
    return s.clipboardBackend.get ? s.clipboardBackend.get() : s.clipboard;
}

PlatformFacts& platform() { return state().platform; }

void reset() {
    auto& s = state();
    // Running children outlive the reset: their ids are carried over so a later launch can still
    // reap them.
    std::vector<pid_t> openers = std::move(s.openers);
    s = State{};
    s.openers = std::move(openers);
}

}  // namespace engine::app
