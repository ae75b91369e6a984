#pragma once
#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

// Textures belong to the renderer that made them and die with it, while sprites and text caches
// outlive renderers (a resized headless frame, a second test world). Every renderer the engine
// destroys goes through here, so a texture handle only frees its texture while its renderer lives.
class RendererTextures {
public:
    // A number naming this renderer for as long as it lives; 0 for null.
    static uint64_t idOf(SDL_Renderer* renderer);
    // Wraps a texture of `renderer`; the handle frees it only if the renderer still lives.
    static std::shared_ptr<SDL_Texture> adopt(SDL_Renderer* renderer, SDL_Texture* texture);
    // Forgets the renderer, then destroys it (and with it every texture it made).
    static void destroyRenderer(SDL_Renderer* renderer);
};

}  // namespace eng
