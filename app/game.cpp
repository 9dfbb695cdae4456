#include "app/game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <typeinfo>
#include <unistd.h>
#include <vector>

#include "app/level_seeds.h"
#include "app/script_conditions.h"
#include "app/shipped_files.h"
#include "engine/anim/anim_system.h"
#include "engine/anim/skeleton_system.h"
#include "engine/anim/tween_system.h"
#include "engine/base/app.h"
#include "engine/base/demangle.h"
#include "engine/base/log.h"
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
#include "engine/media/audio_backend.h"
#include "engine/media/audio_source.h"
#include "engine/media/renderer_visibility.h"
#include "engine/media/video.h"
#include "engine/physics/physics_system.h"
#include "engine/render/display.h"
#include "engine/render/render_module.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "engine/data/enums.h"
#include "game/content/ROOT_LanguageManager.h"
#include "game/core/config/ROOT_ConfigManager.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/CONSTANTS.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/main/ContentCheck.h"
#include "game/main/ROOT_MainManager.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/core/states/State.h"
#include "game/core/states/StateManager.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/popups/ROOT_Popup.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_LanguagePopup.h"

namespace app {
namespace {

// The folder the shipped files are taken from without --assets or GAME_ASSETS_DIR: assets/ of the working
// folder, else the first found going up from the executable's, so an installed or built game runs from
// anywhere.
std::optional<std::filesystem::path> foundShippedFolder() {
    if (std::getenv("GAME_ASSETS_DIR") || holdsShippedFiles("assets")) return std::nullopt;
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return findShippedFolder(executable.parent_path());
}

void applyOptions(const Options& options) {
    if (options.assetsDir) {
        engine::Paths::setShipped(*options.assetsDir);
    } else if (const std::optional<std::filesystem::path> found = foundShippedFolder()) {
        engine::Paths::setShipped(*found);
    }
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
        // A first start asks for a name over the menu: the proposed one is taken, as a player pressing OK would.
        if (Root::ROOT_Autoplay::AnswerNewProfilePopup()) return;
        m_pending = false;
        main->OnTransition();
    }

private:
    bool m_pending;
};

// Whether the sheets know the content id: a cutscene, or a level with a location type.
bool knownContent(const std::string& id) {
    return Root::ILevelLauncher::IsContentCutscene(id) || !Root::ROOT_PlayerProfile::GetLevelType(id, true).empty();
}

// The main configuration's debug mode on, once its scene is loaded; false before.
bool switchDebugModeOn() {
    Root::ROOT_MainConfig* config = engine::findObjectOfType<Root::ROOT_MainConfig>(true);
    if (!config) return false;
    config->debugMode = true;
    return true;
}

// The --debug-level start: the debug level is set before the base scene opens, and the main
// configuration's debug mode is switched on once its scene is loaded, before the boot reads it (the boot
// drops a debug start outside debug mode). Once the game has loaded its sheets the id is checked
// against them.
class DebugStart {
public:
    explicit DebugStart(const std::optional<std::string>& level)
        : m_level(level.value_or("")), m_pending(level.has_value()), m_unchecked(level.has_value()) {
        if (level) Root::ROOT_MainManager::DebugData().Level = *level;
    }

    void afterFrame() {
        checkLevel();
        if (m_pending && switchDebugModeOn()) m_pending = false;
    }

    // The refusal of an id the sheets do not know; empty until then, and for a known one.
    const std::string& refusal() const { return m_refusal; }

private:
    void checkLevel() {
        const Root::ROOT_MainManager* main = Root::Managers::MainManager();
        if (!m_unchecked || !main || !main->GameLoaded) return;
        m_unchecked = false;
        if (knownContent(m_level)) return;
        m_refusal = "bad value for --debug-level: \"" + m_level +
                    "\" (no level or cutscene of the sheets has that id; expected one such as 1_2, or Intro, Outro, "
                    "Credits)";
    }

