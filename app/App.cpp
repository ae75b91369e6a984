// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "app/App.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include "app/Monkey.h"
#include "app/Options.h"
#include "engine/focus/Focus.h"
#include "app/ScenarioRunner.h"
#include "app/Services.h"
#include "engine/assets/Assets.h"
#include "engine/core/BackgroundTasks.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/SpriteRaster.h"
#include "engine/scene/SceneManager.h"

namespace toyshop {

namespace {

std::unique_ptr<eng::Platform> makePlatform(const Options& o) {
    if (!o.headless) return makeWindowPlatform(o);
    eng::HeadlessPlatform::Options h;
    // Headless runs default to the reference screen the art is judged at; a size asked for is kept,
    // the window's default size included.
    h.width = o.windowGiven ? o.width : 1920;
    h.height = o.windowGiven ? o.height : 1080;
    h.dataDir = o.dataDir;
    return std::make_unique<eng::HeadlessPlatform>(h);
}

// A worker rasterising the first scene's pictures while the window opens; the first frame's
// draw uploads what it made.
class StartPictures {
public:
    void start(const std::string& scene, float pixelsHigh) {
        // A browser page without threads rasterises as its first frame draws.
        if (!eng::WORKER_THREADS) return;
        thread_ = std::thread([this, scene, pixelsHigh] {
            eng::SceneManager::rasteriseAhead(
                scene, pixelsHigh, [](const std::shared_ptr<eng::Sprite>& s, float d) { eng::SpriteRaster::prepare(s, d); },
                cancel_);
            eng::SpriteRaster::workerDone();
        });
    }
    void finish() {
        if (thread_.joinable()) thread_.join();
    }
    ~StartPictures() {
        cancel_.store(true);
        finish();
    }

private:
    std::atomic<bool> cancel_{false};
    std::thread thread_;
};

int runFor(eng::Engine& engine, float seconds) {
    double end = engine.world().time() + seconds;
    while (engine.world().time() + 1e-6 < end && engine.frame()) {
    }
    return 0;
}

// Every scene the list names, for a message.
std::string listed(const std::vector<std::string>& names) {
    std::string out;
    for (auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none (the scene list is empty)" : out;
}

int runGame(int argc, char** argv) {
    Options o;
    if (auto err = parseOptions(argc, argv, o)) {
        std::fprintf(stderr, "toyshop: %s\n%s", err->c_str(), usage());
        return 2;
    }
    if (o.help || o.version) {
        std::fputs((o.help ? helpText() : versionText()).c_str(), stdout);
        return 0;
    }
    // The session's log opens with what a parent's report needs first: the version and the day,
    // then how the window is drawn and why, the sound driver, the screen and the language.
    if (std::string log = eng::sessionLogPath(o.dataDir); !log.empty()) eng::Log::openFile(log);
    char day[32] = "";
    std::time_t now = std::time(nullptr);
    std::strftime(day, sizeof day, "%Y-%m-%d %H:%M:%S UTC", std::gmtime(&now));
    eng::Log::info(versionText().substr(0, versionText().size() - 1) + ", session of " + day +
                   (eng::Log::filePath().empty() ? "" : ", log in " + eng::Log::filePath()));
    eng::Assets::instance().setRoot(eng::Assets::locateRootOfExecutable(eng::executableDir()));
    // Scripted runs repeat: seed 0 and the fixed clock, in the window as headless.
    bool scripted = o.headless || !o.script.empty();
    uint64_t seed = o.seed.value_or(scripted ? 0 : static_cast<uint64_t>(std::time(nullptr)));
    eng::Random::seed(seed);

    std::vector<std::string> script;
    if (!o.script.empty())
        if (auto err = ScenarioRunner::read(o.script, script)) {
            std::fprintf(stderr, "toyshop: --script %s: %s\n%s", o.script.c_str(), err->c_str(), usage());
            return 2;
        }
    // The first screen's pictures are rasterised beside the opening of the window (which takes
    // the graphics driver a good while), so the first frame only uploads them.
    StartPictures startPictures;
    if (!o.headless)
        startPictures.start(!o.scene.empty() ? o.scene : o.monkey ? "Main" : "",
                            static_cast<float>(std::min(o.width, o.height)));
    // Asked to end (SIGTERM, a closed terminal), the game quits as its quit button does.
    eng::Platform::quitOnSignals();
    std::unique_ptr<eng::Platform> platform = makePlatform(o);
    if (!platform) return 1;
    if (o.kiosk) platform->setKiosk(true);
    eng::Log::info("sound: " + platform->audioDriverName());
    eng::Log::info("screen: " + std::to_string(platform->screenWidth()) + " x " +
                   std::to_string(platform->screenHeight()) + " px" +
                   (o.headless ? " (headless)" : o.fullscreen ? " (full screen)" : " (window)"));
    // On the heap: a browser's frame loop outlives this function's stack (Platform::runLoop).
    auto engineOwner = std::make_unique<eng::Engine>(*platform);
    eng::Engine& engine = *engineOwner;
    installServices(engine.world());
    if (o.switchPlay) {
        int kept = platform->settings().get(eng::Focus::SWITCH_SETTING, 0);
        eng::Focus::of(engine.world())
            .setSwitchSeconds(kept > 0 && kept <= eng::Focus::MAX_SWITCH_SECONDS ? kept : eng::Focus::DEFAULT_SWITCH_SECONDS,
                              false);
    }

    auto& scenes = eng::SceneManager::of(engine.world());
    scenes.loadSceneList();
    if (!o.scene.empty() && scenes.sceneIndex(o.scene) < 0 && !eng::Assets::instance().exists("scenes/" + o.scene, {".json"})) {
        std::fprintf(stderr, "toyshop: --scene %s: no such scene; the scenes are %s\n", o.scene.c_str(),
                     listed(scenes.sceneNames()).c_str());
        return 2;
    }
    // In play the next scene loads on worker threads while the frames go on; a scripted run
    // waits for it at the end of the frame, so it switches at the same frame every time.
    scenes.setExactLoads(scripted);
    // The monkey plays the main screen unless told otherwise; the game itself opens on the first
    // scene of the list, the intro.
    std::string first = !o.scene.empty() ? o.scene
                        : o.monkey || scenes.sceneNames().empty() ? "Main"
                                                                   : scenes.sceneNames().front();
    startPictures.finish();
    if (!scenes.loadSceneNow(first)) return 1;

    int code = 0;
    if (o.monkey) {
        code = Monkey(engine, seed, o.drawEvery, o.monkeyGrownUp).run(o.seconds);
    } else if (!o.script.empty()) {
        ScenarioRunner runner(engine);
        runner.setScript(o.script, script);
        code = runner.run();
        if (code == 0 && o.seconds) runFor(engine, *o.seconds);
    } else if (o.seconds) {
        runFor(engine, *o.seconds);
    } else {
        eng::Engine* e = engineOwner.get();
        platform->runLoop([e] { return e->frame(); });
    }
    if (code == 0 && eng::Log::count(eng::LogLevel::Error) > 0) {
        std::fprintf(stderr, "toyshop: %d error line(s) in the log\n", eng::Log::count(eng::LogLevel::Error));
        code = 1;
    }
    if (int sig = eng::Platform::quitSignal()) code = 128 + sig;  // as a shell reports a process a signal ended
    return code;
}

}  // namespace

int runApp(int argc, char** argv) {
    int code = runGame(argc, argv);
    // Background work the world's end left running may still use what static destructors would
    // tear down (the HTTP library): the process ends here, its output written, without them.
    if (eng::BackgroundTasks::abandoned() > 0) {
        std::fflush(nullptr);
        std::_Exit(code);
    }
    return code;
}

}  // namespace toyshop
