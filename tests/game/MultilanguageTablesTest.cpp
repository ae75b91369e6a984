// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "Helpers/GameJSON.h"
#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageSounds.h"
#include "Model/MultilanguageStrings.h"
#include "TempResources.h"
#include "TestWorld.h"

using Model::MultilanguageManager;
using Model::MultilanguageSounds;
using Model::MultilanguageStrings;

namespace {

// Checks the string and sound tables that sit beside the language manager, and the generic JSON
// reader. Both tables ask the manager for the current language at lookup time, so a test starts
// the manager first, then the table, and can switch language without loading again. Tables and
// clips are written as temporary files before the matching Init. All three singletons keep their
// state between tests and are reset around each one. Failed loads end up in the log, while failed
// lookups throw.
const char* TEXTS = "<languages><language><a>a</a></language><language><a>a</a></language></languages>";

// The name "toyNames" occurs twice in each language, and the later group has different content, so
// a lookup reveals which of the two was used.
const char* STRINGS = R"({
  "name": "fixture",
  "laguages": [
    {"language": "English", "stringsGroups": [
      {"nameID": "toyNames", "strings": ["ball", "doll", "kite"]},
      {"nameID": "numbers", "strings": ["zero", "one", "two", "three"]},
      {"nameID": "toyNames", "strings": ["shadowed"]}]},
    {"language": "Spanish", "stringsGroups": [
      {"nameID": "toyNames", "strings": ["pelota", "muñeca", "cometa"]},
      {"nameID": "numbers", "strings": ["cero", "uno", "dos", "tres"]},
      {"nameID": "toyNames", "strings": ["oculto"]}]}
  ]
})";

// A path is either one file name shared by the languages or names split by a bar, in language
// order: "doll_en|doll_es" gives doll_en for language 0 and doll_es for language 1.
const char* SOUNDS = R"({
  "name": "fixture",
  "groupSounds": [
    {"nameID": "toyNames", "paths": ["ball", "doll_en|doll_es", "missing"]},
    {"nameID": "prices", "paths": ["one"]},
    {"nameID": "toyNames", "paths": ["shadowed"]}
  ]
})";

struct MultilanguageTablesTest : ::testing::Test {
    TestWorld tw;
    TempResources res;

    void SetUp() override {
        MultilanguageManager::resetForTests();
        MultilanguageStrings::resetForTests();
        MultilanguageSounds::resetForTests();
        res.write("Model/multilanguage-text.xml", TEXTS);
    }
    void TearDown() override {
        MultilanguageStrings::resetForTests();
        MultilanguageSounds::resetForTests();
        MultilanguageManager::resetForTests();
    }
    // The device language must be set before Init, which picks the language from it as long as no
    // choice is stored.
    void startIn(const char* device) {
        tw.platform.setLanguage(device);
        MultilanguageManager::Init();
    }
    // The files are empty because only clip names are compared. No "missing" file is written, and
    // each doll file exists in one language folder only. The "shadowed" files do exist, so wrongly
    // picking the second group would show up as a wrong name. The folder needs its trailing slash,
    // as it is simply joined to the rest.
    void clips(const std::string& folder) {
        for (const char* f : {"ENG/ball", "SPA/ball", "ENG/doll_en", "SPA/doll_es", "ENG/one", "SPA/one",
                              "ENG/shadowed", "SPA/shadowed"})
            res.write(folder + "MultilangSounds/" + f + ".wav", "");
    }
    // An empty clip gets a printable name, so a comparison can expect it without dereferencing
    // null.
    static std::string clipName(const MultilanguageSounds::Clip& c) { return c ? c->name : "(none)"; }
};

}  // namespace

TEST_F(MultilanguageTablesTest, StringsFollowTheCurrentLanguage) {
    res.write("Model/multilanguage-strings.json", STRINGS);
    startIn("es");
    MultilanguageStrings::Init();
    auto& strings = *MultilanguageStrings::instance;
    EXPECT_EQ(strings.getText("numbers", 3), "tres");
    // The table is not initialised again: the same object answers in English from here on.
    MultilanguageManager::instance->changeLanguage(MultilanguageManager::ENG);
    EXPECT_EQ(strings.getText("numbers", 3), "three");
    EXPECT_EQ(strings.getText("toyNames", 1), "doll");  // the first of two equal names wins
    // The name list keeps duplicates and file order, even though lookups reach only the first
    // group of a name.
    EXPECT_EQ(strings.hashNames, (std::vector<std::string>{"toyNames", "numbers", "toyNames"}));
}

