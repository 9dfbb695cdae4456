// The whole game's figures, measured on child processes of the game executable beside this one: the CPU
// time (user + system, from wait4) of the boot to the main menu, and the CPU time per frame of the idle
// main menu, a diner level and the busy benchmark level (bench/busy_level/) under autoplay. A frame's
// cost is the difference of two runs that stop at the two ends of a window of frames, over its frames:
// with a fixed seed and frame time both runs are the same up to the first end, so process start, boot
// and exit cancel out. The CSV event log of the longer run proves the window shows what it should.
// GAME_BENCH_QUICK=1 shortens every window and runs each once: a check that the benchmarks still work.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr double FrameSeconds = 1.0 / 60;  // the game's default --dt
// Frames of the boot to the main menu: splash screens and the loading screen's least time.
constexpr long BootFrames = 192;
// No run of these takes nearly as long; one that does has hung.
constexpr auto Deadline = 300s;
constexpr long QuickWindowFrames = 60;
constexpr int Iterations = 3;
constexpr int QuickIterations = 1;

const char* const BusyLevel = "5_1";       // a customer at each of the room's 30 tables
const char* const OneCustomerLevel = "5_2";  // the same room with one customer
constexpr int BusyCustomers = 30;
const char* const DinerLevel = "1_1";

bool quick() { return std::getenv("GAME_BENCH_QUICK") != nullptr; }

// What every benchmark shares: the game, the two assets folders and a scratch folder for the runs.
struct Setup {
    fs::path game;
    fs::path demoAssets;
    fs::path busyAssets;  // the demo's assets with the busy level's overlay
    fs::path scratch;
    int runs = 0;         // runs of the game so far, naming their data folders
    bool failed = false;  // some benchmark stopped with an error
};

fs::path gameBesideThisProgram() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : self.parent_path() / "game";
}

fs::path makeScratch() {
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    if (error) return {};
    std::string pattern = (temp / "bench_game-XXXXXX").string();
    return mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
}

// The busy level's overlay over a copy of the demo's assets; empty when it cannot be made.
fs::path assembleBusyAssets(const fs::path& demo, const fs::path& scratch) {
    const fs::path overlay = fs::path(GAME_SOURCE_DIR) / "bench" / "busy_level" / "assets";
    const fs::path busy = scratch / "assets-busy";
    std::error_code error;
    fs::copy(demo, busy, fs::copy_options::recursive, error);
    if (!error) fs::copy(overlay, busy, fs::copy_options::recursive | fs::copy_options::overwrite_existing, error);
    return error ? fs::path() : busy;
}

// Why the benchmarks cannot run; empty when they can.
std::string prepare(Setup& setup) {
    setup.game = gameBesideThisProgram();
    if (!fs::is_regular_file(setup.game)) return "no game executable beside this program (build the game target)";
    setup.demoAssets = fs::path(GAME_SOURCE_DIR) / "assets";
    setup.scratch = makeScratch();
    if (setup.scratch.empty()) return "no scratch folder could be made in the temporary folder (TMPDIR)";
    setup.busyAssets = assembleBusyAssets(setup.demoAssets, setup.scratch);
    if (setup.busyAssets.empty()) return "the busy level's assets could not be assembled in " + setup.scratch.string();
    return {};
}

// ---- one run of the game ----

struct Child {
    bool ended = false;      // exited by itself with code 0 before the deadline
    std::string why;         // why not
    double cpuSeconds = 0;   // user + system
    std::string out;         // standard output and error
    std::string eventLog;    // the CSV event log of its data folder
};

std::string fileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string eventLogIn(const fs::path& data) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(data / "log", error)) {
        if (entry.path().extension() == ".csv") return fileText(entry.path());
    }
    return {};
}

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; }

std::string describe(int status, bool timedOut) {
    if (timedOut) return "it was still running after " + std::to_string(Deadline.count()) + " s";
    if (WIFSIGNALED(status)) return "it was killed by signal " + std::to_string(WTERMSIG(status));
    return "it exited with code " + std::to_string(WEXITSTATUS(status));
}

