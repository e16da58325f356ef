// Localised texts, font sizes and pictures for both locales, the placeholder formatter, and the refresh
// of the handlers on screen when the locale changes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/analytics/BuildConfig.h"
#include "app/host/SSPManager.h"
#include "app/localization/CompositeFormat.h"
#include "app/localization/LanguageManager.h"
#include "app/localization/LocalizationAsset.h"
#include "app/localization/LocalizationSystem.h"
#include "app/localization/LocalizeSpriteHandler.h"
#include "app/localization/LocalizeStringHandler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/host/ScriptedHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/data/TestAssets.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// ---------------------------------------------------------------- the formatter

struct FormatCase {
    // One formatter call and its outcome. unresolved is the number of pieces the formatter reports
    // as not filled, whether an unknown placeholder or a stray brace.
    const char* pattern;
    std::vector<std::string> args;
    const char* expected;
    size_t unresolved;
};

TEST(CompositeFormatTest, FillsPlaceholdersAndKeepsWhatItCannotFill) {
    // The arguments are strings, so the number format in {0:00} has no effect and "1" stays "1".
    // Alignment does count: width 4 puts two spaces before "ab", width -4 puts them after it. A
    // stray brace doesn't end the work either: in "a { b {0}" the first brace is kept and
    // reported, and {0} is still filled.
    const FormatCase cases[] = {
        {"Level {0}", {"5"}, "Level 5", 0},
        {"{0} of {1} in {2}", {"a", "b", "c"}, "a of b in c", 0},
        {"{2}{1}{0}{0}", {"a", "b", "c"}, "cbaa", 0},
        {"{{0}} is {0}", {"x"}, "{0} is x", 0},
        {"}}{{", {}, "}{", 0},
        {"[{0,4}|{0,-4}]", {"ab"}, "[  ab|ab  ]", 0},
        {"{0:00}:{1:00}", {"1", "2"}, "1:2", 0},
        {"no placeholder", {"unused"}, "no placeholder", 0},
        // Left as they stand:
        {"Only {0} and {3}", {"a"}, "Only a and {3}", 1},
        {"{1}", {}, "{1}", 1},
        {"Hi {name}!", {"a"}, "Hi {name}!", 1},
        {"{} and {0}", {"a"}, "{} and a", 1},
        {"open {0", {"a"}, "open {0", 1},
        {"a { b {0}", {"x"}, "a { b x", 1},
        {"close } here", {}, "close } here", 1},
        {"{-1}", {"a"}, "{-1}", 1},
    };
    for (const FormatCase& c : cases) {
        const CompositeFormatResult r = CompositeFormat::Format(c.pattern, c.args);
        EXPECT_EQ(r.text, c.expected) << c.pattern;
        EXPECT_EQ(r.unresolved.size(), c.unresolved) << c.pattern;
    }
}

TEST(CompositeFormatTest, PadsByCharactersNotBytes) {
    // The word has two letters but four bytes in UTF-8. Width 5 therefore needs three spaces;
    // counting bytes would add only one.
    EXPECT_EQ(CompositeFormat::Format("{0,5}", {"Да"}).text, "   Да");
}

// ---------------------------------------------------------------- the system and its handlers

class LocalizationTest : public ::testing::Test {
protected:
    /// The bridge with a build configuration of this default locale, then the localisation system.
    LocalizationSystem* MakeSystem(LocalesEnum defaultLocale, bool withAsset = true) {
        // The bridge comes first because the system takes its starting locale from the bridge's
        // build configuration during its creation step, and that step runs in FinishBuild below.
        auto* bridge = engine::GameObject::Create("SSPManager")->AddComponent<SSPManager>();
        auto config = std::make_shared<BuildConfig>();
        config->DefaultLocale = defaultLocale;
        bridge->BuildConfigAgent = config;

        engine::GameObject* go = engine::GameObject::Create("LocalizationSystem");
        go->BeginBuild();  // as the scene loader does: fields first, then the creation step
        auto* system = go->AddComponent<LocalizationSystem>();
        // Must happen before FinishBuild, or the creation step would run without the pictures. A
        // test passes withAsset as false to leave the field unset.
        if (withAsset) system->AssetConfig = LocalizationAsset::Load();
        go->FinishBuild();
        return system;
    }
    static engine::GameObject* UiObject(const std::string& name) {
        return engine::GameObject::CreateWithTransform(name, std::make_unique<engine::RectTransform>());
    }
    // The default of 17 is none of the sizes the locale tests expect, so a 28 or a 24 read back
    // later must have come from the language table.
    LocalizeStringHandler* MakeText(int fontSize = 17) {
        engine::GameObject* go = UiObject("Txt");
        go->AddComponent<engine::Text>()->SetFontSize(fontSize);
        return go->AddComponent<LocalizeStringHandler>();
    }
    LocalizeSpriteHandler* MakeImage() {
        engine::GameObject* go = UiObject("Img");
        go->AddComponent<engine::Image>();
        return go->AddComponent<LocalizeSpriteHandler>();
    }

