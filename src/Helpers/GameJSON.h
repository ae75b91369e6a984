// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Helpers {

// The common shape of the game's JSON data: a version, a name and a list of elements.
template <class Element>
struct GeneralJsonFrame {
    std::string version;
    std::string name;
    std::vector<Element> elements;
};

// Reads a JSON resource of the common shape. Element needs an nlohmann `from_json`. A missing or
// malformed resource is logged with its place and leaves the frame empty.
template <class Element>
class GameJSON {
public:
    explicit GameJSON(const std::string& path) : path_(withoutJsonExtension(path)) {
        auto text = eng::Assets::instance().text(path_);
        if (!text) {
            eng::Log::error("GameJSON: no resource " + path_);
            return;
        }
        dataText_ = *text;
        parse();
    }

    const std::string& getName() const { return frame_.name; }
    const std::string& getVersion() const { return frame_.version; }
    const std::vector<Element>& getElements() const { return frame_.elements; }
    // Throws std::out_of_range beyond the elements.
    const Element& getElement(int index) const { return frame_.elements.at(static_cast<size_t>(index)); }
    void print() const { eng::Log::info(dataText_); }

private:
    static std::string withoutJsonExtension(std::string path) {
        for (size_t at; (at = path.find(".json")) != std::string::npos;) path.erase(at, 5);
        return path;
    }

    void parse() {
        nlohmann::json document;
        try {
            document = nlohmann::json::parse(dataText_);
        } catch (const nlohmann::json::parse_error& e) {
            eng::Log::error(path_ + ": at byte " + std::to_string(e.byte) + ": not JSON");
            return;
        } catch (const nlohmann::json::exception& e) {  // a number beyond any double
            eng::Log::error(path_ + ": " + e.what());
            return;
        }
        frame_.version = labelOf(document, "version");
        frame_.name = labelOf(document, "name");
        try {
            readElements(document);
        } catch (const std::exception& e) {
            eng::Log::error(path_ + ": " + e.what() + "; no elements read");
            frame_.elements.clear();
        }
    }

    void readElements(const nlohmann::json& document) {
        auto it = document.is_object() ? document.find("elements") : document.end();
        if (it == document.end()) throw std::invalid_argument("elements: missing");
        if (!it->is_array()) throw std::invalid_argument("elements: expected a list");
        for (size_t i = 0; i < it->size(); ++i) {
            try {
                frame_.elements.push_back((*it)[i].get<Element>());
            } catch (const nlohmann::json::exception& e) {
                throw std::invalid_argument("elements[" + std::to_string(i) + "]: " + e.what());
            }
        }
    }

    static std::string labelOf(const nlohmann::json& document, const char* key) {
        if (!document.is_object()) return {};
        auto it = document.find(key);
        return it != document.end() && it->is_string() ? it->get<std::string>() : std::string();
    }

    std::string path_;
    std::string dataText_;
    GeneralJsonFrame<Element> frame_;
};

}  // namespace Helpers