TEST_F(MultilanguageTablesTest, StringLookupsOutsideTheTableThrow) {
    res.write("Model/multilanguage-strings.json", STRINGS);
    startIn("en");
    MultilanguageStrings::Init();
    auto& strings = *MultilanguageStrings::instance;
    EXPECT_THROW(strings.getText("colours", 0), std::out_of_range);
    // The group has three strings, so 3 is the first position past its end.
    EXPECT_THROW(strings.getText("toyNames", 3), std::out_of_range);
    EXPECT_THROW(strings.getText("toyNames", -1), std::out_of_range);
    // The switch to language 2 itself goes through; it is the following lookup that throws,
    // because the table has entries 0 and 1 only.
    MultilanguageManager::instance->changeLanguage(MultilanguageManager::POR);  // no third entry
    EXPECT_THROW(strings.getText("toyNames", 0), std::out_of_range);
}

TEST_F(MultilanguageTablesTest, GameStringTableHidesTheModelOne) {
    res.write("Model/multilanguage-strings.json", STRINGS);
    // This table has a single group and leaves out the "name" and "language" keys, which loading
    // accepts. Nothing is merged from the model table, so "toyNames" is gone.
    res.write("Game/multilanguage-strings.json",
              R"({"laguages": [{"stringsGroups": [{"nameID": "numbers", "strings": ["nil"]}]}]})");
    startIn("en");
    MultilanguageStrings::Init();
    EXPECT_EQ(MultilanguageStrings::instance->getText("numbers", 0), "nil");
    EXPECT_THROW(MultilanguageStrings::instance->getText("toyNames", 0), std::out_of_range);
    MultilanguageStrings::Init();  // a second Init keeps the table
    EXPECT_EQ(MultilanguageStrings::instance->getText("numbers", 0), "nil");
}

TEST_F(MultilanguageTablesTest, SoundEntriesNameOneFileOrOnePerLanguage) {
    res.write("Model/multilanguage-sounds.json", SOUNDS);
    clips("Model/");
    startIn("en");
    MultilanguageSounds::Init();
    auto& sounds = *MultilanguageSounds::instance;
    EXPECT_EQ(sounds.sourcePath, "Model/");
    EXPECT_EQ(clipName(sounds.getSound("toyNames", 0)), "Model/MultilangSounds/ENG/ball");
    EXPECT_EQ(clipName(sounds.getSound("toyNames", 1)), "Model/MultilangSounds/ENG/doll_en");
    EXPECT_EQ(clipName(sounds.getSound("toyNames", 2)), "(none)");  // no such file, and a line says so
    EXPECT_TRUE(eng::Log::contains("groupSounds[0].paths[2]: no voice clip Model/MultilangSounds/ENG/missing",
                                   eng::LogLevel::Error));
    // The language is still English here, so the Spanish clips have been looked up before any
    // switch to Spanish.
    EXPECT_TRUE(eng::Log::contains("no voice clip Model/MultilangSounds/SPA/missing", eng::LogLevel::Error));
    EXPECT_EQ(clipName(sounds.getSound("prices", 0)), "Model/MultilangSounds/ENG/one");
    MultilanguageManager::instance->changeLanguage(MultilanguageManager::SPA);
    EXPECT_EQ(clipName(sounds.getSound("toyNames", 0)), "Model/MultilangSounds/SPA/ball");
    EXPECT_EQ(clipName(sounds.getSound("toyNames", 1)), "Model/MultilangSounds/SPA/doll_es");
}

TEST_F(MultilanguageTablesTest, ShortGroupsGiveEmptyClipsAndPositionsPastTheLongestThrow) {
    res.write("Model/multilanguage-sounds.json", SOUNDS);
    clips("Model/");
    startIn("en");
    MultilanguageSounds::Init();
    auto& sounds = *MultilanguageSounds::instance;
    EXPECT_EQ(sounds.getSound("prices", 1), nullptr);
    // The longest group has three paths, which makes positions 0 to 2 valid for every group.
    // "prices" has one path, so 1 and 2 give a null clip and 3 throws.
    EXPECT_EQ(sounds.getSound("prices", 2), nullptr);
    EXPECT_THROW(sounds.getSound("prices", 3), std::out_of_range);
    EXPECT_THROW(sounds.getSound("colours", 0), std::out_of_range);
    EXPECT_EQ(clipName(sounds.getSound("toyNames", 0)), "Model/MultilangSounds/ENG/ball");  // first wins
    // A language with no voice folder of its own speaks with the English voices.
    MultilanguageManager::instance->changeLanguage(MultilanguageManager::POR);
    // Unlike the string table, which throws for this language, the sound table falls back.
    EXPECT_EQ(clipName(sounds.getSound("toyNames", 0)), "Model/MultilangSounds/ENG/ball");
}

