#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace engine::detail {

struct TextureDeleter {
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A texture of the surface's pixels that blends when drawn; none when the renderer refuses it.
TexturePtr textureFrom(SDL_Renderer* renderer, SDL_Surface* surface);

// Image files decoded once per renderer. A file that cannot be decoded is logged once and reads as none.
class ImageTextures {
public:
    explicit ImageTextures(SDL_Renderer* renderer) : m_renderer(renderer) {}

    SDL_Texture* get(const std::string& path);

private:
    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, TexturePtr> m_textures;
};

}  // namespace engine::detail
