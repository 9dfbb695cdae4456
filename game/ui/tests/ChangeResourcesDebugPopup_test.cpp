/*
 * Presses the buttons of the debug popup that changes resources, and checks the stored amounts,
 * the debug events and the label. The fixture starts the resources manager, then the debug manager
 * with its button template, and last the popup, whose first frame builds the button groups.
 * Buttons are found by the name on them, such as "Gems", while amounts, events and the selected
 * resource use the id, such as "premium_currency". Tests pick a resource first and then press an
 * amount.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/data/tests/ResourcesTestSupport.h"
#include "game/ui/debug/ROOT_ChangeResourcesDebugPopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using testing_resources::Tags;
using testing_support::UITestScene;

// The resources manager with three resources (two of them currency), the debug manager with its button
// template and the popup with its three button groups, started by the first frame.
class ChangeResourcesDebugPopupTest : public testing_resources::ResourcesTest {
protected:
    void SetUp() override {
        ResourcesTest::SetUp();
        auto source = std::make_shared<ROOT_ResourcesSource>();
        // The display names are not in alphabetical order here, which lets the first test see that
        // the popup sorts them.
        source->AddResource({"premium_currency", "Gems", 0, Tags({"currency"}), std::nullopt});
        source->AddResource({"coins", "Coins", 0, Tags({"currency"}), std::nullopt});
        source->AddResource({"flour", "Flour", 0, Tags({"ingredient"}), std::nullopt});
        start(source);

        engine::GameObject& templates = engine::GameObject::create("Templates");
        // The template's parent is inactive, so the template itself is never live in the scene.
        templates.setActive(false);
        engine::GameObject& buttonTemplate = UITestScene::AddRect("DebugButton", &templates);
        buttonTemplate.addComponent<engine::Image>();
        buttonTemplate.addComponent<engine::Button>();
        UITestScene::AddRect("button_text", &buttonTemplate).addComponent<engine::Text>();
        base->addComponent<ROOT_DebugManager>()->buttonTemplate = &buttonTemplate;

        engine::GameObject& object = UITestScene::AddRect("ChangeResourcesDebugPopup", nullptr);
        // Kept inactive while the panels, close button and label are assigned, so the popup does
        // not wake with them unset.
        object.setActive(false);
        popup = object.addComponent<ROOT_ChangeResourcesDebugPopup>();
        tags = &UITestScene::AddRect("Tags", &object);
        resources = &UITestScene::AddRect("Resources", &object);
        changes = &UITestScene::AddRect("Changes", &object);
        popup->tagsSelectButtonsPanel = tags;
        popup->resourceSelectButtonsPanel = resources;
        popup->addButtonsPanel = changes;
        popup->closeButton = UITestScene::AddRect("Close", &object).addComponent<engine::Button>();
        label = UITestScene::AddRect("Amount", &object).addComponent<engine::Text>();
        // A text the popup would not write itself, so a test can tell that the label was left
        // alone.
        label->setText("pick a resource");
        popup->currentAmountText = label;
        object.setActive(true);
        // The button groups exist only after this frame, so tests can press buttons right after
        // SetUp.
        loop.tick(0.1);

        subscriptions.push_back(events->ResourceEarnedWithDebug.subscribe(
            [this](const std::string& name, std::uint32_t amount) { earned.emplace_back(name, amount); }));
        subscriptions.push_back(events->ResourceSpendWithDebug.subscribe(
            [this](const std::string& name, std::uint32_t amount) { spent.emplace_back(name, amount); }));
        subscriptions.push_back(events->ResourcesChangedWithDebug.subscribe([this] { ++changedWithDebug; }));
    }

    // Gives null both when the panel has no child of that name and when the child has no button.
    static engine::Button* button(engine::GameObject* panel, const std::string& name) {
        engine::GameObject* child = panel->findChild(name);
        return child ? child->getComponent<engine::Button>() : nullptr;
    }
    void press(engine::GameObject* panel, const std::string& name) {
        engine::Button* found = button(panel, name);
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // carries on.
        ASSERT_NE(found, nullptr) << name;
        found->press();
    }
    // Names come in child order, so comparing the list checks the sorting as well as the
    // visibility.
    std::vector<std::string> shownResources() const {
        std::vector<std::string> names;
        for (int i = 0; i < resources->childCount(); ++i) {
            if (resources->child(i)->activeSelf()) names.push_back(resources->child(i)->name());
        }
        return names;
    }

    ROOT_ChangeResourcesDebugPopup* popup = nullptr;
    engine::GameObject* tags = nullptr;
    engine::GameObject* resources = nullptr;
    engine::GameObject* changes = nullptr;
    engine::Text* label = nullptr;
    std::vector<std::pair<std::string, std::uint32_t>> earned;
    std::vector<std::pair<std::string, std::uint32_t>> spent;
    int changedWithDebug = 0;
};

TEST_F(ChangeResourcesDebugPopupTest, BuildsOneButtonPerResourceTagAndAmountWithAllResourcesFirstAndSelected) {
    // Three tag buttons: "all_resources" plus the two distinct tags. "currency" is carried by two
    // resources but gets one button.
    ASSERT_EQ(tags->childCount(), 3);
    EXPECT_EQ(tags->child(0)->name(), "all_resources");
    EXPECT_EQ(popup->SelectedTag(), "all_resources");
    EXPECT_EQ(button(tags, "all_resources")->colors.normalColor, popup->tagButtonSelectedColor);
    EXPECT_EQ(button(tags, "currency")->colors.normalColor, popup->tagButtonNotSelectedColor);
    // Sorted by display name, although they were added as Gems, Coins, Flour.
    EXPECT_EQ(shownResources(), (std::vector<std::string>{"Coins", "Flour", "Gems"}));
    std::vector<std::string> amounts;
    for (int i = 0; i < changes->childCount(); ++i) amounts.push_back(changes->child(i)->name());
    // The gains come first and then the losses, each from small to large.
    EXPECT_EQ(amounts, (std::vector<std::string>{"+1", "+10", "+100", "+1000", "-1", "-10", "-100", "-1000"}));
    EXPECT_EQ(button(changes, "+10")->getComponentInChildren<engine::Text>()->text(), "+10");
}

TEST_F(ChangeResourcesDebugPopupTest, ATagShowsOnlyItsResourcesAndATagWithoutResourcesShowsNone) {
    press(tags, "currency");
    EXPECT_EQ(shownResources(), (std::vector<std::string>{"Coins", "Gems"}));
    EXPECT_EQ(button(tags, "currency")->colors.normalColor, popup->tagButtonSelectedColor);
    EXPECT_EQ(button(tags, "all_resources")->colors.normalColor, popup->tagButtonNotSelectedColor);
    // Called directly, since no button exists for an unknown tag; it hides the resources rather
    // than falling back to showing all of them.
    popup->SetButtonsFromTag("no_such_tag");
    EXPECT_TRUE(shownResources().empty());
    press(tags, "all_resources");
    EXPECT_EQ(shownResources().size(), 3u);
}

TEST_F(ChangeResourcesDebugPopupTest, BeforeAResourceIsSelectedTheChangeButtonsDoNothing) {
    press(changes, "+100");
    press(changes, "-10");
    EXPECT_EQ(value("premium_currency"), 0u);
    EXPECT_TRUE(earned.empty());
    EXPECT_TRUE(spent.empty());
    // The label still holds the fixture's text, so the popup did not even refresh it.
    EXPECT_EQ(label->text(), "pick a resource");
}

TEST_F(ChangeResourcesDebugPopupTest, ChangesEarnOrSpendTheSelectedResourceAndReportWhatActuallyChanged) {
    struct Case {
        std::uint32_t held;
        std::string change;
        std::uint32_t after;
        std::vector<std::pair<std::string, std::uint32_t>> earned;
        std::vector<std::pair<std::string, std::uint32_t>> spent;
    };
    // Each case starts from the held amount: 0 + 100 gives 100, and 250 - 100 gives 150.
    const std::vector<Case> cases = {
        {0, "+100", 100, {{"premium_currency", 100}}, {}},
        {250, "-100", 150, {}, {{"premium_currency", 100}}},
        // More than held: all of it goes, and the event says how much did.
        {250, "-1000", 0, {}, {{"premium_currency", 250}}},
    };
    press(resources, "Gems");
    EXPECT_EQ(button(resources, "Gems")->colors.normalColor, popup->resourceButtonSelectedColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case sets its own starting amount, so the result of the one before does not count.
        manager->ResetResource("premium_currency");
        manager->EarnResource("premium_currency", c.held);
        // Cleared after the set-up calls and just before the press, so the lists hold only what
        // the press itself reports.
        earned.clear();
        spent.clear();
        changedWithDebug = 0;
        press(changes, c.change);
        EXPECT_EQ(value("premium_currency"), c.after);
        EXPECT_EQ(earned, c.earned);
        EXPECT_EQ(spent, c.spent);
        // One press sends one change event, even when the loss was cut down from 1000 to the 250
        // held.
        EXPECT_EQ(changedWithDebug, 1);
        EXPECT_EQ(label->text(), "Resource: premium_currency Current amount: " + std::to_string(c.after));
    }
}

TEST_F(ChangeResourcesDebugPopupTest, SelectingAnotherResourceGivesTheFirstItsColourBack) {
    press(resources, "Gems");
    press(resources, "Flour");
    // Selected by the button "Flour" but reported by its id "flour".
    EXPECT_EQ(popup->SelectedResource(), "flour");
    EXPECT_EQ(button(resources, "Gems")->colors.normalColor, popup->resourceButtonNotSelectedColor);
    EXPECT_EQ(button(resources, "Flour")->colors.normalColor, popup->resourceButtonSelectedColor);
    EXPECT_EQ(label->text(), "Resource: flour Current amount: 0");
}

TEST_F(ChangeResourcesDebugPopupTest, CustomActionsTakeTheChangeInsteadOfTheResourcesManager) {
    std::vector<std::uint32_t> customEarned;
    std::vector<std::uint32_t> customSpent;
    // Registered by id, before the resource is selected. The lambdas capture the local lists by
    // reference, which holds because the presses all happen within this test.
    popup->AddCustomResourceChangedActions(
        "coins", [&](std::uint32_t amount) { customEarned.push_back(amount); },
        [&](std::uint32_t amount) { customSpent.push_back(amount); });
    press(resources, "Coins");
    press(changes, "+10");
    // The custom action gets the full 1000 although no coins are held: the amount is not cut to
    // what the manager has.
    press(changes, "-1000");
    EXPECT_EQ(customEarned, std::vector<std::uint32_t>{10});
    EXPECT_EQ(customSpent, std::vector<std::uint32_t>{1000});
    // With custom actions in place the manager's total stays at 0 and no earned or spent event is
    // sent.
    EXPECT_EQ(value("coins"), 0u);
    EXPECT_TRUE(earned.empty());
    EXPECT_TRUE(spent.empty());
    press(resources, "Gems");
    press(changes, "+1");
    EXPECT_EQ(value("premium_currency"), 1u) << "other resources still go through the manager";
}

TEST_F(ChangeResourcesDebugPopupTest, TheCloseButtonHidesThePopupAndReopeningRefreshesTheLabel) {
    press(resources, "Gems");
    popup->closeButton->press();
    EXPECT_FALSE(popup->gameObject().activeSelf());
    // Earned through the manager while the popup is hidden, so the label cannot have followed it
    // through a button press.
    manager->EarnResource("premium_currency", 42);
    // The selection survives the close, and showing the popup again refreshes the label at once,
    // with no frame in between.
    popup->gameObject().setActive(true);
    EXPECT_EQ(label->text(), "Resource: premium_currency Current amount: 42");
}

}  // namespace
}  // namespace Root
