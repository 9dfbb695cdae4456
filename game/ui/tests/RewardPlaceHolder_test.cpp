/*
 * Checks a reward widget whose parts are optional, and the data object that describes a reward's
 * look and action. The fixture builds a bare widget with a skin type for each difficulty, and a
 * test then attaches the parts it needs and calls the widget's methods. Calls for a part that
 * isn't set have to leave the rest of the widget unchanged. The widget can also spawn a second
 * reward from a template under a parent of its own, and keep an action that callers invoke.
 */
#include "game/ui/widgets/RewardPlaceHolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/data/data_file.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/tests/SkinTestSupport.h"
#include "game/ui/widgets/LevelRewardUIData.h"

namespace Root {
namespace {

using testing_support::MakeSprite;
using testing_support::MakeUIObject;

// The skin types used here differ from one another and from None, so both a mix-up and a call that
// does nothing show in the checks.
constexpr ImageSkinType kEasy = ImageSkinType::F2PPremiumCurrency;

class RewardPlaceHolderTest : public testing_support::SkinTest {
protected:
    // The body runs after the members below are initialised, so reward is already attached to root
    // here.
    RewardPlaceHolderTest() {
        reward._easyDifficultySkinType = kEasy;
        reward._mediumDifficultySkinType = ImageSkinType::ObsoleteLogo;
        reward._hardDifficultySkinType = ImageSkinType::ObsoleteLogoBlink;
    }

    // Makes a child of the widget with the wanted component but doesn't assign it: a test sets the
    // fields it needs, and the others stay unset.
    template <class T>
    T* part(const std::string& name) {
        return MakeUIObject(name, &root).addComponent<T>();
    }

