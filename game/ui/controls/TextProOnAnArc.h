#pragma once

#include <limits>

#include "engine/base/math.h"
#include "engine/ui/effects.h"

namespace engine {
class Text;
}

namespace Root {

// Lays the characters of the label on its object along a circular arc: each character's quad is moved
// off its own baseline middle onto the arc, turned to follow it and, optionally, scaled so that the
// line fills the arc's length.
class TextProOnAnArc : public engine::BaseMeshEffect {
public:
    float radius = 10;
    float arcDegrees = 90;        // the arc a line spans; negative bends the other way
    float angularOffset = -90;    // where the arc's middle points, degrees
    float maxDegreesPerLetter = 360;  // caps the arc for short lines
    bool scaleAccordingToArcLength = true;
    bool shiftToMiddle = true;  // puts the midpoint between the arc's two ends at the origin

    void fields(engine::Fields& f) override;

    // Whether a parameter differs from the copy saved on the previous call; saves them again.
    bool ParametersHaveChanged();
    // The placement of one character: its position along its line is zeroToOnePos (0 start .. 1 end).
    engine::Matrix4x4 ComputeTransformationMatrix(engine::Vector2 charMidBaselinePos, float zeroToOnePos,
                                                  const engine::Text& textInfo, int charIdx) const;
    // The arc a line of this label spans, capped by the letters per line.
    float ArcOf(const engine::Text& textInfo) const;

    // Moves each character's quad off its baseline middle by its matrix.
    void modifyMesh(engine::VertexHelper& mesh) override;

protected:
    // A parameter changed: the label's mesh is built again.
    void update() override;

private:
    static constexpr float kUnset = std::numeric_limits<float>::max();

    float _savedRadius = kUnset;
    float _savedArcDegrees = kUnset;
    float _savedAngularOffset = kUnset;
    float _savedMaxDegreesPerLetter = kUnset;
    bool _savedScaleAccordingToArcLength = false;
    bool _savedShiftToMiddle = false;
};

}  // namespace Root
