#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/text/TextRenderer.h"

struct SDL_Renderer;

namespace eng {

class Camera;
class Renderable;
struct Sprite;

// Draws the world: every enabled camera by increasing depth clears its viewport and draws the
// active renderables on its layers, sorted by sorting layer, order in the layer, then creation;
// after the components' drawing passes it lays the queued full-screen pictures over all of it.
// With no renderer (headless without capture) it keeps its lists but draws nothing.
class RenderSystem : public WorldService {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    void onRender() override;
    void onOverlay() override;
    void onEndOfFrame() override;

    // Immediate-mode drawing from onDrawPass: a picture (or, with none, a plain colour) stretched
    // over the whole screen. Lower depth is drawn later, on top, as in a GUI.
    void drawFullScreen(std::shared_ptr<Sprite> texture, Color color, float depth);

    void add(Renderable* r);
    void remove(Renderable* r);
    void addCamera(Camera* c);
    void removeCamera(Camera* c);

    // The renderables in the order a camera draws them, and the cameras in theirs.
    std::vector<Renderable*> drawOrder() const;
    std::vector<Camera*> cameraOrder() const;
    size_t queuedFullScreen() const { return overlay_.size(); }
    TextRenderer& text() { return text_; }

private:
    struct FullScreen {
        std::shared_ptr<Sprite> texture;
        Color color;
        float depth;
    };
    SDL_Renderer* renderer() const;
    void clearUncovered(SDL_Renderer* r, const std::vector<Camera*>& cams) const;
    void drawCamera(SDL_Renderer* r, const Camera& cam, const std::vector<Renderable*>& order);
    void drawOverlay(SDL_Renderer* r, const FullScreen& f) const;

    World& world_;
    std::vector<Renderable*> renderables_;
    std::vector<Camera*> cameras_;
    std::vector<FullScreen> overlay_;
    TextRenderer text_;
};

}  // namespace eng
