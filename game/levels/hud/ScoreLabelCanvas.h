#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/levels/hud/ScoreLabel.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

namespace Root {

// Canvas of the floating score labels: "+n" where score was earned, bonus labels with a title and
// points and warning labels with a title alone above a speaker. Labels come from three pools, stay
// inside the canvas and are pushed apart when they overlap.
class ScoreLabelCanvas : public engine::Component {
public:
    // Copies made when the pools are created, before any is asked for.
    static constexpr int BonusLabelsAtStart = 10;
    static constexpr int WarningLabelsAtStart = 5;
    static constexpr int ScoreLabelsAtStart = 5;
    // Labels keep this far from a side edge of the canvas.
    static constexpr float EdgeMargin = 10;
    // Overlapping labels end this far apart.
    static constexpr float LabelSpacing = 2;

    engine::Ptr<engine::GameObject> scoreLabelTemplate;
    engine::Ptr<engine::GameObject> bonusLabelTemplate;
    engine::Ptr<engine::GameObject> warningLabelTemplate;
    std::vector<engine::Ptr<ScoreLabel>> scoreLabels;  // labels on screen, newest first

    void fields(engine::Fields& f) override;

    // A score label at a world point.
    void ShowScoreLabel(engine::Vector3 scorePosition, uint32_t score);
    // A bonus label titled `label` above a speaker whose bubble point is given in world space.
    void ShowScoreLabel(engine::Vector3 bubblePoint, uint32_t score, const std::string& label, float extraOffset);
    void ShowWarningLabel(engine::Vector3 bubblePoint, const std::string& label);

    // The world point as seen by the main camera, in the canvas rectangle, with z 0.
    engine::Vector3 GetLocalPointByWorldPoint(engine::Vector3 point) const;
    // The label's rectangle at its local position plus the offset.
    static engine::Rect GetRect(const engine::RectTransform& rt, engine::Vector2 offset);
    // Whether the rectangles overlap (negative sizes are mirrored); area is the overlap, else all zero.
    static bool Intersects(engine::Rect r1, engine::Rect r2, engine::Rect& area);

    // Forgets a label that has left the screen.
    void RemoveLabel(const ScoreLabel& label);
    ScoreLabelPool& ScorePool() { return _scoreLabelPool; }
    BonusLabelPool& BonusPool() { return _bonusLabelPool; }
    BonusLabelPool& WarningPool() { return _warningLabelPool; }
    engine::Transform* CachedTransform() const { return _cachedTransform.get(); }

protected:
    // Takes the canvas's transform and rectangle and creates the pools.
    void start() override;

private:
    template <class Pool>
    void InitPool(Pool& pool, engine::GameObject* labelTemplate, int initialSize);
    void ShowBonusLabel(engine::Vector3 bubblePoint, const std::string& label, const std::string& score,
                        BonusLabelPool& pool, float extraOffset);
    // Places a fresh label at a canvas point, scale 1, with the canvas's own depth.
    void Place(ScoreLabel& label, engine::Vector2 point) const;
    void AddOnScreen(ScoreLabel& label, float extraOffset);
    // Each label that overlaps a newer one moves up by the overlap and the spacing.
    void UpdateScoreLabelPositions(float extraOffset);

    engine::Ptr<engine::Transform> _cachedTransform;
    engine::Ptr<engine::RectTransform> _canvasRT;
    BonusLabelPool _bonusLabelPool;
    BonusLabelPool _warningLabelPool;
    ScoreLabelPool _scoreLabelPool;
};

}  // namespace Root
