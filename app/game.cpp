#include "app/game.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "engine/base/app.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/core/loop.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"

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

}  // namespace

int runGame(const Options& options, std::ostream& out) {
    applyOptions(options);
    engine::app::clearQuitRequest();
    try {
        engine::Loop loop;
        if (!engine::SceneManager::loadScene("base")) {
            out << "error: the scene \"base\" could not be opened from " << engine::Paths::shipped().string() << "\n";
            return 1;
        }
        const int frames = loop.runHeadless(frameLimit(options), options.dt);
        loop.quit();
        engine::Prefs::instance().save();
        out << "ran " << frames << " frames, " << engine::formatFixed(engine::Time::time(), 2)
            << " s of game time\n";
        return 0;
    } catch (const std::exception& e) {
        out << "error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace app
