/*
 * Tests the diary manager and its popup together on a small hand-built scene and two inline
 * sheets. Each test calls Build, which fills the popup through the manager, then changes a state
 * or taps a control and looks at the tabs, panels, markers and saved items that result. The popup
 * is laid out and initialised in SetUp before any build.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle_group.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/flow/diary/MRG_DiaryItemPanel.h"
#include "game/merge/flow/diary/MRG_DiaryManager.h"
#include "game/merge/flow/diary/MRG_DiaryPopup.h"
#include "game/merge/flow/diary/MRG_TabContent.h"
#include "game/merge/flow/diary/MRG_TabToggle.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"

namespace Merge {
namespace {

using Root::testing_support::UITestScene;

// Three hierarchies in four pieces: flower has two levels to test order and arrows, bush has one,
// and weed has no row in the sheet below, so it must get no tab.
constexpr const char* kPieces = R"({"values": [
  ["#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl", "#exceptionalMerge", "#softFailPrice"],
  ["flower1", "Daisy", "Item description", "Normal", "flower", "1", "", ""],
  ["flower2", "Tulip", "Item description", "Normal", "flower", "2", "", ""],
  ["bush1", "Shrub", "Item description", "Normal", "bush", "1", "", ""],
  ["weed1", "Weed", "Item description", "Normal", "weed", "1", "", ""]
]})";
// Flower's mixed capitals test the label's title case, and bush's label colour is no colour, to
// test the fall back to white.
constexpr const char* kHierarchies = R"({"values": [
  ["#hierarchy", "#displayName", "#labelColor", "#art"],
  ["flower", "FLOWER beds", "#00ff00", ""],
  ["bush", "bushes", "nonsense", ""]
]})";

// The popup as a scene holds it: a strip of tabs, the page container and a tab template whose page
// carries an inactive panel template.
class DiaryPopupTest : public testing::Test {
protected:
    // Order matters: Layout has to set TabToggleGroup before Init looks for the background image
    // on it, and Init has to run before a build opens the first tab and paints that image.
    void SetUp() override {
        Root::Managers::SetPlayerProfile(std::make_shared<Root::ROOT_PlayerProfile>());
        popup = ui.AddPopup<MRG_DiaryPopup>("DiaryPopup", [this](MRG_DiaryPopup& diaryPopup) { Layout(diaryPopup); });
        // The merge UI manager's set-up.
        popup->Init();
        diary = engine::GameObject::create("Diary").addComponent<MRG_DiaryManager>();
        diary->diaryPopup = popup;
    }

    // Sets no scroll view and no arrow buttons. The popup checks for each of them, so strip
    // scrolling and arrow markers are left out of these tests.
    void Layout(MRG_DiaryPopup& diaryPopup) {
        engine::GameObject& root = diaryPopup.gameObject();
        diaryPopup.TabHorizontalLayoutGroup = UITestScene::AddRect("Strip", &root).addComponent<engine::HorizontalLayoutGroup>();
        engine::GameObject& pages = UITestScene::AddRect("Pages", &root);
        pages.addComponent<engine::Image>();
        diaryPopup.TabToggleGroup = pages.addComponent<engine::ToggleGroup>();

        engine::GameObject& tabObject = UITestScene::AddRect("TabTemplate", &root);
        tabObject.setActive(false);
        auto* tab = tabObject.addComponent<MRG_TabToggle>();
        tabObject.addComponent<engine::Image>();
        // The skin component and the button must share one object, because AddTab looks for the
        // button on the skin component's object.
        tab->skinableButton = tabObject.addComponent<Root::SkinableButton>();
        auto* click = tabObject.addComponent<engine::Button>();
        // AddTab colours the tab through this graphic.
        click->targetGraphic = tabObject.getComponent<engine::Image>();
        tab->labelText = UITestScene::AddRect("Label", &tabObject).addComponent<engine::Text>();
        tab->rectTransform = tabObject.getComponent<engine::RectTransform>();

        // The page sits under the tab template so that each copied tab brings its own; AddTab then
        // moves it under Pages.
        engine::GameObject& pageObject = UITestScene::AddRect("Page", &tabObject);
        auto* page = pageObject.addComponent<MRG_TabContent>();
        page->RectTransform = pageObject.getComponent<engine::RectTransform>();
        engine::GameObject& row = UITestScene::AddRect("Row", &pageObject);
        page->ContentHorizontalLayoutGroup = row.addComponent<engine::HorizontalLayoutGroup>();
        engine::GameObject& panelObject = UITestScene::AddRect("PanelTemplate", &row);
        // Inactive, so the template does not show in the row it shares with its copies.
        panelObject.setActive(false);
        auto* panel = panelObject.addComponent<MRG_DiaryItemPanel>();
        panel->ItemName = UITestScene::AddRect("Name", &panelObject).addComponent<engine::Text>();
        panel->ItemDescription = UITestScene::AddRect("Description", &panelObject).addComponent<engine::Text>();
        panel->LockedImage = UITestScene::AddRect("Locked", &panelObject).addComponent<engine::Image>();
        panel->UnlockedImage = UITestScene::AddRect("Unlocked", &panelObject).addComponent<engine::Image>();
        panel->VisibleImage = UITestScene::AddRect("Visible", &panelObject).addComponent<engine::Image>();
        panel->ArrowImage = UITestScene::AddRect("Arrow", &panelObject).addComponent<engine::Image>();
        panelObject.addComponent<engine::Image>();
        panel->Button = panelObject.addComponent<engine::Button>();
        page->diaryItemPanelTemplate = panel;
        tab->tabContent = page;
        diaryPopup.TabTemplate = tab;
    }

    void Build() { diary->Init(&pieces, &hierarchies); }
    // Null both for a hierarchy without a tab and for an id without a panel. Looked up anew on
    // each call, since a rebuild destroys the earlier panels.
    MRG_DiaryItemPanel* Panel(const std::string& hierarchy, const std::string& id) const {
        MRG_TabToggle* tab = popup->GetTab(hierarchy);
        return tab ? tab->TabContent()->GetDiaryItemPanel(id) : nullptr;
    }
    // A panel shows its state by image opacity, so the tests read alpha to see which picture is
    // up.
    static float Alpha(const engine::Ptr<engine::Image>& image) { return image->color.a; }

    // Declared first, so it is set up before the other members and torn down after them.
    Root::testing_support::ScopedGameState state{"merge-diary-popup"};
    Root::testing_support::UILoop loop;
    UITestScene ui;
    MRG_PiecesSheet pieces{kPieces, "Merge_Config/Pieces"};
    MRG_HierarchiesSheet hierarchies{kHierarchies, "Merge_Config/Hierarchies"};
    MRG_DiaryPopup* popup = nullptr;
    MRG_DiaryManager* diary = nullptr;
};

TEST_F(DiaryPopupTest, OneTabPerChainWithItsLabelAndColourAndPanelsInLevelOrder) {
    Build();
    ASSERT_EQ(popup->Tabs.size(), 2u);
    // Asked for in capitals on purpose: the lookup ignores case, while the object keeps the
    // sheet's spelling.
    MRG_TabToggle* flower = popup->GetTab("FLOWER");
    ASSERT_NE(flower, nullptr);
    EXPECT_EQ(flower->gameObject().name(), "flower");
    EXPECT_EQ(flower->LabelText()->text(), "Flower Beds");
    EXPECT_EQ(flower->color, (engine::Color{0, 1, 0, 1}));
    // A bad colour falls back to white.
    EXPECT_EQ(popup->GetTab("bush")->color, engine::Color::white());
    // The first tab is open and the page background takes its colour.
    EXPECT_EQ(popup->ActualTabToggle.get(), flower);
    EXPECT_EQ(popup->TabContainerImage ? popup->TabContainerImage->color : engine::Color::clear(), flower->color);
    EXPECT_TRUE(flower->TabContent()->gameObject().activeSelf());
    EXPECT_FALSE(popup->GetTab("bush")->TabContent()->gameObject().activeSelf());

    const auto& panels = flower->TabContent()->DiaryItemPanels;
    ASSERT_EQ(panels.size(), 2u);
    EXPECT_EQ(panels[0]->gameObject().name(), "flower1");
    EXPECT_EQ(panels[0]->ItemName->text(), "Daisy");
    EXPECT_EQ(panels[0]->ItemDescription->text(), "Item description");
    // The arrow leads on to the next panel; the last has none.
    EXPECT_TRUE(panels[0]->IsArrowShown());
    EXPECT_FALSE(panels[1]->IsArrowShown());
    // Weed has a piece but no Hierarchies row, so there is no tab to hold its panel.
    EXPECT_EQ(Panel("weed", "weed1"), nullptr);
}

TEST_F(DiaryPopupTest, ATapOnANewPanelMakesItVisibleAndClearsTheMarkers) {
    Build();
    MRG_DiaryItemPanel* panel = Panel("flower", "flower1");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Alpha(panel->LockedImage), 1.0f);
    // A locked panel takes no taps; only the new state below makes the button usable.
    EXPECT_FALSE(panel->Button->interactable());

    diary->UnlockDiaryItem("flower1", "flower");
    EXPECT_EQ(panel->State(), MRG_DiaryItemState::UNLOCK);
    EXPECT_EQ(Alpha(panel->LockedImage), 0.0f);
    EXPECT_EQ(Alpha(panel->UnlockedImage), 1.0f);
    EXPECT_TRUE(panel->Button->interactable());
    EXPECT_TRUE(diary->TabNotification("flower"));

    // The tap travels from the panel to the manager, which changes the state, saves it and updates
    // the markers.
    panel->Button->onClick.invoke();
    EXPECT_EQ(panel->State(), MRG_DiaryItemState::VISIBLE);
    EXPECT_EQ(Alpha(panel->VisibleImage), 1.0f);
    EXPECT_FALSE(panel->Button->interactable());
    EXPECT_EQ(Root::Managers::PlayerProfile()->SelectedSlot()->seenItems.at("flower1"), "VISIBLE");
    // The page's other piece, flower2, is still locked, and a locked piece does not keep the
    // marker on.
    EXPECT_FALSE(diary->TabNotification("flower"));
    EXPECT_FALSE(diary->DiaryButtonNotification());
}

TEST_F(DiaryPopupTest, ClickingATabShowsItsPageInItsColour) {
    Build();
    MRG_TabToggle* bush = popup->GetTab("bush");
    popup->OnToggleClick(bush);
    EXPECT_EQ(popup->ActualTabToggle.get(), bush);
    EXPECT_TRUE(bush->TabContent()->gameObject().activeSelf());
    EXPECT_FALSE(popup->GetTab("flower")->TabContent()->gameObject().activeSelf());
    // Flower, open after the build, had painted the background green, so white shows that the
    // click repainted it.
    EXPECT_EQ(popup->TabContainerImage->color, engine::Color::white());
}

TEST_F(DiaryPopupTest, BuildingAgainReplacesTheTabsAndKeepsTheStates) {
    Build();
    diary->UnlockDiaryItem("bush1", "bush");
    // The same manager and popup are used again, so tabs or panels left over from the first build
    // would show up as doubled counts below.
    Build();
    ASSERT_EQ(popup->Tabs.size(), 2u);
    EXPECT_EQ(popup->GetTab("flower")->TabContent()->DiaryItemPanels.size(), 2u);
    // The second build reads the state the first one saved.
    EXPECT_EQ(Panel("bush", "bush1")->State(), MRG_DiaryItemState::UNLOCK);
    EXPECT_TRUE(diary->TabNotification("bush"));
}

}  // namespace
}  // namespace Merge
