#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/levels/ROOT_LevelsHierarchy.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/modes/IUIManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/ui/manager/ILevelBriefingOpener.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestKit.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/ROOT_LevelButton.h"

namespace Example {
namespace {

// The example mode's UI as the bar sees it: only its level button template.
class FakeModeUI : public engine::Component, public Mechanics::IUIManager {
public:
    Root::ROOT_LevelButton* GetLevelButtonTemplate() const override { return levelButtonTemplate; }
    void AttachInGameMenu(Mechanics::IIngameMenu* /*ingameMenu*/) override {}

    Root::ROOT_LevelButton* levelButtonTemplate = nullptr;
};

}  // namespace
}  // namespace Example

namespace Root {
namespace {

using testing_support::BriefingRecorder;
using testing_support::UITestScene;

// The bar over the demo's level sheets: its first page lists 1_1 1_2 1_3 (TM), the last 4_1 (E).
class NavbarPopupTest : public testing_sheets::DemoStoryTest {
protected:
    void SetUp() override {
        DemoStoryTest::SetUp();
        Mechanics::MechanicsConnector::Init();
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        main->StoryLevelsSheet()->LoadLevelNumbers(
            [this](const std::string& level) { return profile->GetLevelNumber(level, false); });
        for (const char* level : {"1_1", "4_1"}) profile->GetLevelData(level)->unlocked = true;
        for (const char* level : {"1_2", "1_3"}) profile->GetLevelData(level)->unlocked = false;
        profile->currentLevel = "1_1";
        profile->SetCurrentDifficulty(Difficulty::Medium);

        scene.emplace();
        engine::GameObject& templates = engine::GameObject::create("Templates");
        templates.setActive(false);
        defaultTemplate = AddTemplate(templates, "LevelButton");
        navbar = scene->AddPopup<ROOT_NavbarPopup>("NavbarPopup", [this](ROOT_NavbarPopup& bar) {
            bar.buttonsParent = &UITestScene::AddRect("Buttons", &bar.gameObject());
            bar.defaultButtonTemplate = defaultTemplate;
        });
        scene->ui->navbarPopup = navbar;
        scene->ui->Init();
        briefing = engine::GameObject::create("Briefing").addComponent<BriefingRecorder>();
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::ResetForTests();
        DemoStoryTest::TearDown();
    }

    // A template as the base scene holds one: the button, its skinable button and a number label.
    static ROOT_LevelButton* AddTemplate(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        static_cast<engine::RectTransform&>(object.transform()).setSizeDelta({160, 160});
        object.addComponent<SkinableButton>();
        auto* button = object.addComponent<ROOT_LevelButton>();
        button->levelNumberLabel = UITestScene::AddRect("Number", &object).addComponent<engine::Text>();
        return button;
    }
    // The buttons under the buttons parent: level id, number label, x.
    std::vector<std::tuple<std::string, std::string, float>> Row() const {
        std::vector<std::tuple<std::string, std::string, float>> row;
        engine::GameObject& parent = *navbar->buttonsParent;
        for (int i = 0; i < parent.childCount(); ++i) {
            const engine::GameObject& child = *parent.child(i);
            const auto* button = child.getComponent<ROOT_LevelButton>();
            const auto& rect = static_cast<const engine::RectTransform&>(child.transform());
            row.emplace_back(child.name(), button->levelNumberLabel->text(), rect.anchoredPosition().x);
        }
        return row;
    }
    void Click(const std::string& level) { navbar->GetLevelButton(level)->GetButton()->onClick.invoke(); }

    std::optional<UITestScene> scene;
    std::shared_ptr<ROOT_PlayerProfile> profile;
    ROOT_LevelButton* defaultTemplate = nullptr;
    ROOT_NavbarPopup* navbar = nullptr;
    BriefingRecorder* briefing = nullptr;
};

TEST_F(NavbarPopupTest, ThePageOfTheCurrentLevelGetsOneNumberedButtonPerLevelInARow) {
    navbar->Refresh(false);
    using Buttons = std::vector<std::tuple<std::string, std::string, float>>;
    EXPECT_EQ(Row(), (Buttons{{"1_1", "1", -300.0f}, {"4_1", "1", -100.0f}, {"1_2", "2", 100.0f}, {"1_3", "3", 300.0f}}));
    EXPECT_TRUE(navbar->ButtonsInitialized());
    EXPECT_EQ(navbar->GetLevelButton("1_2")->LevelName(), "1_2");
    EXPECT_EQ(navbar->GetLevelButton("1_2")->Pack(), hierarchy->Packs().front().get());
    EXPECT_EQ(navbar->GetLevelButton("2_1"), nullptr) << "other pages are not built";
    EXPECT_TRUE(navbar->GetLevelButton("1_1")->IsCurrent());

    navbar->Refresh(false);
    EXPECT_EQ(Row().size(), 4u) << "a rebuild replaces the buttons";
}

TEST_F(NavbarPopupTest, AModeWithAUIManagerLendsItsOwnTemplate) {
    engine::GameObject& modeTemplates = engine::GameObject::create("ModeTemplates");
    modeTemplates.setActive(false);
    ROOT_LevelButton* modeTemplate = AddTemplate(modeTemplates, "ExampleLevelButton");
    UITestScene::AddRect("ModeMark", &modeTemplate->gameObject());
    auto* modeUI = engine::GameObject::create("ExampleUI").addComponent<Example::FakeModeUI>();
    modeUI->levelButtonTemplate = modeTemplate;
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::EXAMPLE)->SetUIManager(modeUI);
    profile->currentLevel = "4_1";

    navbar->Refresh(false);
    ASSERT_NE(navbar->GetLevelButton("4_1"), nullptr);
    EXPECT_NE(navbar->GetLevelButton("4_1")->gameObject().findChild("ModeMark"), nullptr);
}

TEST_F(NavbarPopupTest, AClickOnAnUnlockedLevelAsksForItsBriefingOnceAndALockedOneDoesNothing) {
    navbar->Refresh(false);
    Click("1_2");
    EXPECT_TRUE(briefing->asked.empty()) << "1_2 is locked";
    Click("1_1");
    EXPECT_EQ(briefing->asked, (BriefingRecorder::Asked{{"1_1", Difficulty::Medium, false, false}}));

    navbar->GetLevelButton("1_3")->SetPlayingScoreAnimation(true);
    Click("1_1");
    EXPECT_EQ(briefing->asked.size(), 1u) << "no click counts while a score plays";
}

}  // namespace
}  // namespace Root
