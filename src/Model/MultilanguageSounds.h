// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Model/MultilanguageSoundsJson.h"
#include "engine/assets/AudioClip.h"

namespace Model {

// Localized voice clips by group name and position, answered in the current language of the
// language manager. A plain object; every clip is loaded once, by Init.
class MultilanguageSounds {
public:
    using Clip = std::shared_ptr<eng::AudioClip>;

    static constexpr const char* PATH = "MultilangSounds/";
    static constexpr int AUDIO_INST_CORRECT = 0;
    static constexpr int AUDIO_INST_TRY_AGAIN = 1;
    static constexpr int AUDIO_INST_WELCOME = 2;
    std::vector<std::string> languages;
    std::string dataText;
    MultilanguageSoundJsonFrame json;
    // [group][language][position]; a cell without a clip is empty.
    std::vector<std::vector<std::vector<Clip>>> sounds;
    std::vector<std::string> hashKeys;
    std::string sourcePath;
    static inline std::unique_ptr<MultilanguageSounds> instance;

    static constexpr const char* TABLE_NAME = "multilanguage-sounds";

    // Creates the table when there is none. A missing or malformed resource is logged and gives
    // an empty table, whose lookups throw.
    static void Init();
    static void resetForTests() { instance.reset(); }

    // Empty when the cell holds no clip; throws std::out_of_range for an unknown group, a position
    // beyond the longest group or a language without a folder.
    Clip getSound(const std::string& name, int index) const;
    void print() const;

private:
    MultilanguageSounds();
    void read(const std::string& file);
    void loadClips();
    std::string fileName(const std::string& entry, size_t language, const std::string& where) const;
    int getGroupID(const std::string& name) const;
};

}  // namespace Model