    engine::GameObject& root = MakeUIObject("Reward");
    RewardPlaceHolder& reward = *root.addComponent<RewardPlaceHolder>();
};

TEST_F(RewardPlaceHolderTest, IconSkinFollowsTheDifficulty) {
    reward._icon = part<SkinableImage>("Icon");
    struct Case {
        Difficulty difficulty;
        ImageSkinType expected;
    };
    for (const Case c : {Case{Difficulty::Easy, kEasy}, Case{Difficulty::Medium, ImageSkinType::ObsoleteLogo},
                         Case{Difficulty::Hard, ImageSkinType::ObsoleteLogoBlink}}) {
        reward._icon->imageSkinType = ImageSkinType::None;
        reward.ChangeIconSkinOnDifficulty(c.difficulty);
        EXPECT_EQ(reward._icon->imageSkinType, c.expected) << static_cast<int>(c.difficulty);
    }
    reward._icon->imageSkinType = ImageSkinType::None;
    // 7 matches no enumerator. The skin was reset just before, so None shows that an unknown
    // difficulty leaves the image alone.
    reward.ChangeIconSkinOnDifficulty(static_cast<Difficulty>(7));
    EXPECT_EQ(reward._icon->imageSkinType, ImageSkinType::None) << "not a difficulty";
}

TEST_F(RewardPlaceHolderTest, DifficultyWithoutIconLogsAndChangesNothing) {
    // The background is present while the icon is missing, to show that the icon's skin isn't put
    // on another image instead.
    reward._background = part<SkinableImage>("Background");
    engine::LogCapture log;
    reward.ChangeIconSkinOnDifficulty(Difficulty::Easy);
    EXPECT_TRUE(log.contains("Couldn't set sprite because icon has no reference!"));
    EXPECT_EQ(reward._background->imageSkinType, ImageSkinType::None);
    EXPECT_EQ(reward.GetIconSprite(), std::nullopt);
}

TEST_F(RewardPlaceHolderTest, SkinTypesGoToTheirOwnImage) {
    reward._icon = part<SkinableImage>("Icon");
    reward._background = part<SkinableImage>("Background");
    reward._frame = part<SkinableImage>("Frame");
    reward.ChangeIconSkinType(ImageSkinType::ObsoleteLogo);
    reward.ChangeBackgroundSkinType(ImageSkinType::ObsoleteLogoBlink);
    reward.ChangeFrameSkinType(kEasy);
    EXPECT_EQ(reward._icon->imageSkinType, ImageSkinType::ObsoleteLogo);
    EXPECT_EQ(reward._background->imageSkinType, ImageSkinType::ObsoleteLogoBlink);
    EXPECT_EQ(reward._frame->imageSkinType, kEasy);
}

TEST_F(RewardPlaceHolderTest, IconSpriteRoundTrips) {
    reward._icon = part<SkinableImage>("Icon");
    MakeSprite("star");
    reward.ChangeIconSprite(Sprite{"star"});
    EXPECT_EQ(reward.GetIconSprite(), Sprite{"star"});
}

TEST_F(RewardPlaceHolderTest, AmountTextShowsAHiddenLabel) {
    reward._amountText = part<SkinableText>("Amount");
    reward.ToggleAmmountText(false);
    ASSERT_FALSE(reward._amountText->gameObject().activeSelf());
    // Setting the text also activates the label, so a caller that wants it hidden has to toggle it
    // off afterwards.
    reward.SetAmmountText("x5");
    EXPECT_TRUE(reward._amountText->gameObject().activeSelf());
    EXPECT_EQ(reward._amountText->text(), "x5");
}

TEST_F(RewardPlaceHolderTest, PartsThatAreNotSetAreSkipped) {
    reward.ToggleIcon(false);
    reward.ToggleBackground(false);
    reward.ToggleFrame(false);
    reward.SetAmmountText("1");
    reward.ToggleAnimator(false);
    reward.SetAnimationTrigger("Show");
    reward.PlayAnimation("Idle");
    reward.ToggleAdditionalReward(true);
    reward.ChangeFrameSkinType(kEasy);
    reward.InvokeAction();
    EXPECT_FALSE(reward.HasRewardAction());
    // With no icon, background or frame set, the toggles must not fall back on the widget's own
    // object.
    EXPECT_TRUE(root.activeSelf());
}

TEST_F(RewardPlaceHolderTest, InitTakesTheStateMachineOnItsObject) {
    engine::Animator* animator = root.addComponent<engine::Animator>();
    // The lookup happens here, so the animator has to be on the object before Init runs.
    // ToggleAnimator then works on the component that was found.
    reward.Init();
    EXPECT_EQ(reward._rewardAnimator.get(), animator);
    reward.ToggleAnimator(false);
    EXPECT_FALSE(animator->enabled());
}

TEST_F(RewardPlaceHolderTest, AdditionalRewardIsSpawnedUnderItsParentAndToggledWithTheArea) {
    engine::GameObject& area = MakeUIObject("Area", &root);
    engine::GameObject& slot = MakeUIObject("Slot", &area);
    reward._additionalObjectsMainParent = &area;
    reward._additionalRewardParent = &slot.transform();

    reward.ToggleAdditionalReward(false);
    EXPECT_TRUE(area.activeSelf()) << "no additional reward yet";

    engine::GameObject& templateObject = MakeUIObject("Premium");
    RewardPlaceHolder& rewardTemplate = *templateObject.addComponent<RewardPlaceHolder>();
    RewardPlaceHolder* spawned = reward.SpawnAdditionalReward(&rewardTemplate);
    ASSERT_NE(spawned, nullptr);
    EXPECT_NE(spawned, &rewardTemplate);
    EXPECT_EQ(spawned->gameObject().transform().parent(), &slot.transform());
    EXPECT_EQ(reward._additionalReward.get(), spawned);

    EXPECT_EQ(reward.SpawnAdditionalReward(nullptr), nullptr);
    EXPECT_EQ(reward._additionalReward.get(), spawned) << "the earlier one stays";

    // The area and the spawned reward switch together, both off and on again. Before the spawn the
    // same call left the area active.
    reward.ToggleAdditionalReward(false);
    EXPECT_FALSE(area.activeSelf());
    EXPECT_FALSE(spawned->gameObject().activeSelf());
    reward.ToggleAdditionalReward(true);
    EXPECT_TRUE(area.activeSelf());
    EXPECT_TRUE(spawned->gameObject().activeSelf());
}

TEST_F(RewardPlaceHolderTest, ActionRunsOncePerInvoke) {
    int runs = 0;
    // The action stays set after it runs, so two calls give two runs. It refers to a local, so it
    // must not be invoked after this test's body has ended, although the fixture's reward lives
    // longer.
    reward.SetRewardAction([&runs] { ++runs; });
    EXPECT_TRUE(reward.HasRewardAction());
    reward.InvokeAction();
    reward.InvokeAction();
    EXPECT_EQ(runs, 2);
}

TEST(LevelRewardUIData, ReadsItsActionFromData) {
    LevelRewardUIData look;
    engine::FieldContext ctx;
    ctx.where = "reward";
    // The nested object fills the action: the name "FlyToResources" becomes the enumerator, and
    // the parameter stays a string. The JSON names no template, so RewardTemplate is null below.
    ASSERT_TRUE(engine::readDataFile(
        R"({"id": "Critter", "rewardAction": {"_actionType": "FlyToResources", "_parameter": "premium_currency"}})",
        look, ctx))
        << (ctx.errors.empty() ? "" : ctx.errors.front());
    EXPECT_EQ(look.ID(), "Critter");
    EXPECT_EQ(look.RewardAction().RewardActionType(), RewardAction::ActionType::FlyToResources);
    EXPECT_EQ(look.RewardAction().Parameter(), "premium_currency");
    EXPECT_EQ(look.RewardTemplate(), nullptr);

    LevelRewardUIData plain;
    EXPECT_EQ(plain.RewardAction().RewardActionType(), RewardAction::ActionType::None);
    EXPECT_EQ(plain.RewardAction().Parameter(), "");
}

TEST_F(RewardPlaceHolderTest, UIDataBuiltFromATemplateKeepsIt) {
    // The template is held by pointer: the same object comes back, not a copy.
    LevelRewardUIData look(&reward);
    EXPECT_EQ(look.RewardTemplate(), &reward);
}

}  // namespace
}  // namespace Root
