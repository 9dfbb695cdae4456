/*
 * Shows score, bonus and warning labels on one canvas and keeps them from covering each other. A
 * request takes a label from its pool, turns the world point into a canvas point, places the
 * label, calls Show and puts it at the front of scoreLabels. That order matters: Show reads the
 * position set by Place, and the overlap pass needs the label's final size. The pass then shifts
 * older labels through ScoreLabel::Move, and a label that has faded takes itself off the list
 * through RemoveLabel.
 */
#include "game/levels/hud/ScoreLabelCanvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/content/ROOT_CameraManager.h"
#include "game/core/managers/Managers.h"
#include "game/data/services/ITranslations.h"
#include "game/ui/manager/ROOT_CanvasesReferences.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace Root {

ENGINE_REGISTER(Root, ScoreLabelCanvas, engine::Component)

Root::ScoreLabelCanvas* ROOT_CanvasesReferences::ScoreLabelCanvas() const {
    // The cast needs the complete ScoreLabelCanvas class, which is included here; it gives null
    // when the reference is unset or holds another type.
    return dynamic_cast<Root::ScoreLabelCanvas*>(scoreLabelCanvas.get());
}

Root::ScoreLabelCanvas* ROOT_UIManager::ScoreLabelCanvas() const {
    return dynamic_cast<Root::ScoreLabelCanvas*>(_scoreLabelCanvas.get());
}

namespace {

// The same rectangle with a width and height of zero or more.
engine::Rect Positive(engine::Rect r) {
    // The corner moves so that the covered area stays the same: x 10 with width -4 becomes x 6
    // with width 4.
    if (r.width < 0) r = {r.x + r.width, r.y, -r.width, r.height};
    if (r.height < 0) r = {r.x, r.y + r.height, r.width, -r.height};
    return r;
}

}  // namespace

void ScoreLabelCanvas::fields(engine::Fields& f) {
    engine::Component::fields(f);
    f("scoreLabelTemplate", scoreLabelTemplate)("bonusLabelTemplate", bonusLabelTemplate)(
        "warningLabelTemplate", warningLabelTemplate);
}

void ScoreLabelCanvas::start() {
    _cachedTransform = &transform();
    _canvasRT = engine::rectTransformOf(*this);
    InitPool(_bonusLabelPool, bonusLabelTemplate.get(), BonusLabelsAtStart);
    InitPool(_warningLabelPool, warningLabelTemplate.get(), WarningLabelsAtStart);
    InitPool(_scoreLabelPool, scoreLabelTemplate.get(), ScoreLabelsAtStart);
}

template <class Pool>
void ScoreLabelCanvas::InitPool(Pool& pool, engine::GameObject* labelTemplate, int initialSize) {
    // A canvas without a template of a kind shows no labels of that kind.
    if (labelTemplate) pool.Init(labelTemplate, -1, initialSize, &transform());
}

void ScoreLabelCanvas::ShowScoreLabel(engine::Vector3 scorePosition, uint32_t score) {
    if (!scoreLabelTemplate) return;
    ScoreLabel* label = _scoreLabelPool.GetFromPool();
    const engine::RectTransform* canvas = _canvasRT.get();
    if (!label || !canvas) return;
    // Init has to run before the overlap pass, which drops labels that have no rectangle.
    label->Init();
    Place(*label, GetLocalPointByWorldPoint(scorePosition).xy());
    label->Show(std::to_string(score), *canvas, false, ITranslations::Translate("ui_checkout_score_tags"));
    AddOnScreen(*label, 0);
}

void ScoreLabelCanvas::ShowScoreLabel(engine::Vector3 bubblePoint, uint32_t score, const std::string& label,
                                      float extraOffset) {
    if (bonusLabelTemplate) ShowBonusLabel(bubblePoint, label, std::to_string(score), _bonusLabelPool, extraOffset);
}

void ScoreLabelCanvas::ShowWarningLabel(engine::Vector3 bubblePoint, const std::string& label) {
    // The empty score makes Show leave the score text blank, so just the title is seen.
    if (warningLabelTemplate) ShowBonusLabel(bubblePoint, label, "", _warningLabelPool, 0);
}

void ScoreLabelCanvas::ShowBonusLabel(engine::Vector3 bubblePoint, const std::string& label, const std::string& score,
                                      BonusLabelPool& pool, float extraOffset) {
    BonusLabel* bonus = pool.GetFromPool();
    const engine::RectTransform* canvas = _canvasRT.get();
    if (!bonus || !canvas) return;
    bonus->Init();
    engine::Vector2 point = GetLocalPointByWorldPoint(bubblePoint).xy();
    bonus->SetText(label);
    // The title was changed a moment ago, and the width read next must already reflect it.
    engine::Canvas::forceUpdateCanvases();
    const float w = bonus->Rect() ? bonus->Rect()->width() : 0;
    const float halfWidth = canvas->width() / 2;
    const float halfHeight = canvas->height() / 2;
    // Both edges are tested from the first x, as a label wider than the canvas keeps its left margin.
    const float firstX = point.x;
    // The point is taken as the label's centre. On a canvas 800 wide, a label 100 wide at x -380
    // would reach -430, so it moves to -340 and its left edge stands at -390.
    if (firstX - w / 2 < -halfWidth) point.x = -halfWidth + EdgeMargin + w / 2;
    // The mirrored case: at x 380 the right edge would be at 430, so x drops by 30 plus the margin
    // of 10, to 340.
    if (firstX + w / 2 > halfWidth) point.x -= firstX + w / 2 - halfWidth + EdgeMargin;
    // A point above the top is mirrored back inside by the same distance: with a half height of
    // 300, y 320 becomes 280.
    if (point.y > halfHeight) point.y = halfHeight - (point.y - halfHeight);
    Place(*bonus, point);
    bonus->Show(score, *canvas, ITranslations::Translate("ui_bonus_score_tags"));
    AddOnScreen(*bonus, extraOffset);
}

