/*
 * Bends a label by rewriting its mesh: modifyMesh walks the characters and moves the four vertices
 * of each drawn one by a matrix from ComputeTransformationMatrix. That matrix combines the
 * character's place along its line, the capped arc from ArcOf and the line's own radius. The
 * update step compares the parameters with saved copies and marks the label dirty only after a
 * change, which leads to a new mesh.
 */
#include "game/ui/controls/TextProOnAnArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/text.h"
#include "engine/ui/text_metrics.h"

namespace Root {

ENGINE_REGISTER(Root, TextProOnAnArc, engine::BaseMeshEffect)

namespace {

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;

// Stores the new value and tells whether it differed from the old one.
template <class T>
bool Save(T& saved, T value) {
    const bool changed = saved != value;
    saved = value;
    return changed;
}

}  // namespace

void TextProOnAnArc::fields(engine::Fields& f) {
    f("radius", radius)("arcDegrees", arcDegrees)("angularOffset", angularOffset);
    f("maxDegreesPerLetter", maxDegreesPerLetter)("scaleAccordingToArcLength", scaleAccordingToArcLength);
    f("shiftToMiddle", shiftToMiddle)("_savedRadius", _savedRadius)("_savedArcDegrees", _savedArcDegrees);
    f("_savedAngularOffset", _savedAngularOffset)("_savedMaxDegreesPerLetter", _savedMaxDegreesPerLetter);
    f("_savedScaleAccordingToArcLength", _savedScaleAccordingToArcLength)("_savedShiftToMiddle", _savedShiftToMiddle);
}

// On a fresh component the float copies hold kUnset, so the first call reports a change and the
// label gets bent.
bool TextProOnAnArc::ParametersHaveChanged() {
    // Every copy is saved, so no short-circuit.
    const bool changed[] = {
        Save(_savedRadius, radius),
        Save(_savedArcDegrees, arcDegrees),
        Save(_savedAngularOffset, angularOffset),
        Save(_savedMaxDegreesPerLetter, maxDegreesPerLetter),
        Save(_savedScaleAccordingToArcLength, scaleAccordingToArcLength),
        Save(_savedShiftToMiddle, shiftToMiddle),
    };
    return std::ranges::any_of(changed, [](bool c) { return c; });
}

float TextProOnAnArc::ArcOf(const engine::Text& textInfo) const {
    const int lines = textInfo.lineCount();
    // An average by whole division: 25 characters on 2 lines count as 12 per line. No lines gives
    // 0, which makes the arc 0.
    const int lettersPerLine = lines > 0 ? textInfo.characterCount() / lines : 0;
    const float largestArc = maxDegreesPerLetter * static_cast<float>(lettersPerLine);
    // The cap keeps the arc's sign: at 10 degrees per letter and 5 letters, 90 becomes 50 and -90
    // becomes -50.
    return arcDegrees > 0 ? std::min(arcDegrees, largestArc) : std::max(arcDegrees, -largestArc);
}

engine::Matrix4x4 TextProOnAnArc::ComputeTransformationMatrix(engine::Vector2, float zeroToOnePos,
                                                              const engine::Text& textInfo, int charIdx) const {
    const float arc = ArcOf(textInfo);
    const int line = textInfo.characterInfo(charIdx).line;

    engine::Vector3 scale{1, 1, 1};
    const float lineLength = textInfo.lineLength(line);
    if (scaleAccordingToArcLength && lineLength != 0) {
        const float factor = (2 * arc * std::numbers::pi_v<float> * radius / 360) / lineLength;
        scale = {factor, factor, 1};
    }

    // Position 0.5 falls exactly on angularOffset. With the defaults, a line runs from -135
    // degrees at 0 to -45 at 1.
    const float theta = ((zeroToOnePos - 0.5f) * arc + angularOffset) * kDegreesToRadians;
    // Each later line sits on a smaller circle, one first-line top extent further in.
    const float lineRadius = radius - textInfo.firstLineTopExtent() * static_cast<float>(line);
    // With y negated, -90 degrees is the top of the circle: radius 10 gives (0, 10).
    engine::Vector3 position{lineRadius * std::cos(theta), -lineRadius * std::sin(theta), 0};

    // The midpoint of the arc's ends is taken on the first line's radius, so all lines shift alike
    // and keep their spacing. With the defaults y drops by about 7.07, which puts the middle
    // character at about 2.93.
    if (shiftToMiddle) {
        const float start = (angularOffset - arc / 2) * kDegreesToRadians;
        const float end = (angularOffset + arc / 2) * kDegreesToRadians;
        position.x -= radius * (std::cos(start) + std::cos(end)) / 2;
        position.y += radius * (std::sin(start) + std::sin(end)) / 2;
    }

    // A character at -90 degrees gets a turn of 0 and stands upright; one at -45 gets -45 and
    // leans clockwise along the arc.
    const float turn = -std::atan2(std::sin(theta), std::cos(theta)) / kDegreesToRadians - 90;
    return engine::Matrix4x4::trs(position, engine::Quaternion::aboutZ(turn), scale);
}

void TextProOnAnArc::modifyMesh(engine::VertexHelper& mesh) {
    const auto* text = dynamic_cast<const engine::Text*>(graphic());
    if (!text) return;
    // Counts vertices apart from characters, since blanks take up a character index but no
    // vertices.
    int vertex = 0;
    for (int i = 0; i < text->characterCount(); ++i) {
        const engine::Text::CharacterInfo info = text->characterInfo(i);
        // The label draws no quad for a blank.
        if (engine::TextMetrics::isBlank(info.character)) continue;
        // Stops when the mesh holds fewer quads than the text has drawn characters, rather than
        // reading past its end.
        if (vertex + 4 > mesh.vertexCount()) return;
        const engine::Matrix4x4 placement =
            ComputeTransformationMatrix(info.midBaseline, info.positionInLine, *text, i);
        for (const int end = vertex + 4; vertex < end; ++vertex) {
            engine::UIVertex v = mesh.vertex(vertex);
            // Taking off the baseline middle first makes the character turn and scale about that
            // point instead of the label's origin.
            v.position = placement.multiplyPoint(v.position - engine::Vector3{info.midBaseline.x, info.midBaseline.y, 0});
            mesh.setVertex(vertex, v);
        }
    }
}

void TextProOnAnArc::update() {
    if (!ParametersHaveChanged()) return;
    if (engine::Graphic* label = graphic()) label->setDirty();
}

}  // namespace Root