TEST_F(MultilanguageTablesTest, GameSoundTableTakesItsClipsFromGame) {
    res.write("Model/multilanguage-sounds.json", SOUNDS);
    res.write("Game/multilanguage-sounds.json", R"({"groupSounds": [{"nameID": "prices", "paths": ["one"]}]})");
    // Clips exist in both folders, so the clip name proves which one was used.
    clips("Model/");
    clips("Game/");
    startIn("en");
    MultilanguageSounds::Init();
    auto& sounds = *MultilanguageSounds::instance;
    EXPECT_EQ(sounds.sourcePath, "Game/");
    EXPECT_EQ(clipName(sounds.getSound("prices", 0)), "Game/MultilangSounds/ENG/one");
    EXPECT_THROW(sounds.getSound("toyNames", 0), std::out_of_range);
}

TEST_F(MultilanguageTablesTest, MalformedTablesAreLoggedWithTheirPlaceAndStayEmpty) {
    struct Case {
        const char* file;
        const char* json;
        const char* logged;
    };
    // Each case breaks one file and names the place expected in the log: a line number for a
    // syntax error, or the path to the offending key, with list positions counted from 0, for a
    // wrong shape.
    const Case cases[] = {
        {"Model/multilanguage-strings.json", "{\n  \"laguages\": [,]\n}", "Model/multilanguage-strings: line 2"},
        {"Model/multilanguage-strings.json", R"({"laguages": [{"stringsGroups": [{"nameID": 3, "strings": []}]}]})",
         "laguages[0].stringsGroups[0].nameID: expected a string"},
        {"Model/multilanguage-strings.json", R"({"languages": []})", "laguages: missing"},
        {"Model/multilanguage-sounds.json", R"({"groupSounds": [{"nameID": "toyNames", "paths": "ball"}]})",
         "groupSounds[0].paths: expected a list"},
    };
    // Started once for all cases, since the loop resets only the two tables.
    startIn("en");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        MultilanguageStrings::resetForTests();
        MultilanguageSounds::resetForTests();
        eng::Log::clear();
        // Both files are first set to valid empty tables, then the broken one is written over its
        // own. In any other order, the broken file of an earlier case would remain or this case's
        // would be lost.
        res.write("Model/multilanguage-strings.json", R"({"laguages": []})");
        res.write("Model/multilanguage-sounds.json", R"({"groupSounds": []})");
        res.write(c.file, c.json);
        MultilanguageStrings::Init();
        MultilanguageSounds::Init();
        EXPECT_TRUE(eng::Log::contains(c.logged, eng::LogLevel::Error));
        // Init leaves a usable instance even after a failed load; it is merely empty, so every
        // lookup throws.
        EXPECT_THROW(MultilanguageStrings::instance->getText("toyNames", 0), std::out_of_range);
        EXPECT_THROW(MultilanguageSounds::instance->getSound("toyNames", 0), std::out_of_range);
    }
}

namespace {
struct Price {
    std::string item;
    float value = 0;
};
// The JSON library finds this function through the namespace of Price, so the two must stay
// together. A missing key makes at() throw, which the broken table below relies on. The whole
// number 4 is converted to float.
void from_json(const nlohmann::json& j, Price& p) {
    j.at("item").get_to(p.item);
    j.at("value").get_to(p.value);
}
}  // namespace

TEST_F(MultilanguageTablesTest, GameJsonReadsTheCommonShape) {
    res.write("Model/prices.json", R"({"version": "2", "name": "prices",
        "elements": [{"item": "ball", "value": 2.5}, {"item": "kite", "value": 4}]})");
    // The path may be given with its extension, as here, or without it, as for the broken table.
    Helpers::GameJSON<Price> prices("Model/prices.json");
    EXPECT_EQ(prices.getVersion(), "2");
    EXPECT_EQ(prices.getName(), "prices");
    ASSERT_EQ(prices.getElements().size(), 2u);
    EXPECT_EQ(prices.getElement(1).item, "kite");
    EXPECT_THROW(prices.getElement(2), std::out_of_range);

    // The only element lacks "value", so reading it fails. The constructor does not throw: the
    // list stays empty and the log names elements[0].
    res.write("Model/broken.json", R"({"version": "1", "elements": [{"item": "ball"}]})");
    Helpers::GameJSON<Price> broken("Model/broken");
    EXPECT_TRUE(broken.getElements().empty());
    EXPECT_TRUE(eng::Log::contains("Model/broken: elements[0]", eng::LogLevel::Error));
}