void ScoreLabelCanvas::Place(ScoreLabel& label, engine::Vector2 point) const {
    label.transform().setLocalPosition({point.x, point.y, transform().localPosition().z});
    label.transform().setLocalScale({1, 1, 1});
}

void ScoreLabelCanvas::AddOnScreen(ScoreLabel& label, float extraOffset) {
    // The newest label must be at index 0: the pass never shifts that one, and extraOffset applies
    // to overlaps with it alone.
    scoreLabels.insert(scoreLabels.begin(), engine::Ptr<ScoreLabel>(&label));
    UpdateScoreLabelPositions(extraOffset);
}

engine::Vector3 ScoreLabelCanvas::GetLocalPointByWorldPoint(engine::Vector3 point) const {
    const ROOT_CameraManager* cameras = Managers::CameraManager();
    const engine::Camera* camera = cameras ? cameras->MainCamera() : nullptr;
    const engine::Vector2 screen = engine::RectTransformUtility::worldToScreenPoint(camera, point);
    engine::Vector2 local;
    if (const engine::RectTransform* canvas = _canvasRT.get()) {
        engine::RectTransformUtility::screenPointToLocalPointInRectangle(*canvas, screen, nullptr, local);
    }
    return {local.x, local.y, 0};
}

// The local position serves as the low corner of the rectangle, and the pivot plays no part.
engine::Rect ScoreLabelCanvas::GetRect(const engine::RectTransform& rt, engine::Vector2 offset) {
    const engine::Vector3 position = rt.localPosition();
    return {position.x + offset.x, position.y + offset.y, rt.width(), rt.height()};
}

bool ScoreLabelCanvas::Intersects(engine::Rect r1, engine::Rect r2, engine::Rect& area) {
    r1 = Positive(r1);
    r2 = Positive(r2);
    const float left = std::max(r1.x, r2.x);
    const float right = std::min(r1.x + r1.width, r2.x + r2.width);
    const float bottom = std::max(r1.y, r2.y);
    const float top = std::min(r1.y + r1.height, r2.y + r2.height);
    // Rectangles that merely touch do not overlap. For {0, 0, 10, 10} and {5, 8, 10, 10} the area
    // is {5, 8, 5, 2}.
    if (left >= right || bottom >= top) {
        area = {};
        return false;
    }
    area = {left, bottom, right - left, top - bottom};
    return true;
}

// Shifts are first summed up in offsets and then applied in one go, because Move starts a tween
// and leaves the label where it is for now. A shifted label is compared at its new place, so it
// can push still older ones in turn.
void ScoreLabelCanvas::UpdateScoreLabelPositions(float extraOffset) {
    // The loops below use each Rect() without a test, so entries without a label or rectangle must
    // go first.
    std::erase_if(scoreLabels, [](const engine::Ptr<ScoreLabel>& label) { return !label || !label->Rect(); });
    const size_t count = scoreLabels.size();
    std::vector<engine::Vector2> offsets(count);
    std::vector<bool> moved(count, false);
    for (size_t i = 0; i < count; ++i) {
        for (size_t j = i + 1; j < count; ++j) {
            engine::Rect overlap;
            if (!Intersects(GetRect(*scoreLabels[i]->Rect(), offsets[i]), GetRect(*scoreLabels[j]->Rect(), offsets[j]),
                            overlap)) {
                continue;
            }
            moved[j] = true;
            // Two labels 40 high, the newer at y 100 and the older at 110, overlap by 30; with no
            // extra offset the older rises by 32 to 142, which is 2 above the newer one's top.
            offsets[j].y += overlap.height + LabelSpacing + (i == 0 ? extraOffset : 0);
        }
    }
    const engine::RectTransform* canvas = _canvasRT.get();
    if (!canvas) return;
    // Moving may end a label's life, which takes it off the list: move from a copy.
    const std::vector<engine::Ptr<ScoreLabel>> labels = scoreLabels;
    for (size_t i = 0; i < count; ++i) {
        if (moved[i] && labels[i]) labels[i]->Move({0, offsets[i].y, 0}, *canvas);
    }
}

void ScoreLabelCanvas::RemoveLabel(const ScoreLabel& label) {
    // Matches by address, so removing a label that is not listed changes nothing.
    std::erase_if(scoreLabels, [&](const engine::Ptr<ScoreLabel>& entry) { return entry.get() == &label; });
}

}  // namespace Root
