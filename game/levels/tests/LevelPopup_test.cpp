#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/levels/launcher/LevelPopup.h"
#include "game/levels/launcher/ROOT_COMMON_LevelMenuRow.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// The list over the demo's story levels: a 400 x 300 view over the layout, rows 100 high, and a hidden
// row template with a level label and a selectable buttons group.
class LevelPopupTest : public testing_sheets::DemoStoryTest {
protected:
    void SetUp() override {
        DemoStoryTest::SetUp();
        Mechanics::MechanicsConnector::Init();
        profile = std::make_shared<ROOT_PlayerProfile>();
        Managers::SetPlayerProfile(profile);
        main->StoryLevelsSheet()->LoadLevelNumbers(
            [this](const std::string& level) { return profile->GetLevelNumber(level, false); });
        engine::GameObject& base = engine::GameObject::create("Base");
        base.addComponent<ROOT_EventManager>();
        input = base.addComponent<ROOT_InputManager>();
        scene.emplace();
        engine::GameObject& templates = engine::GameObject::create("Templates");
        templates.setActive(false);
        rowTemplate = AddRowTemplate(templates);
        popup = scene->AddPopup<LevelPopup>("LevelPopup", [this](LevelPopup& p) {
            engine::GameObject& view = UITestScene::AddRect("View", &p.gameObject());
            engine::rectTransformOf(view)->setSizeDelta({400, 300});
            auto* scroll = view.addComponent<engine::ScrollRect>();
            scroll->horizontal = false;
            scroll->movementType = engine::ScrollRect::MovementType::Clamped;
            engine::GameObject& layout = UITestScene::AddRect("Layout", &view);
            engine::RectTransform& content = *engine::rectTransformOf(layout);
            content.setAnchorMin({0, 1});
            content.setAnchorMax({0, 1});
            content.setPivot({0, 1});
            content.setSizeDelta({400, 100.0f * static_cast<float>(LevelIds().size())});
            scroll->content = &content;
            p.layoutGroup = layout.addComponent<engine::VerticalLayoutGroup>();
            p.rowTemplate = rowTemplate;
        });
        scene->ui->Init();
        loop.tick(0.25);
    }
    void TearDown() override {
        Mechanics::MechanicsConnector::ResetForTests();
        DemoStoryTest::TearDown();
    }

    static ROOT_COMMON_LevelMenuRow* AddRowTemplate(engine::GameObject& parent) {
        engine::GameObject& object = UITestScene::AddRect("Row", &parent);
        engine::rectTransformOf(object)->setSizeDelta({400, 100});
        auto* row = object.addComponent<ROOT_COMMON_LevelMenuRow>();
        row->levelLabel = UITestScene::AddRect("Label", &object).addComponent<engine::Text>();
        engine::GameObject& buttons = UITestScene::AddRect("Buttons", &object);
        buttons.addComponent<SelectableObject>();
        row->_buttonsParent = engine::rectTransformOf(buttons);
        return row;
    }
    const std::vector<std::string>& LevelIds() const { return main->StoryLevelsSheet()->LevelIds(); }
    engine::GameObject& Layout() const { return popup->layoutGroup->gameObject(); }
    std::vector<std::string> RowNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < Layout().childCount(); ++i) names.push_back(Layout().child(i)->name());
        return names;
    }
    static std::vector<std::string> Numbered(size_t count) {
        std::vector<std::string> names;
        for (size_t i = 1; i <= count; ++i) names.push_back("LevelRow_" + std::to_string(i));
        return names;
    }

    std::optional<UITestScene> scene;
    std::shared_ptr<ROOT_PlayerProfile> profile;
    ROOT_InputManager* input = nullptr;
    ROOT_COMMON_LevelMenuRow* rowTemplate = nullptr;
    LevelPopup* popup = nullptr;
};

TEST_F(LevelPopupTest, OpeningListsEveryStoryLevelInSheetOrderAndTakesTheController) {
    popup->Open();
    ASSERT_EQ(popup->Rows().size(), LevelIds().size());
    EXPECT_EQ(RowNames(), Numbered(LevelIds().size()));
    for (size_t i = 0; i < LevelIds().size(); ++i) {
        EXPECT_EQ(popup->Rows()[i]->LevelName(), LevelIds()[i]);
        EXPECT_TRUE(popup->Rows()[i]->gameObject().activeSelf()) << "copies of a hidden template";
    }
    // The level's type and its place in the level order of every type.
    EXPECT_EQ(popup->Rows()[0]->levelLabel->text(), "TM 1");
    EXPECT_EQ(popup->Rows()[1]->levelLabel->text(), "E 2");
    EXPECT_EQ(popup->Rows()[2]->levelLabel->text(), "TM 3");
    EXPECT_EQ(popup->Rows()[1]->LocationName(), ROOT_PlayerProfile::GetLocationNameFromLevelName("4_1"));
    EXPECT_EQ(input->CurrentView(), popup);
    EXPECT_EQ(popup->StartSlot(), popup->Rows()[0]->ButtonsParent()->gameObject().getComponent<SelectableObject>());
    EXPECT_EQ(popup->SelectableObjects().size(), LevelIds().size()) << "one buttons group a row";
    EXPECT_FLOAT_EQ(popup->ScrollRect()->verticalNormalizedPosition(), 1) << "the list starts at its top";
}

TEST_F(LevelPopupTest, ClosingRemovesEveryRowAndOpeningAgainRebuildsThem) {
    popup->Open();
    popup->Close();
    EXPECT_EQ(Layout().childCount(), 0);
    EXPECT_TRUE(popup->Rows().empty());
    loop.tick(0.25);
    popup->Open();
    EXPECT_EQ(RowNames(), Numbered(LevelIds().size())) << "numbered from 1 again";
}

TEST_F(LevelPopupTest, OpeningAnOpenListBuildsItsRowsOnce) {
    popup->Open();
    popup->Open();
    EXPECT_EQ(RowNames(), Numbered(LevelIds().size()));
    EXPECT_EQ(popup->SelectableObjects().size(), LevelIds().size());
}

TEST_F(LevelPopupTest, HoveringARowsButtonsScrollsItIntoView) {
    popup->Open();
    loop.tick(0.25);  // the layout places the rows
    popup->Rows().back()->ButtonsParent()->gameObject().getComponent<SelectableObject>()->OnHover(0);
    loop.tick(0.001, 0.2);
    loop.tick(0.001, 0.01);
    EXPECT_LT(popup->ScrollRect()->verticalNormalizedPosition(), 0.05f) << "down to the last row";
}

}  // namespace
}  // namespace Root
