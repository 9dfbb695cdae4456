/*
 * Turns a label's text and settings into placed lines, and answers sizes, character positions and
 * mesh quads from them. shown() is the hub: it lays the text out at the fixed or best-fit size,
 * truncates it if asked, and caches the result until a value in its key differs. Queries about
 * displayed text read that cache, while the preferred sizes lay the text out afresh at fontSize
 * and so ignore best fit and truncation. Layout positions are relative to a line's start;
 * lineOrigin applies the alignment and moves them into the rectangle's local space.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <limits>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/effects.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(engine, Text, Graphic)

namespace {

// Slack for rounding, shared by fits and truncate, so text exactly as large as its rectangle is
// not rejected or cut.
constexpr float kFitTolerance = 1e-3f;

void logOutOfRange(const Text& text, std::string_view what, int index, int count) {
    log::warning("Text \"" + text.gameObject().path() + "\": " + std::string(what) + " " + std::to_string(index) +
                 " is out of range (0.." + std::to_string(count - 1) + ")");
}

}  // namespace

// Size and width are parameters because best fit tries several sizes and the preferred sizes use
// other widths than the shown text.
TextLayoutSettings Text::settingsAt(int fontSize, float wrapWidth) const {
    return {static_cast<float>(fontSize), m_lineSpacing, m_supportRichText, wrapWidth};
}

// With an infinite width the line breaker's overflow test is never true, so only line breaks end a
// line.
float Text::wrapWidth() const {
    if (m_horizontalOverflow == HorizontalWrapMode::Overflow) return std::numeric_limits<float>::infinity();
    return rectTransform().rect().width;
}

bool Text::fits(const TextLayout& layout) const {
    const Rect area = rectTransform().rect();
    return layout.width() <= area.width + kFitTolerance && layout.height() <= area.height + kFitTolerance;
}

// With bounds 10 and 40 the loop tries 40 down to 11 and then falls back to 10. If the minimum is
// above the maximum, smallest equals the maximum, the loop does not run and the maximum is used.
Text::Shown Text::bestFit(float wrapWidth) const {
    const int smallest = std::min(m_resizeTextMinSize, m_resizeTextMaxSize);
    // Wrapping makes fitting not quite monotonic in size, so sizes are tried one by one from the largest.
    for (int size = m_resizeTextMaxSize; size > smallest; --size) {
        TextLayout layout = layoutText(m_text, settingsAt(size, wrapWidth));
        if (fits(layout)) return {{}, std::move(layout), size};
    }
    // The smallest size is used whether it fits or not, so its layout is not tested and may still
    // exceed the rectangle.
    return {{}, layoutText(m_text, settingsAt(smallest, wrapWidth)), smallest};
}

void Text::truncate(TextLayout& layout, float height) {
    int lines = 0;
    // The left side is the height with one more line added. At line height 20, spacing 1 and
    // height 50, 20 and 40 pass and 60 does not, so two lines stay. A rectangle lower than one
    // line keeps none.
    while (lines < static_cast<int>(layout.lines.size()) &&
           layout.lineHeight + layout.lineAdvance * static_cast<float>(lines) <= height + kFitTolerance) {
        ++lines;
    }
    layout.keepLines(lines);
}

const Text::Shown& Text::shown() const {
    // The size is read on every call and is part of the key, so a resized rectangle is noticed
    // although no setter of this class ran.
    const Vector2 size = rectTransform().rect().size();
    // A setting that affects the layout must be in this key, or a stale layout is returned after
    // it changes. Font and style do not affect metrics, and alignment is applied later in
    // lineOrigin, so they are absent. The values follow the member order of ShownKey.
    ShownKey key{m_text,        m_fontSize,        m_resizeTextForBestFit, m_resizeTextMinSize, m_resizeTextMaxSize,
                 m_lineSpacing, m_supportRichText, m_horizontalOverflow,   m_verticalOverflow,  size};
    if (m_shown && m_shown->key == key) return *m_shown;

    const float wrap = wrapWidth();
    Shown made = m_resizeTextForBestFit ? bestFit(wrap)
                                        : Shown{{}, layoutText(m_text, settingsAt(m_fontSize, wrap)), m_fontSize};
    // Runs after best fit too, since the fallback size can be too tall.
    if (m_verticalOverflow == VerticalWrapMode::Truncate) truncate(made.layout, size.y);
    made.key = std::move(key);
    m_shown = std::move(made);
    // The reference points into the cache, so a later call that rebuilds it replaces what the
    // caller sees.
    return *m_shown;
}

int Text::fontSizeUsed() const { return shown().fontSize; }

float Text::preferredWidth() const {
    return layoutText(m_text, settingsAt(m_fontSize, std::numeric_limits<float>::infinity())).width();
}

// When wrapping, this depends on the rectangle's current width, so the answer holds only for that
// width. preferredHeightAt lets the caller name another one.
float Text::preferredHeight() const { return preferredHeightAt(wrapWidth()); }

float Text::preferredHeightAt(float wrapWidth) const {
    return layoutText(m_text, settingsAt(m_fontSize, wrapWidth)).height();
}

void Text::onEnable() {
    Graphic::onEnable();
    setDirty();
}

void Text::onDisable() {
    Graphic::onDisable();
    setDirty();
}

int Text::characterCount() const { return static_cast<int>(shown().layout.characters.size()); }

int Text::lineCount() const { return static_cast<int>(shown().layout.lines.size()); }

// line must be a valid index of this layout; it is not checked here. Local y grows upwards, so
// further lines subtract their advance.
Vector2 Text::lineOrigin(const TextLayout& layout, int line) const {
    const Rect area = rectTransform().rect();
    const Vector2 anchor = anchorFraction(m_alignment);
    // In a rectangle 100 high, a 40 high layout with a middle anchor starts 60 * 0.5 = 30 below
    // the top. If the text is taller than the rectangle the difference is negative, and
    // lower-anchored text rises above the top edge.
    const float top = area.max().y - (area.height - layout.height()) * anchor.y;
    const float baseline = top - layout.ascent - layout.lineAdvance * static_cast<float>(line);
    // The line's width leaves out trailing blanks, so they do not shift centred or right-aligned
    // lines.
    const float left = area.x + (area.width - layout.lines[line].width) * anchor.x;
    return {left, baseline};
}

Text::CharacterInfo Text::characterInfo(int index) const {
    const TextLayout& layout = shown().layout;
    const int count = static_cast<int>(layout.characters.size());
    if (index < 0 || index >= count) {
        logOutOfRange(*this, "character", index, count);
        return {};
    }
    const LaidOutCharacter& c = layout.characters[index];
    const Vector2 origin = lineOrigin(layout, c.line);
    const float middle = c.x + c.advance / 2;
    const float length = layout.lines[c.line].width;
    // For "ab " at size 16 the line is 18 wide: the middle of b is 13.5, giving 0.75, and the
    // trailing space at 20 is clamped to 1. A line of blanks has length 0 and would divide by
    // zero.
    const float along = length > 0 ? std::clamp(middle / length, 0.0f, 1.0f) : 0.0f;
    return {c.character, c.line, {origin.x + middle, origin.y}, along};
}

float Text::lineLength(int line) const {
    const TextLayout& layout = shown().layout;
    const int count = static_cast<int>(layout.lines.size());
    if (line < 0 || line >= count) {
        logOutOfRange(*this, "line", line, count);
        return 0;
    }
    return layout.lines[line].width;
}

float Text::firstLineTopExtent() const {
    const TextLayout& layout = shown().layout;
    const Rect area = rectTransform().rect();
    // The same formula as top in lineOrigin; the two must stay in step. With nothing shown the
    // height is 0, so a middle anchor gives the centre and a lower one the bottom edge.
    return area.max().y - (area.height - layout.height()) * anchorFraction(m_alignment).y;
}

void Text::populateMesh(VertexHelper& mesh) const {
    const TextLayout& layout = shown().layout;
    // The part of the line height below the baseline, 20 - 15 = 5 at size 16, so each quad covers
    // the full line height.
    const float descent = layout.lineHeight - layout.ascent;
    for (const LaidOutCharacter& c : layout.characters) {
        if (TextMetrics::isBlank(c.character)) continue;
        const Vector2 origin = lineOrigin(layout, c.line);
        const float left = origin.x + c.x;
        const float right = left + c.advance;
        const float bottom = origin.y - descent;
        const float top = origin.y + layout.ascent;
        // Corners run bottom left, top left, top right, bottom right, and each quad spans the
        // whole 0..1 texture range.
        mesh.addQuad({{left, bottom, 0}, color, {0, 0}}, {{left, top, 0}, color, {0, 1}},
                     {{right, top, 0}, color, {1, 1}}, {{right, bottom, 0}, color, {1, 0}});
    }
}

VertexHelper Text::buildMesh() const {
    VertexHelper mesh;
    populateMesh(mesh);
    BaseMeshEffect::applyAll(gameObject(), mesh);
    return mesh;
}

// Values are written through the setters, so loaded data is clamped and marks the label dirty as a
// call would: a fontSize of 5000 becomes 1000.
void Text::fields(Fields& f) {
    Graphic::fields(f);
    f.property("text", [this] { return m_text; }, [this](std::string v) { setText(std::move(v)); });
    f.property("font", [this] { return m_font; }, [this](std::string v) { setFont(std::move(v)); });
    f.property("fontSize", [this] { return m_fontSize; }, [this](int v) { setFontSize(v); });
    f.property("fontStyle", [this] { return m_fontStyle; }, [this](FontStyle v) { setFontStyle(v); });
    f.property("alignment", [this] { return m_alignment; }, [this](TextAnchor v) { setAlignment(v); });
    f.property("lineSpacing", [this] { return m_lineSpacing; }, [this](float v) { setLineSpacing(v); });
    f.property("supportRichText", [this] { return m_supportRichText; }, [this](bool v) { setSupportRichText(v); });
    f.property("horizontalOverflow", [this] { return m_horizontalOverflow; },
               [this](HorizontalWrapMode v) { setHorizontalOverflow(v); });
    f.property("verticalOverflow", [this] { return m_verticalOverflow; },
               [this](VerticalWrapMode v) { setVerticalOverflow(v); });
    f.property("resizeTextForBestFit", [this] { return m_resizeTextForBestFit; },
               [this](bool v) { setResizeTextForBestFit(v); });
    f.property("resizeTextMinSize", [this] { return m_resizeTextMinSize; }, [this](int v) { setResizeTextMinSize(v); });
    f.property("resizeTextMaxSize", [this] { return m_resizeTextMaxSize; }, [this](int v) { setResizeTextMaxSize(v); });
}

}  // namespace engine
