/*
 * Works out the game's root folders and checks names from data before they become paths. One
 * process-wide state behind a mutex holds what the setters gave and what the environment gave; a
 * folder getter locks it, reads the environment if that has not happened yet, and builds its path
 * anew from the current values. The name checks look at the text alone and touch neither that
 * state nor the disk.
 */
#include "engine/storage/paths.h"

#include <cstdlib>
#include <mutex>

namespace engine {
namespace {

namespace fs = std::filesystem;

// An empty variable counts as unset, so GAME_DATA_DIR="" still gives the default folder.
std::optional<fs::path> environmentPath(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return fs::path(value);
}

// One root: what a setter gave wins over what the environment gave.
struct Root {
    std::optional<fs::path> set;
    std::optional<fs::path> environment;

    std::optional<fs::path> chosen() const { return set ? set : environment; }
};

struct State {
    std::mutex mutex;
    bool environmentRead = false;
    Root shipped, data, appData, resources;
    std::optional<fs::path> xdgDataHome, home;
    std::string appName = "story-game";

    // Called with the mutex held.
    void readEnvironmentOnce() {
        if (environmentRead) return;
        environmentRead = true;
        shipped.environment = environmentPath("GAME_ASSETS_DIR");
        data.environment = environmentPath("GAME_DATA_DIR");
        resources.environment = environmentPath("GAME_RESOURCES_DIR");
        xdgDataHome = environmentPath("XDG_DATA_HOME");
        home = environmentPath("HOME");
    }

    // The Locked helpers expect the caller to hold the mutex. resources() uses this one inside its
    // own lock, where calling shipped() would lock the mutex twice.
    fs::path shippedLocked() const { return shipped.chosen().value_or(fs::path("assets")); }

    // A chosen root is used as it stands; the app name is added only to the defaults. With just
    // HOME=/home/u set, this gives /home/u/.local/share/story-game.
    fs::path dataLocked() const {
        if (auto chosen = data.chosen()) return *chosen;
        // The XDG base directory rules ignore a relative XDG_DATA_HOME.
        if (xdgDataHome && xdgDataHome->is_absolute()) return *xdgDataHome / appName;
        if (home) return *home / ".local" / "share" / appName;
        return fs::path(appName + "-data");
    }
};

State& state() {
    static State instance;
    return instance;
}

// Runs read on the state under the lock. It must return a path of its own, as the result is used
// after the lock is gone.
template <class Read>
fs::path readLocked(Read read) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.readEnvironmentOnce();
    return read(s);
}

// The member pointer picks the root. An empty path still counts as set and hides the environment's
// value.
void setRoot(Root State::*root, fs::path path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    (s.*root).set = std::move(path);
}

// Gives the reason a name is refused, or an empty view when it is accepted. The views point at
// literals, so they outlive the call.
std::string_view refusal(std::string_view name) {
    if (name.empty()) return "it is empty";
    if (name.find('\0') != std::string_view::npos) return "it contains a NUL byte";
    if (name.find('\\') != std::string_view::npos) return "it contains a backslash";
    if (name.find(':') != std::string_view::npos) return "it contains a colon";
    if (name.front() == '/') return "it is absolute";
    for (size_t start = 0; start <= name.size();) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        // Whole components are compared: "a/../b" is refused, "a..b" passes.
        if (name.substr(start, end - start) == "..") return "it contains \"..\"";
        start = end + 1;
    }
    return {};
}

// Tests for a slash before refusal() does its checks, so "/x" is reported as containing a slash,
// not as absolute.
std::string_view partRefusal(std::string_view name) {
    if (name.size() > maxPathPartLength) return "it is too long";
    if (name.find('/') != std::string_view::npos) return "it contains a slash";
    if (name == "." || name == "..") return "it names a folder";
    return refusal(name);
}

// Printable form of a name for an error line: a NUL would cut the message short.
std::string printable(std::string_view name) {
    std::string out;
    for (char c : name) out += c == '\0' ? std::string("\\0") : std::string(1, c);
    return out;
}

}  // namespace

fs::path Paths::shipped() {
    return readLocked([](const State& s) { return s.shippedLocked(); });
}

fs::path Paths::data() {
    return readLocked([](const State& s) { return s.dataLocked(); });
}

fs::path Paths::appData() {
    return readLocked([](const State& s) { return s.appData.chosen().value_or(fs::path(".")); });
}

fs::path Paths::resources() {
    return readLocked(
        [](const State& s) { return s.resources.chosen().value_or(s.shippedLocked() / "resources"); });
}

void Paths::setShipped(fs::path path) { setRoot(&State::shipped, std::move(path)); }
void Paths::setData(fs::path path) { setRoot(&State::data, std::move(path)); }
void Paths::setAppData(fs::path path) { setRoot(&State::appData, std::move(path)); }
void Paths::setResources(fs::path path) { setRoot(&State::resources, std::move(path)); }

void Paths::setAppName(std::string name) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.appName = std::move(name);
}

std::string Paths::appName() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.appName;
}

void Paths::reset() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // The next folder getter reads all the variables again, which also overwrites xdgDataHome and
    // home.
    s.environmentRead = false;
    s.shipped = s.data = s.appData = s.resources = Root{};
    s.appName = "story-game";
}

std::string Paths::join(std::string_view left, std::string_view right) {
    if (left.empty()) return std::string(right);
    if (right.empty()) return std::string(left);
    while (left.size() > 1 && left.back() == '/') left.remove_suffix(1);
    while (!right.empty() && right.front() == '/') right.remove_prefix(1);
    std::string joined(left);
    // A left side of "/" keeps its slash, so "/" and "b" give "/b" and not "//b".
    if (joined.back() != '/') joined += '/';
    joined += right;
    return joined;
}

bool isPathPart(std::string_view name, std::string* error) {
    std::string_view reason = partRefusal(name);
    if (reason.empty()) return true;
    if (error != nullptr) *error = "name \"" + printable(name) + "\" refused as a path part: " + std::string(reason);
    return false;
}

std::optional<fs::path> resolveInside(const fs::path& root, std::string_view name, std::string* error) {
    std::string_view reason = refusal(name);
    if (reason.empty()) return root / fs::path(std::string(name));
    if (error != nullptr) {
        *error = "name \"" + printable(name) + "\" refused under \"" + root.string() + "\": " + std::string(reason) +
                 "; names from data must stay inside their folder";
    }
    return std::nullopt;
}

}  // namespace engine
