/*
 * Tests the battle screen from the outside: a test gives the duellists spells and values, binds
 * the panels, and then compares labels, bars and visible parts with what the characters hold.
 * Changes reach a bound panel through the hub, either because a character's own method announces
 * them or because the test raises the event after writing a field directly. Presses on spell
 * buttons go the other way, from the button to the counting action and the caster's mana. Frames
 * pass only where a test ticks the loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/storage/paths.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/canvas.h"
#include "game/data/economy/ROOT_FlyingObject.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/match3/base/tests/M3SheetsTestSupport.h"
#include "game/match3/duel/hud/M3_SpellTexts.h"
#include "game/match3/duel/hud/tests/M3HudTestKit.h"
#include "game/match3/duel/level/M3_ConfigSpreadSheet.h"
#include "game/match3/duel/turns/M3_GameplayCore.h"
#include "game/meta/ROOT_FlyingCanvas.h"

namespace Match3 {
namespace {

using testing_support::HudTestScene;
using Mana = M3_ManaType;

class HudTest : public testing::Test, protected HudTestScene {
protected:
    // Both panels read their duellists, the player's with the given spells already added.
    void Bind() {
        // The flag is true for the opponent's side, whose coins and diamonds stay hidden. Buttons
        // are made from the spells present at this call, so a test that changes the spell list
        // binds again.
        PlayerPanel().SetCharacterToRead(player.get(), false);
        OpponentPanel().SetCharacterToRead(opponent.get(), true);
    }
    // A missing label gives a text of its own, so the comparison fails with a readable message
    // instead of reading through null.
    static std::string TextOf(const engine::Text* text) { return text ? text->text() : "<none>"; }
    std::string HealthNumber(const M3_CharacterStatsUI& panel) const {
        return TextOf(panel.HealthAmountDisplayText());
    }
    M3_SpellButtonUI& ActiveButton(const M3_CharacterStatsUI& panel, size_t index) const {
        // A missing button makes at() throw, which fails the one test instead of reading past the
        // end.
        return *panel.ActiveSpellButtons().at(index);
    }

    // The scene is a base class and is built before this member, so what is logged while it is
    // built is not captured.
    engine::LogCapture log;
};

TEST(M3HealthNumber, ASliverShowsOneAndHalvesRoundToEven) {
    struct Case {
        float health;
        const char* shown;
    };
    // 0.4 would round to 0 but shows 1, so a duellist with any health left never reads as dead,
    // while exactly 0 stays 0. Of the halves, 2.5 goes down to 2 and 3.5 up to 4, both even, and
    // -1.5 goes to -2 by the same rule.
    for (const Case c : {Case{0.4f, "1"}, Case{0.99f, "1"}, Case{0, "0"}, Case{2.5f, "2"}, Case{3.5f, "4"},
                         Case{2.6f, "3"}, Case{100, "100"}, Case{-1.5f, "-2"}}) {
        EXPECT_EQ(M3_CharacterStatsUI::HealthNumberText(c.health), c.shown) << c.health;
    }
}

TEST_F(HudTest, BindingShowsNameHealthTheNeededManaBarsHiddenMetersAndThePlayersStores) {
    // The bars shown follow the costs of all spells together: chaos and sun from the first, and
    // nothing from the second, whose star cost is 0.
    AddSpell(*player, "Fireball", {{Mana::ManaChaos, 3}, {Mana::ManaSun, 2}});
    AddSpell(*player, "Shield", {{Mana::ManaStar, 0}});
    player->CurrentHp = 80;
    player->ChaosMana = 7;
    Bind();
    const M3_CharacterStatsUI& panel = PlayerPanel();
    EXPECT_TRUE(panel.IsBound());
    EXPECT_EQ(TextOf(panel.CharacterNameText()), "Hero") << "the id up to its first \"_\", translated";
    EXPECT_FLOAT_EQ(panel.CharacterHealthSlider()->maxValue(), 100);
    EXPECT_FLOAT_EQ(panel.CharacterHealthSlider()->value(), 80);
    EXPECT_EQ(HealthNumber(panel), "80");
    EXPECT_TRUE(Shown(panel.manaParent.get()));
    EXPECT_TRUE(Shown(panel.ManaSliders().chaosSlider.get()));
    EXPECT_TRUE(Shown(panel.ManaSliders().sunSlider.get()));
    EXPECT_FALSE(Shown(panel.ManaSliders().moonSlider.get())) << "no spell costs moon mana";
    EXPECT_FALSE(Shown(panel.ManaSliders().starSlider.get())) << "a cost of 0 needs no bar";
    // The bar's maximum is 50 whatever the spells cost, so 7 chaos mana fills it by 7/50 and not
    // beyond the 3 that the spell needs.
    EXPECT_FLOAT_EQ(panel.ManaSliders().chaosSlider->Slider()->maxValue(), 50);
    EXPECT_EQ(TextOf(panel.ManaSliders().chaosSlider->Count()), "7");
    EXPECT_FALSE(Shown(panel.fireSlider.get()));
    EXPECT_FALSE(Shown(panel.iceSlider.get()));
    EXPECT_TRUE(Shown(panel.CoinNumber()));
    EXPECT_EQ(TextOf(panel.CoinNumber()), "0");
    EXPECT_EQ(TextOf(panel.DiamondNumber()), "0");
    ASSERT_EQ(panel.ActiveSpellButtons().size(), 2u);
    // A button is named after the spell's id and its caster's type, which tells apart the same
    // spell on both sides.
    EXPECT_EQ(ActiveButton(panel, 0).gameObject().name(), "Fireball_PlayerOne");
    EXPECT_EQ(ActiveButton(panel, 0).gameObject().parent(), &panel.SpellRect()->gameObject());
    EXPECT_EQ(TextOf(ActiveButton(panel, 0).SpellNameText()), "Fireball_name");
    EXPECT_FALSE(Shown(ActiveButton(panel, 0).hintDescriptionPanel.get()));
    EXPECT_EQ(ActiveButton(panel, 0).HintButton()->skinType, Root::ButtonSkinType::HintButton);

    EXPECT_FALSE(Shown(OpponentPanel().CoinNumber())) << "the opponent has no coins or diamonds to show";
    EXPECT_FALSE(Shown(OpponentPanel().DiamondNumber()));
}

TEST_F(HudTest, TheShownManaBarsCloseUpFromTheTopWhateverTheSpellsNeed) {
    M3_CharacterStatsUI& panel = PlayerPanel();
    // The kit leaves all bars at one position, so the test lays out four slots 44 apart: 66, 22,
    // -22 and -66. Shown bars must take these slots from the top in the order chaos, sun, moon,
    // star.
    const std::pair<M3_ManaSliderUI*, float> laidOut[] = {{panel.ManaSliders().chaosSlider.get(), 66},
                                                         {panel.ManaSliders().sunSlider.get(), 22},
                                                         {panel.ManaSliders().moonSlider.get(), -22},
                                                         {panel.ManaSliders().starSlider.get(), -66}};
    for (const auto& [bar, y] : laidOut) bar->getComponent<engine::RectTransform>()->setAnchoredPosition({0, y});
    struct Case {
        std::vector<Mana> costs;
        std::vector<float> ys;  // chaos, sun, moon, star; hidden bars are not read
    };
    // In the first case moon is hidden, so star moves up from -66 to -22. In the last, star is
    // named before chaos yet takes the second slot, as the order is the bars' and not the spells'.
    // The cases run on one panel: the third expects the full layout back after bars have moved, so
    // the slots have to be those of the first layout, not the bars' latest positions.
    const Case cases[] = {
        {{Mana::ManaChaos, Mana::ManaSun, Mana::ManaStar}, {66, 22, 0, -22}},
        {{Mana::ManaMoon}, {0, 0, 66, 0}},
        {{Mana::ManaChaos, Mana::ManaSun, Mana::ManaMoon, Mana::ManaStar}, {66, 22, -22, -66}},
        {{Mana::ManaStar, Mana::ManaChaos}, {66, 0, 0, 22}},
    };
    for (const Case& c : cases) {
        player->SpellsForThisCharacter.clear();
        // One spell for each mana, so the set of bars has to be gathered across spells. The mana's
        // number keeps the ids distinct.
        for (const Mana mana : c.costs) AddSpell(*player, "Spell" + std::to_string(static_cast<int>(mana)), {{mana, 1}});
        Bind();
        for (size_t i = 0; i < 4; ++i) {
            const M3_ManaSliderUI* bar = laidOut[i].first;
            if (!Shown(bar)) continue;
            EXPECT_FLOAT_EQ(bar->getComponent<engine::RectTransform>()->anchoredPosition().y, c.ys[i])
                << "bar " << i << " of a case with " << c.costs.size() << " manas";
        }
    }
}

TEST_F(HudTest, MoreSpellRowsThanTheSpellsAreaHoldsAreShrunkAlikeToFitIt) {
    // The kit's spells area is 200 high and a row 100.
    struct Case {
        int spells;
        float spacing;  // of the area's column; negative: the area lays nothing out
        float scale;
    };
    // The scale is the height left after the gaps divided by the rows' full height, and at most 1.
    // Four rows without gaps give 200 / 400 = 0.5; three with gaps of 10 give (200 - 20) / 300 =
    // 0.6; two give (200 - 10) / 200 = 0.95. The cases without a layout must come first, because
    // the layout group, once added, stays on the area.
    const Case cases[] = {{1, -1, 1}, {2, -1, 1}, {4, -1, 0.5F}, {3, 10, 0.6F}, {2, 10, 0.95F}};
    M3_CharacterStatsUI& panel = PlayerPanel();
    for (const Case& c : cases) {
        engine::GameObject& area = panel.SpellRect()->gameObject();
        if (c.spacing >= 0) {
            // The second case with a spacing finds the group of the first and only changes its
            // gap.
            auto* layout = area.getComponent<engine::VerticalLayoutGroup>();
            if (!layout) layout = area.addComponent<engine::VerticalLayoutGroup>();
            layout->setSpacing(c.spacing);
        }
        player->SpellsForThisCharacter.clear();
        for (int i = 0; i < c.spells; ++i) AddSpell(*player, "Spell" + std::to_string(i), {{Mana::ManaChaos, 1}});
        Bind();
        ASSERT_EQ(panel.ActiveSpellButtons().size(), static_cast<size_t>(c.spells));
        // The gaps lie between rows, so there is one fewer than rows; the -1 that stands for no
        // layout counts as no gap.
        float total = std::max(c.spacing, 0.F) * static_cast<float>(c.spells - 1);
        for (const engine::Ptr<M3_SpellButtonUI>& button : panel.ActiveSpellButtons()) {
            const auto* rect = button->getComponent<engine::RectTransform>();
            EXPECT_NEAR(rect->transform().localScale().x, c.scale, 1e-5) << c.spells << " rows";
            EXPECT_NEAR(rect->transform().localScale().y, c.scale, 1e-5) << c.spells << " rows";
            // Scaling alone would leave the row's layout height at 100 and the column as long as
            // before, so the height has to shrink along with the scale.
            EXPECT_NEAR(rect->sizeDelta().y, 100 * c.scale, 1e-4) << "the layout spaces them by their height";
            total += rect->sizeDelta().y;
        }
        // The small allowance covers float rounding, as the rows are meant to fill the area
        // exactly.
        EXPECT_LE(total, 200 + 1e-3) << c.spells << " rows fit the area";
    }
}

TEST_F(HudTest, ASheetsSpellShowsItsOwnPictureAndOneWithoutAPictureKeepsTheButtons) {
    // The first spell's picture is a real file, so the resources are read from the source tree's
    // assets.
    engine::Paths::setResources(std::filesystem::path(GAME_SOURCE_DIR) / "assets" / "resources");
    AddSpell(*opponent, "cannon_shot", {{Mana::ManaChaos, 1}});
    AddSpell(*opponent, "no_such_spell", {{Mana::ManaChaos, 1}});
    Bind();
    const M3_CharacterStatsUI& panel = OpponentPanel();
    ASSERT_EQ(panel.ActiveSpellButtons().size(), 2u);
    const Root::Image* drawn = ActiveButton(panel, 0).Button()->icon.get();
    ASSERT_NE(drawn->sprite(), nullptr) << "the picture under " << SPELL_ICON_FOLDER << "cannon_shot";
    EXPECT_EQ(drawn->sprite()->name(), "cannon_shot");
    // The kit's icons start without a sprite, so null here means that the failed lookup left the
    // icon untouched.
    EXPECT_EQ(ActiveButton(panel, 1).Button()->icon->sprite(), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0u) << "a spell without a picture is no fault";
}

TEST_F(HudTest, APanelBoundBeforeItsFirstFrameShowsTheHealthNumberAndFollowsLaterChanges) {
    // Built after the scene's only frame, this panel has had none of its own when it is bound. The
    // health label must therefore be found by the binding itself, not by the first frame.
    M3_CharacterStatsUI& fresh = BuildPanel("LatePanel", hud->gameObject(), false);
    AddSpell(*player, "Heal", {{Mana::ManaSun, 5}});
    player->CurrentHp = 64;
    fresh.SetCharacterToRead(player.get(), false);
    EXPECT_EQ(HealthNumber(fresh), "64");
    loop.tick(0);
    // Writing the field announces nothing. The damage on the next line does, and that one refresh
    // brings both the health of 64 - 4 = 60 and the button, whose cost of 5 is now met.
    player->SunMana = 5;
    player->TakeDamage(4, {M3_SourceTag::Physical}, false);
    EXPECT_EQ(HealthNumber(fresh), "60");
    ASSERT_EQ(fresh.ActiveSpellButtons().size(), 1u) << "its first frame keeps the buttons of the binding";
    EXPECT_TRUE(ActiveButton(fresh, 0).Button()->interactable());
}

TEST_F(HudTest, AMinionShowsNoManaBarsAndItsSpellsOnlyAReadinessBar) {
    // The type is set before binding, since the binding decides whether mana bars, buttons and
    // costs are shown.
    opponent->Type = M3_CharacterType::AI_minion;
    AddSpell(*opponent, "Bite", {{Mana::ManaChaos, 3}, {Mana::ManaMoon, 1}});
    AddSpell(*opponent, "Scratch", {{Mana::ManaChaos, 1}, {Mana::ManaMoon, 1}});
    Bind();
    const M3_CharacterStatsUI& panel = OpponentPanel();
    EXPECT_FALSE(Shown(panel.manaParent.get()));
    ASSERT_EQ(panel.ActiveSpellButtons().size(), 2u);
    // The cast holds because the kit gives the opponent's panel the minion template.
    auto& bite = static_cast<M3_SpellButtonUI_minion&>(ActiveButton(panel, 0));
    auto& scratch = static_cast<M3_SpellButtonUI_minion&>(ActiveButton(panel, 1));
    EXPECT_EQ(bite.gameObject().name(), "Bite_AI_minion");
    EXPECT_FALSE(Shown(bite.Button())) << "a minion's spell is no button";
    EXPECT_EQ(bite.manaCostsParent->gameObject().childCount(), 0) << "and lists no costs";
    EXPECT_TRUE(Shown(bite._abilityReadinessSlider.get()));
    // The maximum is the whole cost, 3 chaos + 1 moon = 4. The other spell costs 2 in all, but as
    // 1 + 1, so its bar stays hidden.
    EXPECT_FLOAT_EQ(bite._abilityReadinessSlider->maxValue(), 4);
    EXPECT_FALSE(Shown(scratch._abilityReadinessSlider.get())) << "no single cost above 1";

    // Surplus of one mana must not stand in for another that is missing: min(5, 3) + min(0, 1) = 3
    // of 4. With 4 moon mana the second part gives 1, and the bar is full.
    opponent->ChaosMana = 5;  // counted up to its cost of 3
    opponent->MoonMana = 0;
    hub->OnPlayerStateAffected();
    EXPECT_FLOAT_EQ(bite._abilityReadinessSlider->value(), 3);
    opponent->MoonMana = 4;
    hub->OnPlayerStateAffected();
    EXPECT_FLOAT_EQ(bite._abilityReadinessSlider->value(), 4);
}

TEST_F(HudTest, APanelFollowsEveryStateChangeAndNotBeforeItIsBound) {
    // The panel already hears the hub after the scene's first frame, so this event reaches it
    // without a character to read.
    hub->OnPlayerStateAffected();
    EXPECT_EQ(HealthNumber(PlayerPanel()), "") << "unbound: nothing shown";
    AddSpell(*player, "Bolt", {{Mana::ManaMoon, 2}});
    Bind();
    const M3_CharacterStatsUI& panel = PlayerPanel();
    // These four calls announce their changes themselves, so no hub event is raised by hand before
    // the checks.
    player->TakeDamage(2.5f, {M3_SourceTag::Physical}, false);
    player->IncreaseManaValue(Mana::ManaMoon, 3, true);
    player->IncreaseCoinNumber(4);
    player->IncreaseDiamondNumber(2);
    // Bar and label round differently on purpose of the check: 100 - 2.5 = 97.5 is cut to 97 on
    // the bar, but goes to the even 98 in the label.
    EXPECT_FLOAT_EQ(panel.CharacterHealthSlider()->value(), 97) << "97.5 truncated";
    EXPECT_EQ(HealthNumber(panel), "98") << "97.5: halves to even";
    EXPECT_EQ(TextOf(panel.ManaSliders().moonSlider->Count()), "3");
    EXPECT_EQ(TextOf(panel.CoinNumber()), "4");
    EXPECT_EQ(TextOf(panel.DiamondNumber()), "2");

    struct Case {
        float fire;
        bool shown;
    };
    // A meter at 1 is still hidden and at 2 it shows; the last case checks that it also disappears
    // again when the value falls.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{0.5f, false}}) {
        player->FireValue = c.fire;
        hub->OnPlayerStateAffected();
        EXPECT_EQ(Shown(panel.fireSlider.get()), c.shown) << "fire " << c.fire;
    }
    player->IceValue = 30;
    hub->OnTurnEnded(player.get());
    EXPECT_TRUE(Shown(panel.iceSlider.get())) << "a turn's end refreshes too";
    EXPECT_FLOAT_EQ(panel.iceSlider->value(), 30);

    // Written directly and followed by a refresh, so the 9 had its chance to reach the label,
    // which keeps the 0 it was given.
    opponent->CoinNumber = 9;
    hub->OnPlayerStateAffected();
    EXPECT_EQ(TextOf(OpponentPanel().CoinNumber()), "0") << "the opponent's panel never shows its stores";
}

TEST_F(HudTest, ASpellButtonIsUsableOnlyWithEnoughManaAndSaysSoAtEveryRefresh) {
    AddSpell(*player, "Heal", {{Mana::ManaSun, 5}});
    std::vector<std::string> usable;
    // Subscribed before the binding, so the later check for an empty list also covers messages
    // sent while binding.
    engine::Subscription told = hub->EnoughManaForSpell.subscribe(
        [&](const std::string& spell, const std::string& caster) { usable.push_back(spell + "/" + caster); });
    Bind();
    M3_SpellButtonUI& heal = ActiveButton(PlayerPanel(), 0);
    EXPECT_FALSE(heal.Button()->interactable()) << "bound unusable";
    EXPECT_EQ(heal.Button()->skinType, Root::ButtonSkinType::CantUseSpellButton);
    // The greyed icon is darkened to half and not made transparent, hence the separate check of
    // alpha.
    EXPECT_FLOAT_EQ(heal.Button()->icon->color.r, 0.5f);
    EXPECT_FLOAT_EQ(heal.Button()->icon->color.a, 1);
    ASSERT_EQ(heal.manaCostsParent->gameObject().childCount(), 1) << "one entry per mana it costs";

    player->SunMana = 4;
    hub->OnPlayerStateAffected();
    EXPECT_FALSE(heal.Button()->interactable());
    EXPECT_TRUE(usable.empty());
    // Exactly the cost is enough: 4 of 5 left the button unusable, 5 of 5 frees it.
    player->SunMana = 5;
    hub->OnPlayerStateAffected();
    // Nothing changes between the two refreshes, yet the hub is told twice. A listener must
    // therefore cope with repeats and not take the message for a change of state.
    hub->OnPlayerStateAffected();
    EXPECT_TRUE(heal.Button()->interactable());
    EXPECT_EQ(heal.Button()->skinType, Root::ButtonSkinType::UseSpellButton);
    EXPECT_FLOAT_EQ(heal.Button()->icon->color.r, 1);
    EXPECT_EQ(usable, (std::vector<std::string>{"Heal/Hero", "Heal/Hero"})) << "told at every refresh";
}

TEST_F(HudTest, APressCastsOnThePlayersTurnAndNothingWhileTheComputerPlays) {
    AddSpell(*player, "Heal", {{Mana::ManaSun, 5}});
    player->SunMana = 8;
    // The press asks the gameplay core whether input is blocked, so this test needs one among the
    // managers.
    auto* core = managers.addComponent<M3_GameplayCore>();
    Bind();
    hub->OnPlayerStateAffected();
    M3_SpellButtonUI& heal = ActiveButton(PlayerPanel(), 0);
    ASSERT_TRUE(heal.Button()->interactable());

    core->SetCurrentPlayer(opponent.get());
    // The button itself is still usable at this point, as the assertion above shows, so what stops
    // the cast is the check made at the press.
    heal.Button()->press();
    EXPECT_EQ(action->casts, 0) << "the computer's turn blocks the player";
    EXPECT_EQ(player->SunMana, 8u);

    core->SetCurrentPlayer(player.get());
    core->SwitchTurn();
    // Asserted first, so that a missing cast below cannot be put down to input that is still
    // blocked.
    ASSERT_FALSE(core->BlockPlayerGameplayInput());
    heal.Button()->press();
    EXPECT_EQ(action->casts, 1);
    // 8 - 5 = 3, which no longer covers a second cast. The button must turn unusable from the cast
    // alone, with no frame or hub event in between.
    EXPECT_EQ(player->SunMana, 3u) << "the cast spends its cost";
    EXPECT_FALSE(heal.Button()->interactable()) << "the spent mana is shown at once";
}

TEST_F(HudTest, APressOnTheComputersSpellOrOfASpellThatCannotBeCastDoesNoHarm) {
    AddSpell(*opponent, "Drain", {{Mana::ManaSun, 1}});
    // 3 mana covers the cost of 1, so a lack of mana is not what keeps the cast from happening.
    opponent->SunMana = 3;
    // This spell never goes through Init and so has no action. It gets just the id and the caster.
    auto broken = std::make_shared<M3_Spell>();
    broken->ID = "Broken";
    broken->AttachCharacterToCast(player.get());
    player->SpellsForThisCharacter.push_back(broken);
    Bind();
    hub->OnPlayerStateAffected();
    ActiveButton(OpponentPanel(), 0).Button()->press();
    EXPECT_EQ(action->casts, 0) << "the computer's buttons answer no click";
    // Called directly, not through a press, so the button's usable state plays no part; the
    // failure has to end in the log and not escape to the caller.
    ActiveButton(PlayerPanel(), 0).InvokeButtonAction();
    EXPECT_TRUE(log.contains(M3_SpellButtonUI::ERROR_NO_ACTION));
}

TEST_F(HudTest, APassiveSpellsButtonFlipsItsDescriptionAndAnotherOneShowsItsOwn) {
    using testing_support::SheetText;
    using testing_support::SpellsHeader;
    // Only the descriptions come from this config. Which spells are passive is set by AddSpell
    // below, and the Spells sheet is the only one given any text.
    M3_ConfigSpreadSheet config("config_test");
    M3_ConfigSpreadSheet::Texts texts{};
    texts[M3_ConfigSpreadSheet::Spells] = SheetText(testing_support::WithHeader(
        SpellsHeader, {{"Thorns", "Thorns", "thorns_text", "", "HEAL", "", "", "x"},
                       {"Regrowth", "Regrowth", "regrowth_text", "", "HEAL", "", "", "x"}}));
    config.BuildSheets({"Tiles", "Spells", "Characters", "Objectives", "Opponents", "InventoryItems"}, texts);
    // The model receives the address of a local object, which is why the test resets the connector
    // before it returns.
    Mechanics::MechanicsConnector::GetMechanicsModel(Mechanics::MechanicsEnum::MATCH_3)->SetConfigSpreadsheet(&config);
    AddSpell(*player, "Thorns", {}, true);
    AddSpell(*player, "Regrowth", {}, true);
    Bind();
    const Root::Text* shown = hud->passiveSpellDescription->gameObject().getComponentInChildren<Root::Text>(true);
    const auto& passives = PlayerPanel().PassiveSpellButtons();
    ASSERT_EQ(passives.size(), 2u);
    EXPECT_TRUE(PlayerPanel().ActiveSpellButtons().empty());
    EXPECT_EQ(passives[0]->gameObject().name(), "Thorns_PlayerOne");
    Root::SkinablePanel* description = hud->passiveSpellDescription.get();
    // The kit leaves the description visible. It is hidden here so that the first press has
    // something to show.
    description->gameObject().setActive(false);
    passives[0]->press();
    EXPECT_TRUE(Shown(description));
    EXPECT_EQ(shown->text(), "thorns_text") << "the sheet's description, translated";
    passives[0]->press();
    EXPECT_FALSE(Shown(description)) << "the same spell again hides it";
    // This press brings the first description back, so that the next one meets a visible panel
    // showing another spell. It must then swap the text and not hide the panel.
    passives[0]->press();
    passives[1]->press();
    EXPECT_TRUE(Shown(description)) << "another spell keeps it shown";
    EXPECT_EQ(shown->text(), "regrowth_text");
    Mechanics::MechanicsConnector::ResetForTests();
}

TEST_F(HudTest, ClearingDestroysTheButtonsAndUnbindsThePanel) {
    AddSpell(*player, "Heal", {{Mana::ManaSun, 5}});
    AddSpell(*player, "Thorns", {}, true);
    Bind();
    menu->Clear();
    // The buttons' objects are given a frame to go before the children are counted; the panel's
    // own lists are checked at the same point.
    loop.tick(0);
    EXPECT_FALSE(PlayerPanel().IsBound());
    EXPECT_TRUE(PlayerPanel().ActiveSpellButtons().empty());
    EXPECT_TRUE(PlayerPanel().PassiveSpellButtons().empty());
    EXPECT_EQ(PlayerPanel().SpellRect()->gameObject().childCount(), 0);
    EXPECT_EQ(PlayerPanel().PassiveSpellRect()->gameObject().childCount(), 0);
    // The bar still stands at the 100 of the binding, so a panel that went on reading the player
    // would drop to 10 here.
    player->CurrentHp = 10;
    hub->OnPlayerStateAffected();
    EXPECT_FLOAT_EQ(PlayerPanel().CharacterHealthSlider()->value(), 100) << "an unbound panel follows nobody";
}

TEST_F(HudTest, BindingAgainWithoutAClearKeepsOneButtonPerSpell) {
    AddSpell(*player, "Heal", {{Mana::ManaSun, 5}});
    AddSpell(*player, "Thorns", {}, true);
    Bind();
    // The second binding has to remove the first one's buttons by itself. The lists and the
    // children are both counted, since an old button could be gone from the list and still stand
    // in the area.
    Bind();
    loop.tick(0);
    EXPECT_EQ(PlayerPanel().ActiveSpellButtons().size(), 1u);
    EXPECT_EQ(PlayerPanel().PassiveSpellButtons().size(), 1u);
    EXPECT_EQ(PlayerPanel().SpellRect()->gameObject().childCount(), 1);
    EXPECT_EQ(PlayerPanel().PassiveSpellRect()->gameObject().childCount(), 1);
}

TEST_F(HudTest, TheTurnIndicatorAndTheStatusLineShowWhatTheyAreGiven) {
    PlayerPanel().ToggleTurnIndicator(false);
    EXPECT_FALSE(PlayerPanel().TurnIndicator()->activeSelf());
    PlayerPanel().ToggleTurnIndicator(true);
    EXPECT_TRUE(PlayerPanel().TurnIndicator()->activeSelf());
    PlayerPanel().AddStatus("Frozen");
    // A status given twice is shown once, and a single removal takes it away entirely. Each name
    // is followed by a space, the last one too.
    PlayerPanel().AddStatus("Frozen");
    PlayerPanel().AddStatus("Burning");
    EXPECT_EQ(PlayerPanel().spellStatusesText->text(), "Frozen Burning ");
    PlayerPanel().RemoveStatus("Frozen");
    EXPECT_EQ(PlayerPanel().spellStatusesText->text(), "Burning ");
}

TEST_F(HudTest, AScoredPieceFliesToThePartOfItsSidesPanel) {
    // No panel is bound in this test at first, so the characters are linked to their panels by
    // hand.
    player->CharacterStatsUI = &PlayerPanel();
    opponent->CharacterStatsUI = &OpponentPanel();
    ASSERT_TRUE(M3_NodePiece::FlyTargetOnPanel) << "the HUD sets where pieces fly";
    // The mana matters only for the mana bar's handle; the other parts pass the default along
    // unused.
    const auto target = [](const M3_Character& character, M3_FlyTarget part, Mana mana = Mana::ManaChaos) {
        return M3_NodePiece::FlyTargetOnPanel(character, part, mana);
    };
    EXPECT_EQ(target(*opponent, M3_FlyTarget::HealthBarHandle), OpponentPanel().characterHealthSlider->handleRect.get());
    EXPECT_EQ(target(*player, M3_FlyTarget::CoinLabel), PlayerPanel().coinNumber->getComponent<engine::RectTransform>());
    EXPECT_EQ(target(*player, M3_FlyTarget::DiamondLabel),
              PlayerPanel().diamondNumber->getComponent<engine::RectTransform>());
    EXPECT_EQ(target(*player, M3_FlyTarget::ManaSliderHandle, Mana::ManaStar),
              PlayerPanel().manaSliders.starSlider->Slider()->handleRect.get());
    // This character has no panel and is read by none, so the answer is null, and a caller has to
    // be ready for that.
    M3_Character stranger;
    EXPECT_EQ(target(stranger, M3_FlyTarget::CoinLabel), nullptr) << "no panel, no flight target";

    // With its own link gone, the character is found through the panel bound to it on the next
    // line. This is the second way to a target, after the character's own panel.
    player->CharacterStatsUI = nullptr;
    PlayerPanel().SetCharacterToRead(player.get(), false);
    EXPECT_EQ(target(*player, M3_FlyTarget::CoinLabel), PlayerPanel().coinNumber->getComponent<engine::RectTransform>())
        << "the HUD's panel reading the character, when the character holds none";
}

TEST_F(HudTest, ACoinFlightOfTheDefaultTimeLastsOneSecondOfRealTimeAndCallsBackOnce) {
    engine::GameObject& canvasObject = Rect("FlyingCanvas", {1920, 1080}).gameObject();
    canvasObject.addComponent<engine::Canvas>();
    auto* canvas = canvasObject.addComponent<Root::ROOT_FlyingCanvas>();
    engine::GameObject& templates = engine::GameObject::create("FlyTemplates");
    templates.setActive(false);
    engine::GameObject& flyer = Rect("Flyer", {40, 40}, &templates).gameObject();
    flyer.addComponent<Root::ROOT_FlyingObject>()->image = AddChild<engine::Image>("Image", flyer);
    int arrivals = 0;
    // The scale is global, so it is set back to 1 at the end for the tests that follow.
    engine::Time::setTimeScale(0);  // a paused game: the flight runs in real time
    const engine::Vector3 to = Root::ROOT_FlyingCanvas::WorldPointOf(PlayerPanel().coinNumber->transform());
    // A flying time of -1 asks for the default. Three ticks of 0.25 make 0.75 s, and the fourth
    // reaches the full second.
    canvas->FlyItem(flyer, Root::FlyingObjectType::Coin, {}, to, {.callback = [&] { ++arrivals; }, .flyingTime = -1});
    for (int quarter = 0; quarter < 3; ++quarter) loop.tick(0.25);
    EXPECT_EQ(arrivals, 0) << "still flying after 0.75 s";
    loop.tick(0.25);
    EXPECT_EQ(arrivals, 1) << "landed at 1 s";
    // Two further ticks pass the end of the flight, so a callback repeated in each frame after
    // landing would be counted.
    loop.tick(0.25);
    loop.tick(0.25);
    EXPECT_EQ(arrivals, 1);
    engine::Time::setTimeScale(1);
}

TEST_F(HudTest, OffsetsGivenToTheHUDBeforeTheMenuIsInitialisedAreIgnored) {
    engine::GameObject& menuObject = Rect("LateMenu", {1920, 1080}).gameObject();
    // Staying inactive keeps the menu uninitialised, though its HUD and component are already
    // there.
    menuObject.setActive(false);
    engine::RectTransform& hudRect = Rect(::Mechanics::BaseIngameMenu::HUD_VERTICAL_NAME, {300, 1080}, &menuObject);
    hudRect.gameObject().addComponent<M3_HUD>();
    auto* late = menuObject.addComponent<M3_IngameMenu>();
    late->ResizeHUDs(120, 40);
    EXPECT_FALSE(late->Initialized());
    EXPECT_FLOAT_EQ(hudRect.sizeDelta().x, 300) << "before Init nothing moves";
    menuObject.setActive(true);
    EXPECT_TRUE(late->Initialized());
    // The same offsets as before now take effect. The width becomes 120 and not 300 + 120 = 420,
    // so the size the HUD had before is dropped and not added to.
    late->ResizeHUDs(120, 40);
    EXPECT_FLOAT_EQ(hudRect.sizeDelta().x, 120) << "the HUD keeps no size of its own: it grows from 0";
}

}  // namespace
}  // namespace Match3
