// The frame painter's canvas graphics: images by their type, raw images, labels with their fonts and
// colour tags, and the clips of masks.
#include <algorithm>
#include <cmath>

#include "engine/render/frame_painter.h"
#include "engine/render/text_colors.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int ttfStyle(Text::FontStyle style) {
    switch (style) {
    case Text::FontStyle::Normal: return TTF_STYLE_NORMAL;
    case Text::FontStyle::Bold: return TTF_STYLE_BOLD;
    case Text::FontStyle::Italic: return TTF_STYLE_ITALIC;
    case Text::FontStyle::BoldAndItalic: return TTF_STYLE_BOLD | TTF_STYLE_ITALIC;
    }
    return TTF_STYLE_NORMAL;
}

// Characters of one colour in a line, and where they start in the line's text.
struct ColorRun {
    std::optional<Color> color;
    size_t start = 0;
    std::string utf8;
};

// One shown line of a label: its characters without the blanks at its end and where the engine's layout
// put them.
struct LaidLine {
    std::string utf8;
    std::vector<ColorRun> runs;
    float left = 0;    // left edge of the first character
    float length = 0;  // to the end of the last character that is not blank
    float baseline = 0;
};

void append(LaidLine& line, char32_t character, const std::optional<Color>& color) {
    if (line.runs.empty() || line.runs.back().color != color) line.runs.push_back({color, line.utf8.size(), {}});
    appendUtf8(line.utf8, character);
    appendUtf8(line.runs.back().utf8, character);
}

std::vector<LaidLine> laidLines(const Text& text) {
    const std::vector<std::optional<Color>> colors = detail::shownColors(text.text(), text.supportRichText());
    const float fontSize = static_cast<float>(text.fontSizeUsed());
    std::vector<LaidLine> lines;
    int current = -1;
    std::vector<std::pair<char32_t, std::optional<Color>>> blanks;  // held until a character follows them
    for (int i = 0; i < text.characterCount(); ++i) {
        const Text::CharacterInfo info = text.characterInfo(i);
        if (info.character == U'\n') continue;
        if (info.line != current) {
            current = info.line;
            blanks.clear();
            const float left = info.midBaseline.x - TextMetrics::advance(info.character, fontSize) / 2;
            lines.push_back({{}, {}, left, text.lineLength(current), info.midBaseline.y});
        }
        const std::optional<Color> color = i < static_cast<int>(colors.size()) ? colors[i] : std::nullopt;
        if (TextMetrics::isBlank(info.character)) {
            blanks.emplace_back(info.character, color);
            continue;
        }
        for (const auto& [blank, blankColor] : blanks) append(lines.back(), blank, blankColor);
        blanks.clear();
        append(lines.back(), info.character, color);
    }
    return lines;
}

// A colour tag sets the colour; the label's alpha (with its groups') still applies.
Color runColor(const std::optional<Color>& tagged, Color label) {
    if (!tagged) return label;
    return {tagged->r, tagged->g, tagged->b, tagged->a * label.a};
}

}  // namespace

void FramePainter::paintImage(const Image& image, const CanvasSpace& space, Color color) {
    Uv uv;
    SDL_Texture* texture = nullptr;
    if (const Sprite* sprite = image.sprite().get(); sprite && sprite->texture()) {
        texture = imageTexture(sprite->texture()->sourcePath());
        uv = spriteUv(*sprite);
    }
    const detail::ImageShape shape = detail::imageShape(image, uv);
    for (const detail::ImagePiece& piece : shape.pieces) drawQuad(space.quad(piece.area), texture, piece.uv, color);
    drawFan(space, shape.fan, texture, color);
}

void FramePainter::paintRawImage(const RawImage& image, const CanvasSpace& space, Color color) {
    const Texture2D* picture = image.texture().get();
    SDL_Texture* texture = picture ? imageTexture(picture->sourcePath()) : nullptr;
    const Rect part = image.uvRect;
    const Uv uv{part.x, 1 - (part.y + part.height), part.x + part.width, 1 - part.y};
    drawQuad(space.quad(image.rectTransform().rect()), texture, uv, color);
}

