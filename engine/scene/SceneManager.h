// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/World.h"
#include "engine/sequence/Sequence.h"

namespace eng {

struct Sprite;

// The scene list and scene changes. A load asked for during a frame happens at its end, so no
// component is torn down while it runs.
//
// An asynchronous load reads and parses the scene file and reads, checks and decodes the
// pictures, sounds, fonts and skeleton files it names on a worker thread (BackgroundTasks) while
// frames go on; the objects are built on the main thread, at the end of the first frame after
// the worker has finished. Runs on the fixed clock (tests, scenarios) set exactLoads: the end of
// the frame that asked then waits for the worker, so the switch comes at the same frame every
// run.
class SceneManager : public WorldService {
public:
    explicit SceneManager(World& w);

    // How the drawing side rasterises a scene's pictures ahead, on the worker, at about the size
    // they will be drawn. `density` runs on the main thread when the load is asked for: texture
    // pixels per design pixel at scale 1 on the screen now (0 when nothing is drawn ahead).
    // `rasterise` runs on workers, once per picture, with that density times the largest scale
    // of the objects naming the picture. Set once by the renderer; without it nothing is drawn
    // ahead.
    // A scene loaded at once gets the same after its first frame is drawn, for the pictures that
    // frame did not draw yet at that density (`wanted`, on the main thread): what grows in later.
    struct PictureHooks {
        float (*density)(World&) = nullptr;
        void (*rasterise)(const std::shared_ptr<Sprite>& sprite, float density) = nullptr;
        bool (*wanted)(const Sprite& sprite, float density) = nullptr;
        // Called on each worker thread that rasterised, as it finishes.
        void (*workerDone)() = nullptr;
        // How many bands a big picture is cut into, and one band rasterised (any thread): the
        // workers share a big picture instead of one of them drawing it all. Without them each
        // picture is rasterised whole.
        int (*bands)(const Sprite& sprite, float density) = nullptr;
        void (*rasteriseBand)(const std::shared_ptr<Sprite>& sprite, float density, int band, int bands) = nullptr;
        // Called once every band of a picture has run or never will (the load was given up).
        void (*endBands)(const Sprite& sprite) = nullptr;
    };
    static void setPictureHooks(PictureHooks hooks);
    // Rasterises the pictures of scene `name` (empty: the first of the scene list) through
    // `rasterise`, on the calling thread (any),
    // for a screen `pixelsHigh` pixels high seen through the scene's own main camera, before
    // the scene or even the window exists: a start runs it beside the opening of the window.
    static void rasteriseAhead(const std::string& name, float pixelsHigh,
                               void (*rasterise)(const std::shared_ptr<Sprite>& sprite, float density),
                               const std::atomic<bool>& cancel);
    // Workers that rasterise a loading scene's pictures side by side (at most half the cores): six
    // bring the main screen's first pictures in about a sixth of the time one takes, with the
    // loading screen's frames unhurt.
    static constexpr unsigned RASTER_WORKERS = 6;

    static SceneManager& of(World& w) { return w.service<SceneManager>(); }

    // Where the wall time of the last asynchronous load went, in milliseconds from the request
    // (steady clock; for benchmarks and the log, never for what the game does).
    struct LoadTimes {
        double read = 0;       // the scene file read
        double parse = 0;      // its JSON parsed
        double assets = 0;     // the pictures, sounds, fonts and skeletons it names read and checked
        double raster = 0;     // its pictures rasterised (wall time, all workers)
        double shownReady = 0; // request to the pictures of the objects it shows being ready
        double workerDone = 0; // request to the worker's end
        double switchStart = 0;  // request to the start of the switch
        double build = 0;      // the objects built on the main thread
        unsigned workers = 0;
        struct Picture {
            std::string name;
            int band = 0, bands = 1;
            int width = 0, height = 0;  // pixels asked for
            double start = 0, ms = 0;    // from the start of the rasterising
            bool shown = false;         // its object starts shown: the switch waited for it
        };
        std::vector<Picture> pictures;
    };
    // Waits for that load's workers to finish the pictures it left for after the switch.
    const LoadTimes& lastLoadTimes() const;

    // Reads "scenes/list" (a JSON object {"scenes": [names...]}).
    void loadSceneList();
    const std::vector<std::string>& sceneNames() const { return names_; }
    void setSceneNames(std::vector<std::string> names) { names_ = std::move(names); }
    int sceneIndex(const std::string& name) const;

    bool loadScene(const std::string& name);
    bool loadScene(int index);
    Operation loadSceneAsync(const std::string& name);
    Operation loadSceneAsync(int index);
    const std::string& currentScene() const { return current_; }
    int currentSceneIndex() const { return sceneIndex(current_); }

    // Loads right now; only safe outside a frame (start-up, tests).
    bool loadSceneNow(const std::string& name);

    void setExactLoads(bool on) { exactLoads_ = on; }
    bool exactLoads() const { return exactLoads_; }
    // Asynchronous loads whose worker has not finished or whose scene has not switched in.
    size_t loadsInProgress() const { return loading_.size(); }

    void onEndOfFrame() override;

    // Called after every scene load with the scene's name.
    int addLoadedListener(std::function<void(const std::string&)> fn);
    void removeLoadedListener(int id);

private:
    struct Pending {
        std::string name;
        Operation op;
    };
    // What a worker made of a scene ahead of the switch (SceneManager.cpp).
    struct Prepared;
    struct Loading {
        std::string name;
        Operation op;
        std::shared_ptr<Prepared> prepared;
    };
    static void prepare(Prepared& p, const std::string& name, float density, const std::atomic<bool>& cancel,
                        const std::function<void()>& shownReady);
    bool switchTo(const std::string& name, const nlohmann::json* doc);
    void rasteriseAheadOfGrowth();
    void finishLoads(bool ok);

    World& world_;
    bool exactLoads_ = true;
    std::vector<Loading> loading_;
    std::shared_ptr<Prepared> lastLoad_;
    // The scene loaded at once, whose pictures are rasterised ahead after its first frame.
    std::shared_ptr<const nlohmann::json> ahead_;
    long aheadFrame_ = 0;
    std::vector<std::string> names_;
    std::string current_;
    std::vector<Pending> pending_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> loadedListeners_;
    int nextListener_ = 1;
};

}  // namespace eng
