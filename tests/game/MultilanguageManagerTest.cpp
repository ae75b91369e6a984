// SPDX-FileCopyrightText: 2026-2027 The Toy Shop developers
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Model/MultilanguageManager.h"
#include "Model/MultilanguageText.h"
#include "TempResources.h"
#include "TestWorld.h"
#include "engine/render/TextLabel.h"
#include "engine/ui/UIText.h"

using eng::GameObject;
using eng::Ref;

using Model::MultilanguageManager;
using Model::MultilanguageText;

namespace {

// Runs the language manager and its label component inside a test world, with small XML tables
// written to temporary resources. Most tests put a table in place, call Init, create labels, run
// one frame and then check the label text, the stored setting or the log. The frame matters
// because a new label shows its translation only after it, while a language change rewrites
// existing labels at once. The manager is reached through a static instance that outlives a single
// test, so it is reset around each one.
const char* TWO_LANGUAGES = R"(<?xml version="1.0" encoding="UTF-8"?>
<languages>
  <language><hello>Hello</hello><two>Hello\nWorld</two><shop>Shop</shop></language>
  <language><hello>Hola</hello><two>Hola\nMundo</two><shop>Tienda</shop></language>
</languages>
)";

struct MultilanguageManagerTest : ::testing::Test {
    TestWorld tw;
    TempResources res;

    void SetUp() override {
        MultilanguageManager::resetForTests();
        // Has to be on disk before Init, which loads it. A test that needs another table
        // overwrites this path or adds a Game one first.
        res.write("Model/multilanguage-text.xml", TWO_LANGUAGES);
    }
    void TearDown() override { MultilanguageManager::resetForTests(); }

    // Dereferences the instance, so it may be used only after Init.
    MultilanguageManager& manager() { return *MultilanguageManager::instance; }
    eng::Settings& settings() { return tw.platform.settings(); }

    // Builds an object with a text and a MultilanguageText. The id is set after the component is
    // added but before the next frame, which is when the text is looked up. The designed text is
    // what remains visible if the id is not found.
    eng::TextLabel* label(const std::string& nameID, const std::string& designed = "designed") {
        auto* o = tw.create("Label " + nameID);
        auto* text = o->addComponent<eng::TextLabel>();
        text->setText(designed);
        o->addComponent<MultilanguageText>()->nameID = nameID;
        return text;
    }
};

}  // namespace

TEST(MultilanguageManagerChoice, DeviceLanguageOnFirstStartThenTheStoredChoice) {
    struct Case {
        const char* device;
        std::optional<int> stored;
        std::optional<std::vector<int>> langs;
        int expected;
    };
    // Expected values are positions in the language list: ENG is 0, SPA 1 and POR 2. A stored 0
    // therefore counts as a real choice and beats a Spanish device, while an empty optional means
    // nothing was stored.
    const Case cases[] = {
        {"es", {}, {}, MultilanguageManager::SPA},
        {"es-MX", {}, {}, MultilanguageManager::SPA},
        {"fr", {}, {}, MultilanguageManager::ENG},
        {"en", {}, {}, MultilanguageManager::ENG},
        {"xx", {}, {}, MultilanguageManager::ENG},
        {"es", {}, std::vector<int>{34}, MultilanguageManager::ENG},  // entry 0 is never compared
        {"pt", {}, std::vector<int>{10, 34, 28}, MultilanguageManager::POR},
        {"es", 0, {}, MultilanguageManager::ENG},
        {"en", 2, {}, MultilanguageManager::POR},
        // A stored value that is no language is no choice: the device decides, and it is kept.
        {"es", 3, {}, MultilanguageManager::SPA},
        {"en", -1, {}, MultilanguageManager::ENG},
        {"es", 1000000, {}, MultilanguageManager::SPA},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + (c.stored ? " stored " + std::to_string(*c.stored) : ""));
        // The reset, the world and the resources are renewed for each case, otherwise the setting
        // stored by one case would decide the next.
        MultilanguageManager::resetForTests();
        TestWorld tw;
        TempResources res;
        res.write("Model/multilanguage-text.xml", TWO_LANGUAGES);
        tw.platform.setLanguage(c.device);
        if (c.stored) tw.platform.settings().set("LENGUAGE", *c.stored);
        MultilanguageManager::Init(c.langs);
        EXPECT_EQ(MultilanguageManager::instance->language(), c.expected);
        // The -1 default matches no expected value, so this holds only if Init has written its
        // choice back to the settings.
        EXPECT_EQ(tw.platform.settings().get("LENGUAGE", -1), c.expected);
    }
    MultilanguageManager::resetForTests();
}

