// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <thread>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/Sprite.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/core/Log.h"
#include "engine/scene/JsonFloats.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneReader.h"

namespace eng {

using nlohmann::json;

SceneManager::SceneManager(World& w) : world_(w) {}

void SceneManager::loadSceneList() {
    auto text = Assets::instance().text("scenes/list");
    if (!text) {
        Log::error("scene list scenes/list: not found");
        return;
    }
    try {
        json j = json::parse(*text);
        std::vector<std::string> names;
        if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array()) {
            Log::error("scene list scenes/list: expected {\"scenes\": [names]}");
            return;
        }
        for (size_t i = 0; i < j["scenes"].size(); ++i) {
            if (j["scenes"][i].is_string()) names.push_back(j["scenes"][i].get<std::string>());
            else Log::error("scene list scenes/list: scenes[" + std::to_string(i) + "]: expected a name");
        }
        names_ = std::move(names);
    } catch (const json::exception& e) {
        Log::error(std::string("scene list scenes/list: not valid JSON: ") + e.what());
    }
}

int SceneManager::sceneIndex(const std::string& name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

namespace {
SceneManager::PictureHooks pictureHooks;
}  // namespace

struct SceneManager::Prepared {
    json doc;  // null when the file is missing or broken (the switch reads it again and says why)
    // The document and the pictures of the objects it shows are ready: the scene may switch in
    // while the workers go on with the pictures of what it hides.
    std::shared_future<void> ready;
    std::shared_future<void> finished;  // every picture is made and the workers are done
    std::chrono::steady_clock::time_point asked = std::chrono::steady_clock::now();
    LoadTimes times;
    double since() const {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
    }
};

bool SceneManager::loadSceneNow(const std::string& name) { return switchTo(name, nullptr); }

// doc: what a worker parsed already, else null to read and parse the file here.
bool SceneManager::switchTo(const std::string& name, const json* prepared) {
    if (sceneIndex(name) < 0 && !Assets::instance().exists("scenes/" + name, {".json"})) {
        Log::error("scene " + name + ": no such scene; staying in " + (current_.empty() ? "nothing" : current_));
        return false;
    }
    json parsed;
    const bool atOnce = !prepared;
    if (!prepared || prepared->is_null()) {
        auto text = Assets::instance().text("scenes/" + name);
        if (!text) {
            Log::error("scene " + name + ": file scenes/" + name + ".json not found; staying in " + current_);
            return false;
        }
        parsed = SceneReader::parse(*text, name);
        if (parsed.is_null()) return false;
        prepared = &parsed;
    }
    // A load done here replaces any still on its way.
    finishLoads(false);
    world_.clearScene();
    current_ = name;
    SceneReader::build(world_, *prepared, name);
    ahead_.reset();
    if (atOnce && pictureHooks.rasterise) {
        ahead_ = std::make_shared<const json>(*prepared);
        aheadFrame_ = world_.frameCount();
    }
    auto listeners = loadedListeners_;
    for (auto& [id, fn] : listeners) fn(name);
    return true;
}

namespace {
// A picture a loading scene names, with the largest scale of the objects naming it; pictures of
// objects that start shown come first.
struct NamedPicture {
    std::shared_ptr<Sprite> sprite;
    float scale;
    bool shown;
};

float scaleOf(const json& obj) {
    auto it = obj.find("scale");
    if (it == obj.end()) return 1.0f;
    if (it->is_number()) return std::abs(it->get<float>());
    if (it->is_array() && it->size() >= 2 && (*it)[0].is_number() && (*it)[1].is_number())
        return std::max(std::abs((*it)[0].get<float>()), std::abs((*it)[1].get<float>()));
    return 1.0f;
}

// Every resource a scene names, by the folder its path starts with, made ready ahead. The walk
// follows the object tree for the scale and visibility of each picture's object.
void warmAssets(const json& j, float scale, bool shown, std::vector<NamedPicture>& pictures,
                const std::atomic<bool>& cancel, int depth = 0) {
    if (cancel.load() || depth > SceneReader::MAX_DEPTH) return;
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        auto starts = [&s](const char* p) { return s.rfind(p, 0) == 0; };
        if (starts("sprites/")) {
            if (auto sprite = Assets::instance().sprite(s)) pictures.push_back({sprite, scale, shown});
        } else if (starts("sounds/") || starts("music/") || starts("MultilangSounds/")) {
            Assets::instance().clip(s);
        } else if (starts("fonts/")) {
            Assets::instance().font(s);
        } else if (starts("skeletons/")) {
            Assets::instance().text(s);
        }
    } else if (j.is_object()) {
        if (j.contains("components") || j.contains("children")) {  // an object of the scene tree
            scale *= scaleOf(j);
            auto active = j.find("active");
            if (active != j.end() && active->is_boolean() && !active->get<bool>()) shown = false;
        }
        for (auto& v : j) warmAssets(v, scale, shown, pictures, cancel, depth + 1);
    } else if (j.is_array()) {
        for (auto& v : j) warmAssets(v, scale, shown, pictures, cancel, depth + 1);
    }
}

// The main camera's half height in world units as the scene file gives it; 0 when it gives none.
float mainCameraHalfHeight(const json& doc, int depth = 0) {
    if (depth > SceneReader::MAX_DEPTH) return 0;
    if (doc.is_object()) {
        auto tag = doc.find("tag");
        auto components = doc.find("components");
        if (tag != doc.end() && *tag == "MainCamera" && components != doc.end() && components->is_array())
            for (auto& c : *components)
                if (c.is_object() && c.value("type", "") == "Camera") {
                    auto size = c.find("orthographicSize");
                    return size != c.end() && size->is_number() ? size->get<float>() : 5.0f;
                }
    }
    if (doc.is_object() || doc.is_array())
        for (auto& v : doc)
            if (float h = mainCameraHalfHeight(v, depth + 1); h > 0) return h;
    return 0;
}

// Rasterises the pictures on a few workers, each once at its largest scale: those of objects
// the file shows first, the longest pieces first so that the workers finish together (a big
// picture is cut into bands that several workers share); then the rest in the order the file
// names them, as what a scene shows first of what it hides (its first game, that game's panel)
// tends to come first. `shownDone`
// (when given) runs on the worker that finishes the last piece of the shown pictures, while the
// others go on with the rest.
void rasterisePictures(std::vector<NamedPicture> pictures, float density, const std::atomic<bool>& cancel,
                       void (*rasterise)(const std::shared_ptr<Sprite>&, float) = nullptr,
                       SceneManager::LoadTimes* times = nullptr, const std::function<void()>& shownDone = {}) {
    const bool banded = !rasterise && pictureHooks.bands && pictureHooks.rasteriseBand && pictureHooks.endBands;
    if (!rasterise) rasterise = pictureHooks.rasterise;
    if (!rasterise || !(density > 0) || pictures.empty()) {
        if (shownDone) shownDone();
        return;
    }
    std::vector<NamedPicture> once;
    for (auto& p : pictures) {
        auto same = std::find_if(once.begin(), once.end(), [&](const NamedPicture& o) { return o.sprite == p.sprite; });
        if (same == once.end()) {
            once.push_back(p);
        } else {
            same->scale = std::max(same->scale, p.scale);
            same->shown = same->shown || p.shown;
        }
    }
    // Pictures far bigger than the screen are left to the draw, which knows their real size.
    constexpr float MOST_SCALE = 4.0f;
    struct Piece {
        size_t picture;
        float density;
        int band, bands;
        float cost;  // pixels
    };
    std::vector<Piece> pieces;
    for (size_t i = 0; i < once.size(); ++i) {
        const NamedPicture& p = once[i];
        float d = density * std::clamp(p.scale, 0.05f, MOST_SCALE);
        int bands = banded ? std::max(1, pictureHooks.bands(*p.sprite, d)) : 1;
        float cost = p.sprite->width * p.sprite->height * d * d / static_cast<float>(bands);
        for (int b = 0; b < bands; ++b) pieces.push_back({i, d, b, bands, cost});
    }
    std::stable_sort(pieces.begin(), pieces.end(), [&](const Piece& a, const Piece& b) {
        bool as = once[a.picture].shown, bs = once[b.picture].shown;
        if (as != bs) return as;
        return as ? a.cost > b.cost : a.picture < b.picture;
    });
    std::atomic<size_t> shownLeft{static_cast<size_t>(
        std::count_if(pieces.begin(), pieces.end(), [&](const Piece& p) { return once[p.picture].shown; }))};
    std::once_flag shownOnce;
    auto shownFinished = [&] {
        if (shownDone) std::call_once(shownOnce, shownDone);
    };
    if (shownLeft.load() == 0) shownFinished();
    std::atomic<size_t> next{0};
    using Clock = std::chrono::steady_clock;
    const Clock::time_point began = Clock::now();
    auto msSince = [began](Clock::time_point t) { return std::chrono::duration<double, std::milli>(t - began).count(); };
    if (times) times->pictures.assign(pieces.size(), {});
    auto work = [&] {
        for (size_t i = next++; i < pieces.size() && !cancel.load(); i = next++) {
            const Piece& piece = pieces[i];
            const std::shared_ptr<Sprite>& sprite = once[piece.picture].sprite;
            Clock::time_point start = Clock::now();
            try {
                if (piece.bands > 1) pictureHooks.rasteriseBand(sprite, piece.density, piece.band, piece.bands);
                else rasterise(sprite, piece.density);
            } catch (...) {
                // Left to the draw, which rasterises it itself and says what is wrong.
            }
            if (times) {
                times->pictures[i] = {sprite->name, piece.band, piece.bands, static_cast<int>(std::ceil(sprite->width * piece.density)),
                                      static_cast<int>(std::ceil(sprite->height * piece.density)), msSince(start),
                                      msSince(Clock::now()) - msSince(start), once[piece.picture].shown};
            }
            if (once[piece.picture].shown && --shownLeft == 0) shownFinished();
        }
    };
    if constexpr (!WORKER_THREADS) {
        work();
    } else {
        unsigned helpers = std::min(SceneManager::RASTER_WORKERS, std::max(1u, std::thread::hardware_concurrency() / 2)) - 1;
        if (times) times->workers = helpers + 1;
        auto done = pictureHooks.workerDone;
        std::vector<std::thread> team;
        for (unsigned t = 0; t < helpers; ++t)
            team.emplace_back([&work, done] {
                work();
                if (done) done();
            });
        work();  // the calling worker's own leftovers are freed as it ends (BackgroundTasks, the start)
        for (auto& t : team) t.join();
    }
    for (const Piece& p : pieces)
        if (p.bands > 1 && p.band == 0) pictureHooks.endBands(*once[p.picture].sprite);
    shownFinished();  // cancelled half way: nothing waits for what was not made
}
}  // namespace