    std::string m_level;
    bool m_pending;
    bool m_unchecked;
    std::string m_refusal;
};

// The --language start: the code becomes the run language before the language manager starts, and is
// checked against the languages the game ships once their configuration is there.
class LanguageStart {
public:
    explicit LanguageStart(const std::optional<std::string>& code) : m_code(code.value_or("")), m_pending(code.has_value()) {
        Root::ROOT_LanguageManager::SetRunLanguage(code ? languageNamed(*code) : std::nullopt);
    }
    ~LanguageStart() { Root::ROOT_LanguageManager::SetRunLanguage(std::nullopt); }
    LanguageStart(const LanguageStart&) = delete;
    LanguageStart& operator=(const LanguageStart&) = delete;

    void afterFrame() {
        if (!m_pending) return;
        const Root::ROOT_ConfigManager* configs = Root::Managers::ConfigManager();
        if (!configs || !configs->LanguageConfig()) return;
        m_pending = false;
        const std::vector<Root::CONSTANTS::SupportedLanguages> shipped = Root::ROOT_LanguagePopup::OfferedLanguages();
        const std::optional<Root::CONSTANTS::SupportedLanguages> wanted = languageNamed(m_code);
        if (wanted && std::find(shipped.begin(), shipped.end(), *wanted) != shipped.end()) return;
        std::string codes;
        for (const Root::CONSTANTS::SupportedLanguages language : shipped) {
            codes += (codes.empty() ? "" : ", ") + engine::enumToName(language);
        }
        m_refusal = "bad value for --language: \"" + m_code + "\" (expected a language the game ships: " + codes + ")";
    }

    const std::string& refusal() const { return m_refusal; }

private:
    // The language whose code name (en, zhHant) or stored name (zh-Hant) the code is.
    static std::optional<Root::CONSTANTS::SupportedLanguages> languageNamed(const std::string& code) {
        for (const Root::CONSTANTS::SupportedLanguages language : Root::CONSTANTS::AllLanguages()) {
            if (code == engine::enumToName(language) || code == Root::CONSTANTS::LanguageCodeName(language)) return language;
        }
        return std::nullopt;
    }

    std::string m_code;
    bool m_pending;
    std::string m_refusal;
};

// The --autoplay start: the debug autoplay is switched on as soon as the base scene's component is
// there, before any level is prepared.
class AutoplayStart {
public:
    explicit AutoplayStart(bool wanted) : m_pending(wanted) {}

    void afterFrame() {
        if (!m_pending) return;
        Root::ROOT_Autoplay* autoplay = Root::Managers::Autoplay();
        if (!autoplay) return;
        m_pending = false;
        if (!autoplay->IsOn()) autoplay->ToggleAutoplay();
    }

private:
    bool m_pending;
};

// The --autoplay-levels start: debug mode on before the boot reads it, then, once the game has booted
// to its main menu or map, the text goes to the autoplay command as the debug panel's button sends it.
class AutoplayLevelsStart {
public:
    explicit AutoplayLevelsStart(const std::optional<std::string>& levels)
        : m_levels(levels.value_or("")), m_debugPending(levels.has_value()), m_pending(levels.has_value()) {}

    // Whether the command was sent this frame.
    bool afterFrame() {
        if (m_debugPending && switchDebugModeOn()) m_debugPending = false;
        if (!m_pending || !booted()) return false;
        m_pending = false;
        Root::ROOT_Autoplay::AutoplayCommand(m_levels);
        return true;
    }

private:
    static bool booted() {
        const Root::ROOT_MainManager* main = Root::Managers::MainManager();
        return main && main->GameLoaded && !main->IsLoadingScene && !main->DuringSetOrPush() &&
               (main->IsDuringMainMenu() || main->IsDuringMainMap());
    }

    std::string m_levels;
    bool m_debugPending;
    bool m_pending;
};

// How long a run that ends by itself goes on after what it waited for, so its last screen shows.
constexpr double EndingSeconds = 3;

// When a run without --frames ends by itself: a debug start under the autoplay once its level's summary
// is open, an autoplay of levels once it is back on the map, a scripted input a few seconds after its
// last event. Any other run goes on until the game
// quits.
class RunEnd {
public:
    enum class Waits { Quit, Summary, ScriptEnd, AutoplayLevels };

    RunEnd(const Options& options, const engine::ScriptedInput* script)
        : m_script(script),
          m_waits(waitsFor(options, script)),
          m_endingFrames(static_cast<long>(std::ceil(EndingSeconds / options.dt))) {}

    void onAutoplayCommandSent() { m_autoplayCommandSent = true; }

