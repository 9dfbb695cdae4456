/*
 * Tests the story journal popup and its rows: what each row shows, what pressing its buttons
 * starts, and how the popup fills, scrolls and closes. A test sets the profile, slot and
 * mainManager state, then calls OpenWith, which hands a plan to PlannedJournal and opens it;
 * FillRows turns the plan into rows cloned from templates. The row's two sides are read back as
 * SideView values, and presses are judged by the played list, the launcher flags and the locked
 * message. State has to be in place before opening, and tests that loop over cases call Reset
 * between them because all cases share one fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/instantiate.h"
#include "engine/media/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/data/profile/ROOT_Slot.h"
#include "game/story/replay/ROOT_COMMON_StoryJournalPopup.h"
#include "game/story/replay/ROOT_IntroStoryJournalRow.h"
#include "game/story/replay/ROOT_OutroStoryJournalRow.h"
#include "game/story/replay/ROOT_StoryJournalRow.h"
#include "game/story/tests/ReplayTestSupport.h"
#include "game/ui/controls/Button.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableImage.h"

namespace Root {
namespace {

using testing_support::UITestScene;

// A row of the journal a test plans: the game intro, a level or the game outro.
struct Planned {
    enum class Kind { Intro, Level, Outro };
    // Level is the default, but the tests name the kind in every row they plan.
    Kind kind = Kind::Level;
    // Level id such as "1_2". It is empty for the game intro and outro rows, which belong to no
    // level.
    std::string level;
};

// A mode's journal as the tests need one: the planned rows, numbered from 1 with the intro row at 0,
// and a record of the fills and scrolls.
class PlannedJournal : public ROOT_COMMON_StoryJournalPopup {
public:
    // Read by FillRows while the journal opens, so it has to be set before Open; changing it later
    // leaves the rows already made as they are.
    std::vector<Planned> plan;
    std::vector<std::string> fills;
    // Reset does not empty this list or fills, so a test that opens the journal several times has
    // to clear them or expect the sum.
    std::vector<std::string> scrolls;

    // Clones one template per planned row under the layout group, registers it in rowList and then
    // initialises it. The order of the plan is the order of the rows, which the index lookup and
    // the first selected row depend on.
    void FillRows(const std::string& episodeId) override {
        fills.push_back(episodeId);
        int levels = 0;
        for (const Planned& planned : plan) {
            engine::InstantiateOptions where;
            where.parent = &layoutGroup->gameObject();
            ROOT_StoryJournalRow* row = engine::instantiate(TemplateOf(planned.kind), where);
            row->gameObject().setActive(true);
            rowList.emplace_back(row);
            // The lookup may find nothing, for an empty id or a level without data; the result is
            // tested before it is dereferenced, and the row then gets a null pointer.
            const auto* data = Managers::PlayerProfile()->AllLevelsDatas()->find(planned.level);
            // Only rows other than the intro advance the counter, and the outro counts too: intro,
            // "1_1", "4_1", "1_2", outro are numbered 0, 1, 2, 3, 4. The number follows the
            // position in the plan, not the level id.
            row->Init(planned.kind == Planned::Kind::Intro ? 0 : ++levels, planned.level, data ? *data : nullptr);
        }
    }
    // Records the request without moving anything, so a test can tell both whether a scroll was
    // asked for and for which level number.
    void ScrollToLastWatchedCutscene(const std::string& levelNumber) override { scrolls.push_back(levelNumber); }

private:
    // Returns the base row type so that one instantiate call in FillRows serves all three kinds.
    // The template fields must be set before the journal is opened, since they are dereferenced
    // here.
    const ROOT_StoryJournalRow& TemplateOf(Planned::Kind kind) const {
        if (kind == Planned::Kind::Intro) return *introRowTemplate;
        if (kind == Planned::Kind::Outro) return *outroRowTemplate;
        return *rowTemplate;
    }
};

// What one side of a row shows.
struct SideView {
    bool button;  // the button's object is active
    bool text;
    bool lock;
    bool eye;
    // Lets EXPECT_EQ compare all four flags of a side at once.
    bool operator==(const SideView&) const = default;
};

// GoogleTest finds this operator through the type's namespace and uses it to print a failed
// comparison; without it the message would show raw bytes. The flags print as 0 or 1.
std::ostream& operator<<(std::ostream& out, const SideView& v) {
    return out << "{button " << v.button << ", text " << v.text << ", lock " << v.lock << ", eye " << v.eye << "}";
}

class StoryJournalTest : public testing_support::ReplayTest {
protected:
    // The base SetUp runs first because the scene used below comes from it. The three templates
    // are built next, since the popup's setup function stores pointers to them.
    void SetUp() override {
        ReplayTest::SetUp();
        engine::GameObject& templates = engine::GameObject::create("RowTemplates");
        // Everything under this parent is inactive in the hierarchy, so the templates themselves
        // do not act as live rows; FillRows places the clones under the layout group instead.
        templates.setActive(false);
        ROOT_StoryJournalRow* rowTemplate = AddRowTemplate<ROOT_StoryJournalRow>(templates, "Row");
        ROOT_IntroStoryJournalRow* introTemplate = AddRowTemplate<ROOT_IntroStoryJournalRow>(templates, "IntroRow");
        ROOT_OutroStoryJournalRow* outroTemplate = AddRowTemplate<ROOT_OutroStoryJournalRow>(templates, "OutroRow");
        // The function captures the template pointers by reference, so it has to run before SetUp
        // returns.
        journal = scene->AddPopup<PlannedJournal>("StoryJournalPopup", [&](PlannedJournal& popup) {
            engine::GameObject& content = UITestScene::AddRect("Content", &popup.gameObject());
            popup.contentLayoutRectTransform = static_cast<engine::RectTransform*>(&content.transform());
            popup.layoutGroup = UITestScene::AddRect("Layout", &content).addComponent<engine::VerticalLayoutGroup>();
            popup.rowTemplate = rowTemplate;
            popup.introRowTemplate = introTemplate;
            popup.outroRowTemplate = outroTemplate;
        });
        Tick();
    }

    // Builds a row of the given type with the parts a row refers to: a buttons parent, an intro
    // and an outro side, and the label. The same layout serves all three row types, so the tests
    // can read any row through the base type.
    template <class Row>
    static Row* AddRowTemplate(engine::GameObject& parent, const std::string& name) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        Row* row = object.addComponent<Row>();
        engine::GameObject& buttons = UITestScene::AddRect("Buttons", &object);
        // The journal's StartSlot is expected to be this component on the first row, so a template
        // without it would leave nothing to select.
        buttons.addComponent<SelectableObject>();
        row->buttonsParent = static_cast<engine::RectTransform*>(&buttons.transform());
        AddSide(buttons, "Intro", row->introButton, row->introEyeIcon, row->introLockedIcon, row->introButtonText);
        AddSide(buttons, "Outro", row->outroButton, row->outroEyeIcon, row->outroLockedIcon, row->outroButtonText);
        row->levelNumberText = UITestScene::AddRect("Label", &object).addComponent<engine::Text>();
        return row;
    }
    // Makes one side and fills the row's own pointers through the reference parameters. Text, lock
    // and eye are children of the button's object, so turning that object off hides them with it
    // in the hierarchy.
    static void AddSide(engine::GameObject& parent, const std::string& name, engine::Ptr<Button>& button,
                        engine::Ptr<SkinableImage>& eye, engine::Ptr<engine::Image>& lock,
                        engine::Ptr<engine::Text>& text) {
        engine::GameObject& object = UITestScene::AddRect(name, &parent);
        object.addComponent<engine::Image>();
        button = object.addComponent<Button>();
        text = UITestScene::AddRect("Text", &object).addComponent<engine::Text>();
        lock = UITestScene::AddRect("Lock", &object).addComponent<engine::Image>();
        eye = UITestScene::AddRect("Eye", &object).addComponent<SkinableImage>();
    }

    // Opens the journal with the plan and returns its first row. The plan must hold at least one
    // row, because front() on an empty list is undefined. The reference is good only until the
    // journal is closed and its rows are destroyed, so use it before Reset.
    ROOT_StoryJournalRow& OpenWith(std::vector<Planned> plan, const std::string& episode = "") {
        journal->plan = std::move(plan);
        journal->Open(episode);
        Tick();
        return *journal->rowList.front();
    }
    // Reads each part on its own: the button by its object's own active flag, the eye by whether
    // its component is enabled. A lock can therefore count as shown while the button's object
    // around it is off.
    static SideView IntroOf(const ROOT_StoryJournalRow& row) {
        return {row.introButton->gameObject().activeSelf(), UITestScene::Shown(row.introButtonText.get()),
                UITestScene::Shown(row.introLockedIcon.get()), row.introEyeIcon->enabled()};
    }
    static SideView OutroOf(const ROOT_StoryJournalRow& row) {
        return {row.outroButton->gameObject().activeSelf(), UITestScene::Shown(row.outroButtonText.get()),
                UITestScene::Shown(row.outroLockedIcon.get()), row.outroEyeIcon->enabled()};
    }
    static std::string Label(const ROOT_StoryJournalRow& row) { return UITestScene::TextOf(row.levelNumberText); }

    // Back to a fresh launcher, main manager and closed journal and message.
    void Reset() {
        // Close is called only on an open popup, while OnAnimationFinish is called in either case,
        // to end the closing before the next case opens the popup again.
        if (journal->IsOpen()) journal->Close();
        journal->OnAnimationFinish();
        if (confirmation->IsOpen()) confirmation->Close();
        confirmation->OnAnimationFinish();
        launcher->SetSkipIntro(false);
        launcher->SetSkipGameplay(false);
        launcher->SetSkipOutro(false);
        launcher->SetIsCutsceneStandalone(false);
        launcher->ResetFromCutscenesViewer();
        // The profile, the watched values, mlLevels and cameFromGameplay are left alone here; each
        // loop sets the ones it depends on at the start of a case.
        mainManager->played.clear();
        Tick();
    }

    PlannedJournal* journal = nullptr;
};

// The flags are in the order button, text, lock, eye. An open side shows its text and no lock; the
// eye is added only for a cutscene watched to the end.
constexpr SideView OPEN{true, true, false, false};
constexpr SideView OPEN_WATCHED{true, true, false, true};
constexpr SideView LOCKED{true, false, true, false};
// The outro of an unseen mystery location: the button's object is off, yet its lock is still set
// to shown, which is why SideView keeps the flags apart.
constexpr SideView HIDDEN_LOCKED{false, false, true, false};

// A watched value of 1 means seen but skipped and 2 means watched to the end; 0 and -1 both count
// as not seen. A seen intro is still locked when the level itself is locked, and the label asks
// the player to unlock the part whenever the intro side is locked.
TEST_F(StoryJournalTest, LevelRowsShowLocksEyeMarksAndLabelsFromTheWatchedValues) {
    struct Case {
        std::string what;
        int intro, outro;
        bool unlocked, completed, ml;
        SideView introSide, outroSide;
        std::string label;
    };
    // The row is the only one in the plan, so Init gives it number 1; the 2 in these labels
    // therefore cannot be the row number.
    const std::string part = "ui_storyJournal_part 2";
    const std::string toUnlock = "ui_storyJournal_Playlevel 2 ui_storyJournal_toUnlock";
    const std::vector<Case> cases{
        {"intro skipped", 1, 0, true, false, false, OPEN, LOCKED, part},
        {"intro watched to the end", 2, 0, true, false, false, OPEN_WATCHED, LOCKED, part},
        {"unlocked, never started", 0, 0, true, false, false, LOCKED, LOCKED, toUnlock},
        {"unreadable watched value", -1, -1, true, false, false, LOCKED, LOCKED, toUnlock},
        {"intro seen on a locked level", 1, 0, false, false, false, LOCKED, LOCKED, toUnlock},
        {"completed, outro skipped", 2, 1, true, true, false, OPEN_WATCHED, OPEN, part},
        {"completed, outro watched", 2, 2, true, true, false, OPEN_WATCHED, OPEN_WATCHED, part},
        {"mystery location, never seen", 0, 0, true, false, true, LOCKED, HIDDEN_LOCKED,
         "ui_storyJournal_PlaylevelML 2 ui_storyJournal_toUnlock"},
        {"mystery location, intro seen", 1, 1, true, true, true, OPEN, {false, true, false, false}, part},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The watched values, the unlocked set and the mystery set are all replaced before
        // opening, so nothing carries over from the case before and the row is initialised with
        // this case's state.
        Record("1_2", c.intro, c.outro, c.completed);
        profile->unlocked = c.unlocked ? std::set<std::string>{"1_2"} : std::set<std::string>{};
        mainManager->mlLevels = c.ml ? std::set<std::string>{"1_2"} : std::set<std::string>{};
        const ROOT_StoryJournalRow& row = OpenWith({{Planned::Kind::Level, "1_2"}});
        EXPECT_EQ(IntroOf(row), c.introSide);
        EXPECT_EQ(OutroOf(row), c.outroSide);
        EXPECT_EQ(Label(row), c.label);
        Reset();
    }
}

// The level "9_9" stands for an id with no data, so FillRows passes null to Init. The row must
// still open, show a locked intro, and answer a press with the message instead of a replay.
TEST_F(StoryJournalTest, ARowWithoutLevelDataHidesItsOutroAndAnswersLocked) {
    ROOT_StoryJournalRow& row = OpenWith({{Planned::Kind::Level, "9_9"}});
    EXPECT_FALSE(row.outroButton->gameObject().activeSelf());
    EXPECT_EQ(IntroOf(row), LOCKED);
    row.introButton->onClick.invoke();
    EXPECT_TRUE(LockedMessageShown());
    EXPECT_TRUE(mainManager->played.empty());
}

// Replaying a cutscene means starting its level with the other parts skipped: the intro skips
// gameplay and outro, the outro skips intro and gameplay. A refused press shows the locked message
// and must leave every launcher flag and the last played level untouched.
TEST_F(StoryJournalTest, ButtonsReplayOnlyTheChosenSeenCutsceneAndLockTheOthers) {
    struct Case {
        std::string what;
        int intro, outro;
        bool unlocked;
        bool outroButton;  // else the intro button is pressed
        bool plays;
        bool skipIntro, skipOutro;
    };
    const std::vector<Case> cases{
        {"seen intro", 1, 0, true, false, true, false, true},
        {"never seen intro", 0, 0, true, false, false, false, false},
        {"seen intro of a locked level", 2, 0, false, false, false, false, false},
        {"seen outro", 2, 1, true, true, true, true, false},
        {"never seen outro", 2, 0, true, true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The level is completed in every case, so a refusal here can come only from the watched
        // value or from the level being locked.
        Record("1_3", c.intro, c.outro, true);
        profile->unlocked = c.unlocked ? std::set<std::string>{"1_3"} : std::set<std::string>{};
        // Starts from a different level than the one pressed, so the last check can tell a replay,
        // which changes it to "1_3", from a refusal, which keeps "1_1".
        profile->SelectedSlot()->lastPlayedLevel = "1_1";
        ROOT_StoryJournalRow& row = OpenWith({{Planned::Kind::Level, "1_3"}});
        (c.outroButton ? row.outroButton : row.introButton)->onClick.invoke();
        EXPECT_EQ(mainManager->played, c.plays ? std::vector<std::string>{"1_3"} : std::vector<std::string>{});
        EXPECT_EQ(LockedMessageShown(), !c.plays);
        EXPECT_EQ(launcher->SkipIntro(), c.skipIntro);
        EXPECT_EQ(launcher->SkipOutro(), c.skipOutro);
        EXPECT_EQ(launcher->SkipGameplay(), c.plays);
        EXPECT_EQ(launcher->IsCutsceneStandalone(), c.plays);
        EXPECT_EQ(launcher->FromCutscenesViewer, c.plays);
        EXPECT_EQ(profile->LastPlayedLevel(), c.plays ? "1_3" : "1_1");
        Reset();
    }
}

// These rows take their state from the slot, not from a level. Value 0 locks the row, 1 opens it
// and 2 adds the eye, as on level rows.
TEST_F(StoryJournalTest, GameIntroAndOutroRowsFollowTheSlotsWatchedValues) {
    struct Case {
        Planned::Kind kind;
        int watched;
        std::string label;
        SideView shown;  // the row's own side; the other is hidden and locked
        std::vector<std::string> played;
        bool skipOutro;
    };
    const std::vector<Case> cases{
        {Planned::Kind::Intro, 0, "ui_game_intro_locked", LOCKED, {}, false},
        {Planned::Kind::Intro, 1, "ui_game_intro", OPEN, {"game intro"}, true},
        {Planned::Kind::Intro, 2, "ui_game_intro", OPEN_WATCHED, {"game intro"}, true},
        {Planned::Kind::Outro, 0, "ui_game_outro_locked", LOCKED, {}, false},
        {Planned::Kind::Outro, 2, "ui_game_outro", OPEN_WATCHED, {"game outro"}, false},
    };
    for (const Case& c : cases) {
        const bool intro = c.kind == Planned::Kind::Intro;
        SCOPED_TRACE(std::string(intro ? "intro " : "outro ") + std::to_string(c.watched));
        ROOT_Slot& slot = *profile->SelectedSlot();
        // The value of the other cutscene is set to 0, so a row that read the wrong one would show
        // up as locked in the cases that expect it open.
        slot.isIntroWatched = intro ? c.watched : 0;
        slot.isOutroWatched = intro ? 0 : c.watched;
        slot.lastPlayedLevel = "1_2";
        ROOT_StoryJournalRow& row = OpenWith({{c.kind, ""}});
        EXPECT_EQ(Label(row), c.label);
        EXPECT_EQ(intro ? IntroOf(row) : OutroOf(row), c.shown);
        const SideView other = intro ? OutroOf(row) : IntroOf(row);
        EXPECT_FALSE(other.button);
        (intro ? row.introButton : row.outroButton)->onClick.invoke();
        EXPECT_EQ(mainManager->played, c.played);
        EXPECT_EQ(LockedMessageShown(), c.played.empty());
        EXPECT_EQ(launcher->SkipOutro(), c.skipOutro);
        // Holds for the outro row too: unlike the outro of a level, the game outro is played
        // without the skip intro flag.
        EXPECT_FALSE(launcher->SkipIntro());
        EXPECT_EQ(profile->LastPlayedLevel(), "1_2") << "a row without a level keeps the last played one";
        Reset();
    }
}

// The lookup goes by the number given to Init, not by the level id: "2" finds "4_1" at index 1,
// although "1_2" is also in the list.
TEST_F(StoryJournalTest, RowIndexByLevelNumberCountsOnlyLevelRows) {
    OpenWith({{Planned::Kind::Intro, ""},
              {Planned::Kind::Level, "1_1"},
              {Planned::Kind::Level, "4_1"},
              {Planned::Kind::Level, "1_2"},
              {Planned::Kind::Outro, ""}});
    // A number that matches no level row gives the count of level rows, here 3. That covers "0"
    // and "4", which are the numbers of the intro and outro rows, and the empty string.
    const std::vector<std::pair<std::string, int>> cases{{"1", 0}, {"2", 1}, {"3", 2}, {"0", 3}, {"4", 3}, {"", 3}};
    for (const auto& [number, index] : cases) {
        EXPECT_EQ(journal->GetStoryJournalRowIndexByLevelNumber(number), index) << number;
    }
}

TEST_F(StoryJournalTest, OpeningFillsStartsOnTheFirstRowAndClosingDestroysTheRows) {
    const ROOT_StoryJournalRow& first = OpenWith({{Planned::Kind::Level, "1_1"}, {Planned::Kind::Level, "1_2"}}, "ep");
    EXPECT_TRUE(journal->IsOpen());
    EXPECT_EQ(journal->fills, std::vector<std::string>{"ep"});
    // Checked while the rows exist; the reference to the first row must not be used after the
    // Close below.
    EXPECT_EQ(journal->StartSlot(), first.ButtonsParent()->gameObject().getComponent<SelectableObject>());
    EXPECT_EQ(journal->contentLayoutRectTransform->localPosition().y, -1000);
    EXPECT_EQ(journal->layoutGroup->gameObject().childCount(), 2);

    launcher->MarkAsFromCutscenesViewer();
    journal->Close();
    Tick();
    // Closing also drops the launcher's mark of having come from the cutscenes viewer, so a later
    // launch does not inherit it.
    EXPECT_FALSE(launcher->FromCutscenesViewer);
    EXPECT_EQ(journal->layoutGroup->gameObject().childCount(), 0);
    EXPECT_TRUE(journal->rowTemplate) << "the templates stay";

    // Ends the closing before the journal is opened again, in the same order as Reset.
    journal->OnAnimationFinish();
    // Takes no episode, so the second "ep" in fills shows that the journal kept the one from the
    // first opening.
    journal->OpenWithLastChoice();
    Tick();
    EXPECT_EQ(journal->fills, (std::vector<std::string>{"ep", "ep"}));
    EXPECT_EQ(journal->layoutGroup->gameObject().childCount(), 2);
}

TEST_F(StoryJournalTest, AJournalWithoutRowsOpensWithNoFirstSelectable) {
    // Opened directly because OpenWith reads the first row, and here there is none. The index
    // lookup then gives 0, which is again the count of level rows.
    journal->Open("");
    Tick();
    EXPECT_TRUE(journal->IsOpen());
    EXPECT_TRUE(journal->rowList.empty());
    EXPECT_EQ(journal->StartSlot(), nullptr);
    EXPECT_EQ(journal->GetStoryJournalRowIndexByLevelNumber("1"), 0);
}

TEST_F(StoryJournalTest, ReturningFromALevelScrollsToItsRow) {
    profile->SelectedSlot()->lastPlayedLevel = "1_3";
    // The expected text comes from the profile's own numbering, so the test does not depend on
    // where "1_3" stands in the level list.
    const std::string number = std::to_string(profile->GetLevelNumber("1_3", true));
    for (const bool cameFromGameplay : {false, true}) {
        SCOPED_TRACE(cameFromGameplay);
        // Needed because Reset keeps the recorded scrolls; the second pass expects exactly one
        // entry.
        journal->scrolls.clear();
        mainManager->cameFromGameplay = cameFromGameplay;
        OpenWith({{Planned::Kind::Level, "1_3"}});
        EXPECT_EQ(journal->scrolls, cameFromGameplay ? std::vector<std::string>{number} : std::vector<std::string>{});
        Reset();
    }
}

TEST_F(StoryJournalTest, ADestroyedRowIsNeverCalledBack) {
    // The intro is seen and the level unlocked, so this press would start a replay if the row were
    // still listening. Otherwise an empty played list would prove nothing.
    Record("1_2", 2, 0);
    profile->unlocked = {"1_2"};
    // A button outside the row, so that it outlives it.
    engine::GameObject& outside = UITestScene::AddRect("OutsideButton", scene->mainCanvas);
    outside.addComponent<engine::Image>();
    engine::GameObject& rowObject = UITestScene::AddRect("LoneRow", scene->mainCanvas);
    auto* row = rowObject.addComponent<ROOT_StoryJournalRow>();
    // The only part this row is given besides the component itself; Init has to cope with the
    // others being unset.
    row->introButton = outside.addComponent<Button>();
    row->Init(1, "1_2", AllData("1_2"));
    // The button lives on outside the row, so its onClick can still be invoked after the Tick; the
    // row's handler must no longer act on it.
    engine::destroy(rowObject);
    Tick();
    outside.getComponent<Button>()->onClick.invoke();
    EXPECT_TRUE(mainManager->played.empty());

    // The locked message calls nothing back: confirming it after its row is gone is harmless.
    Record("1_2", 0, 0);
    ROOT_StoryJournalRow& locked = OpenWith({{Planned::Kind::Level, "1_2"}});
    locked.introButton->onClick.invoke();
    // Stops the test if no message is up, since confirming a closed one would not exercise the
    // case.
    ASSERT_TRUE(LockedMessageShown());
    journal->Close();
    Tick();
    confirmation->OnConfirm();
    Tick();
    EXPECT_TRUE(mainManager->played.empty());
}

// Checks the real row assets rather than the templates built in SetUp, so a reference left unset
// in an asset is caught here. A failed ASSERT ends the whole test, so the names after it are not
// checked.
TEST_F(StoryJournalTest, TheShippedRowTemplatesHaveEveryPartSet) {
    const std::vector<std::string> names{"StoryJournalRow", "StoryJournalIntroRow", "StoryJournalOutroRow"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const auto origin = engine::Resources::load<engine::GameObject>("UI/" + name);
        ASSERT_NE(origin, nullptr);
        engine::InstantiateOptions where;
        where.parent = scene->mainCanvas;
        const ROOT_StoryJournalRow* row = engine::instantiate(*origin, where)->getComponent<ROOT_StoryJournalRow>();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->introButton && row->introEyeIcon && row->introLockedIcon && row->introButtonText);
        EXPECT_EQ(row->introEyeIcon->Skin(), ImageSkinType::StoryJournalEyeOpen);
        EXPECT_TRUE(row->outroButton && row->outroEyeIcon && row->outroLockedIcon && row->outroButtonText);
        EXPECT_TRUE(row->levelNumberText);
        ASSERT_TRUE(row->ButtonsParent());
        EXPECT_NE(row->ButtonsParent()->gameObject().getComponent<SelectableObject>(), nullptr);
    }
    // Asking for the base row type also finds derived rows, so the loop above would accept a plain
    // row in the intro asset; the cast proves that it holds the intro type.
    EXPECT_NE(dynamic_cast<const ROOT_IntroStoryJournalRow*>(
                  engine::Resources::load<engine::GameObject>("UI/StoryJournalIntroRow")->getComponent<ROOT_StoryJournalRow>()),
              nullptr);
}

}  // namespace
}  // namespace Root
