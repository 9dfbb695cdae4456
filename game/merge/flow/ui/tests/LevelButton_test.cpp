/*
 * Tests how a merge level button looks and animates after Init, given a level's sheet row and its
 * saved record. SetUp installs a fake profile, a fake scene lookup and a main manager holding a
 * small Levels sheet. A test then builds a button, with AddButton in most cases, makes a record
 * with Record, joins the two through Init and reads back icon alphas, skin, scale or recorded
 * animator triggers. The profile holds raw pointers into the fixture's records, so both must live
 * through the test.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/core/util/FUNCTIONS.h"
#include "game/data/levels/ROOT_LevelsSheet.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/data/tests/MechanicsTestSupport.h"
#include "game/data/tests/ServicesTestSupport.h"
#include "game/merge/base/MRG_LevelData.h"
#include "game/merge/flow/ui/MRG_LevelButton.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/tests/UITestScene.h"
#include "game/ui/widgets/AwardIcon.h"

namespace Merge {
namespace {

using Root::testing_support::UITestScene;

// The garden's Levels worksheet as the mode's main manager holds it.
class GardenLevels : public engine::Component, public ::Mechanics::testing_support::NullMainManager {};

// Levels count as unlocked as their records say.
class RecordsProfile : public Root::ROOT_PlayerProfile {
public:
    bool IsLevelUnlocked(const std::string& level) const override {
        // A level without a record counts as locked, so a test has to call Record before it
        // expects an unlocked one.
        const auto found = records.find(level);
        return found != records.end() && found->second->RootData().unlocked;
    }
    std::map<std::string, Root::LevelData*> records;
};

// The rows differ in their side objectives: 2_1 names none, with a lone space in #SO2 that must
// count as blank, 2_2 leaves a gap in the middle, and 2_3 names three.
constexpr const char* LEVELS = R"({"values": [
    ["#level", "#number", "#unlockBy", "#C_coins", "#C_items", "#R_MR", "#R_MB", "#R_MG", "#Goal", "#Goal_params",
     "#SO1", "#so1_params", "#SO2", "#so2_params", "#SO3", "#so3_params"],
    ["2_1", "1", "", "0", "", "0", "0", "0", "MERGE", "3*flower", "", "", " ", "", "", ""],
    ["2_2", "2", "2_1", "0", "", "0", "0", "0", "MERGE", "3*flower", "CREATE", "2*bush", "", "", "COLLECT", "coin"],
    ["2_3", "3", "2_2", "0", "", "0", "0", "0", "MERGE", "3*flower", "CREATE", "2*bush", "MERGE", "bush", "COLLECT", "coin"]
]})";

class MergeLevelButtonTest : public testing::Test {
protected:
    void SetUp() override {
        Root::Managers::SetPlayerProfile(profile);
        // Location 2 maps to 2_garden, the same key under which the main manager holds the sheet
        // below; the two must agree for a level's row to be found.
        scenes->sceneOfLocation = [](int location) -> std::optional<std::string> {
            if (location == 2) return "2_garden";
            return std::nullopt;
        };
        main->locationsLevels["2_garden"] = &levels;
        ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::MERGE)->SetMainManager(main);
    }
    // The managers would otherwise keep a profile whose record pointers lead into a destroyed
    // fixture.
    void TearDown() override { Root::Managers::SetPlayerProfile(nullptr); }

    // A button like the scene's template: three stars, three side-objective icons, an animator.
    MRG_LevelButton& AddButton(const std::string& name) {
        engine::GameObject& object = UITestScene::AddRect(name, scene.mainCanvas);
        object.addComponent<Root::SkinableButton>();
        object.addComponent<engine::Animator>();
        auto* button = object.addComponent<MRG_LevelButton>();
        // Counting from 1 gives the names Star1 to Star3 and Side1 to Side3, so stars[0] is Star1.
        for (int i = 1; i <= 3; ++i) {
            button->stars.emplace_back(AddIcon(object, "Star" + std::to_string(i)));
            button->bonuses.emplace_back(AddIcon(object, "Side" + std::to_string(i)));
        }
        // Init is left to the test, so that a flag such as the next-level one can be set before
        // it.
        return *button;
    }
    static Root::AwardIcon* AddIcon(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& icon = UITestScene::AddRect(name, &parent);
        icon.addComponent<engine::CanvasGroup>();
        return icon.addComponent<Root::AwardIcon>();
    }
    Root::LevelData& Record(const std::string& level, bool unlocked, std::vector<int> sideObjectives = {-1, -1, -1}) {
        auto data = std::make_unique<MRG_LevelData>();
        data->sideObjectives = std::move(sideObjectives);
        Root::ROOT_LevelData root;
        root.unlocked = unlocked;
        root.stars = {0, -1, -1};
        // try_emplace keeps an existing entry, so a second call for the same level returns the
        // first record unchanged and ignores the new arguments. The map's nodes do not move, which
        // keeps the pointer given to the profile valid as more levels are added.
        auto [entry, inserted] = records.try_emplace(level, std::move(root), std::move(data));
        profile->records[level] = &entry->second;
        return entry->second;
    }
    static void Init(MRG_LevelButton& button, const std::string& level, Root::LevelData& record) {
        // substr(2) drops the location prefix: 2_3 gives 3.
        button.Init(level, &record, 0, nullptr, nullptr, nullptr, 1.3f, 1.3f, level.substr(2), false);
    }
    static std::vector<bool> Shown(const std::vector<engine::Ptr<Root::AwardIcon>>& icons) {
        std::vector<bool> shown;
        // Exactly 1 counts as shown; a half-faded icon counts as hidden.
        for (const auto& icon : icons) shown.push_back(icon->getComponent<engine::CanvasGroup>()->alpha == 1);
        return shown;
    }
    static bool Locked(const MRG_LevelButton& button) {
        return button.GetButton()->Skin() == Root::FUNCTIONS::UI::SkinTypes::GetButtonSkinType("levelButtonLocked");
    }
    static float Scale(const MRG_LevelButton& button) { return engine::rectTransformOf(button)->localScale().x; }

    // Members are built in this order and destroyed in reverse, so the scoped state is in place
    // before the objects below are created.
    Root::testing_support::ScopedGameState state{"merge-level-button"};
    engine::Loop loop;
    UITestScene scene;
    std::shared_ptr<RecordsProfile> profile = std::make_shared<RecordsProfile>();
    Root::testing_services::FakeScenes* scenes =
        engine::GameObject::create("Scenes").addComponent<Root::testing_services::FakeScenes>();
    GardenLevels* main = engine::GameObject::create("MergeMain").addComponent<GardenLevels>();
    Root::ROOT_LevelsSheet levels{LEVELS, "Levels"};
    std::map<std::string, Root::LevelData> records;
};

TEST_F(MergeLevelButtonTest, AnUnlockedLevelShowsOneIconForEachSideObjectiveItsRowNames) {
    const std::map<std::string, std::vector<bool>> cases{
        {"2_1", {false, false, false}}, {"2_2", {true, false, true}}, {"2_3", {true, true, true}}};
    for (const auto& [level, expected] : cases) {
        SCOPED_TRACE(level);
        MRG_LevelButton& button = AddButton("Button" + level);
        Init(button, level, Record(level, true));
        EXPECT_EQ(Shown(button.bonuses), expected);
        EXPECT_FALSE(Locked(button));
        EXPECT_FLOAT_EQ(Scale(button), 1);
        EXPECT_NE(button.MechanicLevelData(), nullptr) << "the merge part of the record is the button's";
    }
}

TEST_F(MergeLevelButtonTest, ALockedLevelShowsNoStarNorIconAndIsLockedAndSmaller) {
    MRG_LevelButton& button = AddButton("Button2_3");
    // The row names three side objectives, which an unlocked 2_3 would show as three icons, so
    // here it is the lock that hides them.
    Init(button, "2_3", Record("2_3", false));
    EXPECT_EQ(Shown(button.stars), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Shown(button.bonuses), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Locked(button));
    EXPECT_LT(Scale(button), 1);
}

TEST_F(MergeLevelButtonTest, TheNextLevelsButtonIsLockedToo) {
    MRG_LevelButton& button = AddButton("Button2_2");
    // The record is unlocked, so the lock can come only from this flag, which is set before Init
    // applies the look.
    button.SetIsNextLevel(true);
    Init(button, "2_2", Record("2_2", true));
    EXPECT_TRUE(Locked(button));
    EXPECT_LT(Scale(button), 1);
}

TEST_F(MergeLevelButtonTest, ASideAnimationPlaysOnlyForASideObjectiveWon) {
    MRG_LevelButton& button = AddButton("Button2_3");
    // Objectives 1 and 3 are won, while -1 marks the second as not won, so AnimateSide2 must add
    // no trigger.
    Init(button, "2_3", Record("2_3", true, {0, -1, 2}));
    auto* machine = button.getComponent<engine::Animator>();
    // Drops whatever Init triggered, leaving the list to the four calls below.
    machine->clearRecordedTriggers();
    button.AnimateSide1();
    button.AnimateSide2();
    button.AnimateSide3();
    button.AnimateStar();
    EXPECT_EQ(machine->recordedTriggers(), (std::vector<std::string>{"side1_unlocked", "side3_unlocked", "star_unlocked"}));
}

TEST_F(MergeLevelButtonTest, AScoreAnimationWithoutAnAnimatorEndsAtOnceAndLeavesTheBarClickable) {
    engine::GameObject& object = UITestScene::AddRect("Plain", scene.mainCanvas);
    object.addComponent<Root::SkinableButton>();
    // This button has no animator and no icons, and has to cope without both.
    auto* button = object.addComponent<MRG_LevelButton>();
    Root::LevelData& record = Record("2_1", true);
    // Starts as false so that the last check shows the flag being set during this test.
    record.RootData().unlockAnimationPlayed = false;
    Init(*button, "2_1", record);
    button->PlayButtonScoreAnimation();
    EXPECT_FALSE(button->PlayingScoreAnimation());
    EXPECT_TRUE(record.RootData().unlockAnimationPlayed);
}

}  // namespace
}  // namespace Merge