    // After a frame: whether the run is over.
    bool afterFrame() {
        if (!m_reached) m_reached = reached();
        return m_reached && m_endingFrames-- <= 0;
    }

    // The start line of a run without --frames that nobody sees, so nobody can close it.
    std::string announcement() const {
        switch (m_waits) {
        case Waits::Summary: return "no screen and no --frames: it ends a few seconds after the level's summary opens";
        case Waits::ScriptEnd: return "no screen and no --frames: it ends a few seconds after the input's last event";
        case Waits::AutoplayLevels:
            return "no screen and no --frames: it ends a few seconds after the autoplay is back on the map";
        case Waits::Quit: break;
        }
        return "no screen and no --frames: it runs until the game quits (Ctrl+C stops it)";
    }

private:
    static Waits waitsFor(const Options& options, const engine::ScriptedInput* script) {
        if (options.frames) return Waits::Quit;
        if (options.autoplay && options.debugLevel) return Waits::Summary;
        if (options.autoplayLevels) return Waits::AutoplayLevels;
        return script ? Waits::ScriptEnd : Waits::Quit;
    }

    bool reached() const {
        switch (m_waits) {
        case Waits::Summary: return summaryOpen();
        case Waits::ScriptEnd: return m_script->finished();
        case Waits::AutoplayLevels: return m_autoplayCommandSent && autoplayBackOnTheMap();
        case Waits::Quit: break;
        }
        return false;
    }

    // The autoplay turned itself off (at the end of its levels, or on a level number it did not know)
    // and the map or main menu is shown.
    static bool autoplayBackOnTheMap() {
        const Root::ROOT_MainManager* main = Root::Managers::MainManager();
        return !Root::ROOT_Autoplay::IsAutoplayEnabled() && main && !main->IsLoadingScene &&
               !main->DuringSetOrPush() && (main->IsDuringMainMap() || main->IsDuringMainMenu());
    }

    static bool summaryOpen() {
        const Root::ROOT_UIManager* ui = Root::Managers::UIManager();
        const Root::ROOT_Popup* summary = ui ? ui->SummaryPopup() : nullptr;
        return summary && summary->IsOpen();
    }

    const engine::ScriptedInput* m_script;
    Waits m_waits;
    long m_endingFrames;
    bool m_reached = false;
    bool m_autoplayCommandSent = false;
};

// The longest step a windowed frame takes, so a stall (a dragged window, a debugger) is not one huge jump.
constexpr double LongestClockStep = 0.25;

// How frames advance. Fixed steps of --dt as fast as they run: headless runs and screenshots, so a run
// and its picture are the same every time; shipped files are read as each frame starts. With a window
// and no screenshot, the clock: each frame steps the real time since the previous one, frames start
// every --dt seconds and shipped files are read on worker threads, so a long read does not stall a frame.
// --steady: fixed steps in a window, paced to start every --dt seconds.
class FrameClock {
public:
    FrameClock(const Options& options, bool fromClock, bool paced)
        : m_dt(options.dt),
          m_fromClock(fromClock),
          m_paced(paced),
          m_last(std::chrono::steady_clock::now()),
          m_nextStart(m_last) {}

    // One frame; false once the loop has quit.
    bool tick(engine::Loop& loop) {
        if (!m_fromClock) {
            const bool ran = loop.runHeadless(1, m_dt) == 1;
            if (m_paced) waitForNextStart(std::chrono::steady_clock::now());
            return ran;
        }
        const auto now = std::chrono::steady_clock::now();
        const double real = std::chrono::duration<double>(now - m_last).count();
        m_last = now;
        const bool ran = loop.tick(std::min(real, LongestClockStep), real);
        waitForNextStart(now);
        return ran;
    }

private:
    void waitForNextStart(std::chrono::steady_clock::time_point now) {
        m_nextStart = std::max(m_nextStart + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                 std::chrono::duration<double>(m_dt)),
                               now);
        std::this_thread::sleep_until(m_nextStart);
    }

    double m_dt;
    bool m_fromClock;
    bool m_paced;
    std::chrono::steady_clock::time_point m_last;
    std::chrono::steady_clock::time_point m_nextStart;
};

