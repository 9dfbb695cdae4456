#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/ui/tests/UITestScene.h"

namespace Root::testing_support {

// Records what the replays ask of the main manager; mystery-location levels and the came-from-gameplay
// fact are the test's.
class ReplayMainManager : public ::testing_support::MainManagerStandIn {
public:
    void TryPlayLevel(const std::string& levelID) override { played.push_back(levelID); }
    bool IsLevelML(const std::string& levelId) const override { return mlLevels.contains(levelId); }
    bool CameFromGameplay() const override { return cameFromGameplay; }
    void PlayGameIntro() override { played.push_back("game intro"); }
    void PlayGameOutro() override { played.push_back("game outro"); }

    std::set<std::string> mlLevels;
    bool cameFromGameplay = false;
    std::vector<std::string> played;
};

// Unlocked levels are the test's; everything else is the demo story's.
class ReplayProfile : public ROOT_PlayerProfile {
public:
    bool IsLevelUnlocked(const std::string& levelName) const override { return unlocked.contains(levelName); }
    std::set<std::string> unlocked;
};

// The demo's story levels (1_1, 4_1, 1_2, ... numbered by the sheet), a profile over them, the UI with
// its confirmation popup, the level launcher and the main manager stand-in. Without a language manager
// a translation reads as its key.
class ReplayTest : public testing_sheets::DemoStoryTest {
protected:
    void SetUp() override {
        DemoStoryTest::SetUp();
        profile = std::make_shared<ReplayProfile>();
        Managers::SetPlayerProfile(profile);
        main->StoryLevelsSheet()->LoadLevelNumbers(
            [this](const std::string& level) { return profile->GetLevelNumber(level, false); });
        engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
        scene.emplace();
        confirmation = scene->AddConfirmationPopup();
        scene->ui->confirmationPopup = confirmation;
        scene->ui->Init();
        launcher = engine::GameObject::create("LevelLauncher").addComponent<ROOT_LevelLauncher>();
        mainManager = engine::GameObject::create("Main").addComponent<ReplayMainManager>();
        Tick();
    }

    // The sheet test's frame loop (one loop drives the scene).
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) loop.tick(0.25);
    }
    // The level's saved record, with its watched values and progress.
    ROOT_LevelData& Record(const std::string& level, int introWatched, int outroWatched, bool completed = false) {
        ROOT_LevelData& record = *profile->GetLevelData(level);
        record.introWatched = introWatched;
        record.outroWatched = outroWatched;
        record.completed = completed;
        return record;
    }
    std::shared_ptr<LevelData> AllData(const std::string& level) const {
        const auto* found = profile->AllLevelsDatas()->find(level);
        return found ? *found : nullptr;
    }
    bool LockedMessageShown() const {
        return confirmation->IsOpen() && UITestScene::TextOf(confirmation->titleText) == "ui_navbar_locked_header" &&
               UITestScene::TextOf(confirmation->descriptionText) == "ui_navbar_locked";
    }

    std::optional<UITestScene> scene;
    std::shared_ptr<ReplayProfile> profile;
    ROOT_ConfirmationPopup* confirmation = nullptr;
    ROOT_LevelLauncher* launcher = nullptr;
    ReplayMainManager* mainManager = nullptr;
};

}  // namespace Root::testing_support