// Waits for the child, killing it at the deadline; its resource use comes with it.
Child waitFor(pid_t pid) {
    const auto until = std::chrono::steady_clock::now() + Deadline;
    int status = 0;
    rusage usage{};
    bool timedOut = false;
    for (;;) {
        const pid_t done = wait4(pid, &status, WNOHANG, &usage);
        if (done == pid || (done < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            wait4(pid, &status, 0, &usage);
            timedOut = true;
            break;
        }
        std::this_thread::sleep_for(5ms);
    }
    Child child;
    child.ended = !timedOut && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (!child.ended) child.why = describe(status, timedOut);
    child.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return child;
}

// `game --headless --seed 1` on a fresh data folder with the given assets and flags, its output in a file.
Child runGame(Setup& setup, const fs::path& assets, const std::vector<std::string>& flags) {
    const std::string run = std::to_string(++setup.runs);
    const fs::path data = setup.scratch / ("data-" + run);
    const fs::path output = setup.scratch / ("out-" + run);
    std::vector<std::string> args = {setup.game.string(), "--headless", "--seed",  "1",
                                     "--data-dir",        data.string(), "--assets", assets.string()};
    args.insert(args.end(), flags.begin(), flags.end());
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, setup.game.c_str(), &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    Child child;
    if (spawnError != 0) {
        child.why = "it could not be started: " + std::string(std::strerror(spawnError));
    } else {
        child = waitFor(pid);
        child.out = fileText(output);
        child.eventLog = eventLogIn(data);
    }
    std::error_code error;
    fs::remove_all(data, error);
    fs::remove(output, error);
    return child;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The state stack that --print-state printed, top first: the class names just before the last line.
std::vector<std::string> stateStack(const std::string& out) {
    std::vector<std::string> lines = linesOf(out);
    while (!lines.empty() && !lines.back().starts_with("ran ")) lines.pop_back();
    if (!lines.empty()) lines.pop_back();
    while (!lines.empty() && lines.back().starts_with("timeline error: ")) lines.pop_back();
    auto first = lines.end();
    while (first != lines.begin() && std::prev(first)->ends_with("State")) --first;
    return {first, lines.end()};
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : " ") + part;
    return text.empty() ? "(none)" : text;
}

// The figure "ran N frames" of the run's last line; 0 without it.
long framesRan(const std::string& out) {
    const std::vector<std::string> lines = linesOf(out);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
        if (line->starts_with("ran ")) return std::strtol(line->c_str() + 4, nullptr, 10);
    }
    return 0;
}

// ---- what a level's event log tells ----

// A level run's CSV event log read for the benchmarks: when the gameplay ran, when each customer was in
// the room and when each ordered. Times are seconds since start, as the log writes them.
class LevelLog {
public:
    explicit LevelLog(const std::string& csv) {
        for (const std::string& line : linesOf(csv)) read(fieldsOf(line));
    }

    // Customers spawned and not yet gone through a despawn point.
    int customersAt(double t) const {
        int present = 0;
        for (const auto& [name, stay] : m_customers) present += stay.first <= t && t < stay.second;
        return present;
    }
    int ordersBy(double t) const {
        int orders = 0;
        for (double at : m_orders) orders += at <= t;
        return orders;
    }
    bool playingAt(double t) const { return m_started <= t && t < m_finished; }
    bool completed() const { return m_completed; }

private:
    static constexpr double Never = std::numeric_limits<double>::infinity();

    static std::vector<std::string> fieldsOf(const std::string& line) {
        std::vector<std::string> fields;
        std::istringstream in(line);
        for (std::string field; std::getline(in, field, ';');) fields.push_back(field);
        return fields;
    }

    // A customer's spawned actor: "customer" and its instance number (the template is "customer(Clone)").
    static bool isCustomer(const std::string& actor) {
        return actor.size() > 8 && actor.starts_with("customer") &&
               actor.find_first_not_of("0123456789", 8) == std::string::npos;
    }

    void read(const std::vector<std::string>& f) {
        if (f.size() < 3) return;
        char* end = nullptr;
        const double t = std::strtod(f[0].c_str(), &end);
        if (end == f[0].c_str()) return;
        const std::string& message = f[2];
        if (message == "Actor started playing animation." && f.size() > 4 && isCustomer(f[4])) {
            m_customers.try_emplace(f[4], t, Never);
        } else if (message.starts_with("Path Walker reached target") && f.size() > 5 &&
                   f.back().find("Despawn") != std::string::npos) {
            if (auto found = m_customers.find(f[4]); found != m_customers.end()) found->second.second = t;
        } else if (message == "Customer ordered.") {
            m_orders.push_back(t);
        } else if (message == "GameplayStarted") {
            m_started = t;
        } else if (message == "GameplayFinished") {
            m_finished = t;
        } else if (message == "Level complete.") {
            m_completed = true;
        }
    }

