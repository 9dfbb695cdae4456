#include "game/levels/ROOT_LevelLauncher.h"

#include <optional>
#include <string_view>

#include "engine/base/numbers.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/IMainManagerServices.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_EventManager.h"
#include "game/data/MechanicsConnector.h"

namespace Root {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Takes the run of characters passing `accept` from the front of text; empty when there is none.
template <class Accept>
std::string_view takeRun(std::string_view& text, Accept accept) {
    size_t length = 0;
    while (length < text.size() && accept(text[length])) ++length;
    std::string_view run = text.substr(0, length);
    text.remove_prefix(length);
    return run;
}

bool takeUnderscore(std::string_view& text) {
    if (text.empty() || text.front() != '_') return false;
    text.remove_prefix(1);
    return true;
}

struct LevelIdParts {
    int locationNo;
    std::string levelNo;
    std::string flags;
};

std::optional<LevelIdParts> parseLevelId(std::string_view rest) {
    const std::string_view location = takeRun(rest, isAsciiDigit);
    if (location.empty() || !takeUnderscore(rest)) return std::nullopt;
    const std::string_view level = takeRun(rest, isAsciiDigit);
    if (level.empty()) return std::nullopt;
    const std::string flags(rest);
    if (!rest.empty()) {
        if (!takeUnderscore(rest) || takeRun(rest, isAsciiLetter).empty() || !rest.empty()) return std::nullopt;
    }
    const std::optional<int32_t> number = engine::parseInt(location);
    if (!number) return std::nullopt;
    return LevelIdParts{*number, std::string(level), flags};
}

}  // namespace

void ROOT_LevelLauncher::ClearCurrentContentIDs() {
    levelID.clear();
    _contentID.clear();
    _levelFlags.clear();
    _locationNo = -1;
    _levelNo = "-1";
}

void ROOT_LevelLauncher::SplitLevelID(const std::string& levelId, int& locationNo, std::string& levelNo,
                                      std::string& flags) const {
    const std::optional<LevelIdParts> parts = parseLevelId(levelId);
    locationNo = parts ? parts->locationNo : -1;
    levelNo = parts ? parts->levelNo : "";
    flags = parts ? parts->flags : "";
}

void ROOT_LevelLauncher::Init() {
    if (ROOT_EventManager* events = Managers::EventManager()) {
        events->IsCutsceneStandaloneReset.subscribe(this, &ROOT_LevelLauncher::OnCutsceneStandaloneReset);
    }
}

engine::Routine ROOT_LevelLauncher::UpdateData(std::string contentID, bool asStoryLevel) {
    _asStoryLevel = asStoryLevel;
    _contentID = contentID;
    const bool cutscene = IsContentCutscene(contentID);
    levelID = cutscene ? "" : contentID;
    SplitLevelID(levelID, _locationNo, _levelNo, _levelFlags);
    if (cutscene) _cutsceneRunning = true;
    co_await engine::NextFrame{};
}

void ROOT_LevelLauncher::PrepareData() {
    stopRoutine(_playing);
    _playing = startRoutine(PlayContent(contentFrames));
}

engine::Routine ROOT_LevelLauncher::PlayContent(int frames) {
    co_await engine::WaitFrames{frames};
    Exit();
}

void ROOT_LevelLauncher::Exit() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnLevelEnded(levelID);
    if (IMainManagerServices* main = Managers::MainManagerServices()) main->OnTransition();
    Cleanup();
    _cutsceneRunning = false;
}

void ROOT_LevelLauncher::Cleanup() {
    Clear(false);
    Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
}

void ROOT_LevelLauncher::Clear(bool /*cleanNow*/) { stopRoutine(_playing); }

void ROOT_LevelLauncher::ResetStandaloneCutscene() {
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnIsCutsceneStandaloneReset();
    _isCutsceneStandalone = false;
}

void ROOT_LevelLauncher::fields(engine::Fields& f) {
    f("levelID", levelID)("contentFrames", contentFrames)("FromCutscenesViewer", FromCutscenesViewer);
}

ENGINE_REGISTER(Root, ROOT_LevelLauncher, engine::Component)

ROOT_LevelLauncher* Managers::LevelLauncher() {
    return Managers::Lookup<ROOT_LevelLauncher>();
}

}  // namespace Root
