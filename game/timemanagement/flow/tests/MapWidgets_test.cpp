/*
 * Checks the map's level button, the level menu row and the debug panel against a headless UI
 * scene. Level records go into a profile slot, a widget's Init() reads them, and the result is
 * observed through recorded animator triggers, icon opacity, sprite names and the count of played
 * sounds. Whether an award lights up at once or waits for the score animation depends on state
 * shared between the launcher, the navbar, the slot and a static set of flags, which the fixture
 * clears around each test. The later fixtures extend the first one with skin pictures or with a
 * timeline and debug tools.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/media/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_AudioManager.h"
#include "game/content/SoundConfig.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/skins/ImageSkinType.h"
#include "game/core/tests/CoreTestKit.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/story/tests/TimelineTestSupport.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/flow/hub/TM_PlayerProfile.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/flow/level/TM_UIManager.h"
#include "game/timemanagement/flow/ui/TM_DebugPanel.h"
#include "game/timemanagement/flow/ui/TM_LevelButton.h"
#include "game/timemanagement/flow/ui/TM_LevelMenuRow.h"
#include "game/ui/manager/ILevelBriefingOpener.h"
#include "game/ui/manager/ROOT_UIConfig.h"
#include "game/ui/popups/ROOT_NavbarPopup.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/UISkins.h"
#include "game/ui/tests/UITestKit.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/AwardIcon.h"

namespace TimeManagement {
namespace {

using Root::testing_support::BriefingRecorder;
using Root::testing_support::UITestScene;

using ::testing_support::MysteryMainManager;

// A profile of one slot whose unlocked levels the test names.
class UnlockProfile : public Root::ROOT_PlayerProfile {
public:
    // Only the set decides, so a level with a record but no entry here still counts as locked.
    // AddRecord() fills in both.
    bool IsLevelUnlocked(const std::string& levelName) const override { return unlocked.contains(levelName); }
    std::set<std::string> unlocked;
};

// The map's UI with its level bar, a level launcher, the audio manager with the navbar's award sounds, the
// mode's UI manager and profile, and a profile whose slot holds the test's level records.
class MapWidgetsTest : public testing::Test {
protected:
    // The order matters: the profile is registered and the navbar handed to the UI before
    // scene.ui->Init(), and the audio manager is initialized before the sounds are added.
    void SetUp() override {
        ::Mechanics::MechanicsConnector::ResetForTests();
        ::Mechanics::MechanicsConnector::Init();
        modeProfile = std::make_unique<TM_PlayerProfile>();
        profile->slots.push_back(std::make_shared<Root::ROOT_Slot>());
        Root::Managers::SetPlayerProfile(profile);
        navbar = scene.AddPopup<Root::ROOT_NavbarPopup>("NavbarPopup");
        scene.ui->navbarPopup = navbar;
        scene.ui->Init();
        engine::GameObject& managers = engine::GameObject::create("Managers");
        managers.addComponent<Root::ROOT_EventManager>();
        main = managers.addComponent<MysteryMainManager>();
        launcher = engine::GameObject::create("Game").addComponent<Root::ROOT_LevelLauncher>();
        engine::GameObject::create("TM_UIManager").addComponent<TM_UIManager>();
        audio = engine::GameObject::create("AudioManager").addComponent<Root::ROOT_AudioManager>();
        audio->Init();
        AddSounds();
        // These flags are static and outlive a test. Clearing them here and in TearDown() keeps
        // one test's earned awards from holding back another's.
        TM_LevelManager::currentLevelScoreAnimationData.Reset();
    }
    // Undoes what lives outside the fixture: the static flags, the global clip and sprite
    // registries, the registered profile and the mechanics connector. Leaving any of them would
    // carry state into the next test of the same process.
    void TearDown() override {
        TM_LevelManager::currentLevelScoreAnimationData.Reset();
        engine::AudioClips::clear();
        engine::Sprites::clear();
        Root::Managers::SetPlayerProfile(nullptr);
        modeProfile.reset();
        ::Mechanics::MechanicsConnector::ResetForTests();
    }

    // One clip per award sound, each named after its marker.
    void AddSounds() {
        auto* config = engine::GameObject::create("Sounds").addComponent<Root::SoundConfig>();
        for (const Root::UISoundMarker marker : {Root::UISoundMarker::NavbarPopupStar, Root::UISoundMarker::NavbarPopupCritter,
                                                 Root::UISoundMarker::NavbarPopupDiamond,
                                                 Root::UISoundMarker::LevelButtonUnlock}) {
            // The same name goes into the clip registry and into the config entry, and that match
            // is what lets a marker lead to a clip.
            const std::string name = "sound" + std::to_string(static_cast<int>(marker));
            engine::AudioClips::add(std::make_shared<engine::AudioClip>(name, 1.0));
            Root::SoundConfig::UISoundData data;
            data.marker = marker;
            data.clip = {name};
            config->uiConfig.push_back(data);
        }
        // Runs after all entries are in place, so that it works on the full list.
        config->InitFields();
    }
    // The count builds up over a test. Tests call audio->StopSound() before the step they measure,
    // which brings it back to zero.
    int SoundsPlayed() const { return audio->sound->oneShotCount(); }

    // The level's record in the slot: the framework's part and the mode's critter.
    Root::LevelData& AddRecord(const std::string& level, std::vector<int> stars, int diamond, int critter) {
        // In these records -1 means an award not earned, and zero or more means earned at some
        // difficulty. The critter has to be set before the mode data is moved into the record. An
        // existing record of the level is replaced, which lets a test loop over several records of
        // one level, and the returned reference stays good as long as the slot holds the record.
        auto modeData = std::make_unique<TM_LevelData>();
        modeData->critter = critter;
        Root::ROOT_LevelData rootData;
        rootData.stars = std::move(stars);
        rootData.diamond = diamond;
        auto record = std::make_shared<Root::LevelData>(std::move(rootData), std::move(modeData));
        profile->slots[0]->levelsDatas.insert_or_assign(level, record);
        profile->unlocked.insert(level);
        return *record;
    }

    Root::AwardIcon* AddIcon(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        // Shown() and Hidden() read the opacity of this group, so an icon without it could not be
        // checked.
        object.addComponent<engine::CanvasGroup>();
        return object.addComponent<Root::AwardIcon>();
    }
    // A button as the template holds it: three stars, the two award icons with their slot backgrounds, a
    // "bonuses" child and a number label; an animator that takes any trigger when asked.
    TM_LevelButton& AddButton(bool withAnimator = true) {
        engine::GameObject& object = UITestScene::AddRect("Button", scene.mainCanvas);
        object.addComponent<Root::SkinableButton>();
        // The animator is optional because a button without one takes a different path when its
        // score animation is played.
        if (withAnimator) object.addComponent<engine::Animator>();
        auto& button = *object.addComponent<TM_LevelButton>();
        for (int i = 0; i < 3; ++i) button.stars.emplace_back(AddIcon("Star" + std::to_string(i + 1), object));
        // The child is looked up later by this constant name, so the name must match the one the
        // button uses.
        engine::GameObject& bonuses = UITestScene::AddRect(TM_LevelButton::BONUSES_OBJECT, &object);
        button._critterIcon = AddIcon("Critter", bonuses);
        button._objectiveIcon = AddIcon("Objective", bonuses);
        button._critterBackground = UITestScene::AddRect("CritterSlot", &bonuses).addComponent<Root::SkinableImage>();
        button._objectiveBackground = UITestScene::AddRect("ObjectiveSlot", &bonuses).addComponent<Root::SkinableImage>();
        button.levelNumberLabel = UITestScene::AddRect("Number", &object).addComponent<engine::Text>();
        return button;
    }
    // Passes the record as the profile gives it, so AddRecord() has to come first for an unlocked
    // level. The 1.25f is the factor that a locked button is shrunk by, and the tests divide the
    // default scale by the same number.
    void Init(TM_LevelButton& button, const std::string& level, const std::string& number = "3",
              Root::ROOT_LevelButton::Callback onEnd = nullptr, Root::ROOT_LevelButton::Callback onScore = nullptr) {
        button.Init(level, profile->GetAllLevelData(level), 1, nullptr, std::move(onEnd), std::move(onScore), 1.3f,
                    1.25f, number, false);
    }
    // The navbar is about to play the score of the level just played.
    void ComeBackFrom(const std::string& level) {
        // Three of the conditions for holding an award back: the launcher allows the animation,
        // the navbar has not played it yet, and this level was the last one played. The fourth is
        // the award's own flag, which a test sets itself.
        launcher->CanAnimateScore = true;
        navbar->SetScoreAnimated(false);
        profile->slots[0]->lastPlayedLevel = level;
    }
    // Reads the animator without a null check, so it is only for buttons made with one.
    static std::vector<std::string> Triggers(const TM_LevelButton& button) {
        return button.GetAnimator()->recordedTriggers();
    }
    // Compares with exactly 1, as Hidden() does with exactly 0. An icon halfway through a fade is
    // therefore neither shown nor hidden.
    static bool Shown(const engine::Ptr<Root::AwardIcon>& icon) {
        return icon->getComponent<engine::CanvasGroup>()->alpha == 1;
    }
    static bool Hidden(const engine::Ptr<Root::AwardIcon>& icon) {
        return icon->getComponent<engine::CanvasGroup>()->alpha == 0;
    }

    // Members are destroyed in reverse order, so the scene goes before the loop, and the loop
    // before the game state.
    Root::testing_support::ScopedGameState state{"tm-map-widgets"};
    Root::testing_support::UILoop loop;
    UITestScene scene;
    std::shared_ptr<UnlockProfile> profile = std::make_shared<UnlockProfile>();
    std::unique_ptr<TM_PlayerProfile> modeProfile;
    // The raw pointers are components that belong to their game objects; the fixture never deletes
    // them.
    Root::ROOT_NavbarPopup* navbar = nullptr;
    MysteryMainManager* main = nullptr;
    Root::ROOT_LevelLauncher* launcher = nullptr;
    Root::ROOT_AudioManager* audio = nullptr;
};

// The first `amount` entries must all be zero or more, and the record must have that many. With
// {0, 2, -1}, amount 2 passes and 3 fails on the -1. Amount 0 is false rather than trivially true,
// and a record of one star fails for amount 2.
TEST_F(MapWidgetsTest, AllStarsUnlockedAsksForTheStarsTheNavbarShows) {
    struct Case {
        std::vector<int> record;
        int amount;
        bool unlocked;
    };
    const Case cases[] = {
        {{0, 2, -1}, 1, true},  {{0, 2, -1}, 2, true},  {{0, 2, -1}, 3, false}, {{0, 2, -1}, 0, false},
        {{0, 2, -1}, 7, false}, {{0, 1, 2}, 3, true},   {{-1, 0, 0}, 1, false}, {{0, -1, 0}, 2, false},
        {{0}, 2, false},        {{}, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.record) + " amount " + std::to_string(c.amount));
        EXPECT_EQ(TM_LevelButton::AllStarsUnlocked(c.record, c.amount), c.unlocked);
    }
}

// A single star is moved to the second star's place and takes its scale, so that it sits in the
// middle. An amount of 0 changes nothing: all three stay visible where they were.
TEST_F(MapWidgetsTest, TheNavbarShowsOnlyAsManyStarIconsAsTheLevelHasStars) {
    struct Case {
        int amount;
        std::vector<bool> shown;
        bool firstMovedToTheMiddle;
    };
    for (const Case& c : {Case{1, {true, false, false}, true}, Case{2, {true, true, false}, false},
                          Case{3, {true, true, true}, false}, Case{0, {true, true, true}, false}}) {
        SCOPED_TRACE(c.amount);
        TM_LevelButton& button = AddButton();
        for (int i = 0; i < 3; ++i) {
            button.stars[i]->Show();
            button.stars[i]->transform().setLocalPosition({40.f * static_cast<float>(i), 0, 0});
        }
        // Gives the second star a scale of its own, so the test can see whether the first one
        // takes over the scale as well as the position. With the stars at x 0, 40 and 80, it
        // should end at 40 and 1.5.
        button.stars[1]->transform().setLocalScale({1.5f, 1.5f, 1});
        button.SetAmountOfStarsOnNavbar(c.amount);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(button.stars[i]), c.shown[i]) << "star " << i;
        const engine::Vector3 first = button.stars[0]->transform().localPosition();
        EXPECT_FLOAT_EQ(first.x, c.firstMovedToTheMiddle ? 40.f : 0.f);
        EXPECT_FLOAT_EQ(button.stars[0]->transform().localScale().x, c.firstMovedToTheMiddle ? 1.5f : 1.f);
    }
}

// No record is added, so the profile reports both levels as locked. The difference is only in the
// awards, which a mystery location leaves as they were.
TEST_F(MapWidgetsTest, ALockedLevelHidesItsAwardsUnlessItIsAMysteryLocation) {
    for (const bool mystery : {false, true}) {
        SCOPED_TRACE(mystery ? "mystery location" : "story level");
        const std::string level = mystery ? "5_3" : "1_3";
        if (mystery) main->mysteryLevels.insert(level);
        TM_LevelButton& button = AddButton();
        for (const auto& icon : {button.stars[0], button.stars[1], button.stars[2], button._critterIcon, button._objectiveIcon}) {
            // The icons start out visible, so a hidden one afterwards can only be the work of
            // Init().
            icon->Show();
        }
        Init(button, level);
        EXPECT_EQ(button.GetButton()->Skin(), Root::ButtonSkinType::levelButtonLocked);
        // The label is the number passed to Init(), with an "M" in front for a mystery location.
        EXPECT_EQ(button.levelNumberLabel->text(), mystery ? "M3" : "3");
        EXPECT_FLOAT_EQ(button.transform().localScale().x, button.DefaultButtonScale() / 1.25f) << "shrunk";
        for (const auto& icon : {button.stars[0], button.stars[1], button.stars[2], button._critterIcon, button._objectiveIcon}) {
            EXPECT_EQ(Shown(icon), mystery) << icon->gameObject().name();
        }
        EXPECT_TRUE(Triggers(button).empty()) << "a locked button plays nothing";
    }
}

TEST_F(MapWidgetsTest, LockingAnUnlockedButtonMarksItAsTheNextLevelAtTheDefaultScaleShrunk) {
    AddRecord("1_2", {0, -1, -1}, -1, -1);
    TM_LevelButton& button = AddButton();
    Init(button, "1_2");
    // The critter is -1 in the record and its icon is visible all the same, which makes the later
    // check for hiding meaningful.
    ASSERT_TRUE(Shown(button._critterIcon));
    // Changes the scale first, so the check can tell a lock that shrinks the default scale from
    // one that shrinks whatever scale the button has at the time.
    button.ChangeButtonScale(2);
    button.LockButton();
    EXPECT_TRUE(button.IsNextLevel());
    EXPECT_EQ(button.GetButton()->Skin(), Root::ButtonSkinType::levelButtonLocked);
    EXPECT_FLOAT_EQ(button.transform().localScale().x, button.DefaultButtonScale() / 1.25f);
    EXPECT_TRUE(Hidden(button.stars[0]));
    EXPECT_TRUE(Hidden(button._critterIcon));
    EXPECT_TRUE(Hidden(button._objectiveIcon));
}

TEST_F(MapWidgetsTest, AnUnlockedButtonLightsWhatTheRecordHoldsAndShowsBothAwards) {
    // The arguments run stars, diamond, critter, so here the side objective is 1 and the critter
    // 0. The third star is -1 and accordingly has no trigger in the list below.
    AddRecord("1_2", {0, 2, -1}, 1, 0);
    TM_LevelButton& button = AddButton();
    Init(button, "1_2");
    EXPECT_EQ(button.Critter(), 0);
    EXPECT_EQ(button.Objective(), 1);
    EXPECT_EQ(Triggers(button), (std::vector<std::string>{"star1_unlocked", "star2_unlocked", "critter_unlocked",
                                                          "diamond_unlocked"}));
    EXPECT_TRUE(Shown(button._critterIcon));
    EXPECT_TRUE(Shown(button._objectiveIcon));
    EXPECT_TRUE(button._critterIcon->gameObject().activeSelf());
    EXPECT_EQ(button.levelNumberLabel->text(), "3");
}

TEST_F(MapWidgetsTest, AMysteryLocationButtonHidesItsBonusesAndLightsNothing) {
    // Every award is earned in this record, so the empty trigger list comes from the level being a
    // mystery location and not from a lack of awards.
    AddRecord("5_1", {0, 0, 0}, 0, 0);
    main->mysteryLevels.insert("5_1");
    TM_LevelButton& button = AddButton();
    Init(button, "5_1", "1");
    EXPECT_FALSE(button.gameObject().findDeep(TM_LevelButton::BONUSES_OBJECT)->activeSelf());
    EXPECT_TRUE(Triggers(button).empty());
    EXPECT_EQ(button.levelNumberLabel->text(), "M1");
}

TEST_F(MapWidgetsTest, ALevelWithoutModeDataCountsItsCritterAsFoundOnEasy) {
    // Stores a default record directly, because AddRecord() always supplies the mode's part.
    // Without that part the critter reads 0, which counts as found, while the objective reads -1.
    profile->slots[0]->levelsDatas.insert_or_assign("1_2", std::make_shared<Root::LevelData>());
    profile->unlocked.insert("1_2");
    TM_LevelButton& button = AddButton();
    Init(button, "1_2");
    EXPECT_EQ(button.Critter(), 0);
    EXPECT_EQ(button.Objective(), -1);
}

// Back on the map from a level whose second star, critter and side objective were just earned: their
// unlocked look waits for the navbar's score animation, whose events then play each with its sound.
TEST_F(MapWidgetsTest, AwardsJustEarnedWaitForTheScoreAnimationWhichPlaysThemWithTheirSounds) {
    AddRecord("1_2", {0, 0, -1}, 0, 1);
    // The flags are set before Init(), since Init() is where the button decides what to light and
    // what to hold back.
    auto& flags = TM_LevelManager::currentLevelScoreAnimationData;
    flags.AnimateStar2(true);
    flags.AnimateCritter(true);
    flags.AnimateDiamond(true);
    ComeBackFrom("1_2");
    TM_LevelButton& button = AddButton();
    Init(button, "1_2");
    EXPECT_TRUE(button.GetPlayingCritterAnimation());
    EXPECT_TRUE(button.GetPlayingDiamondAnimation());
    // The first star was earned earlier and has no flag, so it lights at once. The second star,
    // the critter and the diamond are earned in the record too, but stay dark for now.
    EXPECT_EQ(Triggers(button), (std::vector<std::string>{"star1_unlocked"}));

    const std::tuple<const char*, std::function<void()>, std::string> events[] = {
        {"AnimateStar2", [&] { button.AnimateStar2(); }, "star2"},
        {"AnimateCritter", [&] { button.AnimateCritter(); }, "critter"},
        {"AnimateDiamond", [&] { button.AnimateDiamond(); }, "diamond"},
    };
    for (const auto& [name, animate, trigger] : events) {
        SCOPED_TRACE(name);
        // Triggers and sounds are cleared before each event, so exactly one of each can be
        // expected afterwards.
        button.GetAnimator()->clearRecordedTriggers();
        audio->StopSound();
        animate();
        // The animated trigger is the bare name, such as "star2". The "_unlocked" variant used by
        // Init() goes straight to the finished look.
        EXPECT_EQ(Triggers(button), std::vector<std::string>{trigger});
        EXPECT_EQ(SoundsPlayed(), 1);
    }
}

TEST_F(MapWidgetsTest, AnAwardIsNotHeldBackWhenAnyConditionOfTheScoreAnimationFails) {
    // Each entry spoils one of the four conditions and leaves the other three met. Any single
    // failure is enough for the second star to light in Init() like an old award.
    const std::pair<const char*, std::function<void()>> breaks[] = {
        {"the launcher may not animate", [this] { launcher->CanAnimateScore = false; }},
        {"the navbar animated it already", [this] { navbar->SetScoreAnimated(true); }},
        {"another level was played last", [this] { profile->slots[0]->lastPlayedLevel = "1_1"; }},
        {"the star was earned before", [] { TM_LevelManager::currentLevelScoreAnimationData.Reset(); }},
    };
    AddRecord("1_2", {0, 0, -1}, -1, -1);
    for (const auto& [name, breakIt] : breaks) {
        SCOPED_TRACE(name);
        // The flag and the three settings are renewed on each pass, because the previous break is
        // still in effect. The break has to come after them, or it would be overwritten.
        TM_LevelManager::currentLevelScoreAnimationData.AnimateStar2(true);
        ComeBackFrom("1_2");
        breakIt();
        TM_LevelButton& button = AddButton();
        Init(button, "1_2");
        EXPECT_EQ(Triggers(button), (std::vector<std::string>{"star1_unlocked", "star2_unlocked"}));
    }
}

TEST_F(MapWidgetsTest, AnimationEventsOfAwardsNotEarnedPlayNothing) {
    // The record has two stars, of which only the first is earned, and neither bonus.
    AddRecord("1_2", {0, -1}, -1, -1);
    TM_LevelButton& button = AddButton();
    Init(button, "1_2");
    button.GetAnimator()->clearRecordedTriggers();
    audio->StopSound();
    button.AnimateStar2();
    button.AnimateStar3();  // beyond the record
    // Stars are numbered from one, so 0 names none and must be ignored rather than used as an
    // index.
    button.AnimateStar(0);
    button.AnimateCritter();
    button.AnimateDiamond();
    EXPECT_TRUE(Triggers(button).empty());
    EXPECT_EQ(SoundsPlayed(), 0);
    // An earned star does play, which shows that the silence above came from the record and not
    // from a button unable to play anything.
    button.AnimateStar1();
    EXPECT_EQ(Triggers(button), std::vector<std::string>{"star1"});
}

TEST_F(MapWidgetsTest, UnlockingAnAwardIconPlaysTheUnlockSoundOnceTheAudioIsReady) {
    AddRecord("1_2", {0, -1, -1}, -1, -1);
    TM_LevelButton& button = AddButton();
    Init(button, "1_2");
    audio->StopSound();
    // These two methods do not consult the record: both awards are -1 here and the sound plays for
    // each.
    button.PlayUnlockCritterAnimation();
    button.PlayUnlockObjectiveAnimation();
    EXPECT_EQ(SoundsPlayed(), 2);
    audio->StopSound();
    // With the audio manager marked as not ready, the same call must make no sound.
    audio->Initialized = false;
    button.PlayUnlockCritterAnimation();
    EXPECT_EQ(SoundsPlayed(), 0);
}

TEST_F(MapWidgetsTest, TheScoreAnimationsEndGivesTheAwardSlotsTheirBackgroundsUntilTheLastStarIsEarned) {
    struct Case {
        std::vector<int> stars;
        bool mystery;
        bool slotsSkinned;
    };
    // The slots get their skins only on a story level whose last star is missing. With {0, 0, 1}
    // the last star is earned and the slots stay bare, and a mystery location stays bare even with
    // nothing earned.
    for (const Case& c : {Case{{0, 0, -1}, false, true}, Case{{0, 0, 1}, false, false}, Case{{-1, -1, -1}, true, false}}) {
        SCOPED_TRACE(::testing::PrintToString(c.stars) + (c.mystery ? " mystery" : ""));
        const std::string level = c.mystery ? "5_2" : "1_2";
        if (c.mystery) main->mysteryLevels.insert(level);
        AddRecord(level, c.stars, -1, -1);
        int ends = 0;
        TM_LevelButton& button = AddButton();
        Init(button, level, "2", [&ends] { ++ends; });
        // Marks the animation as running, so the check below sees the end handler clear the mark
        // rather than a value that was false from the start.
        button.SetPlayingScoreAnimation(true);
        button.OnScoreAnimationEnd();
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(button.PlayingScoreAnimation());
        EXPECT_EQ(button._critterBackground->Skin(),
                  c.slotsSkinned ? Root::ImageSkinType::HudCritterSlot : Root::ImageSkinType::None);
        EXPECT_EQ(button._objectiveBackground->Skin(),
                  c.slotsSkinned ? Root::ImageSkinType::HudDiamondSlot : Root::ImageSkinType::None);
        // Calls the base's end a second time. The end action has already run, and the counter must
        // stay at 1.
        button.BaseOnScoreAnimationEnd();
        EXPECT_EQ(ends, 1) << "the end action runs once";
    }
}

// Without an animator nothing plays: the end runs at once and leaves the level bar free for clicks.
TEST_F(MapWidgetsTest, TheScoreAnimationOfAButtonWithoutAnAnimatorEndsAtOnce) {
    AddRecord("1_2", {0, -1, -1}, -1, -1);
    int ends = 0;
    TM_LevelButton& bare = AddButton(false);
    Init(bare, "1_2", "2", [&ends] { ++ends; });
    // The navbar has to know the button before it can answer for its clicks.
    navbar->RegisterLevelButton("1_2", &bare);
    bare.PlayButtonScoreAnimation();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(bare.PlayingScoreAnimation());
    // False means the click is not cancelled. Had the end not been reported, the level bar would
    // stay blocked with no animation left to release it.
    EXPECT_FALSE(navbar->OnLevelButtonClickCancel("1_2"));

    int scores = 0;
    TM_LevelButton& animated = AddButton();
    Init(animated, "1_2", "2", nullptr, [&scores] { ++scores; });
    animated.GetAnimator()->clearRecordedTriggers();
    // With an animator the "score" trigger is set, and the score callback runs within this same
    // call, without a frame passing.
    animated.PlayButtonScoreAnimation();
    EXPECT_EQ(Triggers(animated), std::vector<std::string>{"score"});
    EXPECT_EQ(scores, 1);
}

// A skin with pictures for the easy and normal popup stars and the normal popup critter; the record of
// level 1_2 holds two stars (easy, not earned), no side objective and the critter found on normal.
class MenuRowTest : public MapWidgetsTest {
protected:
    // The base set-up has to run first, since this one uses its UI and its profile.
    void SetUp() override {
        MapWidgetsTest::SetUp();
        auto* skin = engine::GameObject::create("Skin").addComponent<Root::ROOT_UIConfig>();
        scene.ui->SetGameSkin(skin);
        for (const Root::ImageSkinType type : {Root::ImageSkinType::PopupStarEasy, Root::ImageSkinType::PopupStarNormal,
                                               Root::ImageSkinType::PopupStarHard,
                                               Root::ImageSkinType::PopupCritterNormal}) {
            auto record = skin->GetImageSkin(type, true);
            record->changeSprite = true;
            // The skin entry and the sprite registry use the same generated name, and NameOf()
            // reads it back from an image. The texture's content plays no part; only the name is
            // compared.
            record->sprite = Root::Sprite{SpriteName(type)};
            engine::Sprites::add(SpriteName(type), engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
        }
        AddRecord("1_2", {0, -1}, -1, 1);
    }
    static std::string SpriteName(Root::ImageSkinType type) { return "sprite" + std::to_string(static_cast<int>(type)); }
    // An image without a sprite gives an empty string, so a missing picture shows up as a failed
    // comparison and not as a null access.
    static std::string NameOf(const engine::Ptr<engine::Image>& image) {
        return image->sprite() ? image->sprite()->name() : "";
    }

    // A row with its five pictures and a play button that is not interactable, on an inactive object.
    TM_LevelMenuRow& AddRow(engine::GameObject* parent) {
        engine::GameObject& object = UITestScene::AddRect("Row", parent);
        // Deactivated before the row component is added, so the row has had no active frame until
        // a test switches it on.
        object.setActive(false);
        auto& row = *object.addComponent<TM_LevelMenuRow>();
        const auto image = [&object](const std::string& name) {
            return UITestScene::AddRect(name, &object).addComponent<engine::Image>();
        };
        row.star1 = image("Star1");
        row.star2 = image("Star2");
        row.star3 = image("Star3");
        row.racoon = image("Racoon");
        row.diamond = image("Diamond");
        row.playButton = UITestScene::AddRect("Play", &object).addComponent<engine::Button>();
        // Starts out not interactable, so that a usable button later proves Init() enabled it.
        row.playButton->setInteractable(false);
        return row;
    }
};

// The row has already been active for a frame when it is filled. The second star is -1 in the
// record and still gets a picture; a star with no entry at all has its image disabled.
TEST_F(MenuRowTest, TheRowShowsTheRecordsPicturesAndPlaysTheGameplay) {
    auto* briefing = engine::GameObject::create("Briefing").addComponent<BriefingRecorder>();
    TM_LevelMenuRow& row = AddRow(scene.mainCanvas);
    row.gameObject().setActive(true);
    loop.tick(1.0 / 60);

    row.Init("1_diner", "1_2", "The diner");
    EXPECT_EQ(NameOf(row.star1), SpriteName(Root::ImageSkinType::PopupStarEasy));
    EXPECT_EQ(NameOf(row.star2), SpriteName(Root::ImageSkinType::PopupStarNormal));
    EXPECT_FALSE(row.star3->sprite()) << "the record has two stars";
    EXPECT_EQ(NameOf(row.racoon), SpriteName(Root::ImageSkinType::PopupCritterNormal));
    EXPECT_FALSE(row.diamond->sprite()) << "no side objective won";
    const std::vector<bool> enabled{row.star1->enabled(), row.star2->enabled(), row.star3->enabled(),
                                    row.racoon->enabled(), row.diamond->enabled()};
    EXPECT_EQ(enabled, (std::vector<bool>{true, true, false, true, false}));
    EXPECT_TRUE(row.playButton->interactable());
    // Clicking asks the briefing opener for the level with the intro skipped and the gameplay
    // kept. The difficulty is recorded as well but not compared.
    row.playButton->onClick.invoke();
    ASSERT_EQ(briefing->asked.size(), 1u);
    const auto& [levelId, difficulty, skipIntro, skipGameplay] = briefing->asked.front();
    EXPECT_EQ(std::tie(levelId, skipIntro, skipGameplay), std::make_tuple(std::string("1_2"), true, false));
}

// A menu copies its row template and fills the copy in the same frame, before the copy's first frame.
TEST_F(MenuRowTest, ARowFilledInTheFrameItIsMadeShowsItsStars) {
    TM_LevelMenuRow& rowTemplate = AddRow(nullptr);
    engine::InstantiateOptions where;
    where.parent = scene.mainCanvas;
    // The template is inactive, so the copy is switched on separately. No loop.tick() follows
    // before Init(), so the row must be able to fill itself without relying on anything done in a
    // first frame.
    TM_LevelMenuRow* row = engine::instantiate(rowTemplate, where);
    ASSERT_NE(row, nullptr);
    row->gameObject().setActive(true);

    row->Init("1_diner", "1_2", "The diner");
    EXPECT_EQ(NameOf(row->star1), SpriteName(Root::ImageSkinType::PopupStarEasy));
    EXPECT_EQ(NameOf(row->star2), SpriteName(Root::ImageSkinType::PopupStarNormal));
    EXPECT_TRUE(row->star1->enabled());
}

// The debug tools' part the panel reaches, writing down what it is asked.
class RecordingDebugTools : public Root::testing_support::NullDebugTools {
public:
    // Writes down the offset and whether a restart was asked for. The timeline and the last flag
    // are left out, so the tests say nothing about them.
    void Reload(Root::ROOT_Timeline*, int offset, bool restart, bool) override {
        asked.push_back("Reload " + std::to_string(offset) + (restart ? " restart" : ""));
    }
    void Rewind(Root::ROOT_Timeline*, int steps) override { asked.push_back("Rewind " + std::to_string(steps)); }
    void Skip(Root::ROOT_Timeline*, int steps) override { asked.push_back("Skip " + std::to_string(steps)); }
    std::vector<std::string> asked;
};

class TMDebugPanelTest : public MapWidgetsTest {
protected:
    // Without allButtons only the skip-line button is created and the other pointers stay empty,
    // as in a panel that lacks those buttons.
    TM_DebugPanel& AddPanel(bool allButtons = true) {
        engine::GameObject& object = UITestScene::AddRect("DebugPanel", scene.mainCanvas);
        auto& panel = *object.addComponent<TM_DebugPanel>();
        const auto text = [&object](const std::string& name) {
            return UITestScene::AddRect(name, &object).addComponent<engine::Text>();
        };
        panel.lineText = text("Line");
        panel.commentText = text("Comment");
        panel.timelineLabel = text("Timeline");
        // Goes through the addresses of the panel's own fields, so one loop can fill in all eight.
        // Each new button is therefore a separate object, though they share a name.
        for (engine::Ptr<engine::Button>* button :
             {&panel.reloadLineButton, &panel.reloadLineDec3Button, &panel.undoToBeginButton, &panel.undo3LinesButton,
              &panel.undoLineButton, &panel.skipLineButton, &panel.skip3LinesButton, &panel.skipToEndButton}) {
            if (allButtons || button == &panel.skipLineButton) {
                *button = UITestScene::AddRect("Button", &object).addComponent<engine::Button>();
            }
        }
        return panel;
    }
    // The panel gets its timeline from the launcher, so replacing the launcher's current one is
    // all it takes to switch. The timeline has no rows and is not started.
    Root::ROOT_Timeline& AddTimeline(Root::ROOT_Timeline::TimelineType type) {
        Root::ROOT_Timeline& timeline = rows.Build({});
        timeline.type = type;
        launcher->SetCurrentTimeline(&timeline);
        return timeline;
    }

    Root::testing_support::TimelineRows rows;
};

TEST_F(TMDebugPanelTest, TheRowAndTheTimelinesStateShowEveryFrame) {
    TM_DebugPanel& panel = AddPanel();
    // The list of buttons is built here and must exist before the frames that switch them on and
    // off.
    panel.InitButtons();
    // The text is written by the frame update, so it is still empty until the first tick.
    EXPECT_EQ(panel.lineText->text(), "");
    loop.tick(1.0 / 60);
    for (const auto& button : panel.buttons) EXPECT_FALSE(button->interactable()) << "no timeline";

    Root::ROOT_Timeline& timeline = AddTimeline(Root::ROOT_Timeline::TimelineType::Gameplay);
    loop.tick(1.0 / 60);
    for (const auto& button : panel.buttons) EXPECT_TRUE(button->interactable());
    // The row is counted from one for display, even on a timeline that has not started.
    EXPECT_EQ(panel.lineText->text(), "Row: 1");
    EXPECT_EQ(panel.commentText->text(), "NOT STARTED");
    // The timeline is now both not started and finished, and the finished state must win.
    timeline.ForceFinish();
    loop.tick(1.0 / 60);
    EXPECT_EQ(panel.commentText->text(), "FINISHED") << "finished though it never started";
}

TEST_F(TMDebugPanelTest, ShowingThePanelNamesTheTimelinesKind) {
    TM_DebugPanel& panel = AddPanel();
    // A text set beforehand shows that OnShow() leaves the label alone when there is no timeline,
    // rather than clearing it.
    panel.timelineLabel->setText("before");
    panel.OnShow();
    EXPECT_EQ(panel.timelineLabel->text(), "before") << "no timeline";
    for (const auto& [type, name] : {std::pair{Root::ROOT_Timeline::TimelineType::Intro, "TimeManagement Intro"},
                                     {Root::ROOT_Timeline::TimelineType::Gameplay, "TimeManagement Gameplay"},
                                     {Root::ROOT_Timeline::TimelineType::Outro, "TimeManagement Outro"}}) {
        AddTimeline(type);
        // No frame passes in this test, so the label has to be written by OnShow() itself.
        panel.OnShow();
        EXPECT_EQ(panel.timelineLabel->text(), name);
    }
}

// Clicks are raised directly on the buttons, with no frame to disable them, so the handlers
// themselves have to cope with a missing timeline.
TEST_F(TMDebugPanelTest, EachButtonRunsItsTimelineOperationAndOnlyPresentButtonsAreListed) {
    // The panel is never given this object; it has to reach the tools on its own.
    auto* tools = engine::GameObject::create("DebugTools").addComponent<RecordingDebugTools>();
    TM_DebugPanel& panel = AddPanel();
    panel.InitButtons();
    ASSERT_EQ(panel.buttons.size(), 8u);
    for (const auto& button : panel.buttons) button->onClick.invoke();
    EXPECT_TRUE(tools->asked.empty()) << "nothing without a timeline";

    Root::ROOT_Timeline& timeline = AddTimeline(Root::ROOT_Timeline::TimelineType::Gameplay);
    for (const auto& button : panel.buttons) button->onClick.invoke();
    // Eight clicks give seven entries, in the order of the panel's list. The last button, skip to
    // end, asks the tools for nothing and finishes the timeline instead.
    EXPECT_EQ(tools->asked, (std::vector<std::string>{"Reload 0", "Reload 3", "Reload 0 restart", "Rewind 3",
                                                      "Rewind 1", "Skip 1", "Skip 3"}));
    EXPECT_TRUE(timeline.IsFinished()) << "skipped to its end";

    TM_DebugPanel& sparse = AddPanel(false);
    sparse.InitButtons();
    // Empty button fields are skipped when the list is built, so later loops over it need no null
    // check.
    EXPECT_EQ(sparse.buttons.size(), 1u);
}

}  // namespace
}  // namespace TimeManagement