TEST_F(MultilanguageManagerTest, InitCreatesOnePersistentManagerAndASecondInitChangesNothing) {
    tw.platform.setLanguage("es");
    MultilanguageManager::Init(std::nullopt);
    ASSERT_TRUE(MultilanguageManager::instance);
    GameObject* holder = MultilanguageManager::instance->gameObject();
    EXPECT_EQ(holder->name(), "[MultilanguageText]");
    EXPECT_EQ(manager().langs, MultilanguageManager::DEFAULT_LANGS);
    EXPECT_EQ(manager().languageCount(), 2);

    size_t objects = tw.world().objectCount();
    // A different list is passed on purpose: had the second Init taken effect, langs would now
    // hold one entry.
    MultilanguageManager::Init(std::vector<int>{10});
    EXPECT_EQ(tw.world().objectCount(), objects);
    EXPECT_EQ(manager().langs, MultilanguageManager::DEFAULT_LANGS);
    EXPECT_EQ(manager().language(), MultilanguageManager::SPA);

    // The holder object must survive clearing the scene, since the instance refers to a component
    // on it.
    tw.world().clearScene();
    EXPECT_TRUE(MultilanguageManager::instance);
}

TEST_F(MultilanguageManagerTest, AnotherManagerComponentRemovesItsOwnObject) {
    MultilanguageManager::Init();
    auto* first = MultilanguageManager::instance.get();
    // A Ref tests false once its object is destroyed, which lets the check after the frame see the
    // removal.
    Ref<GameObject> copy = tw.create("Another");
    copy->addComponent<MultilanguageManager>();
    tw.frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(MultilanguageManager::instance.get(), first);
}

TEST_F(MultilanguageManagerTest, LineBreakMarksBreakTheLabelButNotGetText) {
    MultilanguageManager::Init();
    auto* text = label("two");
    tw.frames(1);
    EXPECT_EQ(text->getText(), "Hello\nWorld");
    // The table is a raw string, so it holds a backslash followed by an n. getText returns those
    // two characters unchanged; only the label turns them into a line break.
    EXPECT_EQ(manager().getText("two"), "Hello\\nWorld");
    // Of two backslashes before an n, the first stays and the second forms the mark with the n. A
    // backslash at the very end has no n after it and stays too.
    EXPECT_EQ(MultilanguageText::withLineBreaks("a\\nb\\n\\\\nc\\"), "a\nb\n\\\nc\\");
}

TEST_F(MultilanguageManagerTest, GameTableReplacesTheModelTableAsAWhole) {
    res.write("Game/multilanguage-text.xml",
              "<languages><language><hello>Hi from the game</hello></language></languages>");
    MultilanguageManager::Init();
    auto* hello = label("hello");
    auto* shop = label("shop", "Designed shop");
    tw.frames(1);
    EXPECT_EQ(hello->getText(), "Hi from the game");
    EXPECT_EQ(shop->getText(), "Designed shop");  // only in the model table: missing
    // Only the label whose id was found is registered; the one for "shop" is left out and logged
    // by its object name.
    EXPECT_EQ(manager().multilanguageTexts.size(), 1u);
    EXPECT_THROW(manager().getText("shop"), std::out_of_range);
    EXPECT_TRUE(eng::Log::contains("Label shop"));
}

