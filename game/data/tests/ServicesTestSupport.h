#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/numbers.h"
#include "engine/core/component.h"
#include "game/data/services/IContentScenes.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/data/services/ITranslations.h"

// Stand-ins for the services the data reaches above itself: the data's tests link no library above it.
namespace Root::testing_services {

// Scenes of content ids "<location number>_...": the scene the lookup gives that number, "" for none.
class FakeScenes : public engine::Component, public IContentScenes {
public:
    using LocationLookup = std::function<std::optional<std::string>(int locationNo)>;

    std::string GetSceneForContent(const std::string& contentID) const override {
        const size_t separator = contentID.find('_');
        const std::optional<int> locationNo =
            separator == std::string::npos ? std::nullopt : engine::parseInt(contentID.substr(0, separator));
        const std::optional<std::string> scene = locationNo && sceneOfLocation ? sceneOfLocation(*locationNo) : std::nullopt;
        return scene.value_or("");
    }

    LocationLookup sceneOfLocation;
};

// Translations from a table; a key without one comes back as it is.
class FakeTranslations : public engine::Component, public ITranslations {
public:
    std::string Item(const std::string& id) const override {
        const auto found = texts.find(id);
        return found == texts.end() ? id : found->second;
    }

    std::map<std::string, std::string> texts;
};

// A level launcher that only tells which level and content are played, their sheets, whether its gameplay
// plays and takes the input, whether a game cutscene runs or a restart, and its current timeline; it
// counts the transitions asked of it.
class FakeLevelLauncher : public engine::Component, public ILevelLauncher {
public:
    const std::string& CurrentLevelID() const override { return levelID; }
    const std::string& ContentID() const override { return contentID; }
    int LocationNo() const override { return locationNo; }
    std::string LevelName() const override { return levelName; }
    const ROOT_TimelineSheet* IntroSheet() const override { return introSheet.get(); }
    const ROOT_TimelineSheet* OutroSheet() const override { return outroSheet.get(); }
    bool IsPlayingContent() const override { return !levelID.empty() || cutsceneRunning; }
    bool GameplayIsActive() const override { return gameplayActive; }
    bool CutsceneRunning() const override { return cutsceneRunning; }
    bool IsPlayingGameplay() const override { return gameplayPlaying; }
    bool IsRestarting() const override { return restarting; }
    TimelinePlayer* CurrentTimeline() const override { return timeline; }
    void OnTransition() override { ++transitions; }

    std::string levelID;
    std::string contentID;
    int locationNo = -1;
    std::string levelName;
    std::unique_ptr<ROOT_TimelineSheet> introSheet;
    std::unique_ptr<ROOT_TimelineSheet> outroSheet;
    bool gameplayActive = false;
    bool cutsceneRunning = false;
    bool gameplayPlaying = false;
    bool restarting = false;
    TimelinePlayer* timeline = nullptr;
    int transitions = 0;
};

}  // namespace Root::testing_services
