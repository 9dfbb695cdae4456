/*
 * The scene's constructor builds the menu while it is inactive, hands every panel and template to
 * the HUD's fields, then activates the menu, connects the HUD and runs one frame. Static helpers
 * make the objects, each with a rect transform, so tests can also build further panels later. A
 * test then gives the characters spells through AddSpell and binds the panels itself, as no panel
 * reads a character yet when the constructor ends.
 */
#pragma once

// The duel's battle screen built in code: the in-game menu with its HUD, both stats panels (name,
// health bar with its number, four mana bars, coins, diamonds, meters, turn indicator, spell areas) and
// the spell button templates, over the duel test scene. Spells are made with an action that counts casts.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/match3/base/M3_SheetData.h"
#include "game/match3/duel/characters/tests/DuelTestScene.h"
#include "game/match3/duel/hud/M3_CharacterStatsUI.h"
#include "game/match3/duel/hud/M3_HUD.h"
#include "game/match3/duel/hud/M3_IngameMenu.h"
#include "game/match3/duel/hud/M3_ManaSliderUI.h"
#include "game/match3/duel/hud/M3_SpellButtonUI.h"
#include "game/match3/duel/pieces/M3_NodePiece.h"
#include "game/match3/duel/spells/M3_Spell.h"
#include "game/match3/duel/spells/M3_SpellAction.h"
#include "game/ui/controls/Image.h"
#include "game/ui/controls/Text.h"
#include "game/ui/navigation/SelectableObject.h"
#include "game/ui/skins/SkinableButton.h"
#include "game/ui/skins/SkinableImage.h"
#include "game/ui/skins/SkinablePanel.h"
#include "game/ui/skins/SkinableSlider.h"
#include "game/ui/skins/SkinableText.h"

namespace Match3::testing_support {

// An effect that only counts its casts and spends the mana as every kind does.
class CountingSpellAction : public M3_SpellAction {
public:
    // The mana is spent only through the callback, so a test can see from the caster's mana that a
    // cast went all the way through, and an empty callback costs nothing.
    void InvokeMainAction(M3_Character& /*caster*/, SpendMana spendMana) override {
        ++casts;
        if (spendMana) spendMana();
    }
    M3_SpellPriority GetSpellPriority(const M3_Character& /*caster*/) const override { return {}; }

    int casts = 0;
};

// Scene: the duel test scene or one deriving from it (a board).
template <class Scene = DuelTestScene>
class HudTestSceneOn : public Scene {
public:
    using Scene::hub;
    using Scene::loop;
    using Scene::opponent;
    using Scene::player;

    HudTestSceneOn() {
        engine::GameObject& menuObject = Rect("Menu", {1920, 1080}).gameObject();
        // The menu initialises itself once its object becomes active, so the object stays off
        // until the HUD and its panels are in place.
        menuObject.setActive(false);
        engine::GameObject& hudObject =
            Rect(::Mechanics::BaseIngameMenu::HUD_VERTICAL_NAME, {1920, 1080}, &menuObject).gameObject();
        hud = hudObject.addComponent<M3_HUD>();
        // Only the opponent's panel gets the minion template. That template still has a full
        // button, so the opponent's spells can be pressed and their icons read as well.
        hud->characterStats = &BuildPanel("PlayerStats", hudObject, false);
        hud->opponentStats = &BuildPanel("OpponentStats", hudObject, true);
        engine::GameObject& description = Rect("PassiveDescription", {400, 100}, &hudObject).gameObject();
        auto* panel = description.addComponent<Root::SkinablePanel>();
        panel->text = AddChild<Root::Text>("Text", description);
        hud->passiveSpellDescription = panel;
        hud->hintButton = &AddButton("Hint", hudObject);
        menu = menuObject.addComponent<M3_IngameMenu>();
        // Activation comes after all the fields above are set; moved further up, the menu would
        // start with a half-built HUD below it.
        menuObject.setActive(true);
        menu->ConnectCurrentHud(hud);
        loop.tick(0);  // the panels' first frame: they join the hub
    }
    // The hook is static and outlives the scene, while the HUD that set it does not. Clearing it
    // keeps a later test from calling into a HUD that is gone.
    ~HudTestSceneOn() { M3_NodePiece::FlyTargetOnPanel = nullptr; }