TEST_F(MultilanguageManagerTest, ChangeLanguageRewritesEveryLabelAndLaterLabelsFollow) {
    MultilanguageManager::Init();
    auto* hello = label("hello");
    auto* shop = label("shop");
    tw.frames(1);
    ASSERT_EQ(hello->getText(), "Hello");

    // No frame runs before the checks, so the labels are rewritten inside this call.
    manager().changeLanguage(MultilanguageManager::SPA);
    EXPECT_EQ(hello->getText(), "Hola");
    EXPECT_EQ(shop->getText(), "Tienda");
    EXPECT_EQ(settings().get("LENGUAGE", -1), 1);
    EXPECT_EQ(manager().getText("hello"), "Hola");

    auto* later = label("two");
    tw.frames(1);
    EXPECT_EQ(later->getText(), "Hola\nMundo");

    tw.world().destroy(shop->gameObject());
    tw.frames(1);
    // Three labels were registered (hello, shop, two) and the destroyed one has left the list, so
    // the next language change no longer reaches it.
    EXPECT_EQ(manager().multilanguageTexts.size(), 2u);
    manager().changeLanguage(MultilanguageManager::ENG);
    EXPECT_EQ(hello->getText(), "Hello");
}

TEST_F(MultilanguageManagerTest, PrefersTheUiTextOverTheWorldLabel) {
    MultilanguageManager::Init();
    auto* o = tw.create("Both");
    // The world label is added first, which shows that the order of adding does not decide which
    // text is used.
    auto* world = o->addComponent<eng::TextLabel>();
    world->setText("world");
    auto* ui = o->addComponent<eng::UIText>();
    o->addComponent<MultilanguageText>()->nameID = "shop";
    tw.frames(1);
    EXPECT_EQ(ui->getText(), "Shop");
    EXPECT_EQ(world->getText(), "world");
}

TEST_F(MultilanguageManagerTest, BrokenTablesAreReportedWithTheirPlaceAndLeaveNoTexts) {
    struct Case {
        const char* xml;
        const char* logged;
    };
    const Case cases[] = {
        {"<languages>\n<language>\n<hello>Hello</helo>\n</language></languages>",
         "Model/multilanguage-text.xml: line 3"},
        {"<texts><language><hello>Hello</hello></language></texts>", "<languages>"},
        {"<languages><language>\n<hello>Hello</hello>\n<hello>Again</hello></language></languages>",
         "line 3: language 0: <hello> occurs twice"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        MultilanguageManager::resetForTests();
        // Without this, a message from an earlier case could satisfy the check of a later one.
        eng::Log::clear();
        res.write("Model/multilanguage-text.xml", c.xml);
        MultilanguageManager::Init();
        // Init reports a broken table through the log and does not throw; the manager exists
        // afterwards with zero languages.
        EXPECT_TRUE(eng::Log::contains(c.logged, eng::LogLevel::Error));
        EXPECT_EQ(manager().languageCount(), 0);
        EXPECT_THROW(manager().getText("hello"), std::out_of_range);
        auto* hello = label("hello", "kept");
        tw.frames(1);
        EXPECT_EQ(hello->getText(), "kept");
        // All cases share one world and the holder is persistent, so it is destroyed here before
        // the next Init creates another.
        tw.world().destroy(MultilanguageManager::instance->gameObject());
        tw.frames(1);
    }
}

TEST_F(MultilanguageManagerTest, DuplicateIdRaisesOutOfLoadData) {
    MultilanguageManager::Init();
    // The same id in two languages is fine; it is the second "a" within language 1 that counts as
    // a duplicate. Called directly, loadData lets the exception out, whereas Init turns it into a
    // log line.
    res.write("Model/multilanguage-text.xml",
              "<languages><language><a>1</a></language><language><a>1</a><a>2</a></language></languages>");
    EXPECT_THROW(manager().loadData(), Model::DuplicateKeyError);
}

TEST_F(MultilanguageManagerTest, ShippedTableHasTheMainScreenTextsInEveryLanguage) {
    // Switches to the shipped resources before Init loads anything, so the fixture's two-language
    // table is not the one tested.
    eng::Assets::instance().setRoot(TOYSHOP_SOURCE_RESOURCES);
    MultilanguageManager::Init();
    EXPECT_EQ(manager().languageCount(), 3);
    for (int lang = 0; lang < manager().languageCount(); ++lang) {
        manager().changeLanguage(lang);
        for (const char* id : {"hello", "title_rack", "title_checkout", "title_table"})
            EXPECT_NO_THROW(manager().getText(id)) << id << " in language " << lang;
    }
    manager().changeLanguage(MultilanguageManager::ENG);
    EXPECT_EQ(manager().getText("title_rack"), "Dress up!");
}