void SceneManager::setPictureHooks(PictureHooks hooks) { pictureHooks = hooks; }

void SceneManager::rasteriseAhead(const std::string& name, float pixelsHigh,
                                  void (*rasterise)(const std::shared_ptr<Sprite>&, float),
                                  const std::atomic<bool>& cancel) {
    std::string scene = name;
    if (scene.empty()) {  // the first of the list; a broken list is said when it loads
        auto list = Assets::instance().text("scenes/list");
        json j = list ? json::parse(*list, nullptr, false) : json();
        if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array() || j["scenes"].empty() ||
            !j["scenes"][0].is_string())
            return;
        scene = j["scenes"][0].get<std::string>();
    }
    auto text = Assets::instance().text("scenes/" + scene);
    if (!text || cancel.load()) return;
    json doc = json::parse(*text, nullptr, false);  // a broken file is said when it loads
    if (doc.is_discarded()) return;
    float halfHeight = mainCameraHalfHeight(doc);
    if (!(halfHeight > 0) || !(pixelsHigh > 0)) return;
    std::vector<NamedPicture> pictures;
    warmAssets(doc, 1.0f, true, pictures, cancel);
    // 100 design pixels to the world unit.
    rasterisePictures(std::move(pictures), pixelsHigh / (2.0f * halfHeight) / 100.0f, cancel, rasterise);
}

