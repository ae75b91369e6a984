// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/render/CameraRenderContext.h"
#include "engine/render/DisplayList.h"
#include "engine/text/TextRenderer.h"

struct SDL_Renderer;

namespace eng {

class Camera;
class Renderable;
struct Sprite;

// Draws the world: every enabled camera by increasing depth clears its viewport and draws the
// active renderables on its layers, sorted by sorting layer, order in the layer, then creation;
// after the components' drawing passes it lays the queued full-screen pictures over all of it.
// The render phase only records what each camera would draw (a display list per camera); the
// world compares the frame's hash with the one on screen and paints only a frame that differs,
// and of it only what changed: each call that moved, came, went, changed or changed places in the
// order damages its old and new box, a camera that moved or changed its background damages
// everything, and so does any change of the full-screen pictures. With no renderer (headless
// without capture) it keeps its lists but records nothing.
class RenderSystem : public WorldService {
public:
    explicit RenderSystem(World& world);
    // Pictures a loading scene rasterised ahead wait this many frames for their first draw.
    static constexpr int PREPARED_KEEP_FRAMES = 600;
    ~RenderSystem() override;

    void onRender() override;
    void hashFrame(FrameHash& h) override;
    void collectDamage(FrameDamage& d) override;
    void onPaint(const PixelRect& area) override;
    void onPaintOverlay(const PixelRect& area) override;
    void onFrameShown() override;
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
    size_t queuedFullScreen() const { return overlayFrame_ == world_.frameCount() ? overlay_.size() : 0; }
    TextRenderer& text() { return text_; }

private:
    struct FullScreen {
        std::shared_ptr<Sprite> texture;
        Color color;
        float depth;
    };
    // One camera's part of the recorded frame.
    struct CameraFrame {
        std::unique_ptr<CameraRenderContext> view;
        bool clearBackground = false;
        Color backgroundColor;
        Rect viewport;
        DisplayList list;
        uint64_t viewKey = 0;  // everything of the camera that changes every pixel it draws
    };
    // A camera's part of the frame on the screen.
    struct ShownCamera {
        uint64_t viewKey = 0;
        DisplayList list;
    };
    // A turned or scaled picture that moved less than this many pixels since it was shown stays
    // where it was shown (where the target keeps its frame).
    static constexpr float SETTLE_PIXELS = 0.5f;
    // The same for background motion (Renderable::ambient): the bunting's flags step on in fewer,
    // still soft steps.
    static constexpr float AMBIENT_SETTLE_PIXELS = 1.5f;
    SDL_Renderer* renderer() const;
    void clearUncovered(SDL_Renderer* r, const PixelRect& area) const;
    static std::optional<std::vector<PixelRect>> clipsOf(Renderable& item, const CameraRenderContext& view);
    void record(SDL_Renderer* r, const Camera& cam, const std::vector<Renderable*>& order, CameraFrame& out,
                const ShownCamera* shown, bool holdAmbient);
    void paintCamera(SDL_Renderer* r, CameraFrame& f, const PixelRect& area);
    uint64_t overlayKey();
    void drawOverlay(SDL_Renderer* r, const FullScreen& f) const;
    // The full-screen pictures queued during this frame; those of an earlier frame are dropped.
    std::vector<FullScreen>& overlays();
    // The same, back to front (higher depth first).
    std::vector<FullScreen>& sortedOverlays();

    World& world_;
    std::vector<Renderable*> renderables_;
    std::vector<Camera*> cameras_;
    std::vector<FullScreen> overlay_;
    long overlayFrame_ = -1;
    std::vector<CameraFrame> recorded_;
    size_t recordedCount_ = 0;
    long paintedFrame_ = -1;
    // The frame on the screen, as the damage pass compares against it.
    std::vector<ShownCamera> shown_;
    uint64_t shownOverlays_ = 0;
    int shownWidth_ = -1, shownHeight_ = -1;
    // Game time of the frame on the screen whose background motion was recorded afresh; until
    // World::AMBIENT_FRAME_SECONDS later that motion is held where it is shown.
    double ambientShownTime_ = -1e9;
    bool ambientFresh_ = true;  // the recorded frame's background motion was not held
    TextRenderer text_;
};

}  // namespace eng
