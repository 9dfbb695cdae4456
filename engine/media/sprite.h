#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/math.h"
#include "engine/core/object.h"

namespace engine {

// Image data by size: no pixels are kept headless, only the width and height in pixels.
class Texture2D : public Object {
public:
    Texture2D(int width, int height);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Vector2 size() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    // Takes the size from PNG or JPEG bytes; false (logged, size kept) for anything else or a broken header.
    bool loadImage(std::span<const std::uint8_t> bytes);

    // The image file a window back end decodes; "" for textures made in code.
    const std::string& sourcePath() const { return m_sourcePath; }
    void setSourcePath(std::string path) { m_sourcePath = std::move(path); }

private:
    int m_width;
    int m_height;
    std::string m_sourcePath;
};

// A rectangle of a texture with a pivot, drawn at pixelsPerUnit pixels per world unit.
class Sprite : public Object {
public:
    // rect is in texture pixels, pivot a fraction of rect. Null (logged) without a texture, for a rect
    // outside the texture or an empty one, or a pixelsPerUnit that is not positive.
    static std::shared_ptr<Sprite> create(std::shared_ptr<Texture2D> texture, Rect rect,
                                          Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);
    // The texture's whole area.
    static std::shared_ptr<Sprite> fromTexture(std::shared_ptr<Texture2D> texture, Vector2 pivot = {0.5f, 0.5f},
                                               float pixelsPerUnit = 100);
    // Same texture, rectangle, pivot and pixels per unit.
    std::shared_ptr<Sprite> copy() const;

    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit);

    const std::shared_ptr<Texture2D>& texture() const { return m_texture; }
    Rect rect() const { return m_rect; }
    Vector2 pivot() const { return m_pivot; }
    // Pivot in pixels from the rect's lower-left corner.
    Vector2 pivotPixels() const { return scale(m_pivot, m_rect.size()); }
    float pixelsPerUnit() const { return m_pixelsPerUnit; }
    // In the sprite's local world units, around its pivot.
    Bounds bounds() const;
    // Pixels of each edge kept unstretched when the sprite is drawn sliced; none by default.
    struct Border {
        float left = 0;
        float bottom = 0;
        float right = 0;
        float top = 0;
    };
    Border border() const { return m_border; }
    // Negative sizes read as 0.
    void setBorder(Border border);

private:
    std::shared_ptr<Texture2D> m_texture;
    Rect m_rect;
    Vector2 m_pivot;
    float m_pixelsPerUnit;
    Border m_border;
};

// A PNG file read into a texture of its header's size, its path kept as the source; none (logged) when
// the file cannot be read or is no PNG.
std::shared_ptr<Texture2D> readTextureFile(const std::filesystem::path& path);

// Sprites and textures by path ("ui/buttons/ok"), what scene data names them by. Filled by the resource
// loading; tests add their own.
class Sprites {
public:
    // Replaces an entry of the same name and names the sprite after it.
    static void add(std::string name, std::shared_ptr<Sprite> sprite);
    // A name not added yet is read from the built-in resources folder as "<name>.png": a texture of the
    // header's size and a whole-texture sprite (pivot centre, 100 pixels per unit), both kept under the
    // name. None for a missing file (quietly), a broken PNG or a name reaching outside the folder (logged).
    static std::shared_ptr<Sprite> find(std::string_view name);
    static void addTexture(std::string name, std::shared_ptr<Texture2D> texture);
    // Reads a PNG as find() does.
    static std::shared_ptr<Texture2D> findTexture(std::string_view name);
    // Forgets every entry (tests).
    static void clear();
};

}  // namespace engine
