/*
 * Supplies the render tests with plain colours, pixel access to a saved PNG and temporary files. A
 * test saves its shot to a TempFile's path and builds a Picture from it; the constructor copies
 * the pixels into memory, so the file may be overwritten or removed afterwards. A file that does
 * not load leaves the Picture empty, with ok() false and both sizes 0.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <unistd.h>

#include "engine/base/math.h"

namespace engine::test {

struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
    // Lets a failed comparison print the channel values.
    friend std::ostream& operator<<(std::ostream& out, const Rgb& c) {
        return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
    }
};

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb red{255, 0, 0};
constexpr Rgb green{0, 255, 0};
constexpr Rgb blue{0, 0, 255};

inline Color colorOf(Rgb c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; }

// Channels within 2 steps: blending rounds.
inline bool near(Rgb a, Rgb b) { return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2; }

// A PNG read back for checking pixels, addressed in screen pixels with the origin bottom-left.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> loaded(IMG_Load(file.string().c_str()), SDL_FreeSurface);
        if (!loaded) return;
        // Whatever format the PNG had, each pixel now takes four bytes in the order r, g, b, a,
        // which at() relies on.
        m_surface.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }

    bool ok() const { return m_surface != nullptr; }
    int width() const { return m_surface ? m_surface->w : 0; }
    int height() const { return m_surface ? m_surface->h : 0; }

    Rgb at(int x, int y) const {
        // Fails the test as well as returning black, so a probe off the picture cannot pass as a
        // black pixel.
        if (!m_surface || x < 0 || y < 0 || x >= width() || y >= height()) {
            ADD_FAILURE() << "no pixel (" << x << ", " << y << ")";
            return {};
        }
        // SDL's rows run downwards: in a picture 100 high, y 0 is row 99. The pitch is in bytes
        // and may exceed four times the width.
        const auto* row = static_cast<const Uint8*>(m_surface->pixels) + (height() - 1 - y) * m_surface->pitch;
        const Uint8* pixel = row + x * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }
    Rgb at(Vector2 point) const { return at(static_cast<int>(point.x), static_cast<int>(point.y)); }

    // Pixels with a bright red channel in a box of that size around middle: where white glyphs were drawn.
    int lightPixels(Vector2 middle, Vector2 size) const {
        int count = 0;
        // The upper ends are excluded: a 100 x 60 box around (60, 50) covers x 10 to 109 and y 20
        // to 79. It must lie within the picture.
        for (int y = static_cast<int>(middle.y - size.y / 2); y < static_cast<int>(middle.y + size.y / 2); ++y) {
            for (int x = static_cast<int>(middle.x - size.x / 2); x < static_cast<int>(middle.x + size.x / 2); ++x) {
                if (at(x, y).r > 128) ++count;
            }
        }
        return count;
    }

private:
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> m_surface{nullptr, SDL_FreeSurface};
};

// A file in the temporary folder named after the running test, removed with this object.
class TempFile {
public:
    explicit TempFile(const std::string& suffix) {
        // Null outside a running test, so a TempFile can be made only during one, fixture
        // construction included.
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name() + "_" + std::to_string(getpid()) + suffix;
        for (char& c : name) {
            // Parameterised tests have slashes in their names, which would read as folders.
            if (c == '/') c = '_';
        }
        m_path = std::filesystem::temp_directory_path() / name;
    }
    ~TempFile() { std::filesystem::remove(m_path); }
    // A copy would remove the same file a second time, possibly while the other still needs it.
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace engine::test
