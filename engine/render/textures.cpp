#include "engine/render/textures.h"

#include <SDL_image.h>

#include "engine/base/log.h"

namespace engine::detail {

namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The size the font is opened at; every line sets its own.
constexpr int openingSize = 16;

TexturePtr textureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

}  // namespace

SDL_Texture* ImageTextures::get(const std::string& path) {
    if (auto known = m_textures.find(path); known != m_textures.end()) return known->second.get();
    const SurfacePtr surface(IMG_Load(path.c_str()));
    TexturePtr texture = surface ? textureFrom(m_renderer, surface.get()) : nullptr;
    if (!texture) log::error("The image " + path + " could not be drawn: " + IMG_GetError() + "; a plain rectangle is drawn instead.");
    return m_textures.emplace(path, std::move(texture)).first->second.get();
}

TextLines::TextLines(SDL_Renderer* renderer, std::string fontPath) : m_renderer(renderer) {
    m_ttfStarted = TTF_Init() == 0;
    if (m_ttfStarted) m_font = TTF_OpenFont(fontPath.c_str(), openingSize);
    if (!m_font) log::error("The font " + fontPath + " could not be opened (" + TTF_GetError() + "); texts are not drawn.");
}

TextLines::~TextLines() {
    m_lines.clear();
    if (m_font) TTF_CloseFont(m_font);
    if (m_ttfStarted) TTF_Quit();
}

const TextLine* TextLines::get(const std::string& utf8, int pixelSize, int style) {
    if (!m_font || utf8.empty() || pixelSize < 1) return nullptr;
    std::string key = std::to_string(pixelSize) + "/" + std::to_string(style) + "/" + utf8;
    auto found = m_lines.find(key);
    if (found == m_lines.end()) found = m_lines.emplace(key, render(utf8, pixelSize, style)).first;
    m_used.insert(std::move(key));
    return found->second ? &found->second->line : nullptr;
}

std::unique_ptr<TextLines::Entry> TextLines::render(const std::string& utf8, int pixelSize, int style) {
    TTF_SetFontSize(m_font, pixelSize);
    TTF_SetFontStyle(m_font, style);
    const SurfacePtr surface(TTF_RenderUTF8_Blended(m_font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    TexturePtr texture = surface ? textureFrom(m_renderer, surface.get()) : nullptr;
    if (!texture) {
        log::warning(std::string("A line of text could not be drawn: ") + TTF_GetError());
        return nullptr;
    }
    auto entry = std::make_unique<Entry>();
    entry->line = {texture.get(), surface->w, surface->h, TTF_FontAscent(m_font)};
    entry->texture = std::move(texture);
    return entry;
}

void TextLines::endFrame() {
    std::erase_if(m_lines, [this](const auto& entry) { return !m_used.contains(entry.first); });
    m_used.clear();
}

}  // namespace engine::detail