// Lines sit where the engine's layout put them, by the label's alignment. The font may draw a line wider
// than the layout measured it: a wrapping label then keeps it inside its rectangle, narrowed when it must.
void FramePainter::paintText(const Text& text, const CanvasSpace& space, Color color) {
    if (!m_fonts.hasDefault()) return;
    // Screen pixels per local unit, so the font is drawn at the size the label shows.
    const Vector2 unitUp = space.toScreen({0, 1}) - space.toScreen({0, 0});
    const float scale = std::sqrt(unitUp.x * unitUp.x + unitUp.y * unitUp.y);
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(text.fontSizeUsed()) * scale));
    if (pixelSize < 1) return;
    const int style = ttfStyle(text.fontStyle());
    const float alignment = anchorFraction(text.alignment()).x;
    const Rect box = text.rectTransform().rect();
    const bool keepInside = text.horizontalOverflow() == Text::HorizontalWrapMode::Wrap;
    for (const LaidLine& laid : laidLines(text)) {
        const float drawnPixels = static_cast<float>(m_fonts.width(text.font(), laid.utf8, pixelSize, style));
        if (drawnPixels <= 0) continue;
        float unitsPerPixel = 1 / scale;
        if (keepInside && drawnPixels * unitsPerPixel > box.width) unitsPerPixel = box.width / drawnPixels;
        const float width = drawnPixels * unitsPerPixel;
        float start = laid.left + (laid.length - width) * alignment;
        if (keepInside) start = std::clamp(start, box.x, box.x + box.width - width);
        for (const ColorRun& run : laid.runs) {
            const detail::TextLine* line = m_fonts.line(text.font(), run.utf8, pixelSize, style);
            if (!line) continue;
            const float before = static_cast<float>(m_fonts.width(text.font(), laid.utf8.substr(0, run.start), pixelSize, style));
            const float top = laid.baseline + static_cast<float>(line->ascent) / scale;
            const float height = static_cast<float>(line->height) / scale;
            const Rect local{start + before * unitsPerPixel, top - height, static_cast<float>(line->width) * unitsPerPixel,
                             height};
            drawQuad(space.quad(local), line->texture, {}, runColor(run.color, color));
        }
    }
}

std::optional<SDL_Rect> FramePainter::currentClip() const {
    if (!SDL_RenderIsClipEnabled(m_renderer)) return std::nullopt;
    SDL_Rect clip;
    SDL_RenderGetClipRect(m_renderer, &clip);
    return clip;
}

void FramePainter::setClip(const std::optional<SDL_Rect>& clip) { SDL_RenderSetClipRect(m_renderer, clip ? &*clip : nullptr); }

// A turned mask clips to the screen rectangle around it.
SDL_Rect FramePainter::maskClip(const Mask& mask, const Camera* camera, const std::optional<SDL_Rect>& outer) const {
    const auto& rect = static_cast<const RectTransform&>(mask.gameObject().transform());
    const CanvasSpace space{&rect, camera};
    const Quad corners = space.quad(rect.rect());
    float left = corners[0].x;
    float right = left;
    float bottom = corners[0].y;
    float top = bottom;
    for (const Vector2 corner : corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        bottom = std::min(bottom, corner.y);
        top = std::max(top, corner.y);
    }
    const int x = static_cast<int>(std::lround(left));
    const int y = static_cast<int>(std::lround(m_screenHeight - top));
    SDL_Rect inner{x, y, static_cast<int>(std::lround(right)) - x,
                   static_cast<int>(std::lround(m_screenHeight - bottom)) - y};
    if (!outer) return inner;
    SDL_Rect both{};
    SDL_IntersectRect(&inner, &*outer, &both);
    return both;
}

}  // namespace engine