void SceneManager::rasteriseAheadOfGrowth() {
    std::shared_ptr<const json> doc = std::move(ahead_);
    ahead_.reset();
    auto* tasks = world_.findService<BackgroundTasks>();
    float density = pictureHooks.density ? pictureHooks.density(world_) : 0.0f;
    if (!tasks || !(density > 0)) return;
    // The scene's files are all read by now: this walk only finds them in the caches.
    std::atomic<bool> never{false};
    std::vector<NamedPicture> pictures;
    warmAssets(*doc, 1.0f, true, pictures, never);
    std::erase_if(pictures, [&](const NamedPicture& p) {
        return pictureHooks.wanted && !pictureHooks.wanted(*p.sprite, density * p.scale);
    });
    if (pictures.empty()) return;
    tasks->run([pictures = std::move(pictures), density](const std::atomic<bool>& cancel) {
        rasterisePictures(pictures, density, cancel);
        if (pictureHooks.workerDone) pictureHooks.workerDone();
    });
}

void SceneManager::prepare(Prepared& p, const std::string& name, float density, const std::atomic<bool>& cancel,
                           const std::function<void()>& shownReady) {
    double mark = p.since();
    auto lap = [&p, &mark](double& phase) {
        double now = p.since();
        phase = now - mark;
        mark = now;
    };
    auto text = Assets::instance().text("scenes/" + name);
    lap(p.times.read);
    if (!text || cancel.load()) return;
    // No log here: a broken file is parsed again on the main thread, which says what is wrong.
    json doc = json::parse(*text, nullptr, false);
    lap(p.times.parse);
    if (doc.is_discarded() || leaveOutNumbersBeyondFloats(doc) > 0) return;
    std::vector<NamedPicture> pictures;
    warmAssets(doc, 1.0f, true, pictures, cancel);
    lap(p.times.assets);
    p.doc = std::move(doc);  // not touched here again once shownReady has run
    rasterisePictures(std::move(pictures), density, cancel, nullptr, &p.times, shownReady);
    lap(p.times.raster);
}

