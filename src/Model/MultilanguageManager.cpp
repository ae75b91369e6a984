// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/MultilanguageManager.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <pugixml.hpp>

#include "Model/MultilanguageText.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

using eng::GameObject;

// Keeps the game's current language and its text table, and rewrites the registered labels when
// the language changes. Init creates the single manager, which picks LANG from the settings or the
// device's language and then loads the table, one map of texts per language in file order. Labels
// register themselves and get their text at once through getText; changeLanguage later walks the
// same list. Two settings are kept apart: LANG_KEY holds the language in use, CHOICE_KEY one that
// was explicitly chosen.
TOYSHOP_REGISTER_AS(Model::MultilanguageManager, MultilanguageManager)

namespace Model {

// Codes as deviceLanguageCode returns them: 10 is "en", 34 is "es". A code's position becomes
// LANG, so the order has to match that of the languages in the text table.
const std::vector<int> MultilanguageManager::DEFAULT_LANGS = {10, 34};

namespace {

// Resources are addressed without their extension.
std::string withoutExtension(const std::string& path) {
    auto dot = path.rfind('.');
    return dot == std::string::npos ? path : path.substr(0, dot);
}

std::string lineOf(const std::string& text, ptrdiff_t offset) {
    offset = std::clamp<ptrdiff_t>(offset, 0, static_cast<ptrdiff_t>(text.size()));
    return std::to_string(1 + std::count(text.begin(), text.begin() + offset, '\n'));
}

}  // namespace

// Only the first call has an effect, and `langs` is ignored when a manager already exists. A key
// that occurs twice is logged here and leaves the manager running with an empty table.
void MultilanguageManager::Init(const std::optional<std::vector<int>>& langs) {
    if (initFlag) return;
    initFlag = true;
    if (instance) return;
    GameObject* holder = eng::World::current().createObject("[MultilanguageText]");
    auto* manager = holder->addComponent<MultilanguageManager>();
    instance = manager;
    manager->langs = langs.value_or(DEFAULT_LANGS);
    // Needs `langs` to be set, since the device's language is looked up in it.
    manager->loadLenguagePreference();
    try {
        manager->loadData();
    } catch (const DuplicateKeyError& e) {
        eng::Log::error(e.what());
    }
}

// Both have to be cleared: with the flag still set, Init would return without creating a manager.
void MultilanguageManager::resetForTests() {
    instance.reset();
    initFlag = false;
}

// The first manager to wake becomes the instance; one that wakes while another holds that place
// has its object destroyed.
void MultilanguageManager::awake() {
    if (!instance)
        instance = this;
    else if (instance.get() != this)
        world()->destroy(gameObject());
    world()->dontDestroyOnLoad(gameObject());
}

// Null without a platform; the callers then carry on without reading or storing anything.
eng::Settings* MultilanguageManager::settings() const {
    eng::Platform* p = gameObject()->world()->platform();
    return p ? &p->settings() : nullptr;
}

void MultilanguageManager::loadLenguagePreference() {
    eng::Settings* store = settings();
    if (store && store->has(LANG_KEY)) {
        // A value no language has (an old or hand-edited file) counts as no choice made.
        int stored = store->get(LANG_KEY);
        if (stored >= ENG && stored <= POR) {
            LANG = stored;
            logLanguage("as chosen before");
            return;
        }
        eng::Log::warning("settings: " + std::string(LANG_KEY) + " = " + std::to_string(stored) +
                          " is no language; choosing from the device language");
    }
    LANG = 0;
    eng::Platform* p = gameObject()->world()->platform();
    // "es-MX" gives 34, found at position 1 of the default list, so LANG becomes 1; "fr" gives 14,
    // which is not listed, and LANG stays 0.
    int device = deviceLanguageCode(p ? p->deviceLanguage() : "");
    // Entry 0 is the fallback for every language not listed after it, so it is never compared.
    for (size_t i = 1; i < langs.size(); ++i) {
        if (device == langs[i]) {
            LANG = static_cast<int>(i);
            break;
        }
    }
    // Once stored, the result counts as the earlier choice at the next start, even if the device's
    // language has changed by then.
    if (store) store->set(LANG_KEY, LANG);
    logLanguage("from the device's language \"" + (p ? p->deviceLanguage() : std::string()) + "\"");
}

void MultilanguageManager::logLanguage(const std::string& why) const {
    static const char* names[] = {"English", "Spanish", "Portuguese"};
    eng::Log::info(std::string("language: ") + (LANG >= ENG && LANG <= POR ? names[LANG] : "?") + ", " + why);
}

void MultilanguageManager::loadData() {
    // Cleared first, so that each early return leaves an empty table rather than an old one.
    data.clear();
    // A game's own table replaces the shared one as a whole; the two are never merged.
    std::string path = withoutExtension(DEFAULT_GAME_PATH);
    auto text = eng::Assets::instance().text(path);
    if (!text) {
        path = withoutExtension(DEFAULT_MODEL_PATH);
        text = eng::Assets::instance().text(path);
    }
    if (!text) {
        eng::Log::error("text table: neither " + std::string(DEFAULT_GAME_PATH) + " nor " + DEFAULT_MODEL_PATH +
                        " exists; every localized text keeps its designed text");
        return;
    }
    parseTable(*text, path + ".xml");
}

// Appends to `data` and so counts on loadData having cleared it. The position of a <language>
// element is its language index; the element names inside it are the keys.
void MultilanguageManager::parseTable(const std::string& text, const std::string& file) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        eng::Log::error(file + ": line " + lineOf(text, parsed.offset) + ": " + parsed.description() +
                        "; the text table is empty");
        return;
    }
    pugi::xml_node root = doc.child("languages");
    if (!root) {
        eng::Log::error(file + ": expected the root element <languages>; the text table is empty");
        return;
    }
    for (pugi::xml_node language : root.children("language")) {
        auto& texts = data.emplace_back();
        for (pugi::xml_node entry : language.children()) {
            // Loose text between the entries is a node too, but has no name to serve as a key.
            if (entry.type() != pugi::node_element) continue;
            if (!texts.emplace(entry.name(), entry.text().get()).second) {
                // The message is built before the clear, as it needs the size of `data` for the
                // language index. The clear also ends the life of the map behind `texts`.
                std::string where = file + ": line " + lineOf(text, entry.offset_debug()) + ": language " +
                                    std::to_string(data.size() - 1) + ": <" + entry.name() + "> occurs twice";
                data.clear();
                throw DuplicateKeyError(where + "; the text table is empty");
            }
        }
    }
}

