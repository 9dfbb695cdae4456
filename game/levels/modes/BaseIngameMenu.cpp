/*
 * Runs a mode's HUDs and objectives panels inside the framework's in-game menu. awake finds the
 * HUDs and the panel, onEnable sets them up through Init, and start remembers the panels' places
 * before connecting to the mode's model. Later calls choose the current HUD, show, resize or shift
 * these parts, and pass the cutscene and gameplay framing to the camera manager. The parts are
 * optional, so a call that finds one absent skips it.
 */
#include "game/levels/modes/BaseIngameMenu.h"

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/levels/board/BoardBordersController.h"
#include "game/levels/hud/ROOT_ObjectivesUI.h"
#include "game/ui/menus/ROOT_IngameMenu.h"
#include "game/ui/widgets/ROOT_HUD.h"

namespace Mechanics {

ENGINE_REGISTER_ABSTRACT(Mechanics, BaseIngameMenu, Mechanics::MechanicComponent)

namespace {

engine::RectTransform* RectOf(const engine::Component& component) {
    return engine::rectTransformOf(component);
}

// Zero when there is no component or it has no rect, so a missing panel leaves its remembered
// place at the origin.
engine::Vector2 AnchoredPositionOf(const engine::Component* component) {
    const engine::RectTransform* rect = component ? RectOf(*component) : nullptr;
    return rect ? rect->anchoredPosition() : engine::Vector2{};
}

// The panel sits there and slides out to it.
void PlacePanel(Root::ROOT_ObjectivesUI& panel, engine::Vector2 position) {
    // Both values have to move together; with only the position set, the next slide would take the
    // panel back to its old destination.
    if (engine::RectTransform* rect = RectOf(panel)) rect->setAnchoredPosition(position);
    panel.SetObjectiveSlideDestination({position.x, position.y, 0});
}

// An empty panel that shows progress and its bar.
void ClearPanel(Root::ROOT_ObjectivesUI* panel) {
    if (panel) panel->Init(nullptr, true, true);
}

void SetShown(Root::ROOT_HUD* hud, bool shown) {
    if (hud) hud->gameObject().setActive(shown);
}

void Resize(const Root::ROOT_HUD& hud, engine::Vector2 sizeDelta) {
    if (engine::RectTransform* rect = hud.Rect()) rect->setSizeDelta(sizeDelta);
}

}  // namespace

void BaseIngameMenu::fields(engine::Fields& f) { f("objectsToActivateOnSwitch", objectsToActivateOnSwitch); }

void BaseIngameMenu::SetObjectives(Root::ROOT_ObjectivesUI* value) { _objectives = value; }

void BaseIngameMenu::SetCurrentHUD(Root::ROOT_HUD* value) { _currentHUD = value; }

Root::ROOT_IngameMenu* BaseIngameMenu::FrameworkMenu() const {
    return getComponentInParent<Root::ROOT_IngameMenu>(true);
}

// Looked up on each call instead of being stored, because the panel belongs to the framework menu;
// null when the menu, its briefing or the component is absent.
Root::ROOT_ObjectivesUI* BaseIngameMenu::IngameBriefing() const {
    const Root::ROOT_IngameMenu* menu = FrameworkMenu();
    const engine::Component* briefing = menu ? menu->ingameBriefing.get() : nullptr;
    return briefing ? briefing->getComponent<Root::ROOT_ObjectivesUI>() : nullptr;
}

void BaseIngameMenu::awake() {
    _objectives = getComponentInChildren<Root::ROOT_ObjectivesUI>();
    SetHuds();
}

// Clears both first, so a repeated call cannot keep a HUD that is gone. The name decides the
// variant, and the first child with a matching name wins.
void BaseIngameMenu::SetHuds() {
    _hudVertical = nullptr;
    _hudHorizontal = nullptr;
    for (Root::ROOT_HUD* hud : getComponentsInChildren<Root::ROOT_HUD>()) {
        const std::string& name = hud->gameObject().name();
        if (!_hudVertical && name == HUD_VERTICAL_NAME) _hudVertical = hud;
        if (!_hudHorizontal && name == HUD_HORIZONTAL_NAME) _hudHorizontal = hud;
    }
}

void BaseIngameMenu::onEnable() {
    MechanicComponent::onEnable();
    // Runs each time the menu is enabled, so switching it off and on empties the panels and hides
    // the switch objects again.
    Init();
}

void BaseIngameMenu::Init() {
    if (Root::ROOT_HUD* hud = _hudHorizontal.get()) hud->Init();
    if (Root::ROOT_HUD* hud = _hudVertical.get()) hud->Init();
    ClearPanel(_objectives.get());
    ClearPanel(IngameBriefing());
    for (const engine::Ptr<engine::GameObject>& object : objectsToActivateOnSwitch) {
        if (object) object->setActive(false);
    }
}

void BaseIngameMenu::start() {
    // Read before Connect makes the menu reachable through the model, so that an offset from there
    // is not taken for the default place.
    if (Root::ROOT_ObjectivesUI* panel = _objectives.get()) _defaultObjectivesUIPosition = AnchoredPositionOf(panel);
    _defaultCutsceneObjectivesUIPosition = AnchoredPositionOf(IngameBriefing());
    Connect();
}

void BaseIngameMenu::Connect() {
    // The runtime class decides the key, so each derived menu registers with its own mode.
    SetMechanicKey(MechanicsConnector::GetMechanicTypeFromClass(typeid(*this)));
    MechanicsModel* model = Model();
    if (!model) return;
    model->Register(static_cast<IIngameMenu*>(this));
    // Without a UI manager at this moment the menu stays registered in the model but is not
    // attached.
    if (IUIManager* ui = model->UIManager()) ui->AttachInGameMenu(this);
}

void BaseIngameMenu::DisableIngameBriefing(std::function<void()> /*onFinish*/) {
    if (Root::ROOT_ObjectivesUI* briefing = IngameBriefing()) briefing->Hide();
}

void BaseIngameMenu::Toggle(bool toggle) { gameObject().setActive(toggle); }

void BaseIngameMenu::ShowHudVerticalLeft() {
    // Set before the call, so that a mode's ConnectCurrentHud already sees the new HUD through
    // currentHUD().
    _currentHUD = _hudVertical;
    ConnectCurrentHud(_hudVertical.get());
}

void BaseIngameMenu::ShowHudHorizontalBottom() {
    _currentHUD = _hudHorizontal;
    ConnectCurrentHud(_hudHorizontal.get());
}

// Leaves _currentHUD as it is, so SetVisibleHUD can bring the same HUD back.
void BaseIngameMenu::HideHUD() {
    SetShown(_hudVertical.get(), false);
    SetShown(_hudHorizontal.get(), false);
}

// With the framework's HUD visible and the vertical one current, the vertical shows and the
// horizontal hides. No current HUD, or one that is neither of the two, hides both.
void BaseIngameMenu::SetVisibleHUD() {
    const Root::ROOT_IngameMenu* menu = FrameworkMenu();
    const bool visible = menu && menu->CurrentVisibilityHUD();
    Root::ROOT_HUD* current = _currentHUD.get();
    SetShown(_hudHorizontal.get(), visible && current && current == _hudHorizontal.get());
    SetShown(_hudVertical.get(), visible && current && current == _hudVertical.get());
}

void BaseIngameMenu::StartLevelCutscene(bool /*instant*/, bool /*showCutsceneUI*/, bool /*resetCamera*/) {
    if (Root::ROOT_ObjectivesUI* panel = _objectives.get()) panel->Hide();
}

void BaseIngameMenu::ResizeHUDs(float additionalWidth, float additionalHeight) {
    if (!_initialized) return;
    // Starts from the original width, so calls do not add up: with an original width of 200,
    // adding 40 gives 240, and a later call with 10 gives 210.
    if (const Root::ROOT_HUD* hud = _hudVertical.get()) Resize(*hud, {hud->OriginalWidth() + additionalWidth, 0});
    if (const Root::ROOT_HUD* hud = _hudHorizontal.get()) Resize(*hud, {0, hud->OriginalHeight() + additionalHeight});
}

void BaseIngameMenu::SetObjectivesUIOffset(engine::Vector2 offset) {
    // The offset counts from the remembered place, not the present one: a default of (10, -20)
    // with an offset of (5, 0) gives (15, -20) however often it is called.
    if (Root::ROOT_ObjectivesUI* panel = _objectives.get()) PlacePanel(*panel, _defaultObjectivesUIPosition + offset);
}

void BaseIngameMenu::SetObjectivesCutsceneUIOffset(engine::Vector2 offset) {
    if (Root::ROOT_ObjectivesUI* briefing = IngameBriefing()) {
        PlacePanel(*briefing, _defaultCutsceneObjectivesUIPosition + offset);
    }
}

void BaseIngameMenu::SetVisibleObjective(bool value) {
    if (Root::ROOT_ObjectivesUI* panel = _objectives.get()) panel->gameObject().setActive(value);
}

void BaseIngameMenu::StartMysteryLocation(bool instant) {
    Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    if (!cameras) return;
    // The camera manager keeps the callback and may run it after this menu is gone; the Ptr then
    // tests false, where a captured this would dangle.
    engine::Ptr<BaseIngameMenu> self(this);
    cameras->InitCutsceneCalculation(
        instant,
        [self] {
            if (!self) return;
            if (Root::ROOT_IngameMenu* menu = self->FrameworkMenu()) menu->SetVisibleHUD(false);
            self->SetVisibleObjective(false);
        },
        true);
}

void BaseIngameMenu::StartGameplay(bool /*instant*/) {
    Root::ROOT_CameraManager* cameras = Root::Managers::CameraManager();
    if (!cameras) return;
    engine::Ptr<BaseIngameMenu> self(this);
    cameras->InitInGameCalculation(true, [self] {
        if (self) self->startRoutine(self->SetBoardOnCenter());
    });
}

// The model is looked up after the wait, so the board is that of the mode current by then, which
// need not be this menu's own.
engine::Routine BaseIngameMenu::SetBoardOnCenter() {
    co_await engine::EndOfFrame{};
    const MechanicsModel* model = MechanicsConnector::CurrentMechanicsModel();
    IBoardManager* board = model ? model->BoardManager() : nullptr;
    if (!board) co_return;
    // Borders are worked out before the board is centred; a board without a borders controller is
    // centred all the same.
    if (Root::BoardBordersController* borders = board->BoardBordersController()) {
        borders->CalculateScreenBorders(borders->CurrentBoardData());
    }
    board->SetBoardOnCenter();
}

}  // namespace Mechanics