    std::map<std::string, std::pair<double, double>> m_customers;  // arrival and departure
    std::vector<double> m_orders;
    double m_started = Never;
    double m_finished = Never;
    bool m_completed = false;
};

// ---- frame windows ----

// The runs stop after `from` and after `to` frames; the window is the frames between.
struct Window {
    long from = 0;
    long to = 0;
    long frames() const { return to - from; }
    double fromSeconds() const { return static_cast<double>(from) * FrameSeconds; }
    double toSeconds() const { return static_cast<double>(to) * FrameSeconds; }
};

Window window(long from, long to) { return {from, quick() ? from + QuickWindowFrames : to}; }

// What a window's runs must show; returns the fault, empty when they show it.
using WindowCheck = std::function<std::string(const Child& shorter, const Child& longer, const Window&)>;

struct Figure {
    double seconds = 0;  // CPU time per frame of the window
    std::string error;
};

Figure cpuPerFrame(Setup& setup, const fs::path& assets, std::vector<std::string> flags, const Window& w,
                   const WindowCheck& check) {
    flags.insert(flags.end(), {"--frames", std::to_string(w.from)});
    const Child shorter = runGame(setup, assets, flags);
    flags.back() = std::to_string(w.to);
    const Child longer = runGame(setup, assets, flags);
    if (!shorter.ended || !longer.ended) return {0, "a run of the game failed: " + shorter.why + longer.why};
    if (std::string fault = check(shorter, longer, w); !fault.empty()) return {0, fault};
    return {(longer.cpuSeconds - shorter.cpuSeconds) / static_cast<double>(w.frames()), {}};
}

std::vector<std::string> levelFlags(const char* level) { return {"--debug-level", level, "--autoplay"}; }

std::string at(double t) { return std::to_string(static_cast<int>(t)) + " s"; }

// The level's gameplay runs through the window and holds `customers` customers at both of its ends.
std::string checkLevel(const LevelLog& log, const Window& w, int customers) {
    if (!log.playingAt(w.fromSeconds()) || !log.playingAt(w.toSeconds())) {
        return "the level's gameplay does not run from " + at(w.fromSeconds()) + " to " + at(w.toSeconds());
    }
    if (customers < 0) return {};
    for (double t : {w.fromSeconds(), w.toSeconds()}) {
        const int present = log.customersAt(t);
        if (present != customers) {
            return "at " + at(t) + " the room holds " + std::to_string(present) + " customers, not " +
                   std::to_string(customers);
        }
    }
    return {};
}

WindowCheck levelCheck(int customers, int ordered = 0) {
    return [customers, ordered](const Child&, const Child& longer, const Window& w) {
        const LevelLog log(longer.eventLog);
        std::string fault = checkLevel(log, w, customers);
        if (fault.empty() && log.ordersBy(w.fromSeconds()) < ordered) {
            fault = "not every customer has ordered by " + at(w.fromSeconds());
        }
        return fault;
    };
}

// ---- the benchmarks ----

void fail(benchmark::State& state, Setup& setup, const std::string& why) {
    setup.failed = true;
    state.SkipWithError(why.c_str());
}

// The process from its start to the main menu on top: dynamic linking, the boot, the splash screens.
void bootToMainMenu(benchmark::State& state, Setup& setup) {
    for (auto _ : state) {
        const Child run = runGame(setup, setup.demoAssets, {"--frames", std::to_string(BootFrames), "--print-state"});
        if (!run.ended) return fail(state, setup, "the boot failed: " + run.why);
        if (stateStack(run.out) != std::vector<std::string>{"MainMenuState"}) {
            return fail(state, setup, "after the boot the states are " + joined(stateStack(run.out)));
        }
        state.SetIterationTime(run.cpuSeconds);
    }
}

void measureWindow(benchmark::State& state, Setup& setup, const fs::path& assets,
                   const std::vector<std::string>& flags, const Window& w, const WindowCheck& check) {
    for (auto _ : state) {
        const Figure figure = cpuPerFrame(setup, assets, flags, w, check);
        if (!figure.error.empty()) return fail(state, setup, figure.error);
        state.SetIterationTime(figure.seconds);
    }
    state.counters["frames"] = static_cast<double>(w.frames());
}