    // The cast holds because the object is created with a RectTransform as its transform. Without
    // a parent the object becomes a root of its own.
    static engine::RectTransform& Rect(const std::string& name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
        auto& object = engine::GameObject::create(name, parent, std::make_unique<engine::RectTransform>());
        auto& rect = static_cast<engine::RectTransform&>(object.transform());
        rect.setSizeDelta(size);
        return rect;
    }
    // Each part gets an object of its own, so showing or hiding one leaves its siblings alone. The
    // result is the component; its object is reached through gameObject().
    template <class T>
    static T* AddChild(const std::string& name, engine::GameObject& parent, engine::Vector2 size = {100, 40}) {
        return Rect(name, size, &parent).gameObject().addComponent<T>();
    }
    // A button the controller can reach, with an icon.
    static Root::SkinableButton& AddButton(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = Rect(name, {100, 100}, &parent).gameObject();
        object.addComponent<Root::SelectableObject>();
        auto* button = object.addComponent<Root::SkinableButton>();
        button->icon = AddChild<Root::Image>("Icon", object, {80, 80});
        return *button;
    }
    // A bar with a handle to fly to.
    static engine::Slider* AddSlider(const std::string& name, engine::GameObject& parent) {
        auto* slider = AddChild<engine::Slider>(name, parent, {200, 20});
        slider->handleRect = &Rect("Handle", {20, 20}, &slider->gameObject());
        return slider;
    }

    // Also usable after the scene stands, which gives a test a panel that has not had its first
    // frame yet.
    M3_CharacterStatsUI& BuildPanel(const std::string& name, engine::GameObject& parent, bool minionTemplate) {
        engine::GameObject& object = Rect(name, {400, 800}, &parent).gameObject();
        auto* panel = object.addComponent<M3_CharacterStatsUI>();
        panel->characterNameText = AddChild<engine::Text>("Name", object);
        panel->characterHealthSlider = AddSlider("Health", object);
        // No field receives this label: the panel can know it only by its fixed name under the
        // health bar.
        AddChild<Root::SkinableText>(M3_CharacterStatsUI::HEALTH_NUMBER_NAME, panel->characterHealthSlider->gameObject());
        panel->manaParent = &Rect("Manas", {400, 200}, &object);
        // The loop goes over the addresses of the four fields, so that each bar made is stored in
        // the panel itself. All four bars start at the same position; a test about their layout
        // has to place them first.
        for (auto* bar : {&panel->manaSliders.chaosSlider, &panel->manaSliders.sunSlider, &panel->manaSliders.moonSlider,
                          &panel->manaSliders.starSlider}) {
            engine::GameObject& barObject = Rect("Mana", {400, 40}, &panel->manaParent->gameObject()).gameObject();
            auto* made = barObject.addComponent<M3_ManaSliderUI>();
            made->manaSlider = AddSlider("Slider", barObject);
            made->manaCount = AddChild<engine::Text>("Count", barObject);
            *bar = made;
        }
        panel->coinNumber = AddChild<engine::Text>("Coins", object);
        panel->diamondNumber = AddChild<engine::Text>("Diamonds", object);
        panel->fireSlider = AddSlider("Fire", object);
        panel->iceSlider = AddSlider("Ice", object);
        // The height matters to the tests: at 200 the area holds two spell rows of 100 at full
        // size, and a third makes them shrink.
        panel->spellsParent = &Rect("Spells", {400, 200}, &object);
        panel->passiveSpellsParent = &Rect("Passives", {400, 100}, &object);
        panel->spellStatusesText = AddChild<engine::Text>("Statuses", object);
        panel->turnIndicator = &Rect("Turn", {40, 40}, &object).gameObject();

        // The templates hide through this inactive parent while their own switch stays on, so a
        // copy under an active parent shows without being turned on.
        engine::GameObject& templates = Rect("Templates", {1, 1}, &object).gameObject();
        templates.setActive(false);
        panel->SpellButtonUITemplate = &BuildSpellButton(templates, minionTemplate);
        panel->PassiveSpellButtonUITemplate = &AddButton("PassiveTemplate", templates);
        return *panel;
    }

