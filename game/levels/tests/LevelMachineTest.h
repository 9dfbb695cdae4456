#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/states/StateManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/StoryLevelSheetData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/sheets/ROOT_MainSpreadSheet.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/data/tests/SheetTestSupport.h"
#include "game/levels/launcher/LevelStates.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/levels/tests/LevelTestSupport.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/tests/UITestScene.h"
#include "game/levels/tests/UntoldLevelDemo.h"

namespace Root::testing_support {

// A slot that holds level data only for the levels a test adds, and writes down level updates.
class LevelsProfile : public ROOT_PlayerProfile {
public:
    ROOT_LevelData* GetLevelData(const std::string& level) const override {
        const auto found = levels.find(level);
        return found == levels.end() ? nullptr : found->second.get();
    }
    void UpdateLevelInformation(const std::string& levelName) override { updated.push_back(levelName); }
    void Add(const std::string& level, const std::string& type) {
        levels[level] = std::make_unique<ROOT_LevelData>();
        levels[level]->levelType = type;
    }

    std::map<std::string, std::unique_ptr<ROOT_LevelData>> levels;
    std::vector<std::string> updated;
};

// The main manager's part the outcome reaches: what it is asked, and which levels are mystery locations.
class OutcomeMainManager : public ::testing_support::MainManagerStandIn {
public:
    void ReplayContent() override { calls.push_back("ReplayContent"); }
    void ReplayDebugLevel() override { calls.push_back("ReplayDebugLevel"); }
    void OnTransition() override { calls.push_back("OnTransition"); }
    void LoadMap() override { calls.push_back("LoadMap"); }
    bool IsLevelML(const std::string& levelId) const override { return levelId == mysteryLevel; }

    std::vector<std::string> calls;
    std::string mysteryLevel;
};

// Content loading hands the level manager the level's story row.
class RowLauncher : public ROOT_LevelLauncher {
public:
    using ROOT_LevelLauncher::PrepareLevelManager;
    void PrepareLevelManager() override { PrepareLevelManager(StoryLevelSheetData{}); }
};

// One level launcher over the demo's sheets (1_1 has an intro and an outro, 3_2 neither), the example
// mode's level manager, a slot with example levels, the UI with its confirmation popup, the input
// manager with its transition blocker, a main manager stand-in, and a journal of the level's events.
class LevelMachineTest : public testing_sheets::SheetTest {
protected:
    void SetUp() override {
        SheetTest::SetUp();
        IMainManagerServices::SetConfig(engine::GameObject::create("MainConfig").addComponent<ROOT_MainConfig>());
        engine::Paths::setShipped(testing_support::UntoldLevelDemo());
        spreadsheet = std::make_unique<ROOT_MainSpreadSheet>("main");
        ASSERT_TRUE(load(*spreadsheet));
        // Locations by number, as the scenes manager answers them from the locations sheet.
        auto* scenes = engine::GameObject::create("Scenes").addComponent<testing_services::FakeScenes>();
        scenes->sceneOfLocation = [locations = spreadsheet->LocationsSheet()](int locationNo) -> std::optional<std::string> {
            const auto found = locations->LocationIdToLocationName().find(locationNo);
            if (found == locations->LocationIdToLocationName().end()) return std::nullopt;
            return found->second;
        };
        hierarchy = std::make_unique<ROOT_LevelsHierarchy>(*spreadsheet->NavbarSheet());
        ROOT_PlayerProfile::SetStoryData(spreadsheet.get(), hierarchy.get());
        profile = std::make_shared<LevelsProfile>();
        for (const char* level : {"1_1", "3_2"}) profile->Add(level, "E");
        Managers::SetPlayerProfile(profile);

        uiScene.emplace();
        uiScene->ui->confirmationPopup = uiScene->AddConfirmationPopup();
        uiScene->ui->Init();
        engine::GameObject& managers = engine::GameObject::create("Managers");
        events = managers.addComponent<ROOT_EventManager>();
        input = managers.addComponent<ROOT_InputManager>();
        input->transitionInputBlocker = engine::GameObject::create("TransitionBlocker").addComponent<ROOT_InputBlocker>();
        main = managers.addComponent<OutcomeMainManager>();
        Mechanics::MechanicsConnector::Init();
        levelManager = &Example::FakeLevelManager::Connect(managers);
        launcher = engine::GameObject::create("Game").addComponent<RowLauncher>();
        Record();
    }
    void TearDown() override {
        IMainManagerServices::DebugData() = DebugData{};
        ROOT_PlayerProfile::SetStoryData(nullptr, nullptr);
        IMainManagerServices::SetConfig(nullptr);
        Mechanics::MechanicsConnector::ResetForTests();
        uiScene.reset();
        SheetTest::TearDown();
    }