// A frame of the main menu with nothing to do.
void idleMainMenu(benchmark::State& state, Setup& setup) {
    const WindowCheck onTop = [](const Child& shorter, const Child& longer, const Window&) -> std::string {
        for (const Child* run : {&shorter, &longer}) {
            if (stateStack(run->out) != std::vector<std::string>{"MainMenuState"}) {
                return "the main menu is not alone on top: " + joined(stateStack(run->out));
            }
        }
        return {};
    };
    measureWindow(state, setup, setup.demoAssets, {"--print-state"}, window(300, 1800), onTop);
}

// A frame of the diner's first level while its gameplay runs, between its intro and its summary (the
// gameplay starts at about 19 s, after the loading screens).
void dinerLevel(benchmark::State& state, Setup& setup) {
    measureWindow(state, setup, setup.demoAssets, levelFlags(DinerLevel), window(1260, 3810), levelCheck(-1));
}

// A frame with all 30 customers seated at once: every one has ordered, the waiter serves the first.
void busyLevel(benchmark::State& state, Setup& setup) {
    measureWindow(state, setup, setup.busyAssets, levelFlags(BusyLevel), window(1620, 3120),
                  levelCheck(BusyCustomers, BusyCustomers));
    state.counters["customers"] = BusyCustomers;
}

// The cost of a customer in a frame: the busy level less the one-customer level over the same window, in
// which both levels' waiter does the same (it serves the first customer, in the same frame), over the
// 29 customers more. In the window the busy level's customers walk in, sit down and order.
void costPerCustomer(benchmark::State& state, Setup& setup) {
    const Window w = window(600, 1620);
    double busySum = 0;
    double oneSum = 0;
    for (auto _ : state) {
        const Figure busy =
            cpuPerFrame(setup, setup.busyAssets, levelFlags(BusyLevel), w, levelCheck(BusyCustomers));
        const Figure one = cpuPerFrame(setup, setup.busyAssets, levelFlags(OneCustomerLevel), w, levelCheck(1));
        if (!busy.error.empty() || !one.error.empty()) return fail(state, setup, busy.error + one.error);
        busySum += busy.seconds;
        oneSum += one.seconds;
        state.SetIterationTime((busy.seconds - one.seconds) / (BusyCustomers - 1));
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["busy_us"] = busySum / runs * 1e6;
    state.counters["one_customer_us"] = oneSum / runs * 1e6;
    state.counters["frames"] = static_cast<double>(w.frames());
}

// The busy level from the process start to a few seconds after its summary opens: it must end by itself.
void busyLevelToItsEnd(benchmark::State& state, Setup& setup) {
    long frames = 0;
    for (auto _ : state) {
        const Child run = runGame(setup, setup.busyAssets, levelFlags(BusyLevel));
        if (!run.ended) return fail(state, setup, "the busy level did not end: " + run.why);
        if (!LevelLog(run.eventLog).completed()) return fail(state, setup, "the busy level ended uncompleted");
        frames = framesRan(run.out);
        state.SetIterationTime(run.cpuSeconds);
    }
    state.counters["frames"] = static_cast<double>(frames);
}

void registerAll(Setup& setup) {
    const int iterations = quick() ? QuickIterations : Iterations;
    const auto add = [&setup](const char* name, void (*body)(benchmark::State&, Setup&)) {
        return benchmark::RegisterBenchmark(name, [body, &setup](benchmark::State& state) { body(state, setup); })
            ->UseManualTime();
    };
    add("BootToMainMenu", bootToMainMenu)->Unit(benchmark::kMillisecond);
    add("IdleMainMenuFrame", idleMainMenu)->Unit(benchmark::kMicrosecond)->Iterations(iterations);
    add("DinerLevelFrame", dinerLevel)->Unit(benchmark::kMicrosecond)->Iterations(iterations);
    add("BusyLevelFrame", busyLevel)->Unit(benchmark::kMicrosecond)->Iterations(iterations);
    add("CostPerCustomerFrame", costPerCustomer)->Unit(benchmark::kMicrosecond)->Iterations(iterations);
    add("BusyLevelToItsEnd", busyLevelToItsEnd)->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Setup setup;
    if (const std::string error = prepare(setup); !error.empty()) {
        std::cerr << "bench_game: " << error << "\n";
        return 1;
    }
    std::cout << "Time: CPU time of the game's process (user + system), per frame for the *Frame figures;\n"
                 "the CPU column is this program's own.\n";
    registerAll(setup);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    fs::remove_all(setup.scratch, error);
    return setup.failed ? 1 : 0;
}