const SceneManager::LoadTimes& SceneManager::lastLoadTimes() const {
    static const LoadTimes none;
    if (!lastLoad_) return none;
    lastLoad_->finished.wait();
    return lastLoad_->times;
}

void SceneManager::finishLoads(bool ok) {
    auto all = std::move(loading_);
    loading_.clear();
    for (auto& l : all) {
        l.op->progress = 1;
        l.op->done = true;
        l.op->failed = !ok;
    }
}

int SceneManager::addLoadedListener(std::function<void(const std::string&)> fn) {
    loadedListeners_.push_back({nextListener_, std::move(fn)});
    return nextListener_++;
}

void SceneManager::removeLoadedListener(int id) {
    std::erase_if(loadedListeners_, [id](auto& l) { return l.first == id; });
}

bool SceneManager::loadScene(const std::string& name) {
    if (!world_.inFrame()) return loadSceneNow(name);
    if (sceneIndex(name) < 0 && !Assets::instance().exists("scenes/" + name, {".json"})) {
        Log::error("scene " + name + ": no such scene; staying in " + current_);
        return false;
    }
    pending_.push_back({name, std::make_shared<OperationState>()});
    return true;
}

bool SceneManager::loadScene(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) {
        Log::error("scene number " + std::to_string(index) + ": no such scene; staying in " + current_);
        return false;
    }
    return loadScene(names_[static_cast<size_t>(index)]);
}

Operation SceneManager::loadSceneAsync(const std::string& name) {
    auto op = std::make_shared<OperationState>();
    if (sceneIndex(name) < 0 && !Assets::instance().exists("scenes/" + name, {".json"})) {
        Log::error("scene " + name + ": no such scene; staying in " + current_);
        op->done = op->failed = true;
        return op;
    }
    auto prepared = std::make_shared<Prepared>();
    auto* tasks = world_.findService<BackgroundTasks>();
    if (!tasks) {
        pending_.push_back({name, op});
        return op;
    }
    auto done = std::make_shared<std::promise<void>>();
    prepared->ready = done->get_future().share();
    float density = pictureHooks.density ? pictureHooks.density(world_) : 0.0f;
    auto end = std::make_shared<std::promise<void>>();
    prepared->finished = end->get_future().share();
    tasks->run([prepared, done, end, name, density](const std::atomic<bool>& cancel) {
        auto handedOver = std::make_shared<std::atomic<bool>>(false);
        auto once = std::make_shared<std::once_flag>();
        auto handOver = [prepared, done, handedOver, once] {
            std::call_once(*once, [&] {
                prepared->times.shownReady = prepared->since();
                handedOver->store(true);
                done->set_value();
            });
        };
        try {
            prepare(*prepared, name, density, cancel, handOver);
        } catch (...) {
            // The switch reads the file again and says what is wrong.
            if (!handedOver->load()) prepared->doc = nullptr;
        }
        handOver();
        if (pictureHooks.workerDone && density > 0) pictureHooks.workerDone();
        prepared->times.workerDone = prepared->since();
        end->set_value();
    });
    loading_.push_back({name, op, prepared});
    return op;
}

Operation SceneManager::loadSceneAsync(int index) {
    if (index < 0 || index >= static_cast<int>(names_.size())) {
        Log::error("scene number " + std::to_string(index) + ": no such scene; staying in " + current_);
        auto op = std::make_shared<OperationState>();
        op->done = op->failed = true;
        return op;
    }
    return loadSceneAsync(names_[static_cast<size_t>(index)]);
}

void SceneManager::onEndOfFrame() {
    if (ahead_ && world_.frameCount() > aheadFrame_ && pending_.empty() && loading_.empty()) rasteriseAheadOfGrowth();
    if (!loading_.empty() && pending_.empty()) {
        // Only the newest asynchronous load switches in, once its worker is done.
        Loading& last = loading_.back();
        if (exactLoads_) last.prepared->finished.wait();  // every picture, so each run draws the same
        if (last.prepared->ready.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        std::string name = last.name;
        std::shared_ptr<Prepared> prepared = last.prepared;
        auto ops = loading_;
        prepared->times.switchStart = prepared->since();
        bool ok = switchTo(name, &prepared->doc);
        prepared->times.build = prepared->since() - prepared->times.switchStart;
        lastLoad_ = prepared;
        prepared->doc = nullptr;  // built; the workers still at the hidden pictures never read it
        for (auto& l : ops) {
            l.op->progress = 1;
            l.op->done = true;
            l.op->failed = !ok;
        }
        loading_.clear();
        return;
    }
    if (pending_.empty()) return;
    // Only the last request counts, as a later change replaces an earlier one.
    auto all = std::move(pending_);
    pending_.clear();
    bool ok = loadSceneNow(all.back().name);
    for (auto& p : all) {
        p.op->progress = 1;
        p.op->done = true;
        p.op->failed = !ok;
    }
}

}  // namespace eng
