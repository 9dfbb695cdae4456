/*
 * Checks how a level button turns profile and level data into a skin, a scale, star sprites and
 * animator triggers, and how it hands clicks and animation ends back to callbacks. The fixture
 * builds a UI scene, installs a profile whose unlocked levels the tests choose, and offers helpers
 * that assemble a button and initialise it. State flows one way: a test fills the profile and the
 * level data, then calls Init, then reads the button, its animator and its label. Two shorter
 * tests at the end cover the award icon and the reward object on plain objects of their own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/media/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/ui/skins/LevelMenuButtonSkin.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinableText.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/AwardIcon.h"
#include "game/ui/widgets/ROOT_LevelButton.h"
#include "game/ui/widgets/RewardObject.h"

namespace Root {
namespace {

using testing_support::UILoop;
using testing_support::UITestScene;

// The level button's parameters; "unlock" leads to a clip-less state whose end calls back at once.
constexpr const char* BUTTON_CONTROLLER = R"({
  "parameters": [
    {"name": "current", "type": "bool"},
    {"name": "unlock", "type": "trigger"},
    {"name": "unlocked", "type": "trigger"}
  ],
  "layers": [{
    "name": "Base Layer",
    "states": [
      {"name": "Locked"},
      {"name": "Unlock", "events": [{"time": 0, "method": "OnUnlockAnimationEnd"}]},
      {"name": "Unlocked"}
    ],
    "transitions": [
      {"from": "Locked", "to": "Unlock", "conditions": [{"parameter": "unlock", "mode": "if"}]},
      {"from": "Unlock", "to": "Unlocked", "hasExitTime": true}
    ]
  }]
})";

// Unlocked levels by id; the current level is the profile's own field.
class UnlockProfile : public ROOT_PlayerProfile {
public:
    // Answers from the set alone, so a test decides what is unlocked by filling it before Init; an
    // empty set locks every level.
    bool IsLevelUnlocked(const std::string& levelName) const override { return unlocked.contains(levelName); }
    std::set<std::string> unlocked;
};

// gtest builds a new fixture for each test, so the profile and level data start fresh. Members are
// constructed from top to bottom and destroyed in reverse, which makes the scoped state the first
// to exist and the last to go.
class LevelButtonTest : public testing::Test {
protected:
    // The fixture keeps its own shared pointer to the installed profile, so tests can go on
    // changing the unlocked set and the current level through it.
    void SetUp() override { Managers::SetPlayerProfile(profile); }

    // A 100 x 100 button with its skinable button, an animator when asked, and a number label.
    ROOT_LevelButton* AddButton(bool withAnimator = true) {
        // The skinable button and the optional animator are added before the level button, so they
        // are already on the object whenever it looks for them. Without an animator the button
        // must still work, which several tests rely on.
        engine::GameObject& object = UITestScene::AddRect("Button", scene.mainCanvas);
        static_cast<engine::RectTransform&>(object.transform()).setSizeDelta({100, 100});
        object.addComponent<SkinableButton>();
        if (withAnimator) {
            auto* machine = object.addComponent<engine::Animator>();
            machine->setController(engine::AnimatorControllers::parse(BUTTON_CONTROLLER, "level button"));
        }
        auto* button = object.addComponent<ROOT_LevelButton>();
        // The label sits on a child object and is assigned by hand; Init later writes its text
        // there.
        button->levelNumberLabel = UITestScene::AddRect("Number", &object).addComponent<engine::Text>();
        return button;
    }
    // Init as the level bar calls it, without callbacks.
    void Init(ROOT_LevelButton& button, const std::string& level, int index = 1) {
        // The button gets the address of the fixture's data, so stars and flags are set there
        // before this call. 1.3 is the scale expected for the current level, and "#7" must come
        // out as the label text.
        button.Init(level, &data, index, nullptr, nullptr, nullptr, 1.3f, 0.7f, "#7", false);
    }
    static ButtonSkinType SkinOf(const ROOT_LevelButton& button) { return button.GetButton()->Skin(); }

    testing_support::ScopedGameState state{"level-button"};
    UILoop loop;
    ROOT_EventManager* events = engine::GameObject::create("Events").addComponent<ROOT_EventManager>();
    UITestScene scene;
    std::shared_ptr<UnlockProfile> profile = std::make_shared<UnlockProfile>();
    LevelData data;
};

// Runs one table of level ids and states through Init and compares all the visible results for
// each row.
TEST_F(LevelButtonTest, TheLevelsStateChoosesTheSkinTheCurrentFlagAndTheScale) {
    enum class Level { Current, Unlocked, Locked };
    struct Case {
        std::string level;
        Level state;
        ButtonSkinType skin;
        bool currentFlag;  // preset true: a debug or locked level leaves it
        float scale;
    };
    // The id's suffix matters as well as the state. "3_5_ld" as the current level takes the debug
    // skin instead of the current one yet still grows to 1.3, while "3_5_ml" behaves just like
    // "3_5". A locked level gets the skin none and scale 1.
    const std::vector<Case> cases{
        {"3_5", Level::Current, ButtonSkinType::levelButtonCurrent, true, 1.3f},
        {"3_5", Level::Unlocked, ButtonSkinType::levelButtonUnlocked, false, 1.0f},
        {"3_5_ml", Level::Current, ButtonSkinType::levelButtonCurrent, true, 1.3f},
        {"3_5_ml", Level::Unlocked, ButtonSkinType::levelButtonUnlocked, false, 1.0f},
        {"3_5_d", Level::Unlocked, ButtonSkinType::DebugLevel, true, 1.0f},
        {"3_5_ld", Level::Current, ButtonSkinType::DebugLevel, true, 1.3f},
        {"3_6", Level::Locked, ButtonSkinType::none, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level + " " + std::to_string(static_cast<int>(c.state)));
        // A current level counts as unlocked too; only the Locked rows leave the set empty.
        profile->unlocked = c.state == Level::Locked ? std::set<std::string>{} : std::set<std::string>{c.level};
        // "1_1" matches no row's id, so those rows are surely not current.
        profile->currentLevel = c.state == Level::Current ? c.level : "1_1";
        // Each row gets a new button, so no skin, scale or flag carries over from the row before.
        ROOT_LevelButton* button = AddButton();
        // Presetting true tells a flag that Init cleared from one it never touched: "3_5" unlocked
        // ends false, "3_5_d" unlocked stays true.
        button->GetAnimator()->setBool(ROOT_LevelButton::CURRENT_BOOL, true);
        Init(*button, c.level);
        EXPECT_EQ(SkinOf(*button), c.skin);
        EXPECT_EQ(button->GetAnimator()->getBool(ROOT_LevelButton::CURRENT_BOOL), c.currentFlag);
        EXPECT_FLOAT_EQ(button->transform().localScale().x, c.scale);
        EXPECT_EQ(button->levelNumberLabel->text(), "#7");
    }
}

// Neither call needs Init or an animator. SetButtonScale takes an absolute scale,
// ChangeButtonScale multiplies the present one: 1.2 * 1.5 = 1.8, and the width follows from 100 to
// 120 to 180.
TEST_F(LevelButtonTest, ScalingFollowsTheWidthAndGrowsByAFactor) {
    ROOT_LevelButton* button = AddButton(false);
    auto& rect = static_cast<engine::RectTransform&>(button->transform());
    button->SetButtonScale(1.2f);
    EXPECT_EQ(rect.localScale(), (engine::Vector3{1.2f, 1.2f, 0}));
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, 120);
    // Width must follow the ratio of new to old scale. Multiplying by 1.2 a second time would give
    // 144.
    button->SetButtonScale(1.2f);
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, 120) << "the same scale again keeps the width";
    button->ChangeButtonScale(1.5f);
    EXPECT_FLOAT_EQ(rect.localScale().x, 1.8f);
    EXPECT_FLOAT_EQ(rect.localScale().y, 1.8f);
    EXPECT_FLOAT_EQ(rect.sizeDelta().x, 180);
    EXPECT_FLOAT_EQ(rect.sizeDelta().y, 100) << "the height stays";
}

// With index 0 and the unlock animation already played, Init sets the "unlocked" trigger twice. No
// transition of the test controller uses that trigger, so the check reads the recorded names and
// not the state reached.
TEST_F(LevelButtonTest, AFirstUnlockedButtonWhoseUnlockWasShownIsToldTwice) {
    profile->unlocked = {"3_5"};
    profile->currentLevel = "3_5";
    // Must be set before Init, which picks its triggers from it.
    data.RootData().unlockAnimationPlayed = true;
    ROOT_LevelButton* button = AddButton();
    Init(*button, "3_5", 0);
    EXPECT_EQ(button->GetAnimator()->recordedTriggers(), (std::vector<std::string>{"unlocked", "unlocked"}));
}

// Each star value is an index into the sprite list, and the icon at the same position receives
// that sprite.
TEST_F(LevelButtonTest, EarnedStarsShowTheSpriteOfTheirDifficulty) {
    const std::vector<std::string> names{"stars/easy", "stars/medium", "stars/hard"};
    ROOT_LevelButton::StarSprites sprites;
    for (const std::string& name : names) {
        engine::Sprites::add(name, engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
        sprites.push_back(Sprite{name});
    }
    // This sprite is not registered under any name, so finding it on an icon proves the icon was
    // left alone.
    const auto untouched = engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(2, 2));
    ROOT_LevelButton* button = AddButton(false);
    std::vector<engine::Ptr<AwardIcon>> icons;
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& object = UITestScene::AddRect("Star" + std::to_string(i), &button->gameObject());
        auto* icon = object.addComponent<AwardIcon>();
        icon->_iconImage = object.addComponent<engine::Image>();
        icon->_iconImage->setSprite(untouched);
        icons.emplace_back(icon);
    }
    // Icon 0 takes sprite 2 (hard), icon 1 has -1 and keeps what it had, icon 2 takes sprite 0
    // (easy).
    data.RootData().stars = {2, -1, 0};
    Init(*button, "3_5");

    // The empty list comes first, while the icons still hold the marker. Star value 2 then points
    // past the end of the list and must be ignored.
    button->InitStarSprites(icons, {});
    EXPECT_EQ(icons[0]->_iconImage->sprite(), untouched) << "no sprites, no change";
    button->InitStarSprites(icons, sprites);
    EXPECT_EQ(icons[0]->_iconImage->sprite(), engine::Sprites::find("stars/hard"));
    EXPECT_EQ(icons[1]->_iconImage->sprite(), untouched);
    EXPECT_EQ(icons[2]->_iconImage->sprite(), engine::Sprites::find("stars/easy"));
}

// HandleUnlock sets the trigger and stores the callback. The controller then enters the Unlock
// state, whose event at time 0 calls OnUnlockAnimationEnd, and that runs the callback.
TEST_F(LevelButtonTest, TheUnlockAnimationsEndRunsBothCallbacksOnce) {
    profile->unlocked = {"3_5"};
    ROOT_LevelButton* button = AddButton();
    Init(*button, "3_5");
    int unlocked = 0;
    button->HandleUnlock([&unlocked] { ++unlocked; });
    EXPECT_EQ(button->GetAnimator()->recordedTriggers().back(), ROOT_LevelButton::UNLOCK_TRIGGER);
    EXPECT_EQ(unlocked, 0) << "not before the animation ends";
    // The trigger takes effect when the animator is updated, so a few frames must pass before the
    // event can arrive.
    for (int frame = 0; frame < 3; ++frame) loop.tick(1.0 / 60);
    EXPECT_EQ(unlocked, 1);
    // Calling the end by hand repeats the event; the count stays 1 because the first run dropped
    // the callback.
    button->OnUnlockAnimationEnd();
    EXPECT_EQ(unlocked, 1) << "the callback is forgotten once run";
}

// The playing flag is cleared even when the callback throws, and the callback is dropped after a
// run that succeeds. The three ends count 1 (throws, kept), 2 (succeeds, dropped) and still 2.
TEST_F(LevelButtonTest, TheScoreAnimationsEndClearsThePlayingFlagAndKeepsAFailingCallback) {
    ROOT_LevelButton* button = AddButton(false);
    int ends = 0;
    bool fail = true;
    button->Init("3_5", &data, 1, nullptr,
                 [&] {
                     ++ends;
                     if (fail) throw std::runtime_error("score callback failed");
                 },
                 nullptr, 1.3f, 0.7f, "5", false);
    button->SetPlayingScoreAnimation(true);
    // The exception must not leave this call, since gtest would report it as a failure of the
    // test.
    button->OnScoreAnimationEnd();
    EXPECT_FALSE(button->PlayingScoreAnimation());
    fail = false;
    button->OnScoreAnimationEnd();
    button->OnScoreAnimationEnd();
    EXPECT_EQ(ends, 2) << "kept after the failure, forgotten after the success";

    // This button never had Init called, so there is no score callback; the flag must be cleared
    // all the same.
    ROOT_LevelButton* bare = AddButton(false);
    bare->SetPlayingScoreAnimation(true);
    bare->OnScoreAnimationEnd();
    EXPECT_FALSE(bare->PlayingScoreAnimation());
}

// Init connects its fourth argument to the skinable button's click event. The event is invoked
// directly, so no pointer input or raycast takes part.
TEST_F(LevelButtonTest, AClickOnTheButtonRunsTheBarsCallback) {
    ROOT_LevelButton* button = AddButton(false);
    int clicks = 0;
    button->Init("3_5", &data, 1, [&clicks] { ++clicks; }, nullptr, nullptr, 1.3f, 0.7f, "5", false);
    button->GetButton()->onClick.invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(LevelButtonTest, AnAwardIconShowsAndHidesThroughItsCanvasGroup) {
    engine::GameObject& object = engine::GameObject::create("Award");
    auto* group = object.addComponent<engine::CanvasGroup>();
    auto* icon = object.addComponent<AwardIcon>();
    // Hiding comes first, so the later checks prove that showing restores all three values and
    // does not merely find them untouched.
    icon->SetActive(false);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    icon->SetActive(true);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}

// The recorded triggers split by call: without a sprite "Show", with a sprite "Show" and
// "unlocked", then "Hide" passed straight through by PlayAnimation. The skin ends as the checkmark
// although a sprite of another name was given.
TEST_F(LevelButtonTest, ARewardShownWithASpriteIsTicked) {
    engine::GameObject& object = engine::GameObject::create("Reward");
    auto* reward = object.addComponent<RewardObject>();
    reward->animator = object.addComponent<engine::Animator>();
    reward->image = object.addComponent<SkinableImage>();
    reward->OverrideSprite();
    reward->OverrideSprite(Sprite{"whatever"});
    reward->PlayAnimation("Hide");
    EXPECT_EQ(reward->animator->recordedTriggers(), (std::vector<std::string>{"Show", "Show", "unlocked", "Hide"}));
    EXPECT_EQ(reward->image->Skin(), ImageSkinType::IconCheckmark);
}

}  // namespace
}  // namespace Root