    /// A fresh engine, for cases that run the start-up more than once.
    void Restart() {
        // The old engine is destroyed before the new one is built. A plain assignment of
        // make_unique would construct the second engine while the first was still alive.
        e.reset();
        engine::Resources::ClearCache();  // the picture asset is indexed anew
        e = std::make_unique<engine::Engine>();
    }

    datatest::QuietLog quiet;
    // Member order matters: the assets root is set before the engine below is built, and on the
    // way out the engine goes first, while the root still stands.
    datatest::ScopedAssetsRoot root{"localization"};
    std::unique_ptr<engine::Engine> e = std::make_unique<engine::Engine>();
    engine::ScriptedHost host;
};

TEST_F(LocalizationTest, TextsAndFontSizesFollowTheDefaultLocale) {
    struct LocaleCase {
        LocalesEnum locale;
        const char* shop;
        int shopSize;
        const char* unlock;
        int unlockSize;
    };
    const LocaleCase cases[] = {
        {LocalesEnum::En, "Shop", 28, "Unlocks at level 5", 30},
        {LocalesEnum::RU, "Магазин", 24, "Откроется на уровне 5", 26},
    };
    for (const LocaleCase& c : cases) {
        Restart();
        // A locale chosen in an earlier run is not what the game starts in.
        engine::Prefs::SetInt(LocalizationSystem::LOCALE_KEY, c.locale == LocalesEnum::En ? 1 : 0);
        // The number saved just before belongs to the other locale, so a system that started from
        // the saved choice would fail the assertion that follows.
        LocalizationSystem* system = MakeSystem(c.locale);
        ASSERT_EQ(system->CurLocale(), c.locale);

        LocalizeStringHandler* shop = MakeText();
        // These tests pair Init(0) with a bare key, and Init(1) with a key and the value for its
        // placeholder. Init returns the handler, so both calls chain.
        shop->Init(0)->SetText("key_main1");
        EXPECT_EQ(shop->GetTxtMsg(), c.shop);
        EXPECT_EQ(shop->TextAgent()->fontSize(), c.shopSize);

        LocalizeStringHandler* unlock = MakeText();
        // The table's pattern has a placeholder for the level: "5" turns it into "Unlocks at level
        // 5" in English, and the Russian row is filled the same way.
        unlock->Init(1)->SetText("key_tips4", "5");
        EXPECT_EQ(unlock->GetTxtMsg(), c.unlock);
        EXPECT_EQ(unlock->TextAgent()->fontSize(), c.unlockSize);
    }
}

TEST_F(LocalizationTest, UnknownKeysClearTheTextAndKeepTheDesignedSize) {
    MakeSystem(LocalesEnum::En);
    LocalizeStringHandler* text = MakeText(33);
    // Gives the object a text first, so the empty string expected below shows that an unknown key
    // clears it, and not that nothing was ever written.
    text->TextAgent()->SetText("designed");

    text->Init(0)->SetText("key_not_there");
    EXPECT_EQ(text->GetTxtMsg(), "");
    EXPECT_EQ(text->TextAgent()->fontSize(), 33);

    text->SetText("key_nosize");  // a size of -1 in the table keeps the size too
    EXPECT_EQ(text->GetTxtMsg(), "Plain");
    EXPECT_EQ(text->TextAgent()->fontSize(), 33);

    // The same handler is set up again with a parameter. A key whose text is empty stays empty;
    // the parameter doesn't appear on its own.
    text->Init(1)->SetText("key_empty", "x");  // nothing to format: empty
    EXPECT_EQ(text->GetTxtMsg(), "");
}

TEST_F(LocalizationTest, ThreeParametersAndAPlaceholderNobodyFillsIsLoggedOncePerKey) {
    LocalizationSystem* system = MakeSystem(LocalesEnum::En);
    EXPECT_EQ(system->SetStringLocalization("key_three", "1", "2", "3"), "1 of 2 in 3");

    LogCapture log;
    LocalizeStringHandler* text = MakeText();
    // With a single value "7", {0} is filled and {3} has nothing to take, so the placeholder stays
    // in the text and the key is reported.
    text->Init(1)->SetText("key_broken", "7");
    EXPECT_EQ(text->GetTxtMsg(), "Only 7 and {3}");
    text->SetText("key_broken", "8");
    // The third use of the key bypasses the handler and passes two values. Three fills with one
    // warning in total show that the report is kept per key, not per handler or per set of values.
    system->SetStringLocalization("key_broken", "9", "9");
    EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "key_broken"));
}