// The render module for a run that draws, in a window or into screenshots; none for one that does not.
// Loaded before the run starts, so a module that cannot be loaded fails the start (error says why).
const engine::RenderModuleEntries* renderModuleFor(const Options& options, bool windowed, std::string& error) {
    if (!windowed && !options.screenshot && options.frameShots.empty()) return nullptr;
    const engine::RenderModule& module = engine::RenderModule::besideExecutable();
    if (!module.isLoaded()) {
        error = module.error();
        return nullptr;
    }
    return &module.entries();
}

// Writes the frames asked for by --screenshot-at as they end; remembers the first file that failed.
class FrameShots {
public:
    // render: the loaded render module's entries, when there are shots.
    FrameShots(const std::vector<Options::FrameShot>& shots, const engine::RenderModuleEntries* render)
        : m_shots(shots), m_render(render) {}

    void afterFrame(int frame) {
        for (const Options::FrameShot& shot : m_shots) {
            if (shot.frame != frame || m_render->saveScreenshot(shot.file) || m_failed) continue;
            m_failed = shot.file;
        }
    }
    const std::optional<std::string>& failed() const { return m_failed; }

private:
    const std::vector<Options::FrameShot>& m_shots;
    const engine::RenderModuleEntries* m_render;
    std::optional<std::string> m_failed;
};

struct FramesRun {
    int frames = 0;
    std::optional<std::string> failedShot;
    std::string refusal;  // a flag value found bad during the run
};

FramesRun runFrames(engine::Loop& loop, const Options& options, const engine::RenderModuleEntries* render,
                    bool windowed, bool fromClock, RunEnd& end, LanguageStart& languageStart) {
    PlayPresser presser(options.pressPlay);
    DebugStart debugStart(options.debugLevel);
    AutoplayStart autoplayStart(options.autoplay);
    AutoplayLevelsStart autoplayLevelsStart(options.autoplayLevels);
    FrameClock clock(options, fromClock, windowed && options.steady);
    LevelSeeds seeds(options.seed);
    FrameShots shots(options.frameShots, render);
    const int limit = frameLimit(options);
    int ran = 0;
    while (ran < limit && clock.tick(loop)) {
        ++ran;
        seeds.afterFrame();
        debugStart.afterFrame();
        if (!debugStart.refusal().empty()) break;
        languageStart.afterFrame();
        if (!languageStart.refusal().empty()) break;
        autoplayStart.afterFrame();
        if (autoplayLevelsStart.afterFrame()) end.onAutoplayCommandSent();
        presser.afterFrame();
        shots.afterFrame(ran);
        if (end.afterFrame()) break;
    }
    const std::string& refusal = debugStart.refusal().empty() ? languageStart.refusal() : debugStart.refusal();
    return {ran, shots.failed(), refusal};
}

// The class name without its namespace.
std::string simpleClassName(const Root::State& state) {
    const std::string type = engine::demangle(typeid(state).name());
    const auto cut = type.find_last_of(':');
    return cut == std::string::npos ? type : type.substr(cut + 1);
}

void printStates(std::ostream& out) {
    const Root::ROOT_MainManager* main = Root::Managers::MainManager();
    const Root::StateManager* states = main ? main->StateManager() : nullptr;
    if (!states) return;
    for (const Root::State* state : states->StatesTopFirst()) out << simpleClassName(*state) << "\n";
}

