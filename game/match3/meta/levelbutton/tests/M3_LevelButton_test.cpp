/*
 * Checks which stars and side marks a level button shows and which animator triggers it fires when
 * its level is locked, next, unlocked or already won. A test makes a button with AddButton and a
 * level record with Record, then joins them with Init; the result depends on the level's row in
 * LEVELS, on the record and on the unlock state given by the profile. Marks are judged by the
 * alpha of their canvas group, animations by the triggers the animator has recorded.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/DemoStoryTest.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/match3/base/M3_LevelData.h"
#include "game/match3/meta/levelbutton/M3_LevelButton.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/AwardIcon.h"

namespace Match3 {
namespace {

using Root::testing_support::UITestScene;

// The harbour's levels sheet as the mode's main manager holds it.
class HarbourLevels : public engine::Component, public ::Mechanics::testing_support::NullMainManager {};

// Levels count as unlocked as their records say.
class RecordsProfile : public Root::ROOT_PlayerProfile {
public:
    // A level without a record counts as locked. The flag is read from the record at each call, so
    // a later change to the record is seen at once.
    bool IsLevelUnlocked(const std::string& level) const override {
        const auto found = records.find(level);
        return found != records.end() && found->second->RootData().unlocked;
    }
    // Points into the fixture's own map of records and owns nothing; Record fills it.
    std::map<std::string, Root::LevelData*> records;
};

// 3_1 is a story level of the demo; the others stand outside the story.
constexpr const char* LEVELS = R"({"values": [
    ["#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG", "#SO1", "#so1_params", "#SO2",
     "#so2_params", "#SO3", "#so3_params"],
    ["3_1", "1", "", "0", "", "0", "0", "0", "combo", "2", "fire", "", "freeze", ""],
    ["3_7", "7", "", "0", "", "0", "0", "0", "", "", "fire", "", " ", ""],
    ["3_8", "8", "", "0", "", "0", "0", "0", "combo", "2", "", "", "freeze", ""],
    ["3_9", "9", "", "0", "", "0", "0", "0", "", "", "", "", "", ""]
]})";

class M3LevelButtonTest : public Root::testing_sheets::DemoStoryTest {
protected:
    // The profile and the mode's main manager are put in place before a test makes its first
    // button, because Init needs the unlock state and the level's row. The main manager holds the
    // address of the fixture's sheet, not a copy.
    void SetUp() override {
        DemoStoryTest::SetUp();
        ::Mechanics::MechanicsConnector::Init();
        profile = std::make_shared<RecordsProfile>();
        Root::Managers::SetPlayerProfile(profile);
        scene = std::make_unique<UITestScene>();
        main = engine::GameObject::create("M3Main").addComponent<HarbourLevels>();
        main->locationsLevels["3_harbour"] = &levels;
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::MATCH_3)->SetMainManager(main);
    }
    // The profile and the mechanics model are reached through static calls and would otherwise
    // carry over into the next test.
    void TearDown() override {
        Root::Managers::SetPlayerProfile(nullptr);
        ::Mechanics::MechanicsConnector::ResetForTests();
        DemoStoryTest::TearDown();
    }

    // A button like the scene's template: three stars, three side-objective marks, an animator.
    M3_LevelButton& AddButton(const std::string& name, bool withAnimator = true) {
        engine::GameObject& object = UITestScene::AddRect(name, scene->mainCanvas);
        object.addComponent<Root::SkinableButton>();
        if (withAnimator) object.addComponent<engine::Animator>();
        auto* button = object.addComponent<M3_LevelButton>();
        // The icons are added in number order, so index 0 is star or side mark 1; the expected
        // lists of Shown follow that order.
        for (int i = 1; i <= 3; ++i) {
            button->stars.emplace_back(AddIcon(object, "Star" + std::to_string(i)));
            button->bonuses.emplace_back(AddIcon(object, "Side" + std::to_string(i)));
        }
        return *button;
    }
    static Root::AwardIcon* AddIcon(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& icon = UITestScene::AddRect(name, &parent);
        // Shown reads the alpha of this canvas group, so an icon needs one.
        icon.addComponent<engine::CanvasGroup>();
        return icon.addComponent<Root::AwardIcon>();
    }
    // Makes the record of a level and makes it known to the profile. In both the side objectives
    // and the star, -1 stands for not won and 0 or more for won, so {0, -1, 2} means that the
    // first and third objectives were won. The defaults give a fresh record with nothing won.
    Root::LevelData& Record(const std::string& level, bool unlocked, std::vector<int> sideObjectives = {-1, -1, -1},
                            int star = -1) {
        auto data = std::make_unique<M3_LevelData>();
        data->sideObjectives = std::move(sideObjectives);
        Root::ROOT_LevelData root;
        root.unlocked = unlocked;
        root.stars = {star};
        // An entry that already exists is left as it is and the new values are dropped. A test
        // that uses the same level for several cases therefore has to clear the map between them.
        auto [entry, inserted] = records.try_emplace(level, std::move(root), std::move(data));
        profile->records[level] = &entry->second;
        return entry->second;
    }
    static void Init(M3_LevelButton& button, const std::string& level, Root::LevelData& record) {
        // The level number is the name without its first two characters, so "3_8" gives "8". No
        // callbacks are passed; a test that needs one calls the button's Init itself.
        button.Init(level, &record, 0, nullptr, nullptr, nullptr, 1.3f, 1.3f, level.substr(2), false);
    }
    // Only an alpha of exactly 1 counts as shown; a half-faded icon is reported as hidden.
    static std::vector<bool> Shown(const std::vector<engine::Ptr<Root::AwardIcon>>& icons) {
        std::vector<bool> shown;
        for (const auto& icon : icons) shown.push_back(icon->getComponent<engine::CanvasGroup>()->alpha == 1);
        return shown;
    }
    // Judges by the skin the player would see, not by the button's state text.
    static bool Locked(const M3_LevelButton& button) {
        return button.GetButton()->Skin() == Root::FUNCTIONS::UI::SkinTypes::GetButtonSkinType("levelButtonLocked");
    }
    static float Scale(const M3_LevelButton& button) { return engine::rectTransformOf(button)->localScale().x; }
    // Needs a button made with an animator.
    static std::vector<std::string> Triggers(const M3_LevelButton& button) {
        return button.getComponent<engine::Animator>()->recordedTriggers();
    }

    std::unique_ptr<UITestScene> scene;
    std::shared_ptr<RecordsProfile> profile;
    HarbourLevels* main = nullptr;
    Root::ROOT_LevelsSheet levels{LEVELS, "Levels"};
    // Owns the records. A map does not move its entries when others are added, so the references
    // from Record and the profile's pointers hold until the entry is removed.
    std::map<std::string, Root::LevelData> records;
};

TEST_F(M3LevelButtonTest, AnUnlockedLevelShowsAMarkForEachSideObjectiveItsRowNamesExceptInTheStory) {
    // 3_1 fills all three objectives but belongs to the story, so it shows none. 3_7 shows only
    // the second, because the single space in its "#SO3" counts as empty. 3_9 has a row without
    // objectives, and 3_99 has no row at all.
    const std::map<std::string, std::vector<bool>> cases{{"3_1", {false, false, false}},
                                                         {"3_7", {false, true, false}},
                                                         {"3_8", {true, false, true}},
                                                         {"3_9", {false, false, false}},
                                                         {"3_99", {false, false, false}}};
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        M3_LevelButton& button = AddButton("Button" + level);
        Init(button, level, Record(level, true));
        EXPECT_EQ(Shown(button.bonuses), expected);
        EXPECT_FALSE(Locked(button));
        EXPECT_FLOAT_EQ(Scale(button), 1);
        EXPECT_NE(button.MechanicLevelData(), nullptr) << "the match-3 part of the record is the button's";
    }
}

TEST_F(M3LevelButtonTest, ALockedLevelAndTheNextLevelShowNoStarNorMarkAndAreLockedAndSmaller) {
    for (const bool next : {false, true}) {
        SCOPED_TRACE(next ? "the next level" : "a locked level");
        M3_LevelButton& button = AddButton(next ? "Next" : "Locked");
        // Has to come before Init, which already draws the button according to it.
        button.SetIsNextLevel(next);
        // The star and all three objectives are recorded as won, so hidden marks can only come
        // from the level being locked or next. In the second pass the record is even unlocked, and
        // being the next level still makes the button look locked.
        Init(button, "3_8", Record("3_8", next, {0, 0, 0}, 0));
        EXPECT_EQ(Shown(button.stars), (std::vector<bool>{false, false, false}));
        EXPECT_EQ(Shown(button.bonuses), (std::vector<bool>{false, false, false}));
        EXPECT_TRUE(Locked(button));
        EXPECT_LT(Scale(button), 1);
        // Both passes use 3_8; without this the second would get the locked record of the first.
        records.clear();
    }
}

// With the record {0, -1, 2} and star 0, Init fires the star first, then sides 1 and 3, and skips
// side 2.
TEST_F(M3LevelButtonTest, TheButtonPlaysTheStarAndSideTriggersOfWhatWasWonBefore) {
    struct Case {
        const char* name;
        std::vector<int> sideObjectives;
        int star;
        std::vector<std::string> triggers;
    };
    const Case cases[] = {
        {"a fresh record sets none", {-1, -1, -1}, -1, {}},
        {"the star alone", {-1, -1, -1}, 0, {"star_unlocked"}},
        {"the first and third side objectives", {0, -1, 2}, 0, {"star_unlocked", "side1_unlocked", "side3_unlocked"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        M3_LevelButton& button = AddButton(std::string("Button ") + c.name);
        Init(button, "3_8", Record("3_8", true, c.sideObjectives, c.star));
        std::vector<std::string> played;
        for (const std::string& trigger : Triggers(button)) {
            // This trigger comes with the button's state and says nothing about what was won, so
            // it is left out of the comparison.
            if (trigger != "unlocked") played.push_back(trigger);
        }
        EXPECT_EQ(played, c.triggers);
        // The next case records 3_8 again with other values, which takes effect only once the old
        // entry is gone.
        records.clear();
    }
}

TEST_F(M3LevelButtonTest, TheAnimationsPlayOnlyWhatTheRecordHolds) {
    M3_LevelButton& button = AddButton("Button3_8");
    Init(button, "3_8", Record("3_8", true, {0, -1, 2}));
    auto* machine = button.getComponent<engine::Animator>();
    // Init has already fired triggers for the objectives won before; clearing them leaves only
    // those of the calls below.
    machine->clearRecordedTriggers();
    button.AnimateSide1();
    button.AnimateSide2();
    button.AnimateSide3();
    // The star's trigger fires even though this record keeps the default star of -1: the side
    // animations look at the record, the star's does not.
    button.AnimateStar();
    EXPECT_EQ(machine->recordedTriggers(), (std::vector<std::string>{"side1_unlocked", "side3_unlocked", "star_unlocked"}));
}

TEST_F(M3LevelButtonTest, OnlyAnUnlockedLevelPlaysItsUnlock) {
    for (const bool unlocked : {false, true}) {
        SCOPED_TRACE(unlocked ? "unlocked" : "locked");
        M3_LevelButton& button = AddButton(unlocked ? "Open" : "Shut");
        Root::LevelData& record = Record("3_9", unlocked);
        Init(button, "3_9", record);
        // Drops what Init fired, so that "unlock" has to come from HandleUnlock.
        button.getComponent<engine::Animator>()->clearRecordedTriggers();
        int unlockEnded = 0;
        button.HandleUnlock([&unlockEnded] { ++unlockEnded; });
        // Called by hand in place of the animation's end. For the locked level the count must stay
        // 0, which shows that the callback given to HandleUnlock does not run.
        button.OnUnlockAnimationEnd();
        EXPECT_EQ(Triggers(button), unlocked ? std::vector<std::string>{"unlock"} : std::vector<std::string>{});
        EXPECT_EQ(unlockEnded, unlocked ? 1 : 0);
        // Makes room for the unlocked record of the same level in the second pass.
        records.clear();
    }
}

// With no animator there is nothing to wait for, so the end has to follow within
// PlayButtonScoreAnimation itself; no loop tick comes between the call and the checks.
TEST_F(M3LevelButtonTest, AScoreAnimationWithoutAnAnimatorEndsAtOnceAndMarksTheUnlockAnimationPlayed) {
    M3_LevelButton& button = AddButton("Plain", false);
    Root::LevelData& record = Record("3_9", true);
    // Set to false first, so that the true checked at the end can only come from the animation's
    // end.
    record.RootData().unlockAnimationPlayed = false;
    int ended = 0;
    button.Init("3_9", &record, 0, nullptr, [&ended] { ++ended; }, nullptr, 1.3f, 1.3f, "9", false);
    button.PlayButtonScoreAnimation();
    EXPECT_FALSE(button.PlayingScoreAnimation()) << "the navbar takes clicks again";
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(record.RootData().unlockAnimationPlayed);
}

}  // namespace
}  // namespace Match3
