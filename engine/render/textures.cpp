/*
 * Loads image files into blending textures and keeps one cache entry for each path.
 */
#include "engine/render/textures.h"

#include <SDL_image.h>

#include "engine/base/log.h"

namespace engine::detail {

TexturePtr textureFrom(SDL_Renderer* renderer, SDL_Surface* surface) {
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* ImageTextures::get(const std::string& path) {
    if (auto known = m_textures.find(path); known != m_textures.end()) return known->second.get();
    const SurfacePtr surface(IMG_Load(path.c_str()));
    TexturePtr texture = surface ? textureFrom(m_renderer, surface.get()) : nullptr;
    if (!texture) log::error("The image " + path + " could not be drawn: " + IMG_GetError() + "; a plain rectangle is drawn instead.");
    // A failed load is stored as null too, so a later call finds it above and neither retries nor
    // logs again. The map keeps ownership; callers get a bare pointer.
    return m_textures.emplace(path, std::move(texture)).first->second.get();
}

}  // namespace engine::detail