TEST_F(LocalizationTest, PicturesForBothLocalesAndTheFirstOfTwoRowsWins) {
    struct PictureCase {
        LocalesEnum locale;
        const char* logo;
        const char* win;
    };
    const PictureCase cases[] = {
        {LocalesEnum::En, "UI/Localization/EN/game_logo", "UI/Localization/EN/level_complete_title"},
        {LocalesEnum::RU, "UI/Localization/RU/game_logo", "UI/Localization/RU/level_complete_title"},
    };
    for (const PictureCase& c : cases) {
        Restart();
        // Opened before the system is made, because the duplicate key is reported while the system
        // starts up. It is a new capture for each locale, so the count of 1 is per start.
        LogCapture log;
        MakeSystem(c.locale);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "存在相同的 key：logo"));

        LocalizeSpriteHandler* logo = MakeImage();
        logo->Init()->SetSprite("logo");
        // Asserted, not merely expected, as the next line reads through the sprite.
        ASSERT_TRUE(logo->ImageAgent()->sprite());
        // The fixture's table has two rows with the key "logo". The path here is that of the first
        // one, so the later row must not overwrite it.
        EXPECT_EQ(logo->ImageAgent()->sprite()->reference, c.logo);
        EXPECT_TRUE(logo->ImageAgent()->preserveAspect());

        LocalizeSpriteHandler* win = MakeImage();
        win->Init()->SetSprite("win");
        ASSERT_TRUE(win->ImageAgent()->sprite());
        EXPECT_EQ(win->ImageAgent()->sprite()->reference, c.win);

        log.Clear();
        // The image still shows the "win" picture at this point. An unknown key must take it away,
        // not leave the old one standing, and does so without an error line.
        win->SetSprite("no_such_picture");
        EXPECT_FALSE(win->ImageAgent()->sprite());
        EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    }
}

TEST_F(LocalizationTest, AHandlerOnAnObjectNotShownYetStillTakesItsText) {
    // A tab's unselected caption: set up while hidden, so the handler has not woken.
    MakeSystem(LocalesEnum::En);
    engine::GameObject* go = UiObject("Caption");
    // Hidden before the components are added, so they are created on an inactive object. Note that
    // Init is never called on this handler: SetText alone must find the Text and fill it.
    go->SetActive(false);
    engine::Text* text = go->AddComponent<engine::Text>();
    text->SetText("placeholder");
    LocalizeStringHandler* handler = go->AddComponent<LocalizeStringHandler>();
    handler->SetText("key_main1");
    EXPECT_EQ(text->text(), "Shop");
    handler->SetText("key_tips4", "2");
    EXPECT_EQ(text->text(), "Unlocks at level 2");
}

TEST_F(LocalizationTest, ChangingTheLocaleSavesItAndRefreshesOnlyEnabledHandlers) {
    LocalizationSystem* system = MakeSystem(LocalesEnum::En);
    LocalizeStringHandler* plain = MakeText();
    plain->Init(0)->SetText("key_main1");
    LocalizeStringHandler* withParam = MakeText();
    withParam->Init(1)->SetText("key_tips4", "3");
    LocalizeSpriteHandler* logo = MakeImage();
    logo->Init()->SetSprite("logo");
    LocalizeStringHandler* hidden = MakeText();
    hidden->Init(0)->SetText("key_main1");
    // Hidden only after it has its English text, so there is something that the change of locale
    // could wrongly replace.
    hidden->gameObject()->SetActive(false);

    system->SetCurLocale(LocalesEnum::RU);
    // Russian is saved as 1. The fallback of -1 is neither locale, so a missing save can't be
    // mistaken for one.
    EXPECT_EQ(engine::Prefs::GetInt(LocalizationSystem::LOCALE_KEY, -1), 1);
    EXPECT_EQ(plain->GetTxtMsg(), "Магазин");
    EXPECT_EQ(plain->TextAgent()->fontSize(), 24);
    // The handler has kept its parameter: the "3" given before the change is put into the Russian
    // pattern, with no second SetText.
    EXPECT_EQ(withParam->GetTxtMsg(), "Откроется на уровне 3");
    EXPECT_EQ(logo->ImageAgent()->sprite()->reference, "UI/Localization/RU/game_logo");
    // A disabled handler holds no refresh action, so the change passes it by and the English text
    // stays.
    EXPECT_EQ(hidden->GetTxtMsg(), "Shop");
}

