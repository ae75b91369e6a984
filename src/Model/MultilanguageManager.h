// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <optional>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "GameCommon.h"

namespace eng {
class Settings;
}

namespace Model {

class MultilanguageText;

// A text element that occurs twice in one language of the text table.
class DuplicateKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Decides the language the game speaks, remembers it in the settings, reads the per-language
// text table and keeps every localized label in step with the current language.
class MultilanguageManager : public eng::Component {
public:
    TOYSHOP_COMPONENT(MultilanguageManager)

    static constexpr int ENG = 0;
    static constexpr int SPA = 1;
    static constexpr int POR = 2;

    // Entry i is the device-language code that selects language i.
    std::vector<int> langs;
    static const std::vector<int> DEFAULT_LANGS;
    static constexpr const char* DEFAULT_MODEL_PATH = "Model/multilanguage-text.xml";
    static constexpr const char* DEFAULT_GAME_PATH = "Game/multilanguage-text.xml";

private:
    int LANG = 0;
    void logLanguage(const std::string& why) const;  // the session log's line

public:
    static constexpr const char* LANG_KEY = "LENGUAGE";
    // The language a parent chose in the grown-ups' corner; absent until one is chosen.
    static constexpr const char* CHOICE_KEY = "parents_language";
    std::vector<eng::Ref<MultilanguageText>> multilanguageTexts;

private:
    std::vector<std::unordered_map<std::string, std::string>> data;

public:
    static inline eng::Ref<MultilanguageManager> instance;
    static inline bool initFlag = false;

    // Creates the manager on first call; an absent list means DEFAULT_LANGS.
    static void Init(const std::optional<std::vector<int>>& langs = std::nullopt);
    static void resetForTests();

    void loadLenguagePreference();
    // Throws DuplicateKeyError (and leaves the table empty) when a language repeats an id.
    void loadData();

    void addMultilanguageText(MultilanguageText* mt);
    void removeMultilanguageText(MultilanguageText* mt);
    void changeLanguage(int lang);
    // A parent's choice: kept under CHOICE_KEY, and the language from now on.
    void chooseLanguage(int lang);
    // The stored choice of a parent, when there is a valid one.
    std::optional<int> parentsChoice() const;
    // What a screen speaks when it starts: the parent's choice, else `fallback` (none: as it is).
    void startScreen(std::optional<int> fallback);
    int language() const { return LANG; }
    // The raw text (line-break marks kept); throws std::out_of_range for an unknown id.
    const std::string& getText(const std::string& nameID) const;
    int languageCount() const { return static_cast<int>(data.size()); }

    // Device-language codes: the languages numbered from 0 in alphabetical order of their English
    // names (English 10, French 14, Portuguese 28, Spanish 34, Vietnamese 39; 40 and 41 are kept
    // for the two scripts of Chinese), and UNKNOWN_DEVICE_LANGUAGE for any other.
    static constexpr int UNKNOWN_DEVICE_LANGUAGE = 42;
    static int deviceLanguageCode(const std::string& isoCode);

    void awake() override;
    bool wantsUpdate() const override { return false; }

private:
    eng::Settings* settings() const;
    void parseTable(const std::string& text, const std::string& file);
};

}  // namespace Model