    static M3_SpellButtonUI& BuildSpellButton(engine::GameObject& parent, bool minion) {
        engine::GameObject& object = Rect("SpellTemplate", {300, 100}, &parent).gameObject();
        M3_SpellButtonUI* button = nullptr;
        if (minion) {
            auto* made = object.addComponent<M3_SpellButtonUI_minion>();
            made->_abilityReadinessSlider = AddChild<Root::SkinableSlider>("Readiness", object);
            button = made;
        } else {
            button = object.addComponent<M3_SpellButtonUI>();
        }
        button->spellNameText = AddChild<engine::Text>("Name", object);
        button->button = &AddButton("Button", object);
        button->hintButton = &AddButton("HintButton", object);
        engine::GameObject& hintPanel = Rect("HintPanel", {300, 100}, &object).gameObject();
        auto* panel = hintPanel.addComponent<Root::SkinablePanel>();
        panel->text = AddChild<Root::Text>("Text", hintPanel);
        button->hintDescriptionPanel = panel;
        button->manaCostsParent = &Rect("Costs", {300, 40}, &object);
        // The cost template lies beside the costs' parent, not in it, so the children of that
        // parent are exactly the entries made for a spell. It is switched off itself because its
        // own parent is the visible button.
        engine::GameObject& costObject = Rect("CostTemplate", {40, 40}, &object).gameObject();
        costObject.setActive(false);
        auto* cost = costObject.addComponent<M3_ManaCostUI>();
        cost->manaImage = AddChild<Root::SkinableImage>("Image", costObject);
        cost->costText = AddChild<engine::Text>("Text", costObject);
        button->manaCostTemplate = cost;
        return *button;
    }

    // A spell of the character with its cost, counted by `action`; passive when asked.
    std::shared_ptr<M3_Spell> AddSpell(M3_Character& caster, const std::string& id,
                                       const std::map<M3_ManaType, uint32_t>& cost, bool passive = false) {
        // The kind HEAL has no bearing on the effect, since the counting action is passed in its
        // place. The name differs from the id so that a test can tell which of the two a label
        // shows. The caster's list and the returned pointer share the spell. Add spells before
        // binding a panel, which makes its buttons from that list.
        auto spell = std::make_shared<M3_Spell>();
        M3_SpellsSheetData row;
        row.id = id;
        row.name = id + "_name";
        row.passive = passive;
        spell->Init(M3_SpellTypeEnum::HEAL, row, action, cost);
        spell->AttachCharacterToCast(&caster);
        caster.SpellsForThisCharacter.push_back(spell);
        return spell;
    }

    M3_CharacterStatsUI& PlayerPanel() const { return *hud->CharacterStatsUI(); }
    M3_CharacterStatsUI& OpponentPanel() const { return *hud->OpponentStatsIU(); }
    // Reads the object's own switch, not its ancestors': a bar under a hidden parent still counts
    // as shown. A null component counts as hidden.
    static bool Shown(const engine::Component* component) { return component && component->gameObject().activeSelf(); }

    // One action serves all spells of the scene, so its count is the total over both characters.
    std::shared_ptr<CountingSpellAction> action = std::make_shared<CountingSpellAction>();
    M3_HUD* hud = nullptr;
    M3_IngameMenu* menu = nullptr;
};

using HudTestScene = HudTestSceneOn<>;

}  // namespace Match3::testing_support
