#pragma once

#include <memory>
#include <string>

#include "engine/data/enums.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/media/sprite.h"

namespace engine {

// A sprite drawn in its rect transform, or a plain coloured rectangle without one. Its preferred size is
// the sprite's native size.
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    ENGINE_ENUM_MEMBER(Type, {"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled},
                       {"Filled", Type::Filled})
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    ENGINE_ENUM_MEMBER(FillMethod, {"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
                       {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
                       {"Radial360", FillMethod::Radial360})
    // What fillOrigin means for each fill method; an index outside the method's list reads as 0.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    // Pixels of a sprite per canvas unit at one sprite pixel per unit scale.
    static constexpr float referencePixelsPerUnit = 100;

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Keep the sprite's proportions inside the rectangle (simple and filled images).
    bool preserveAspect = false;

    const std::shared_ptr<Sprite>& sprite() const { return m_sprite; }
    void setSprite(std::shared_ptr<Sprite> sprite);
    // 0..1, clamped.
    float fillAmount() const { return m_fillAmount; }
    void setFillAmount(float amount);

    // The sprite's size in canvas units; zero without a sprite.
    Vector2 nativeSize() const;
    // Sizes the rect transform to the native size (anchors brought together); nothing without a sprite.
    void setNativeSize();
    // Where the sprite is drawn in local space: the rect, fitted to the sprite's proportions when kept.
    Rect drawnRect() const;
    // How a radial fill turns: about center (0..1 of the drawn rect), from the start direction, through
    // degrees at amount 1, clockwise or not.
    struct RadialSweep {
        Vector2 center;
        Vector2 start;
        float degrees = 360;
        bool clockwise = true;
    };
    // The sweep of fillMethod (Radial360 for straight methods) from fillOrigin.
    RadialSweep radialSweep() const;
    // Degrees a direction from the sweep's centre lies past its start, in the fill's turning sense: 0..360.
    static float sweptDegrees(const RadialSweep& sweep, Vector2 towards);

    float minWidth() const override { return 0; }
    float preferredWidth() const override { return nativeSize().x; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override { return nativeSize().y; }

    void fields(Fields& fields) override;

protected:
    // Only the filled part of a filled image takes hits.
    bool hitsLocalPoint(Vector2 local) const override;

private:
    std::shared_ptr<Sprite> m_sprite;
    float m_fillAmount = 1;
};

// A whole texture (or the uvRect part of it) drawn in its rect transform.
class RawImage : public Graphic, public ILayoutElement {
public:
    // Normalised texture coordinates drawn.
    Rect uvRect{0, 0, 1, 1};

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    void setTexture(std::shared_ptr<Texture2D> texture);

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float minHeight() const override { return 0; }
    float preferredHeight() const override;

    void fields(Fields& fields) override;

private:
    std::shared_ptr<Texture2D> m_texture;
};

}  // namespace engine
