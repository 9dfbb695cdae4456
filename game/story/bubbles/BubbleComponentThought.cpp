/*
 * Cycles through the inherited sprites on a timer and sizes the bubble around one fixed background
 * picture. ComponentSpecificUpdate restarts the cycle: it draws the first sprite, resets index and
 * countdown, and lays out the rects. After that update() runs the countdown and passes the next
 * sprite to ShowIcon. Both work on thoughtIndex and timeLeftForChange, so a refresh starts again
 * from index 0 with a full delay.
 */
#include "game/story/bubbles/BubbleComponentThought.h"

#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/managers/Managers.h"
#include "game/data/modes/ILevelManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/services/ILevelLauncher.h"
#include "game/story/bubbles/BubbleUi.h"

namespace Root {

ENGINE_REGISTER(Root, BubbleComponentThought, Root::SpritesBubbleComponent)

namespace {

// A missing launcher, model or level manager counts as no minigame, so the pictures keep changing
// without them.
bool MinigameRuns() {
    if (!Managers::Lookup<ILevelLauncher>()) return false;
    const Mechanics::MechanicsModel* model = Mechanics::MechanicsConnector::CurrentMechanicsModel();
    const Mechanics::ILevelManager* levelManager = model ? model->LevelManager() : nullptr;
    return levelManager && levelManager->MinigameIsActive();
}

}  // namespace

void BubbleComponentThought::fields(engine::Fields& f) {
    f("roundedRI", roundedRI)("iconRI", iconRI)("thoughtDelayBetweenSprites", thoughtDelayBetweenSprites);
    TextureField(f, *this, "thoughtBackground", thoughtBackground);
}

void BubbleComponentThought::awake() {
    if (engine::RawImage* rounded = roundedRI.get()) rounded->setTexture(thoughtBackground);
    // Starts the clock at the present, so that the first update() measures from here and not from
    // zero.
    _currentTime = static_cast<float>(engine::Time::time());
    _currentDeltaTime = 0;
}

void BubbleComponentThought::ComponentSpecificUpdate() {
    Bubble* owner = bubble.get();
    if (!owner) return;
    if (!sprites.empty()) ShowIcon(sprites.front());
    thoughtIndex = 0;
    timeLeftForChange = thoughtDelayBetweenSprites;
    owner->SetMasksEnabled(false);
    SetTipShown(true);
    SetObjectActive(owner->textRT.get(), false);
    SetObjectActive(owner->itemsRT.get(), false);
    SetRectangleShown(false);
    const engine::RawImage* rounded = roundedRI.get();
    const engine::Vector2 picture = rounded && rounded->texture() ? rounded->texture()->size() : engine::Vector2{};
    // The bubble is taller than its picture by tipMarginY, and the backgrounds sit at that local
    // height to leave room for the tip. A 100 by 80 picture with a margin of 12 gives 100 by 92;
    // without a texture the picture counts as 0 by 0.
    owner->SetSize({picture.x, owner->tipMarginY + picture.y});
    SetRectSize(owner->bubbleRT.get(), owner->Size());
    SetLocalY(owner->backgroundsRT.get(), owner->tipMarginY);
    SetRectSize(owner->backgroundsRT.get(), picture);
}

void BubbleComponentThought::update() {
    if (MinigameRuns()) return;
    const auto now = static_cast<float>(engine::Time::time());
    _currentDeltaTime = now - _currentTime;
    _currentTime = now;
    timeLeftForChange -= _currentDeltaTime;
    if (timeLeftForChange > 0 || sprites.empty()) return;
    // The countdown restarts from the full delay and drops any overshoot, so a long frame still
    // advances by one picture. The modulo wraps the index: with three sprites, 2 is followed by 0.
    timeLeftForChange = thoughtDelayBetweenSprites;
    thoughtIndex = (thoughtIndex + 1) % static_cast<int>(sprites.size());
    ShowIcon(sprites[thoughtIndex]);
}

void BubbleComponentThought::ShowIcon(const std::shared_ptr<engine::Sprite>& sprite) {
    engine::RawImage* icon = iconRI.get();
    if (!icon) return;
    icon->setTexture(sprite ? sprite->texture() : nullptr);
    SetGraphicAlpha(icon, sprite ? 1.f : 0.f);
}

void BubbleComponentThought::OnSetAlpha(float alpha) { SetGraphicAlpha(roundedRI.get(), alpha); }

void BubbleComponentThought::SubscribeToEvents() {
    SpritesBubbleComponent::SubscribeToEvents();
    Bubble* owner = bubble.get();
    if (owner) _subscriptions.push_back(owner->onSetAlpha.subscribe(this, &BubbleComponentThought::OnSetAlpha));
}

}  // namespace Root
