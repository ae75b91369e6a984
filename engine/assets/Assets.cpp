// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "engine/assets/Assets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/Sprite.h"
#include "engine/core/FileText.h"
#include "engine/core/Log.h"

namespace eng {

namespace fs = std::filesystem;

// The static is built on the first call; C++ makes that initialisation safe even when several
// threads arrive at once.
Assets& Assets::instance() {
    static Assets a;
    return a;
}

// The caches are keyed by resource path, not by file, so entries found under the old folder would
// keep answering if they were not dropped here.
void Assets::setRoot(const std::string& dir) {
    root_ = dir;
    clearCache();
}

namespace {

// The empty check matters because "" / "Model" would be looked up in the current folder. With the
// error code, a folder that can't be examined counts as false instead of throwing.
bool holdsGame(const fs::path& dir) {
    std::error_code ec;
    return !dir.empty() && fs::is_directory(dir / "Model", ec);
}

// Whether dir lies in the folder the game was built in (where the build's executables live).
bool inBuildTree(const fs::path& dir) {
    std::error_code ec;
    fs::path build = fs::weakly_canonical(fs::path(TOYSHOP_BUILD_DIR), ec);
    fs::path d = fs::weakly_canonical(dir, ec);
    // Compares whole path components, so a build folder /a/build matches /a/build/bin but not
    // /a/build2, which a plain string prefix would accept.
    auto [b, _] = std::mismatch(build.begin(), build.end(), d.begin(), d.end());
    return !build.empty() && b == build.end();
}

}  // namespace

std::string Assets::locateRoot(const std::string& exeDir) {
    std::vector<fs::path> candidates;
    // An executable of the build tree plays the tree's own resources, even where an installed
    // package holds older ones; an installed one plays those of its own prefix.
    bool built = exeDir.empty() || inBuildTree(exeDir);
    if (built) candidates.push_back(fs::path(TOYSHOP_SOURCE_RESOURCES));
    if (!exeDir.empty()) {
        fs::path dir(exeDir);
        candidates.push_back(dir / "resources");
        // For /opt/toy/bin this gives /opt/toy/share/toyshop/resources.
        candidates.push_back(dir.parent_path() / "share/toyshop/resources");
    }
    candidates.push_back(fs::path(TOYSHOP_INSTALL_RESOURCES));
    candidates.push_back(fs::path(TOYSHOP_PACKAGE_RESOURCES));
    for (auto& c : candidates)
        if (holdsGame(c)) return c.string();
    return {};
}

std::string Assets::locateRootOfExecutable(const std::string& exeDir) {
    std::error_code ec;
    // The override only has to be a directory: it is not tested for Model/. Any other value falls
    // through to the search.
    if (const char* env = std::getenv("TOYSHOP_RESOURCES"); env && fs::is_directory(env, ec)) return env;
    std::string root = locateRoot(exeDir);
    if (root.empty()) {
        Log::error("resources: no resources folder for the game in " + (exeDir.empty() ? "?" : exeDir) +
                   " (resources/ or ../share/toyshop/resources) nor in " + TOYSHOP_INSTALL_RESOURCES);
        // This folder has just failed the search too; returning it still gives the caller a
        // definite path.
        return TOYSHOP_INSTALL_RESOURCES;
    }
    return root;
}

// Judges the name alone, without touching the disk. Any ".." component is refused, even in
// "a/../b", while a name such as "a..b" passes.
static bool safeRelative(const std::string& path) {
    // Resource names come from data files: never let one climb out of the resources folder.
    fs::path p(path);
    if (p.is_absolute()) return false;
    for (auto& part : p)
        if (part == "..") return false;
    return true;
}

std::string Assets::resolve(const std::string& path, const std::vector<std::string>& extensions) const {
    if (path.empty() || !safeRelative(path)) return {};
    std::vector<std::string> bases;
    if (path.rfind("Game/", 0) == 0 || path.rfind("Model/", 0) == 0) bases = {path};
    else bases = {"Game/" + path, "Model/" + path};
    std::error_code ec;
    // Folders are the outer loop, so for "Toy" the order is Game/Toy.svg, Game/Toy.png, then
    // Model/Toy.svg: a PNG under Game/ wins over an SVG under Model/.
    for (auto& b : bases) {
        fs::path full = fs::path(root_) / b;
        for (auto& ext : extensions) {
            fs::path f = full;
            // Appends rather than replaces, so "toy.v2" becomes "toy.v2.svg" and keeps its own
            // dot.
            f += ext;
            if (fs::is_regular_file(f, ec)) return f.string();
        }
    }
    return {};
}

const std::vector<std::string>& Assets::textExtensions() {
    // The empty extension lets a caller give the exact file name; being last, it is tried only
    // after the others.
    static const std::vector<std::string> e = {".xml", ".json", ".txt", ""};
    return e;
}
const std::vector<std::string>& Assets::spriteExtensions() {
    static const std::vector<std::string> e = {".svg", ".png"};
    return e;
}
const std::vector<std::string>& Assets::clipExtensions() {
    static const std::vector<std::string> e = {".ogg", ".wav"};
    return e;
}
const std::vector<std::string>& Assets::fontExtensions() {
    static const std::vector<std::string> e = {".ttf", ".otf"};
    return e;
}

std::optional<std::string> Assets::text(const std::string& path) {
    // The outer optional says whether the path was asked for before, the inner one whether it had
    // text. A missing or refused file is therefore remembered too, until clearCache.
    if (auto hit = cached(texts_, path)) return *hit;
    std::optional<std::string> result;
    std::string file = resolve(path, textExtensions());
    if (!file.empty()) {
        std::string error;
        result = readFileText(file, MAX_TEXT_BYTES, error);
        if (!result) Log::error("text " + file + ": " + error);
    }
    return keep(texts_, path, std::move(result));
}

Assets::PictureMemory Assets::pictureMemory() const {
    std::lock_guard<std::mutex> lock(mutex_);
    PictureMemory m;
    for (auto& [path, sprite] : sprites_) {
        // A null entry is a remembered miss, not a picture.
        if (!sprite) continue;
        ++m.sprites;
        if (!sprite->texture) continue;
        ++m.textures;
        m.textureBytes += static_cast<size_t>(sprite->textureWidth) * static_cast<size_t>(sprite->textureHeight) * 4;
    }
    return m;
}

// Only the cache's own references go: an asset still held elsewhere lives on, and the next request
// for its path makes a separate object.
void Assets::clearCache() {
    std::lock_guard<std::mutex> lock(mutex_);
    texts_.clear();
    sprites_.clear();
    clips_.clear();
    fonts_.clear();
}

}  // namespace eng
