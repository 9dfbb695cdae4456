#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine::detail {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// Image files decoded once per renderer. A file that cannot be decoded is logged once and reads as none.
class ImageTextures {
public:
    explicit ImageTextures(SDL_Renderer* renderer) : m_renderer(renderer) {}

    SDL_Texture* get(const std::string& path);

private:
    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, TexturePtr> m_textures;
};

// A line of text drawn white, to be tinted when drawn.
struct TextLine {
    SDL_Texture* texture = nullptr;
    int width = 0;   // pixels
    int height = 0;
    int ascent = 0;  // pixels from the top down to the baseline
};

// Text lines rendered with one font file at any pixel size, kept while they are drawn every frame.
// A font file that cannot be opened is logged once; every line then reads as none.
class TextLines {
public:
    TextLines(SDL_Renderer* renderer, std::string fontPath);
    ~TextLines();
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    bool hasFont() const { return m_font != nullptr; }
    // style is a TTF_STYLE_* set. None for empty text or when the font or the rendering fails.
    const TextLine* get(const std::string& utf8, int pixelSize, int style);
    // Drops the lines not asked for since the previous call.
    void endFrame();

private:
    struct Entry {
        TexturePtr texture;
        TextLine line;
    };
    std::unique_ptr<Entry> render(const std::string& utf8, int pixelSize, int style);

    SDL_Renderer* m_renderer;
    TTF_Font* m_font = nullptr;
    bool m_ttfStarted = false;
    std::unordered_map<std::string, std::unique_ptr<Entry>> m_lines;
    std::unordered_set<std::string> m_used;
};

}  // namespace engine::detail
