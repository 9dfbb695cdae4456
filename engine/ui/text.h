#pragma once

#include <optional>
#include <string>

#include "engine/data/enums.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_anchor.h"
#include "engine/ui/text_metrics.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

// A label: text drawn in its rect transform, measured with TextMetrics so that sizes are the same in
// every run. Rich-text tags stay in text() as written and take no room.
class Text : public Graphic, public ILayoutElement {
public:
    enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
    ENGINE_ENUM_MEMBER(FontStyle, {"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold},
                       {"Italic", FontStyle::Italic}, {"BoldAndItalic", FontStyle::BoldAndItalic})
    enum class HorizontalWrapMode { Wrap, Overflow };
    ENGINE_ENUM_MEMBER(HorizontalWrapMode, {"Wrap", HorizontalWrapMode::Wrap},
                       {"Overflow", HorizontalWrapMode::Overflow})
    enum class VerticalWrapMode { Truncate, Overflow };
    ENGINE_ENUM_MEMBER(VerticalWrapMode, {"Truncate", VerticalWrapMode::Truncate},
                       {"Overflow", VerticalWrapMode::Overflow})

    // A shown character, in the rect transform's local space (relative to its pivot).
    struct CharacterInfo {
        char32_t character = 0;
        int line = 0;
        // The middle of its advance, on its line's baseline.
        Vector2 midBaseline;
        // Where that middle sits along its line's length, 0 at the start .. 1 at the end.
        float positionInLine = 0;
    };

    // Font sizes (and best-fit bounds) are kept within 0..maxFontSize.
    static constexpr int maxFontSize = 1000;

    const std::string& text() const { return m_text; }
    void setText(std::string text) { change(m_text, std::move(text)); }
    // The font's name; metrics do not depend on it.
    const std::string& font() const { return m_font; }
    void setFont(std::string font) { change(m_font, std::move(font)); }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { change(m_fontSize, clampSize(size)); }
    // Style is data for the drawing; metrics do not depend on it.
    FontStyle fontStyle() const { return m_fontStyle; }
    void setFontStyle(FontStyle style) { change(m_fontStyle, style); }
    TextAnchor alignment() const { return m_alignment; }
    void setAlignment(TextAnchor alignment) { change(m_alignment, alignment); }
    // Baseline to baseline, in line heights.
    float lineSpacing() const { return m_lineSpacing; }
    void setLineSpacing(float spacing) { change(m_lineSpacing, spacing); }
    bool supportRichText() const { return m_supportRichText; }
    void setSupportRichText(bool on) { change(m_supportRichText, on); }
    HorizontalWrapMode horizontalOverflow() const { return m_horizontalOverflow; }
    void setHorizontalOverflow(HorizontalWrapMode mode) { change(m_horizontalOverflow, mode); }
    // Truncate shows only the lines that fit the rectangle's height whole.
    VerticalWrapMode verticalOverflow() const { return m_verticalOverflow; }
    void setVerticalOverflow(VerticalWrapMode mode) { change(m_verticalOverflow, mode); }
    // Best fit: the largest size in [resizeTextMinSize, resizeTextMaxSize] whose text fits the rectangle.
    bool resizeTextForBestFit() const { return m_resizeTextForBestFit; }
    void setResizeTextForBestFit(bool on) { change(m_resizeTextForBestFit, on); }
    int resizeTextMinSize() const { return m_resizeTextMinSize; }
    void setResizeTextMinSize(int size) { change(m_resizeTextMinSize, clampSize(size)); }
    int resizeTextMaxSize() const { return m_resizeTextMaxSize; }
    void setResizeTextMaxSize(int size) { change(m_resizeTextMaxSize, clampSize(size)); }

    // fontSize, or the best-fit size when best fit is on.
    int fontSizeUsed() const;

    // The widest line with breaks only at line breaks, at fontSize.
    float preferredWidth() const override;
    // All lines at fontSize, wrapped at the rectangle's width unless the horizontal overflow is Overflow.
    float preferredHeight() const override;
    // All lines at fontSize when wrapped at that width.
    float preferredHeightAt(float wrapWidth) const;
    float minWidth() const override { return 0; }
    float minHeight() const override { return 0; }

    // What is shown: the characters of the lines that are shown, tags left out, line breaks included.
    int characterCount() const;
    int lineCount() const;
    // A default info (logged) for an index out of range.
    CharacterInfo characterInfo(int index) const;
    // Width of a shown line without its trailing blanks; 0 (logged) out of range.
    float lineLength(int line) const;
    // Local y of the first line's top; the rectangle's top alignment edge when nothing is shown.
    float firstLineTopExtent() const;

    // A quad per shown character that is not blank, in the graphic's colour.
    void populateMesh(VertexHelper& mesh) const;
    // populateMesh, then the mesh effects on the object.
    VertexHelper buildMesh() const;

    void fields(Fields& fields) override;

protected:
    // Showing or hiding a label changes the layout around it.
    void onEnable() override;
    void onDisable() override;

private:
    // What the shown layout depends on besides the text.
    struct ShownKey {
        std::string text;
        int fontSize = 0;
        bool bestFit = false;
        int minSize = 0;
        int maxSize = 0;
        float lineSpacing = 0;
        bool richText = false;
        HorizontalWrapMode horizontal{};
        VerticalWrapMode vertical{};
        Vector2 size;
        bool operator==(const ShownKey&) const = default;
    };
    struct Shown {
        ShownKey key;
        TextLayout layout;
        int fontSize = 0;
    };

    static int clampSize(int size) { return size < 0 ? 0 : size > maxFontSize ? maxFontSize : size; }
    template <class T>
    void change(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        setDirty();
    }
    TextLayoutSettings settingsAt(int fontSize, float wrapWidth) const;
    float wrapWidth() const;
    bool fits(const TextLayout& layout) const;
    // The largest size in the best-fit range whose layout fits, else the smallest; key left empty.
    Shown bestFit(float wrapWidth) const;
    static void truncate(TextLayout& layout, float height);
    const Shown& shown() const;
    // Where line's left end sits on its baseline, in local space.
    Vector2 lineOrigin(const TextLayout& layout, int line) const;

    std::string m_text;
    std::string m_font = "Default";
    int m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1;
    bool m_supportRichText = true;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_resizeTextForBestFit = false;
    int m_resizeTextMinSize = 10;
    int m_resizeTextMaxSize = 40;
    mutable std::optional<Shown> m_shown;
};

}  // namespace engine