    void Tick(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) loop.tick(1.0 / 60);
    }
    // Loads the content as the main manager does, with the example mode connected or not.
    void Load(const std::string& contentID, bool connected = true) {
        const engine::RoutineHandle loading = launcher->startRoutine(launcher->UpdateData(contentID, true));
        for (int frame = 0; frame < 120 && loading.isRunning(); ++frame) Tick();
        ASSERT_FALSE(loading.isRunning());
        Mechanics::MechanicsConnector::SetCurrentMechanic(connected ? Mechanics::MechanicsEnum::EXAMPLE
                                                                    : Mechanics::MechanicsEnum::NONE);
    }
    // The current level state's class, "none" without a machine or state.
    std::string Top() const {
        const StateManager* machine = launcher->LevelStateManager.get();
        const State* top = machine ? machine->Peek() : nullptr;
        if (!top) return "none";
        if (dynamic_cast<const LevelInitState*>(top)) return "Init";
        if (dynamic_cast<const LevelIntroState*>(top)) return "Intro";
        if (dynamic_cast<const LevelGameplayState*>(top)) return "Gameplay";
        if (dynamic_cast<const LevelOutroState*>(top)) return "Outro";
        if (dynamic_cast<const LevelClearState*>(top)) return "Clear";
        return "other";
    }
    long Count(const std::string& line) const { return std::count(journal.begin(), journal.end(), line); }
    long Calls(const std::string& call) const {
        return std::count(levelManager->calls.begin(), levelManager->calls.end(), call);
    }

    std::unique_ptr<ROOT_MainSpreadSheet> spreadsheet;
    std::unique_ptr<ROOT_LevelsHierarchy> hierarchy;
    std::shared_ptr<LevelsProfile> profile;
    std::optional<UITestScene> uiScene;
    ROOT_EventManager* events = nullptr;
    ROOT_InputManager* input = nullptr;
    OutcomeMainManager* main = nullptr;
    Example::FakeLevelManager* levelManager = nullptr;
    RowLauncher* launcher = nullptr;
    std::vector<std::string> journal;
    // Timelines play until a test moves the level on, as a finished one would.
    ScopedTimelineFrames timelineFrames{100000};

private:
    void Record() {
        const auto note = [this](const char* name) {
            return [this, name](const std::string& id) { journal.push_back(std::string(name) + " " + id); };
        };
        subscriptions.push_back(events->LevelStarted.subscribe(note("LevelStarted")));
        subscriptions.push_back(events->GameplayStarted.subscribe(note("GameplayStarted")));
        subscriptions.push_back(events->GameplayFinished.subscribe(note("GameplayFinished")));
        subscriptions.push_back(events->LevelGameplayClear.subscribe([this] { journal.push_back("LevelGameplayClear"); }));
        subscriptions.push_back(events->LevelEnded.subscribe(note("LevelEnded")));
        subscriptions.push_back(events->LevelFailed.subscribe(note("LevelFailed")));
        subscriptions.push_back(events->LevelFinished.subscribe(note("LevelFinished")));
        subscriptions.push_back(events->CutsceneStarted.subscribe(note("CutsceneStarted")));
        subscriptions.push_back(events->LevelStateSkipped.subscribe([this](bool isGameplay, bool) {
            journal.push_back(isGameplay ? "GameplaySkipped" : "CutsceneSkipped");
        }));
    }
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace Root::testing_support
