#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/data/enums.h"
#include "game/core/util/ObjectPool.h"

namespace engine {
class HorizontalOrVerticalLayoutGroup;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace Root {

class ScoreLabelCanvas;

// A short-lived "+n" label of the score label canvas: it fades out while it travels and goes back to its
// pool when it has faded.
class ScoreLabel : public engine::Component {
public:
    float lifeTime = 1;    // seconds of game time to fade out and travel
    int moveOffsetY = 60;  // canvas units of travel
    engine::Ptr<engine::Text> scoreText;
    engine::Vector3 startMovementPosition;
    engine::Vector3 endMovementPosition;
    float elapsedTime = 0;  // game time since shown

    void fields(engine::Fields& f) override;

    // Takes the label's transform, rectangle and layout group, once.
    void Init();
    bool Initialized() const { return _initialized; }
    engine::Transform* CachedTransform() const { return _cachedTransform.get(); }
    engine::RectTransform* Rect() const { return _rectTransform.get(); }

    // Shows the label where it stands: an empty score shows no score text. Near the canvas top it
    // travels down instead of up.
    void Show(const std::string& score, const engine::RectTransform& canvasRT, bool isBonusScoreLabel,
              const std::string& textTags);
    // Shifts a travelling label by the offset, keeping the rest of its travel and life.
    void Move(engine::Vector3 offset, const engine::RectTransform& canvasRT);
    // At 0 or below the label is done.
    virtual void UpdateAlpha(float value);
    // Stops the label, takes it off the canvas's list and returns it to its pool.
    void DestroyMe();

protected:
    virtual void ReturnToPool();
    void update() override;
    ScoreLabelCanvas* Canvas() const;
    static void SetAlpha(engine::Text* text, float alpha);

private:
    void StartFade(float from, float time);
    void ContinueNormalMovement();

    engine::Ptr<engine::Transform> _cachedTransform;
    engine::Ptr<engine::RectTransform> _rectTransform;
    engine::Ptr<engine::HorizontalOrVerticalLayoutGroup> _layoutGroup;
    bool _initialized = false;
};

// A label with a title above a speaker: a bonus with its points, or a warning with its title alone.
class BonusLabel : public ScoreLabel {
public:
    enum class Type { Bonus = 0, Warning = 1 };
    ENGINE_ENUM_MEMBER(Type, {"Bonus", Type::Bonus}, {"Warning", Type::Warning})

    engine::Ptr<engine::Text> title;

    void fields(engine::Fields& f) override;

    Type LabelType() const { return _type; }
    void SetLabelType(Type type) { _type = type; }
    void SetText(const std::string& titleText);
    void Show(const std::string& score, const engine::RectTransform& canvasRT, const std::string& textTags) {
        ScoreLabel::Show(score, canvasRT, true, textTags);
    }
    void UpdateAlpha(float value) override;

protected:
    void ReturnToPool() override;

private:
    Type _type = Type::Bonus;
};

// The pools of the two label kinds; a label comes back as it is, Show resets it.
class ScoreLabelPool : public ObjectPool<ScoreLabel> {
protected:
    void ClearObject(ScoreLabel& /*objectToClear*/) override {}
};

class BonusLabelPool : public ObjectPool<BonusLabel> {
protected:
    void ClearObject(BonusLabel& /*objectToClear*/) override {}
};

}  // namespace Root
