#include <fstream>
#include <regex>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace eng {

std::shared_ptr<Sprite> Assets::sprite(const std::string& path) {
    auto it = sprites_.find(path);
    if (it != sprites_.end()) return it->second;
    std::string file = resolve(path, spriteExtensions());
    std::shared_ptr<Sprite> s;
    if (!file.empty()) {
        s = std::make_shared<Sprite>();
        s->name = path;
        s->file = file;
        std::ifstream in(file);
        std::string head(4096, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        std::smatch m;
        static const std::regex w(R"(<svg[^>]*\bwidth=\"([0-9.]+))"), h(R"(<svg[^>]*\bheight=\"([0-9.]+))");
        if (std::regex_search(head, m, w)) s->width = std::stof(m[1]);
        if (std::regex_search(head, m, h)) s->height = std::stof(m[1]);
    }
    sprites_[path] = s;
    return s;
}

std::shared_ptr<AudioClip> Assets::clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    std::string file = resolve(path, clipExtensions());
    std::shared_ptr<AudioClip> c;
    if (!file.empty()) {
        c = std::make_shared<AudioClip>();
        c->name = path;
        c->file = file;
    }
    clips_[path] = c;
    return c;
}

std::shared_ptr<Font> Assets::font(const std::string& path) {
    auto it = fonts_.find(path);
    if (it != fonts_.end()) return it->second;
    std::string file = resolve(path, fontExtensions());
    std::shared_ptr<Font> f;
    if (!file.empty()) {
        f = std::make_shared<Font>();
        f->name = path;
        f->file = file;
    }
    fonts_[path] = f;
    return f;
}

}  // namespace eng
