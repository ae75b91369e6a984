// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include "Model/MultilanguageSounds.h"

#include <algorithm>
#include <stdexcept>

#include "Model/CurrentLanguage.h"
#include "Model/JsonShape.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"

namespace Model {

namespace {

// Fills a grid of voice clips indexed by group, language and position, and answers lookups from
// it. The constructor finds the table text and hands it to read, which parses it into records and
// lets loadClips resolve each file name and fetch its clip. hashKeys and sounds share the group
// index, so the number getGroupID finds in one is used to index the other. getSound asks for the
// current language on each call, so a language change needs no reload.
std::vector<std::string> splitAtBars(const std::string& entry) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t bar; (bar = entry.find('|', from)) != std::string::npos; from = bar + 1)
        parts.push_back(entry.substr(from, bar - from));
    parts.push_back(entry.substr(from));
    return parts;
}

}  // namespace

MultilanguageSounds::MultilanguageSounds() : languages{"ENG", "SPA"}, sourcePath("Game/") {
    // The folder that supplies the table also becomes the prefix of every clip path, so a table
    // found in Model/ takes its voices from Model/ as well, not from Game/.
    auto text = eng::Assets::instance().text(sourcePath + TABLE_NAME);
    if (!text) {
        sourcePath = "Model/";
        text = eng::Assets::instance().text(sourcePath + TABLE_NAME);
    }
    if (!text) {
        eng::Log::error(std::string("sound table: neither Game/") + TABLE_NAME + " nor Model/" + TABLE_NAME +
                        " exists; the table is empty");
        return;
    }
    dataText = *text;
    read(sourcePath + TABLE_NAME);
}

void MultilanguageSounds::Init() {
    // A table left empty by a failed load still counts as created, so later calls do not try again
    // until the instance is reset.
    if (instance) return;
    instance.reset(new MultilanguageSounds());
}

void MultilanguageSounds::read(const std::string& file) {
    // loadClips fills the table only once every entry has been read, so a failure leaves it empty.
    try {
        json = MultilanguageSoundJsonFrame::read(nlohmann::json::parse(dataText));
        loadClips();
    } catch (const nlohmann::json::parse_error& e) {
        // parse_error also derives from std::exception, so it has to be caught first; it alone
        // carries the byte offset that JsonShape::place needs.
        eng::Log::error(file + ": " + JsonShape::place(dataText, e.byte) + ": not JSON; the sound table is empty");
        json = {};
    } catch (const std::exception& e) {
        eng::Log::error(file + ": " + e.what() + "; the sound table is empty");
        // json may already be filled when loadClips throws; clearing it keeps it in step with the
        // empty sounds and hashKeys.
        json = {};
    }
}

void MultilanguageSounds::loadClips() {
    size_t longest = 0;
    // Every row is padded to the longest group. With groups of 2 and 3 paths, position 2 of the
    // shorter one is an empty clip, while position 3 throws in getSound for both.
    for (auto& group : json.groupSounds) longest = std::max(longest, group.paths.size());
    std::vector<std::vector<std::vector<Clip>>> cells(
        json.groupSounds.size(), std::vector<std::vector<Clip>>(languages.size(), std::vector<Clip>(longest)));
    std::vector<std::string> keys;
    for (size_t g = 0; g < json.groupSounds.size(); ++g) {
        const auto& group = json.groupSounds[g];
        keys.push_back(group.nameID);
        for (size_t j = 0; j < languages.size(); ++j) {
            for (size_t k = 0; k < group.paths.size(); ++k) {
                // "hi|hola" gives "hi" for language 0 and "hola" for language 1; a plain "hi" is
                // looked up under that same name in both the ENG and the SPA folder.
                std::string name = fileName(group.paths[k], j,
                                            "groupSounds[" + std::to_string(g) + "].paths[" + std::to_string(k) + "]");
                // An empty piece, such as the one after the bar in "hi|", leaves the cell empty
                // without an error in the log.
                if (name.empty()) continue;
                std::string clipPath = sourcePath + PATH + languages[j] + "/" + name;
                cells[g][j][k] = eng::Assets::instance().clip(clipPath);
                // The child would touch and hear nothing; whoever ships the table must hear of it.
                if (!cells[g][j][k])
                    eng::Log::error(sourcePath + TABLE_NAME + ": groupSounds[" + std::to_string(g) + "].paths[" +
                                    std::to_string(k) + "]: no voice clip " + clipPath + " (.ogg or .wav); it stays silent");
            }
        }
    }
    sounds = std::move(cells);
    hashKeys = std::move(keys);
}

std::string MultilanguageSounds::fileName(const std::string& entry, size_t language, const std::string& where) const {
    auto parts = splitAtBars(entry);
    if (parts.size() == 1) return entry;
    // Surplus pieces are ignored. With two languages any entry with a bar has enough pieces; a
    // third language would make two-piece entries throw, and read would then leave the whole table
    // empty.
    if (language >= parts.size())
        throw std::out_of_range(where + ": \"" + entry + "\" names no file for " + languages[language]);
    return parts[language];
}

MultilanguageSounds::Clip MultilanguageSounds::getSound(const std::string& name, int index) const {
    int g = getGroupID(name);
    if (g < 0) throw std::out_of_range("sound table: no group \"" + name + "\"");
    int language = currentLanguage();
    const auto& byLanguage = sounds[static_cast<size_t>(g)];
    // A language with texts but no voices of its own (Portuguese) speaks with the English ones.
    if (language > 0 && static_cast<size_t>(language) >= byLanguage.size()) language = 0;
    // Language 2 has just become 0, so with the two folders of the constructor only a negative
    // number still fails here.
    if (language < 0 || static_cast<size_t>(language) >= byLanguage.size())
        throw std::out_of_range("sound table: no voice folder for language " + std::to_string(language));
    const auto& clips = byLanguage[static_cast<size_t>(language)];
    if (index < 0 || static_cast<size_t>(index) >= clips.size())
        throw std::out_of_range("sound table: no position " + std::to_string(index) + " in any group");
    return clips[static_cast<size_t>(index)];
}

void MultilanguageSounds::print() const { eng::Log::info(dataText); }

int MultilanguageSounds::getGroupID(const std::string& name) const {
    // The first match wins: if two groups share a name, the later one cannot be reached by name.
    for (size_t g = 0; g < hashKeys.size(); ++g)
        if (hashKeys[g] == name) return static_cast<int>(g);
    return -1;
}

}  // namespace Model
