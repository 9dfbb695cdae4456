#include "app/game.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>

#include "engine/base/app.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/core/find.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/data/json.h"
#include "engine/input/controllers.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_MainConfig.h"
#include "game/core/ROOT_MainManager.h"
#include "game/core/State.h"
#include "game/core/StateManager.h"

namespace app {
namespace {

void applyOptions(const Options& options) {
    engine::Paths::setShipped(options.assetsDir);
    if (options.dataDir) engine::Paths::setData(*options.dataDir);
    if (options.seed) engine::Random::seed(*options.seed);
}

int frameLimit(const Options& options) {
    constexpr long most = std::numeric_limits<int>::max();
    return static_cast<int>(std::min(options.frames.value_or(most), most));
}

// The main menu's Play, pressed once the menu is on top, its entry finished and the game loaded.
class PlayPresser {
public:
    explicit PlayPresser(bool wanted) : m_pending(wanted) {}

    void afterFrame() {
        if (!m_pending) return;
        Root::ROOT_MainManager* main = Root::Managers::MainManager();
        if (!main || !main->GameLoaded || !main->IsDuringMainMenu() || main->DuringSetOrPush()) return;
        m_pending = false;
        main->OnTransition();
    }

private:
    bool m_pending;
};

// The --debug-level start: the debug level is set before the base scene opens, and the main
// configuration's debug mode is switched on once its scene is loaded, before the boot reads it (the boot
// drops a debug start outside debug mode).
class DebugStart {
public:
    explicit DebugStart(const std::optional<std::string>& level) : m_pending(level.has_value()) {
        if (level) Root::ROOT_MainManager::DebugData().Level = *level;
    }

    void afterFrame() {
        if (!m_pending) return;
        Root::ROOT_MainConfig* config = engine::findObjectOfType<Root::ROOT_MainConfig>(true);
        if (!config) return;
        m_pending = false;
        config->debugMode = true;
    }

private:
    bool m_pending;
};

// A headless frame takes this much real time at least: files are read on worker threads, and a frame
// that takes next to no time would leave a boot of a fixed number of frames at the mercy of the disk.
constexpr std::chrono::milliseconds MinimumFrameTime{1};

int runFrames(engine::Loop& loop, const Options& options) {
    PlayPresser presser(options.pressPlay);
    DebugStart debugStart(options.debugLevel);
    const int limit = frameLimit(options);
    int ran = 0;
    auto frameEnd = std::chrono::steady_clock::now();
    while (ran < limit && loop.runHeadless(1, options.dt) == 1) {
        ++ran;
        debugStart.afterFrame();
        presser.afterFrame();
        frameEnd += MinimumFrameTime;
        std::this_thread::sleep_until(frameEnd);
    }
    return ran;
}

// The class name without its namespace.
std::string simpleClassName(const Root::State& state) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeid(state).name(), nullptr, nullptr, &status),
                                                    std::free);
    const std::string type = status == 0 && readable ? readable.get() : typeid(state).name();
    const auto cut = type.find_last_of(':');
    return cut == std::string::npos ? type : type.substr(cut + 1);
}

void printStates(std::ostream& out) {
    const Root::ROOT_MainManager* main = Root::Managers::MainManager();
    const Root::StateManager* states = main ? main->StateManager() : nullptr;
    if (!states) return;
    for (const Root::State* state : states->StatesTopFirst()) out << simpleClassName(*state) << "\n";
}

engine::Json prefValue(const engine::Prefs::Entry& entry) {
    switch (entry.kind) {
        case engine::Prefs::Kind::Int: return engine::parseInt(entry.value).value_or(0);
        case engine::Prefs::Kind::Float: return engine::parseFloatInvariant(entry.value).value_or(0.0);
        case engine::Prefs::Kind::String: break;
    }
    return entry.value;
}

void printPrefs(std::ostream& out) {
    engine::Json all = engine::Json::object();
    for (const engine::Prefs::Entry& entry : engine::Prefs::instance().allEntries()) all[entry.key] = prefValue(entry);
    out << all.dump() << "\n";
}

// The devices' part of the frame: the shipped controller mapping, and a scripted input file in place of
// the devices when one is given. Outlives the loop's ticks; uninstalls itself at the end of the run.
class Devices {
public:
    Devices(engine::Loop& loop, const Options& options) : m_loop(loop) {
        engine::Input::reset();
        engine::Controllers::reset();
        engine::Controllers::loadMapping(engine::Paths::shipped() / "input" / "mapping.json");
        m_loop.addSystem(m_system);
        if (options.inputScript) {
            if (!m_script.load(*options.inputScript)) m_error = "the input script " + *options.inputScript + " could not be read";
            engine::Input::setBackend(&m_script);
        }
    }
    ~Devices() {
        m_loop.removeSystem(m_system);
        engine::Input::reset();
    }
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    const std::string& error() const { return m_error; }

private:
    engine::Loop& m_loop;
    engine::InputSystem m_system;
    engine::ScriptedInput m_script;
    std::string m_error;
};

}  // namespace

int runGame(const Options& options, std::ostream& out) {
    applyOptions(options);
    engine::app::clearQuitRequest();
    try {
        engine::Loop loop;
        const Devices devices(loop, options);
        if (!devices.error().empty()) {
            out << "error: " << devices.error() << "\n";
            return 1;
        }
        if (!engine::SceneManager::loadScene("base")) {
            out << "error: the scene \"base\" could not be opened from " << engine::Paths::shipped().string() << "\n";
            return 1;
        }
        const int frames = runFrames(loop, options);
        if (options.printState) printStates(out);
        loop.quit();
        engine::Prefs::instance().save();
        if (const std::optional<std::string>& failure = Root::ROOT_MainManager::BootFailure()) {
            out << "error: " << *failure << "\n";
            return 1;
        }
        if (options.printPrefs) printPrefs(out);
        out << "ran " << frames << " frames, " << engine::formatFixed(engine::Time::time(), 2)
            << " s of game time\n";
        return 0;
    } catch (const std::exception& e) {
        out << "error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
