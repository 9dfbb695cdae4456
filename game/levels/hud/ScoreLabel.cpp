/*
 * Runs a floating score label from its showing to its return to a pool. Show starts two tweens on
 * the label's object, a fade and a travel, and the fade decides the end: its updates go through
 * the virtual UpdateAlpha, which calls DestroyMe at zero. Move stops both tweens and restarts them
 * with the life left by elapsedTime. The label must already stand in its place when Show is
 * called, since the travel is worked out from its current local position.
 */
#include "game/levels/hud/ScoreLabel.h"

#include "engine/anim/tween.h"
#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/config/ROOT_MainConfig.h"
#include "game/core/managers/IMainManagerServices.h"
#include "game/core/managers/Managers.h"
#include "game/levels/hud/ScoreLabelCanvas.h"

namespace Root {

ENGINE_REGISTER(Root, ScoreLabel, engine::Component)
ENGINE_REGISTER(Root, BonusLabel, Root::ScoreLabel)

namespace {

constexpr float MoveTime = 0.2f;
// A label starting above the canvas top records its start this far below the top.
constexpr float TopStartMargin = 300;

float BonusScoreDelay() {
    const ROOT_MainConfig* config = IMainManagerServices::Config();
    return config ? config->BonusScoreShowDelay() : 0.2f;
}

float MinBonusLabelOffset() {
    ROOT_CameraManager* cameras = Managers::CameraManager();
    return cameras ? cameras->GetMinBonusLabelCanvasOffset() : 0;
}

}  // namespace

void ScoreLabel::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("lifeTime", lifeTime)("moveOffsetY", moveOffsetY)("scoreText", scoreText);
}

void ScoreLabel::Init() {
    if (_initialized) return;
    _cachedTransform = &transform();
    _rectTransform = engine::rectTransformOf(*this);
    _layoutGroup = getComponent<engine::HorizontalOrVerticalLayoutGroup>();
    _initialized = true;
}

void ScoreLabel::SetAlpha(engine::Text* text, float alpha) {
    if (text) text->color.a = alpha;
}

void ScoreLabel::Show(const std::string& score, const engine::RectTransform& canvasRT, bool isBonusScoreLabel,
                      const std::string& textTags) {
    Init();
    engine::Text* text = scoreText.get();
    // The tags go before the plus sign: a score of 25 with tags T reads T+25.
    if (text) text->setText(score.empty() ? "" : textTags + "+" + score);
    SetAlpha(text, 1);
    // A bonus score starts hidden and appears after the delay. The callback tests its pointer, as
    // the text may be gone by then.
    if (text) text->setEnabled(!isBonusScoreLabel);
    if (text && isBonusScoreLabel) {
        engine::Ptr<engine::Text> shown(text);
        invokeAfter(BonusScoreDelay(), [shown] {
            if (shown) shown->setEnabled(true);
        });
    }
    StartFade(1, lifeTime);

    const float halfHeight = canvasRT.height() / 2;
    startMovementPosition = transform().localPosition();
    endMovementPosition = startMovementPosition + engine::Vector3{0, static_cast<float>(moveOffsetY), 0};
    // With a half height of 500, a minimum offset of 0 and a moveOffsetY of 60, a start at y 450
    // would end at 510, so the label travels down to 390 instead.
    if (endMovementPosition.y > halfHeight - MinBonusLabelOffset()) {
        endMovementPosition = startMovementPosition - engine::Vector3{0, static_cast<float>(moveOffsetY), 0};
    }
    if (startMovementPosition.y > halfHeight) startMovementPosition.y = halfHeight - TopStartMargin;
    engine::Tween::moveLocal(gameObject(), endMovementPosition, lifeTime).setEase(engine::Ease::Linear);

    // The canvas compares label rectangles right after Show, so the layout has to take in the new
    // text now.
    engine::Canvas::forceUpdateCanvases();
    if (engine::RectTransform* rect = _rectTransform.get(); rect && _layoutGroup) {
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    }
}

void ScoreLabel::StartFade(float from, float time) {
    engine::Tween::value(gameObject(), from, 0.f, time)
        .setEase(engine::Ease::InQuart)
        .setOnUpdate(std::function<void(float)>([self = engine::Ptr<ScoreLabel>(this)](float value) {
            if (self) self->UpdateAlpha(value);
        }));
}

// Stopping the tweens ends the fade too, so it restarts from the present alpha over the remaining
// life. With a lifeTime of 1 and a shift at 0.3 seconds, the fade takes 0.7, the shift 0.2 and the
// remaining travel about 0.5.
void ScoreLabel::Move(engine::Vector3 offset, const engine::RectTransform& canvasRT) {
    engine::Tween::stopAll(gameObject());
    const float remainingLife = lifeTime - elapsedTime;
    const engine::Text* text = scoreText.get();
    StartFade(text ? text->color.a : 1.f, remainingLife);

    const engine::Vector3 travel = endMovementPosition - startMovementPosition;
    const engine::Vector3 position = transform().localPosition();
    engine::Vector3 newStart = position + offset;
    endMovementPosition = newStart + travel;
    if (newStart.y > canvasRT.height() / 2) newStart = {position.x + offset.x, position.y - offset.y, position.z + offset.z};
    startMovementPosition = newStart;
    engine::Tween::moveLocal(gameObject(), newStart, MoveTime)
        .setEase(engine::Ease::Linear)
        .setOnComplete([self = engine::Ptr<ScoreLabel>(this)] {
            if (self) self->ContinueNormalMovement();
        });
}

void ScoreLabel::ContinueNormalMovement() {
    const float remainingLife = lifeTime - elapsedTime;
    if (remainingLife > 0) {
        engine::Tween::moveLocal(gameObject(), endMovementPosition, remainingLife).setEase(engine::Ease::Linear);
    }
}

void ScoreLabel::UpdateAlpha(float value) {
    SetAlpha(scoreText.get(), value);
    if (value <= 0) DestroyMe();
}

void ScoreLabel::DestroyMe() {
    engine::Tween::stopAll(gameObject());
    if (ScoreLabelCanvas* canvas = Canvas()) canvas->RemoveLabel(*this);
    // Neither Show nor the pool's ClearObject resets the time, so the next showing relies on this
    // line to start from zero.
    elapsedTime = 0;
    ReturnToPool();
}

void ScoreLabel::ReturnToPool() {
    if (ScoreLabelCanvas* canvas = Canvas()) canvas->ScorePool().ReturnToPool(this);
}

void ScoreLabel::update() { elapsedTime += static_cast<float>(engine::Time::deltaTime()); }

ScoreLabelCanvas* ScoreLabel::Canvas() const { return getComponentInParent<ScoreLabelCanvas>(true); }

void BonusLabel::fields(engine::Fields& f) {
    ScoreLabel::fields(f);
    f("_type", _type)("title", title);
}

void BonusLabel::SetText(const std::string& titleText) {
    if (engine::Text* text = title.get()) text->setText(titleText);
}

void BonusLabel::UpdateAlpha(float value) {
    // The title goes first, because the base call may end the label and hand it back to its pool.
    SetAlpha(title.get(), value);
    ScoreLabel::UpdateAlpha(value);
}

void BonusLabel::ReturnToPool() {
    ScoreLabelCanvas* canvas = Canvas();
    if (!canvas) return;
    // The type picks the pool here, while the canvas picks it when showing, so a template's type
    // must match the pool it fills.
    BonusLabelPool& pool = _type == Type::Warning ? canvas->WarningPool() : canvas->BonusPool();
    pool.ReturnToPool(this);
}

}  // namespace Root
