#include "engine/platform/RendererTextures.h"

#include <SDL.h>

#include <unordered_map>

namespace eng {

namespace {
struct Registry {
    std::unordered_map<SDL_Renderer*, uint64_t> ids;
    uint64_t next = 1;
};
Registry& registry() {
    static Registry r;
    return r;
}
bool alive(SDL_Renderer* renderer, uint64_t id) {
    auto& ids = registry().ids;
    auto it = ids.find(renderer);
    return it != ids.end() && it->second == id;
}
}  // namespace

uint64_t RendererTextures::idOf(SDL_Renderer* renderer) {
    if (!renderer) return 0;
    auto& r = registry();
    auto [it, added] = r.ids.try_emplace(renderer, r.next);
    if (added) ++r.next;
    return it->second;
}

std::shared_ptr<SDL_Texture> RendererTextures::adopt(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!texture) return nullptr;
    uint64_t id = idOf(renderer);
    return std::shared_ptr<SDL_Texture>(texture, [renderer, id](SDL_Texture* t) {
        if (alive(renderer, id)) SDL_DestroyTexture(t);
    });
}

void RendererTextures::destroyRenderer(SDL_Renderer* renderer) {
    if (!renderer) return;
    registry().ids.erase(renderer);
    SDL_DestroyRenderer(renderer);
}

}  // namespace eng
