/*
 * Checks the merge HUD from the outside: a test changes an objective entry, the wallet or the
 * level settings, presses a button or calls the HUD, and reads labels, alpha and active flags
 * back. Two plain tests cover static helpers, which need no scene. The others run on a HUD wired
 * up by the constructor of MergeUITest, so its set-up is over before a test body starts. The piece
 * description tests also need a board, which their SetUp builds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/storage/paths.h"
#include "game/merge/base/MRG_ConfigManager.h"
#include "game/merge/base/MRG_ConfigSheets.h"
#include "game/merge/base/tests/MergeSheetsTestSupport.h"
#include "game/merge/board/pieces/MRG_ItemDescriptionView.h"
#include "game/merge/flow/level/MRG_IOManager.h"
#include "game/merge/flow/level/MRG_UIConfig.h"
#include "game/merge/flow/ui/tests/MergeUITestKit.h"

namespace Merge {
namespace {

using testing_support::MergeUITest;

// A goal of 0 has to be caught before the division, and it counts as full whatever the score is,
// so 2 of 0 gives 1. The value is not capped at the other end: 12 of 10 gives 1.2.
TEST(MergeObjectiveProgress, TheTextIsScoreSlashGoalAndAGoalOfZeroShowsFull) {
    struct Case {
        int score;
        int goal;
        std::string text;
        float value;
    };
    const std::vector<Case> cases{{1, 3, "1 / 3", 1.0F / 3}, {0, 5, "0 / 5", 0}, {3, 3, "3 / 3", 1},
                                  {0, 0, "0 / 0", 1},        {2, 0, "2 / 0", 1}, {12, 10, "12 / 10", 1.2F}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(MRG_ObjectiveDescription::FormatProgress(c.score, c.goal), c.text);
        EXPECT_FLOAT_EQ(MRG_ObjectiveDescription::ProgressValue(c.score, c.goal), c.value);
    }
}

// Takes the kit's default, a menu that is awake while the managers load.
class MergeHUDTest : public MergeUITest {};

TEST_F(MergeHUDTest, TheSetUpHidesTheEntriesAndThePanelAndShowsNoCoins) {
    for (const MRG_HudObjective* entry : {hud->MainHudObjective(), hud->SideObjectives()[0].get(),
                                          hud->SideObjectives()[1].get(), hud->SideObjectives()[2].get()}) {
        EXPECT_FALSE(entry->gameObject().activeSelf()) << entry->gameObject().name();
    }
    // Toggle is true while the panel is closed and false while it is open, which is easy to read
    // the wrong way round.
    EXPECT_TRUE(Panel().Toggle);
    // The panel is hidden through its canvas group's alpha, so a check of activeSelf would not
    // tell whether it shows.
    EXPECT_EQ(Panel().CanvasGroup()->alpha, 0);
    EXPECT_EQ(TextOf(hud->CoinCounter()->coinsCounterText), "0");
}

// The base scene's case: the managers load while the gameplay menu is still hidden and has never woken.
class MergeHUDBeforeTheMenuWokeTest : public MergeUITest {
protected:
    // With false the kit deactivates the menu object before adding the menu component and skips
    // AttachInGameMenu, so the UI manager's Init meets a menu that never registered.
    MergeHUDBeforeTheMenuWokeTest() : MergeUITest(false) {}
};

TEST_F(MergeHUDBeforeTheMenuWokeTest, TheSetUpWaitsForTheMenuToWake) {
    EXPECT_EQ(ui->InGameMenu(), menu) << "the manager finds the menu that has not handed itself over";
    EXPECT_TRUE(hud->MainHudObjective()->gameObject().activeSelf()) << "nothing set up yet";
    // Activation alone finishes the set-up. No frame runs between this line and the checks, so the
    // work has to happen inside the call.
    menu->gameObject().setActive(true);
    EXPECT_FALSE(hud->MainHudObjective()->gameObject().activeSelf());
    EXPECT_EQ(hud->SideObjectives().size(), 3u);
    EXPECT_EQ(TextOf(hud->CoinCounter()->coinsCounterText), "0");
}

// SetObjectiveData also restarts the score: the entry holds 1 of 3 when the second objective
// arrives, and the panel then reads "0 / 0", not "1 / 0".
TEST_F(MergeHUDTest, AnEntryShowsItsObjectiveAndItsPanelFollowsTheScore) {
    MRG_HudObjective& main = *hud->MainHudObjective();
    main.SetObjectiveData("flower", "Merge flowers", 3);
    EXPECT_TRUE(main.gameObject().activeSelf());
    main.ShowDescription();
    EXPECT_FALSE(Panel().Toggle);
    EXPECT_EQ(TextOf(Panel().Description), "Merge flowers");
    EXPECT_EQ(TextOf(Panel().ProgressText), "0 / 3");
    main.SetScore(1);
    // The panel is refreshed by hand after SetScore, with the entry it describes as the argument.
    // After the new data below no such call is made, because SetObjectiveData has to bring the
    // open panel up to date itself.
    Panel().Refresh(main);
    EXPECT_EQ(TextOf(Panel().ProgressText), "1 / 3");
    EXPECT_FLOAT_EQ(Panel().Slider->value(), 1.0F / 3);
    main.SetObjectiveData("bush", "Grow bushes", 0);
    EXPECT_EQ(TextOf(Panel().Description), "Grow bushes") << "new data refreshes the panel describing the entry";
    EXPECT_EQ(TextOf(Panel().ProgressText), "0 / 0");
    EXPECT_FLOAT_EQ(Panel().Slider->value(), 1) << "a goal of 0 is reached from the start";
}

TEST_F(MergeHUDTest, TappingAnEntryOpensThePanelBesideItAgainClosesItAnotherMovesIt) {
    MRG_HudObjective& first = *hud->SideObjectives()[0];
    MRG_HudObjective& second = *hud->SideObjectives()[1];
    first.SetObjectiveData("flower", "Flowers", 2);
    second.SetObjectiveData("bush", "Bushes", 4);
    first.skinableButton->press();
    EXPECT_FALSE(Panel().Toggle);
    // The panel becomes a child of the tapped entry, so its local position is measured from that
    // entry. With the kit's sizes the x below is 260: an offset of 10, half of the 400 wide
    // background and half of the 100 wide entry.
    EXPECT_EQ(Panel().transform().parent(), &first.transform());
    // Half the panel's background and half the entry beside the entry, plus the offset.
    EXPECT_FLOAT_EQ(Panel().transform().localPosition().x, 10 + 200 + 50);
    first.skinableButton->press();
    EXPECT_TRUE(Panel().Toggle);
    // Opens the panel again, so that the press on the second entry meets an open panel. That press
    // must move it, where a second press on the same entry would close it.
    first.skinableButton->press();
    second.skinableButton->press();
    EXPECT_FALSE(Panel().Toggle) << "another entry keeps it open";
    EXPECT_EQ(Panel().transform().parent(), &second.transform());
    EXPECT_EQ(TextOf(Panel().Description), "Bushes");
    EXPECT_EQ(TextOf(Panel().ProgressText), "0 / 4");
}

TEST_F(MergeHUDTest, TheGameplayStartHidesEveryEntryAndResetsTheDoneMarksAndCrown) {
    MRG_HudObjective& side = *hud->SideObjectives()[2];
    side.SetObjectiveData("flower", "Flowers", 2);
    // The done mark is the button's background image on a child object of its own. It is switched
    // on here, as is the crown below, so that the checks can see the reset switch them off.
    side.SkinableButton()->background->gameObject().setActive(true);
    hud->MainObjectiveCrown()->gameObject().setActive(true);
    menu->HideAllObjectives();
    hud->ResetInitialObjectives();
    EXPECT_FALSE(side.gameObject().activeSelf());
    EXPECT_FALSE(side.SkinableButton()->background->gameObject().activeSelf());
    EXPECT_FALSE(hud->MainObjectiveCrown()->gameObject().activeSelf());
}

TEST_F(MergeHUDTest, TheMainEntryShowsItsPiecesPictureOrNothing) {
    // The sprite is loaded from the source tree's assets, so this path must be set before the HUD
    // asks for a picture.
    engine::Paths::setShipped(GAME_SOURCE_DIR "/assets");
    engine::GameObject& configObject = engine::GameObject::create("Config");
    auto* uiConfig = configObject.addComponent<MRG_UIConfig>();
    // The item "flower1" finds its picture through this list, while "Any" matches neither entry.
    uiConfig->boardItemTextures = {"Merge/flower1", "Merge/bush1"};
    configObject.addComponent<MRG_ConfigManager>()->UIConfig = uiConfig;
    configObject.addComponent<MRG_IOManager>();
    MRG_HudObjective& main = *hud->MainHudObjective();
    Root::Image& icon = *main.SkinableButton()->icon;
    main.SetObjectiveData("flower1", "Grow a seedling", 1);
    // The reset comes after SetObjectiveData in both halves, since the icon has to follow the item
    // the entry holds at that moment.
    hud->ResetInitialObjectives();
    EXPECT_TRUE(icon.enabled());
    EXPECT_NE(icon.sprite(), nullptr);
    main.SetObjectiveData("Any", "Any piece", 1);
    hud->ResetInitialObjectives();
    // The image itself must be switched off, because an enabled image without a sprite would still
    // be drawn.
    EXPECT_FALSE(icon.enabled()) << "no picture for that item: no blank square either";
}

// An objective's item may name a piece, a whole chain or an id stem; its icon is the chain's first piece.
TEST(MergeObjectiveIcon, AChainOrStemShowsItsLowestPieceAndAnythingElseStaysAsWritten) {
    using testing_support::SheetText;
    // The rows are picked to catch shortcuts. Level 2 of the flowers stands before level 1, so
    // taking the first row of a chain would fail. The coins' chain is called "coins", so "coin" is
    // neither a chain nor an id and can be found by stem alone. The basket has an empty chain,
    // which the empty item must not match.
    const MRG_PiecesSheet pieces(SheetText({{"#id", "#name", "#description", "#type", "#hierarchy", "#hierarchyLvl",
                                             "#exceptionalMerge", "#softFailPrice"},
                                            {"flower2", "Bud", "", "Normal", "flower", "2", "", ""},
                                            {"flower1", "Seedling", "", "Normal", "flower", "1", "", ""},
                                            {"coin1", "Coin", "", "Coin", "coins", "1", "", ""},
                                            {"coin2", "Coins", "", "Coin", "coins", "2", "", ""},
                                            {"basket", "Basket", "", "Collectable", "", "0", "", ""}}),
                                 "Merge_Config/Pieces");
    const struct {
        const char* item;
        const char* icon;
    } cases[] = {
        {"flower2", "flower2"},  // a piece id as is
        {"flower", "flower1"},   // the chain's lowest level, whatever the row order
        {"FLOWER", "flower1"},
        {"coins", "coin1"},      // by chain
        {"coin", "coin1"},       // by stem
        {"basket", "basket"},
        {"Any", "Any"},          // nothing matches: as written, which names no picture
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(MRG_HUD::IconPieceId(c.item, &pieces), c.icon) << c.item;
    // Without a sheet there is nothing to look up, so the same "flower" that gave "flower1" above
    // comes back unchanged.
    EXPECT_EQ(MRG_HUD::IconPieceId("flower", nullptr), "flower");
}

// The fixture has already set the HUD up once. If InitStartUI added its listeners without dropping
// the earlier ones, the counts would be 2 and one press would act twice.
TEST_F(MergeHUDTest, ASecondSetUpLeavesEachButtonOneAction) {
    hud->InitStartUI();
    EXPECT_EQ(hud->hintButton->onClick.listenerCount(), 1u);
    EXPECT_EQ(hud->settingsButton->onClick.listenerCount(), 1u);
    EXPECT_EQ(hud->shopButton->onClick.listenerCount(), 1u);
}

TEST_F(MergeHUDTest, TheShopButtonStaysHiddenAndItsClickDoesNothing) {
    hud->UpdateHudOnGameplayStart();
    EXPECT_TRUE(hud->IsShopEmpty());
    EXPECT_FALSE(hud->shopButton->gameObject().activeSelf());
    // Nothing is checked after this call: the test passes if a click with an empty shop returns
    // normally.
    hud->OnShopButtonClick();
}

TEST_F(MergeHUDTest, TheCoinCounterShowsTheWalletsCoins) {
    wallet->AddResourcesToWallet("coin", 5);
    wallet->AddResourcesToWallet("coin", 3);
    // The counter is refreshed by hand, so the test covers what it reads from the wallet (5 + 3)
    // and not how it hears of a change.
    hud->CoinCounter()->Refresh();
    EXPECT_EQ(TextOf(hud->CoinCounter()->coinsCounterText), "8");
    hud->UpdateHudOnGameplayStart();
    EXPECT_EQ(TextOf(hud->CoinCounter()->coinsCounterText), "0");
}

// The piece description as the pieces reach it: through the interface the board knows.
class MergeItemDescriptionTest : public MergeUITest {
protected:
    // The cells are addressed as column, then row, so flower1 is At(0, 0) and flower2 is At(1, 0).
    // The build is done here and not in a constructor because ASSERT macros need a function that
    // returns void.
    void SetUp() override {
        ASSERT_TRUE(Build({{"flower1", "flower2", "", "", ""}, {"", "", "", "", ""}, {"", "", "", "", ""},
                           {"", "", "", "", ""}, {"", "", "", "", ""}}));
        Frames();
        view = Root::Managers::Lookup<MRG_ItemDescriptionView>();
        ASSERT_EQ(view, menu) << "the pieces find the menu";
    }
    MRG_ItemDescriptionView* view = nullptr;
};

TEST_F(MergeItemDescriptionTest, TheRemoveButtonShowsOnlyWhereTheLevelSettingsAllowIt) {
    struct Case {
        std::string rows;
        bool shown;
    };
    // The setting counts as on when its value is not blank. The value's meaning is not read, so
    // "false" and "0" show the button, while a single space does not. The key must match in case,
    // so "canremoveitems" is ignored.
    const std::vector<Case> cases{{"", false},
                                  {R"(, ["canRemoveItems", " "])", false},
                                  {R"(, ["canRemoveItems", "false"])", true},
                                  {R"(, ["canRemoveItems", "0"])", true},
                                  {R"(, ["canremoveitems", "1"])", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        SetLevelSettings(c.rows);
        view->SetItemDescription(*At(0, 0));
        EXPECT_EQ(RemoveAlpha(), c.shown ? 1 : 0);
        EXPECT_EQ(Item().RemoveButton->interactable(), c.shown);
    }
}

TEST_F(MergeItemDescriptionTest, APieceStaysDescribedUntilItLeaves) {
    SetLevelSettings(R"(, ["canRemoveItems", "yes"])");
    view->SetItemDescription(*At(0, 0));
    EXPECT_EQ(TextOf(Item().DescriptionText), "A small flower.");
    // Leaving pieces report themselves through ResetDescription, so the call must compare its
    // argument with the described piece. Clearing without that comparison would wipe the text
    // whenever some other piece went away.
    view->ResetDescription(*At(1, 0));
    EXPECT_EQ(TextOf(Item().DescriptionText), "A small flower.") << "another piece leaves it alone";
    EXPECT_EQ(Item().ActualNodeData().get(), At(0, 0));
    view->ResetDescription(*At(0, 0));
    EXPECT_EQ(TextOf(Item().DescriptionText), "Item description");
    EXPECT_EQ(Item().ActualNodeData(), nullptr);
    EXPECT_EQ(RemoveAlpha(), 0);
}

TEST_F(MergeItemDescriptionTest, TheRemoveButtonTakesTheDescribedPieceOffTheBoard) {
    SetLevelSettings(R"(, ["canRemoveItems", "yes"])");
    view->SetItemDescription(*At(1, 0));
    Item().RemoveButton->press();
    // The board is read two frames after the press, so the removal need not be complete when press
    // returns.
    Frames(2);
    EXPECT_TRUE(At(1, 0)->IsEmpty());
    EXPECT_EQ(TextOf(Item().DescriptionText), "Item description");
    EXPECT_EQ(At(0, 0)->Id(), "flower1") << "the other piece stays";
}

TEST_F(MergeItemDescriptionTest, APieceOfABoardBuiltSinceIsNotRemoved) {
    SetLevelSettings(R"(, ["canRemoveItems", "yes"])");
    Item().SetItemDescription(*At(0, 0));
    // Replaces the board while the description still holds a piece of the old one. The new board's
    // one piece lies in another cell, (4, 0), so its survival shows that RemoveItem did not act on
    // the new board, and the stale reference must be dropped too.
    ASSERT_TRUE(Build({{"", "", "", "", "bush1"}, {"", "", "", "", ""}, {"", "", "", "", ""},
                       {"", "", "", "", ""}, {"", "", "", "", ""}}));
    Item().RemoveItem();
    Frames(2);
    EXPECT_EQ(At(4, 0)->Id(), "bush1");
    EXPECT_EQ(Item().ActualNodeData(), nullptr);
}

}  // namespace
}  // namespace Merge