// getText comes first: when it throws for an unknown name, the label is not registered and the
// exception reaches the caller.
void MultilanguageManager::addMultilanguageText(MultilanguageText* mt) {
    mt->updateText(getText(mt->nameID));
    multilanguageTexts.emplace_back(mt);
}

void MultilanguageManager::removeMultilanguageText(MultilanguageText* mt) {
    auto it = std::find(multilanguageTexts.begin(), multilanguageTexts.end(), mt);
    if (it != multilanguageTexts.end()) multilanguageTexts.erase(it);
}

// Takes `lang` unchecked; chooseLanguage tests the range before calling. LANG has to be set before
// the loop, because getText reads it.
void MultilanguageManager::changeLanguage(int lang) {
    if (eng::Settings* store = settings()) store->set(LANG_KEY, lang);
    LANG = lang;
    // A label may be destroyed or registered while we write; walk a copy.
    auto labels = multilanguageTexts;
    for (auto& mt : labels) {
        if (!mt) continue;
        // Caught for each label, so that one missing text leaves that label as it is and the
        // others still change.
        try {
            mt->updateText(getText(mt->nameID));
        } catch (const std::out_of_range& e) {
            eng::Log::warning(mt->gameObject()->path() + ": MultilanguageText: " + e.what());
        }
    }
}

void MultilanguageManager::chooseLanguage(int lang) {
    if (lang < ENG || lang > POR) {
        eng::Log::warning("language: " + std::to_string(lang) + " is no language; the choice stays as it was");
        return;
    }
    // Stored besides LANG_KEY, which also receives languages taken from the device; only this key
    // tells parentsChoice that somebody chose.
    if (eng::Settings* store = settings()) store->set(CHOICE_KEY, lang);
    changeLanguage(lang);
}

std::optional<int> MultilanguageManager::parentsChoice() const {
    eng::Settings* store = settings();
    if (!store || !store->has(CHOICE_KEY)) return std::nullopt;
    int lang = store->get(CHOICE_KEY);
    if (lang >= ENG && lang <= POR) return lang;
    eng::Log::warning("settings: " + std::string(CHOICE_KEY) + " = " + std::to_string(lang) +
                      " is no language; the screen starts as if none was chosen");
    return std::nullopt;
}

// An explicit choice wins over the fallback, and with neither the language stays as it is. A
// fallback is stored under LANG_KEY only, so it never passes for a choice later.
void MultilanguageManager::startScreen(std::optional<int> fallback) {
    std::optional<int> lang = parentsChoice();
    if (!lang) lang = fallback;
    if (lang) changeLanguage(*lang);
}

// The reference points into the table and is valid only until `data` is cleared.
const std::string& MultilanguageManager::getText(const std::string& nameID) const {
    // Also catches an empty table, or one with fewer languages than LANG asks for.
    if (LANG < 0 || LANG >= static_cast<int>(data.size()))
        throw std::out_of_range("text table: no language " + std::to_string(LANG));
    const auto& texts = data[static_cast<size_t>(LANG)];
    auto it = texts.find(nameID);
    if (it == texts.end())
        throw std::out_of_range("text table: no text \"" + nameID + "\" in language " + std::to_string(LANG));
    return it->second;
}

int MultilanguageManager::deviceLanguageCode(const std::string& isoCode) {
    // Some codes share a number: "no", "nb" and "nn" are all 26, and "sh", "sr" and "hr" are all
    // 31.
    static const std::map<std::string, int> codes = {
        {"af", 0},  {"ar", 1},  {"eu", 2},  {"be", 3},  {"bg", 4},  {"ca", 5},  {"zh", 6},  {"cs", 7},  {"da", 8},
        {"nl", 9},  {"en", 10}, {"et", 11}, {"fo", 12}, {"fi", 13}, {"fr", 14}, {"de", 15}, {"el", 16}, {"he", 17},
        {"hu", 18}, {"is", 19}, {"id", 20}, {"it", 21}, {"ja", 22}, {"ko", 23}, {"lv", 24}, {"lt", 25}, {"no", 26},
        {"nb", 26}, {"nn", 26}, {"pl", 27}, {"pt", 28}, {"ro", 29}, {"ru", 30}, {"sh", 31}, {"sr", 31}, {"hr", 31},
        {"sk", 32}, {"sl", 33}, {"es", 34}, {"sv", 35}, {"th", 36}, {"tr", 37}, {"uk", 38}, {"vi", 39},
    };
    // "pt-BR" and "pt_BR" speak the language of "pt".
    std::string language = isoCode.substr(0, isoCode.find_first_of("-_"));
    // The keys are lower case, so "ES" has to become "es". The parameter is unsigned because
    // tolower is undefined for negative values.
    std::transform(language.begin(), language.end(), language.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto it = codes.find(language);
    return it == codes.end() ? UNKNOWN_DEVICE_LANGUAGE : it->second;
}

}  // namespace Model