// A debug run's timeline errors are on its debug screen only; a run without a screen prints them.
void printTimelineErrors(std::ostream& out) {
    const Root::ROOT_DebugManager* debug = Root::Managers::DebugManager();
    if (!debug) return;
    for (const std::string& error : debug->TimelineErrorLog()) out << "timeline error: " << error << "\n";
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

// The window and its sound when the run has one, from the render module; nothing of it headless. The
// window is added to the loop first, so the events it pumps are sampled in the same frame.
class Output {
public:
    Output(engine::Loop& loop, const engine::RenderModuleEntries* render, bool windowed) : m_loop(loop) {
        if (!windowed) return;
        m_window = render->openWindow();
        m_loop.addSystem(*m_window);
        // A window in memory has nobody to hear it.
        if (!onScreen()) return;
        m_audio = render->openAudio();
        engine::Audio::setBackend(m_audio.get());
    }
    ~Output() {
        if (m_window) m_loop.removeSystem(*m_window);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    engine::GameWindow* window() const { return m_window.get(); }
    // Whether somebody can see the run: a window on a screen, not headless or in memory.
    bool onScreen() const { return m_window && m_window->onScreen(); }
    bool failed() const { return m_window && !m_window->isOpen(); }

private:
    engine::Loop& m_loop;
    std::unique_ptr<engine::GameWindow> m_window;
    std::unique_ptr<engine::AudioBackend> m_audio;
};

// The other areas' parts of the frame, in the order the frame needs them: physics in the fixed steps;
// tweens, then animators and skeletons, then sound and video in the animation phase; visibility in the
// render phase.
class Systems {
public:
    explicit Systems(engine::Loop& loop) : m_loop(loop) {
        for (engine::LoopSystem* system : all()) m_loop.addSystem(*system);
    }
    ~Systems() {
        for (engine::LoopSystem* system : all()) m_loop.removeSystem(*system);
    }
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

private:
    std::vector<engine::LoopSystem*> all() {
        return {&m_physics, &m_tweens, &m_animators, &m_skeletons, &m_audio, &m_video, &m_visibility};
    }

    engine::Loop& m_loop;
    engine::PhysicsSystem m_physics;
    engine::TweenSystem m_tweens;
    engine::AnimationSystem m_animators;
    engine::SkeletonSystem m_skeletons;
    engine::AudioSystem m_audio;
    engine::VideoSystem m_video;
    engine::RendererVisibility m_visibility;
};

// The devices' part of the frame: the shipped controller mapping, and a scripted input file in place of
// the devices when one is given. Outlives the loop's ticks; uninstalls itself at the end of the run.
class Devices {
public:
    Devices(engine::Loop& loop, const Options& options, engine::GameWindow* window) : m_loop(loop) {
        engine::Input::reset();
        engine::Controllers::reset();
        engine::Controllers::loadMapping(engine::Paths::shipped() / "input" / "mapping.json");
        m_loop.addSystem(m_system);
        if (options.inputScript) {
            m_scripted = true;
            m_script.setConditions(scriptConditions());
            if (!m_script.load(*options.inputScript)) m_error = "the input script " + *options.inputScript + " could not be read";
            engine::Input::setBackend(&m_script);
        } else if (window) {
            engine::Input::setBackend(&window->devices());
        }
    }
    ~Devices() {
        m_loop.removeSystem(m_system);
        engine::Input::reset();
    }
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;

    const std::string& error() const { return m_error; }
    // The scripted input of --input; none without it.
    const engine::ScriptedInput* script() const { return m_scripted ? &m_script : nullptr; }

private:
    engine::Loop& m_loop;
    bool m_scripted = false;
    engine::InputSystem m_system;
    engine::ScriptedInput m_script;
    std::string m_error;
};

// The data folder, made if missing; an error when it cannot be (a plain file in its place, no rights).
std::string dataFolderError() {
    const std::filesystem::path folder = engine::Paths::data();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::is_directory(folder)) return {};
    return "the data folder " + folder.string() + " cannot be used: " +
           (error ? error.message() : std::string("it is not a folder")) + " (choose another with --data-dir)";
}

// The data folder of a --check-content run without --data-dir: a fresh one, so the check neither depends on
// nor changes the player's saves; removed at the end of the run.
class ScratchDataFolder {
public:
    explicit ScratchDataFolder(const Options& options) {
        if (!options.checkContent || options.dataDir) return;
        m_folder = std::filesystem::temp_directory_path() / ("game-check-content-" + std::to_string(getpid()));
        std::error_code ignored;
        std::filesystem::remove_all(*m_folder, ignored);
        engine::Paths::setData(*m_folder);
    }
    ~ScratchDataFolder() {
        if (!m_folder) return;
        std::error_code ignored;
        std::filesystem::remove_all(*m_folder, ignored);
    }
    ScratchDataFolder(const ScratchDataFolder&) = delete;
    ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

private:
    std::optional<std::filesystem::path> m_folder;
};

// "1 error", "2 errors".
std::string counted(size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

// How long in game time the start-up, and then each level, may take before the check gives it up as a fault.
constexpr double CheckStepSeconds = 120;

// The --check-content run: frames until every level was prepared, then one line per fault and a count.
// The console's own lines stay out of the output (--verbose lets them through): the faults are the output.
int checkContent(engine::Loop& loop, const Options& options, std::ostream& out) {
    std::optional<engine::LogCapture> quiet;
    if (!options.verbose) quiet.emplace();
    Root::ContentCheck check(static_cast<long>(std::ceil(CheckStepSeconds / options.dt)));
    // A frame first: before it, what the check reads may still be an earlier run's in this process.
    while (loop.runHeadless(1, options.dt) == 1 && !check.AfterFrame()) {
    }
    loop.quit();
    quiet.reset();
    for (const Root::ContentCheck::Fault& fault : check.Faults()) {
        out << fault.where << (fault.warning ? ": warning: " : ": error: ") << fault.text << "\n";
    }
    const size_t errors = check.ErrorCount();
    out << "content check: " << counted(check.LevelsPrepared(), "level") << " prepared, " << counted(errors, "error")
        << ", " << counted(check.Faults().size() - errors, "warning") << "\n";
    return errors == 0 ? 0 : 1;
}

std::string missingBaseScene() {
    return "the scene \"base\" could not be opened from " + engine::Paths::shipped().string() +
           " (give the folder of the shipped files with --assets DIR or GAME_ASSETS_DIR)";
}

}  // namespace

int runGame(const Options& options, std::ostream& out, std::ostream& err) {
    applyOptions(options);
    const ScratchDataFolder scratch(options);
    engine::app::clearQuitRequest();
    try {
        if (const std::string error = dataFolderError(); !error.empty()) {
            err << "error: " << error << "\n";
            return 1;
        }
        const bool windowed = wantsWindow(options, engine::displayPresent());
        std::string renderError;
        const engine::RenderModuleEntries* render = renderModuleFor(options, windowed, renderError);
        if (!renderError.empty()) {
            err << "error: " << renderError << "\n";
            return 1;
        }
        engine::Loop loop;
        const Output output(loop, render, windowed);
        if (output.failed()) {
            err << "error: the game window could not be opened\n";
            return 1;
        }
        const Devices devices(loop, options, output.window());
        if (!devices.error().empty()) {
            err << "error: " << devices.error() << "\n";
            return 1;
        }
        const Systems systems(loop);
        const bool fromClock = windowed && !options.steady && !options.screenshot && options.frameShots.empty();
        // How shipped files are read (see FrameClock), chosen before the first scene asks for any.
        const engine::ScopedFileReadMode reads(fromClock ? engine::FileRequest::Mode::OnWorkers
                                                         : engine::FileRequest::Mode::AtFrameStart);
        // Before the base scene: its language manager takes the run language when it starts.
        LanguageStart languageStart(options.language);
        if (!engine::SceneManager::loadScene("base")) {
            err << "error: " << missingBaseScene() << "\n";
            return 1;
        }
        if (options.checkContent) return checkContent(loop, options, out);
        RunEnd end(options, devices.script());
        if (!output.onScreen() && !options.frames) out << end.announcement() << "\n";
        const FramesRun run = runFrames(loop, options, render, windowed, fromClock, end, languageStart);
        if (!run.refusal.empty()) {
            err << "game: " << run.refusal << "\n";
            return 2;
        }
        std::optional<std::string> failedShot = run.failedShot;
        if (!failedShot && options.screenshot && !render->saveScreenshot(*options.screenshot)) {
            failedShot = options.screenshot;
        }
        if (options.printState) printStates(out);
        printTimelineErrors(out);
        loop.quit();
        const bool saved = engine::Prefs::instance().save();
        if (const std::optional<std::string>& failure = Root::ROOT_MainManager::BootFailure()) {
            err << "error: " << *failure << "\n";
            return 1;
        }
        if (failedShot) {
            err << "error: the screenshot could not be written to " << *failedShot << "\n";
            return 1;
        }
        if (!saved) {
            err << "error: the game's data could not be saved in " << engine::Paths::data().string() << "\n";
            return 1;
        }
        if (options.printPrefs) printPrefs(out);
        out << "ran " << run.frames << " frames, " << engine::formatFixed(engine::Time::time(), 2)
            << " s of game time\n";
        return 0;
    } catch (const std::exception& e) {
        err << "error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
