// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct Sprite;
struct AudioClip;
struct Font;

// Resources addressed by path without extension under resources/. A path that does not start
// with "Game/" or "Model/" is looked up under "Game/" first, then under "Model/". Every asset is
// loaded once and shared.
//
// Any thread may ask for assets (a scene loading in the background reads, checks and decodes
// its pictures and sounds ahead of the main thread). Each cache is looked up and filled under
// one lock, while the file work itself runs outside it, so the main thread never waits for a
// file another thread is reading; when two threads make the same asset at once the first one
// kept is the one both get. setRoot and clearCache are for start-up and tests, with no load
// running.
class Assets {
public:
    static Assets& instance();

    void setRoot(const std::string& dir);
    const std::string& root() const { return root_; }
    // Finds the resources folder of the running executable from the folder it really is in
    // (eng::executableDir(), never the current folder): $TOYSHOP_RESOURCES, else the first of
    // locateRoot(exeDir).
    static std::string locateRootOfExecutable(const std::string& exeDir);
    // The resources folder for an executable in exeDir: resources/ beside it, then
    // ../share/toyshop/resources (any install prefix), then the prefixes the game is installed
    // to, and the source tree only for an executable of the build tree. Empty when none holds
    // the game's Model/ folder.
    static std::string locateRoot(const std::string& exeDir);

    // The file of a resource, trying each extension in order; empty when there is none.
    std::string resolve(const std::string& path, const std::vector<std::string>& extensions) const;
    bool exists(const std::string& path, const std::vector<std::string>& extensions) const {
        return !resolve(path, extensions).empty();
    }

    // Scenes, tables and skeletons are well below this; a bigger file is refused with a log line.
    static constexpr size_t MAX_TEXT_BYTES = 16u << 20;

    // Text resources (.xml, .json, .txt or an exact file name).
    std::optional<std::string> text(const std::string& path);
    std::shared_ptr<Sprite> sprite(const std::string& path);
    std::shared_ptr<AudioClip> clip(const std::string& path);
    std::shared_ptr<Font> font(const std::string& path);

    void clearCache();

    // What the kept pictures hold: how many sprites are kept, how many of them have a texture,
    // and the bytes of those textures (four a pixel).
    struct PictureMemory {
        size_t sprites = 0, textures = 0, textureBytes = 0;
    };
    PictureMemory pictureMemory() const;

    static const std::vector<std::string>& textExtensions();
    static const std::vector<std::string>& spriteExtensions();
    static const std::vector<std::string>& clipExtensions();
    static const std::vector<std::string>& fontExtensions();

private:
    template <class T>
    std::optional<T> cached(const std::map<std::string, T>& cache, const std::string& path) const;
    template <class T>
    T keep(std::map<std::string, T>& cache, const std::string& path, T made);

    mutable std::mutex mutex_;
    std::string root_;
    std::map<std::string, std::optional<std::string>> texts_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<AudioClip>> clips_;
    std::map<std::string, std::shared_ptr<Font>> fonts_;
};

template <class T>
std::optional<T> Assets::cached(const std::map<std::string, T>& cache, const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = cache.find(path);
    if (it == cache.end()) return std::nullopt;
    return it->second;
}

template <class T>
T Assets::keep(std::map<std::string, T>& cache, const std::string& path, T made) {
    std::lock_guard<std::mutex> lock(mutex_);
    return cache.emplace(path, std::move(made)).first->second;
}

}  // namespace eng