TEST_F(LocalizationTest, HandlersHoldARefreshActionOnlyWhileEnabled) {
    LocalizationSystem* system = MakeSystem(LocalesEnum::En);
    // Taken as a baseline because the system may hold actions of its own; the checks below look
    // only at the difference.
    const size_t before = system->RefreshActionCount();
    LocalizeSpriteHandler* image = MakeImage();
    LocalizeStringHandler* text = MakeText();
    EXPECT_EQ(system->RefreshActionCount(), before + 2);
    // Ten rounds make a leak plain: if disabling failed to take the action out, each round would
    // add two and the count would end at before + 22. The picture is switched by its component and
    // the text by its object, so both ways of disabling are covered.
    for (int i = 0; i < 10; ++i) {
        image->SetEnabled(false);
        image->SetEnabled(true);
        text->gameObject()->SetActive(false);
        text->gameObject()->SetActive(true);
    }
    EXPECT_EQ(system->RefreshActionCount(), before + 2);
    image->SetEnabled(false);
    // The second handler leaves by destruction while still enabled, without being disabled first
    // by the test. It is destroyed at once, so the count can be read with no frame in between.
    engine::DestroyImmediate(text->gameObject());
    EXPECT_EQ(system->RefreshActionCount(), before);
}

TEST_F(LocalizationTest, AMissingLanguageTableLeavesEverythingEmptyAndEnglish) {
    // Replaces the fixture's assets root until the end of this test. It has to stand before the
    // system is made, which loads its table on start-up.
    datatest::ScopedAssetsRoot empty{"no-such-fixture"};
    LogCapture log;
    // Russian is asked for on purpose: reading English back shows that the fallback applies, and
    // not that the default happened to agree.
    LocalizationSystem* system = MakeSystem(LocalesEnum::RU, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "本地化数据表为 Null"));
    EXPECT_EQ(system->CurLocale(), LocalesEnum::En);
    // The result is empty as an optional, which callers can tell apart from a key whose text is an
    // empty string.
    EXPECT_FALSE(system->SetStringLocalization("key_main1"));
    EXPECT_FALSE(system->SetStringLocalization("key_tips4", "1"));
    // The same -1 that a table row uses for "keep the size", which is why the handler below stays
    // at its designed 21.
    EXPECT_EQ(system->GetLanguageFontSize("key_main1"), -1);
    EXPECT_FALSE(system->SetSpriteLocalization("logo"));

    LocalizeStringHandler* text = MakeText(21);
    text->Init(0)->SetText("key_main1");
    EXPECT_EQ(text->GetTxtMsg(), "");
    EXPECT_EQ(text->TextAgent()->fontSize(), 21);
}

TEST_F(LocalizationTest, LanguageManagerWritesTheKeyAsItIs) {
    LogCapture log;
    LanguageManager::Instance()->Init();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    ASSERT_TRUE(LanguageManager::Instance()->FormLanguageAgent());
    EXPECT_TRUE(LanguageManager::Instance()->FormLanguageAgent()->FindData("key_main1"));

    engine::Text* text = UiObject("Txt")->AddComponent<engine::Text>();
    // "abc" is written without a lookup, although the manager has a loaded table, as the FindData
    // check above shows.
    LanguageManager::Instance()->SetLocalization(text, "abc");
    EXPECT_EQ(text->text(), "abc");
}

// Runs without the LocalizationTest fixture and its own small tables, one of which repeats a key
// on purpose.
TEST(LocalizationAssetTest, TheShippedPicturesHaveBothLocalesAndUniqueKeys) {
    LogCapture log;
    std::shared_ptr<LocalizationAsset> asset = LocalizationAsset::Load();
    ASSERT_TRUE(asset);
    // Init is the step that indexes the rows and reports a repeated key, so the error count is
    // read after it: zero lines means that the keys are unique.
    asset->Init();
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // Without this check an empty list would skip the loop below and the test would pass having
    // looked at nothing.
    EXPECT_FALSE(asset->DataList.empty());
    for (const LocalizationAssetData& row : asset->DataList) {
        EXPECT_TRUE(asset->FindData(row.Key, LocalesEnum::En)) << row.Key;
        EXPECT_TRUE(asset->FindData(row.Key, LocalesEnum::RU)) << row.Key;
    }
    for (const char* key : {"logo", "btnPlay"}) EXPECT_TRUE(asset->FindData(key, LocalesEnum::En)) << key;
}

}  // namespace
