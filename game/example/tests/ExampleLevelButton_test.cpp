#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/example/E_LevelButton.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"

namespace Example {
namespace {

using Root::testing_support::UITestScene;

// Every level unlocked; no records.
class UnlockedProfile : public Root::ROOT_PlayerProfile {
public:
    bool IsLevelUnlocked(const std::string&) const override { return true; }
};

// The UI, a main manager that names the mystery levels and a profile with every level unlocked.
class ExampleLevelButtonTest : public testing::Test {
protected:
    void SetUp() override { Root::Managers::SetPlayerProfile(std::make_shared<UnlockedProfile>()); }
    void TearDown() override { Root::Managers::SetPlayerProfile(nullptr); }

    Root::testing_support::ScopedGameState state{"example-level-button"};
    engine::Loop loop;  // its end clears the world for the next test
    UITestScene scene;
    ::testing_support::MysteryMainManager* main =
        engine::GameObject::create("Managers").addComponent<::testing_support::MysteryMainManager>();
};

// An example level button with an animator that takes any trigger, stars earned (0, -1, 1).
TEST_F(ExampleLevelButtonTest, TheButtonLightsItsEarnedStarsAndAMysteryLevelHidesItsBonuses) {
    std::map<std::string, Root::LevelData> records;  // kept while the buttons hold them
    for (const bool mystery : {false, true}) {
        SCOPED_TRACE(mystery ? "mystery" : "story");
        const std::string level = mystery ? "5_1" : "4_1";
        if (mystery) main->mysteryLevels.insert(level);
        Root::LevelData& record = records[level];
        record.RootData().stars = {0, -1, 1};
        engine::GameObject& object = UITestScene::AddRect("Button" + level, scene.mainCanvas);
        object.addComponent<Root::SkinableButton>();
        auto* machine = object.addComponent<engine::Animator>();
        auto* button = object.addComponent<E_LevelButton>();
        engine::GameObject& bonuses = UITestScene::AddRect(E_LevelButton::BONUSES_OBJECT, &object);
        button->Init(level, &record, 1, nullptr, nullptr, nullptr, 1.3f, 0.7f, "1", false);
        std::vector<std::string> expected{"star1_unlocked", "star3_unlocked"};
        if (mystery) expected.clear();
        EXPECT_EQ(machine->recordedTriggers(), expected);
        EXPECT_EQ(bonuses.activeSelf(), !mystery);
        EXPECT_FALSE(button->PlayingScoreAnimation()) << "no level was just played";
    }
}

// Without an animator the bar's score ends at once: its end runs once and the bar takes clicks again.
TEST_F(ExampleLevelButtonTest, AScoreWithoutAnAnimatorEndsAtOnceAndLeavesTheButtonIdle) {
    Root::LevelData record;
    engine::GameObject& object = UITestScene::AddRect("Button", scene.mainCanvas);
    object.addComponent<Root::SkinableButton>();
    auto* button = object.addComponent<E_LevelButton>();
    int ends = 0;
    button->Init("4_1", &record, 1, nullptr, [&ends] { ++ends; }, nullptr, 1.3f, 0.7f, "1", false);
    button->PlayButtonScoreAnimation();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(button->PlayingScoreAnimation());
}

// Nothing unlocked: the button takes the locked look.
TEST_F(ExampleLevelButtonTest, ALockedLevelLooksLocked) {
    Root::Managers::SetPlayerProfile(std::make_shared<Root::ROOT_PlayerProfile>());
    Root::LevelData record;
    engine::GameObject& object = UITestScene::AddRect("Button", scene.mainCanvas);
    auto* skin = object.addComponent<Root::SkinableButton>();
    auto* button = object.addComponent<E_LevelButton>();
    button->Init("4_1", &record, 1, nullptr, nullptr, nullptr, 1.3f, 0.7f, "1", false);
    EXPECT_EQ(skin->skinType, Root::ButtonSkinType::levelButtonLocked);
}

}  // namespace
}  // namespace Example
