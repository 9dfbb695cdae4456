/*
 * Checks the story debug panel's buttons and texts while a spy stands in for the debug tools, so a
 * press leaves a line of text and does not reload, rewind or skip a timeline. The fixture puts a
 * debug manager, the spy and a launcher on one object, fills the panel's text and button fields by
 * hand and then calls Init. A test sets the launcher's timeline, ticks so that the panel takes up
 * the new state, and then reads the panel's fields or the spy's list of calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/debug/IDebugTools.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/story/debug/ROOT_TimelineDebugPanel.h"
#include "game/story/tests/TimelineTestSupport.h"

namespace Root {
namespace {

// The launcher's current timeline, as the panel finds it.
class TimelineLauncher : public engine::Component, public ILevelLauncher {
public:
    const std::string& CurrentLevelID() const override { return level; }
    // Follows from the pointer alone, so setting timeline is enough to make the panel see running
    // content.
    bool IsPlayingContent() const override { return timeline.get() != nullptr; }
    const std::string& ContentID() const override { return level; }
    TimelinePlayer* CurrentTimeline() const override { return timeline.get(); }

    std::string level = "1_1";
    engine::Ptr<ROOT_Timeline> timeline;
};

// Records what the panel asks of the debug tools.
class SpyTools : public engine::Component, public IDebugTools {
public:
    void Init() override {}
    void StartReloadMainSheets() override {}
    void Reload(ROOT_Timeline*, int offset, bool restart, bool) override {
        // The offset is written as it was passed: going back three rows is recorded as "Reload 3",
        // with no minus sign. The last flag is not recorded, so a change in it would not show in
        // these tests.
        calls.push_back("Reload " + std::to_string(offset) + (restart ? " restart" : ""));
    }
    void Rewind(ROOT_Timeline*, int steps) override { calls.push_back("Rewind " + std::to_string(steps)); }
    void Skip(ROOT_Timeline*, int steps) override { calls.push_back("Skip " + std::to_string(steps)); }
    // Keeps the key and drops the callback, so the tests see which shortcuts exist and in what
    // order, but cannot run them.
    void AddDebugShortcut(const std::string& key, std::function<void()>) override { shortcuts.push_back(key); }

    std::vector<std::string> calls;
    std::vector<std::string> shortcuts;
};

engine::GameObject& AddRect(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
}

class TimelineDebugPanelTest : public testing_support::TimelineFixture {
protected:
    void SetUp() override {
        engine::GameObject& managers = engine::GameObject::create("Managers");
        managers.addComponent<ROOT_DebugManager>();
        tools = managers.addComponent<SpyTools>();
        launcher = managers.addComponent<TimelineLauncher>();
        engine::GameObject& object = AddRect("TimelinePanel", nullptr);
        panel = object.addComponent<ROOT_TimelineDebugPanel>();
        panel->lineText = AddRect("Line", &object).addComponent<engine::Text>();
        panel->commentText = AddRect("Comment", &object).addComponent<engine::Text>();
        panel->timelineLabel = AddRect("Type", &object).addComponent<engine::Text>();
        // The list holds the addresses of the panel's fields, so the assignment through field
        // fills the panel itself and not a copy.
        for (auto* field : {&panel->reloadLineButton, &panel->reloadLineDec3Button, &panel->undoLineButton,
                            &panel->undo3LinesButton, &panel->undoToBeginButton, &panel->skipLineButton,
                            &panel->skip3LinesButton, &panel->skipToEndButton}) {
            *field = AddRect("Button", &object).addComponent<engine::Button>();
        }
        // Comes after every field is set and after the tools and launcher exist, because the tests
        // expect eight wired buttons and six registered shortcuts as soon as SetUp ends.
        panel->Init();
    }

    bool anyInteractable() const {
        for (const auto& button : panel->buttons) {
            if (button->interactable()) return true;
        }
        return false;
    }
    void pressAll() {
        for (const auto& button : panel->buttons) button->press();
    }

    SpyTools* tools = nullptr;
    TimelineLauncher* launcher = nullptr;
    ROOT_TimelineDebugPanel* panel = nullptr;
};

TEST_F(TimelineDebugPanelTest, WiresEveryButtonAndRegistersTheStepShortcuts) {
    EXPECT_EQ(panel->buttons.size(), 8u);
    // Compares whole vectors, so the order of registration counts as well as the set of keys.
    EXPECT_EQ(tools->shortcuts,
              (std::vector<std::string>{"R", "E", "Comma", "LeftArrow", "RightArrow", "Period"}));
}

TEST_F(TimelineDebugPanelTest, WithoutATimelineTheButtonsAreOffAndTheOperationsDoNothing) {
    Tick();
    EXPECT_FALSE(anyInteractable());
    // The operations are called without a panel object, so each has to find out for itself that no
    // timeline is there. Disabled buttons alone would not protect this path.
    for (auto operation : {&ROOT_TimelineDebugPanel::Reload, &ROOT_TimelineDebugPanel::ReloadMinusThree,
                           &ROOT_TimelineDebugPanel::UndoToBegin, &ROOT_TimelineDebugPanel::UndoThreeLines,
                           &ROOT_TimelineDebugPanel::UndoLine, &ROOT_TimelineDebugPanel::SkipLine,
                           &ROOT_TimelineDebugPanel::SkipThreeLines, &ROOT_TimelineDebugPanel::SkipToEnd}) {
        operation();
    }
    EXPECT_TRUE(tools->calls.empty());
}

TEST_F(TimelineDebugPanelTest, WithATimelineTheButtonsWorkAndTheRowAndStateShow) {
    testing_support::ScriptedTimeline& timeline = Build({{"A"}, {"BREAK"}, {"B"}}, ROOT_Timeline::TimelineType::Outro);
    launcher->timeline = &timeline;
    // The panel is read only after a frame has passed since the launcher got its timeline.
    Tick();
    EXPECT_TRUE(anyInteractable());
    EXPECT_EQ(panel->lineText->text(), "Row: 1");
    EXPECT_EQ(panel->commentText->text(), "NOT STARTED");
    // The type label is checked after Show, unlike the row and state texts, which are already
    // right after the tick.
    panel->Show();
    EXPECT_EQ(panel->timelineLabel->text(), "Outro");

    panel->reloadLineButton->press();
    panel->reloadLineDec3Button->press();
    panel->undoToBeginButton->press();
    panel->undo3LinesButton->press();
    panel->undoLineButton->press();
    panel->skipLineButton->press();
    panel->skip3LinesButton->press();
    // The list follows the order of the presses above. Going back to the beginning is a reload
    // with offset 0 and the restart flag, while the one and three line steps go through Rewind and
    // Skip.
    EXPECT_EQ(tools->calls, (std::vector<std::string>{"Reload 0", "Reload 3", "Reload 0 restart", "Rewind 3",
                                                      "Rewind 1", "Skip 1", "Skip 3"}));
    timeline.Play(false);
    Tick();
    // A running timeline has no comment, so the text must be emptied and not left at its earlier
    // value.
    EXPECT_EQ(panel->commentText->text(), "");
    timeline.ForceFinish();
    Tick();
    EXPECT_EQ(panel->commentText->text(), "FINISHED");
}

}  // namespace
}  // namespace Root
