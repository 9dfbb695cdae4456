/*
 * Finds image sizes in PNG and JPEG headers and keeps sprites and textures in two registries keyed
 * by name. No pixels are decoded: a Texture2D stores just the width and height that pngSize() or
 * jpegSize() finds. A lookup that misses in either registry reads the PNG and fills both, and a
 * name that fails is remembered until Sprites::clear(). These registries are separate from the
 * cache in Resources, so one file loaded through both gives two objects.
 */
#include "engine/media/sprite.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/storage/files.h"
#include "engine/storage/paths.h"

namespace engine {

namespace {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// The first byte is the most significant: 0x07 0x80 reads as 7 * 256 + 128 = 1920. The caller must
// have checked that at + count lies within the bytes; more than 4 bytes would not fit the result.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, size_t at, size_t count) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | bytes[at + i];
    return value;
}

// PNG sizes are 32-bit unsigned fields, so values above INT_MAX must be refused before the cast to
// int.
std::optional<PixelSize> checkedSize(std::uint32_t width, std::uint32_t height) {
    if (width == 0 || height == 0 || width > INT_MAX || height > INT_MAX) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

// The IHDR chunk always comes first, right after the signature.
std::optional<PixelSize> pngSize(std::span<const std::uint8_t> bytes) {
    constexpr std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 24 bytes cover the signature (8), the chunk's length (4) and type (4), the width (4) and the
    // height (4). Nothing beyond them is read, so a file cut off after the height still gives its
    // size.
    if (bytes.size() < 24 || !std::equal(signature.begin(), signature.end(), bytes.begin())) return std::nullopt;
    if (bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') return std::nullopt;
    return checkedSize(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

// The three markers left out lie in the same range but start no frame: C4 holds Huffman tables, C8
// is reserved and CC sets arithmetic coding conditions.
bool isStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Walks the marker segments up to the first start-of-frame, which holds the size.
std::optional<PixelSize> jpegSize(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != 0xFF || bytes[1] != 0xD8) return std::nullopt;
    size_t at = 2;
    // Each turn needs the two marker bytes and the two length bytes after them.
    while (at + 4 <= bytes.size()) {
        if (bytes[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = bytes[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            at += 2;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // image data before any frame header
        // The length counts its own two bytes but not the marker, so less than 2 is malformed.
        // With a segment at 2 and a length of 16, the next marker is at 2 + 2 + 16 = 20.
        const size_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        if (isStartOfFrame(marker)) {
            // From the marker on: marker (2), length (2), sample precision (1), height (2), width
            // (2), so 9 bytes must be present. The height comes before the width, which is why
            // offset 7 is passed first below.
            if (at + 9 > bytes.size() || length < 7) return std::nullopt;
            return checkedSize(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        at += 2 + length;
    }
    return std::nullopt;
}

// Each T gets its own map, so a sprite and a texture can share a name. std::less<> lets find()
// take a string_view without building a string.
template <class T>
std::map<std::string, std::shared_ptr<T>, std::less<>>& entries() {
    static std::map<std::string, std::shared_ptr<T>, std::less<>> byName;
    return byName;
}

template <class T>
std::shared_ptr<T> lookUp(std::string_view name) {
    const auto& byName = entries<T>();
    const auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second;
}

template <class T>
void enter(std::string name, std::shared_ptr<T> item) {
    if (!item) {
        log::error("Sprites: nothing to add as \"" + name + "\"; give a sprite or texture");
        return;
    }
    // The object gets the full registry name, such as "ui/buttons/ok", not just the file's stem.
    // This must come before the name is moved into the key.
    item->setName(name);
    entries<T>()[std::move(name)] = std::move(item);
}

// Names already tried on disk without success: a missing or broken file is read (and reported) once.
std::set<std::string, std::less<>>& failedNames() {
    static std::set<std::string, std::less<>> names;
    return names;
}

std::shared_ptr<Texture2D> readTexture(std::string_view name) {
    std::string error;
    const std::optional<std::filesystem::path> path = resolveInside(Paths::resources(), std::string(name) + ".png", &error);
    if (!path) {
        log::error("Sprites: \"" + std::string(name) + "\" is refused: " + error);
        return nullptr;
    }
    if (!fileExists(*path)) return nullptr;
    return readTextureFile(*path);
}

// Reads "<name>.png" into both registries; true when it did.
bool loadShipped(std::string_view name) {
    // A failed name stays failed until clear(), even if its file appears meanwhile. Adding an
    // entry under that name still works, since findOrLoad() looks in the registry first.
    if (name.empty() || failedNames().contains(name)) return false;
    std::shared_ptr<Texture2D> texture = readTexture(name);
    if (!texture) {
        failedNames().emplace(name);
        return false;
    }
    // Must come before the texture is moved into its registry; the sprite shares that same
    // texture.
    std::shared_ptr<Sprite> sprite = Sprite::fromTexture(texture);
    enter(std::string(name), std::move(texture));
    enter(std::string(name), std::move(sprite));
    return true;
}

// The entry, else the one read from disk under that name.
template <class T>
std::shared_ptr<T> findOrLoad(std::string_view name) {
    if (std::shared_ptr<T> found = lookUp<T>(name)) return found;
    return loadShipped(name) ? lookUp<T>(name) : nullptr;
}

}  // namespace

std::shared_ptr<Texture2D> readTextureFile(const std::filesystem::path& path) {
    std::string error;
    const std::optional<std::vector<std::uint8_t>> bytes = readBytes(path, &error);
    if (!bytes) {
        log::error("Sprites: cannot read " + path.string() + ": " + error);
        return nullptr;
    }
    // Only PNG is accepted here, while loadImage() also tries JPEG.
    const std::optional<PixelSize> size = pngSize(*bytes);
    if (!size) {
        log::error("Sprites: " + path.string() + " is no readable PNG");
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(size->width, size->height);
    texture->setSourcePath(path.string());
    return texture;
}

// Negative sizes become 0. A texture with a zero side can have no sprite, as create() refuses
// empty rectangles.
Texture2D::Texture2D(int width, int height) : m_width(std::max(width, 0)), m_height(std::max(height, 0)) {}

bool Texture2D::loadImage(std::span<const std::uint8_t> bytes) {
    std::optional<PixelSize> size = pngSize(bytes);
    if (!size) size = jpegSize(bytes);
    if (!size) {
        log::error("Texture2D::loadImage on \"" + name() + "\": the bytes are no readable PNG or JPEG; size kept " +
                   std::to_string(m_width) + "x" + std::to_string(m_height));
        return false;
    }
    // Reached only after a header was parsed, so width and height change together or not at all.
    // Sprites already made from this texture keep their rectangles.
    m_width = size->width;
    m_height = size->height;
    return true;
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : m_texture(std::move(texture)), m_rect(rect), m_pivot(pivot), m_pixelsPerUnit(pixelsPerUnit) {}

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    const auto refuse = [](const std::string& why) {
        log::error("Sprite::create: " + why + "; no sprite made");
        return std::shared_ptr<Sprite>();
    };
    if (!texture) return refuse("no texture");
    // Written as !(x > 0) so that NaN is refused too; bounds() divides by this value.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) return refuse("pixelsPerUnit must be positive");
    const Rect whole{0, 0, texture->size().x, texture->size().y};
    // Stated as what must hold, so a NaN in the rectangle fails it. On a texture 64 wide, x = 48
    // with width 16 just fits; width 17 is refused.
    const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                        rect.x + rect.width <= whole.width && rect.y + rect.height <= whole.height;
    if (!inside) return refuse("the rectangle is empty or outside the texture");
    return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture2D> texture, Vector2 pivot, float pixelsPerUnit) {
    // Worked out before the texture is moved away. Without a texture the empty rectangle does no
    // harm, because create() reports the missing texture first.
    const Rect whole = texture ? Rect{0, 0, texture->size().x, texture->size().y} : Rect{};
    return create(std::move(texture), whole, pivot, pixelsPerUnit);
}

std::shared_ptr<Sprite> Sprite::copy() const {
    // Uses the constructor directly, without create()'s checks. It takes neither name nor border,
    // so both are carried over by hand.
    auto made = std::make_shared<Sprite>(m_texture, m_rect, m_pivot, m_pixelsPerUnit);
    made->setName(name());
    made->m_border = m_border;
    return made;
}

void Sprite::setBorder(Border border) {
    m_border = {std::max(border.left, 0.f), std::max(border.bottom, 0.f), std::max(border.right, 0.f),
                std::max(border.top, 0.f)};
}

// A 200x100 rectangle at 100 pixels per unit is 2x1 units. With the pivot at (0, 0) the centre is
// (1, 0.5); with a central pivot it is the origin.
Bounds Sprite::bounds() const {
    const Vector2 size = m_rect.size() / m_pixelsPerUnit;
    const Vector2 center = scale(Vector2{0.5f, 0.5f} - m_pivot, size);
    return Bounds::fromCenterSize(center.toVector3(), size.toVector3());
}

void Sprites::add(std::string name, std::shared_ptr<Sprite> sprite) { enter(std::move(name), std::move(sprite)); }
std::shared_ptr<Sprite> Sprites::find(std::string_view name) { return findOrLoad<Sprite>(name); }

void Sprites::addTexture(std::string name, std::shared_ptr<Texture2D> texture) {
    enter(std::move(name), std::move(texture));
}

std::shared_ptr<Texture2D> Sprites::findTexture(std::string_view name) { return findOrLoad<Texture2D>(name); }

// Clearing the failed names as well lets find() try the disk again for them.
void Sprites::clear() {
    entries<Sprite>().clear();
    entries<Texture2D>().clear();
    failedNames().clear();
}

}  // namespace engine
