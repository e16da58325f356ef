// Loading packaged resources by game path: refusal of paths that leave the root, text, the typed
// loader registry, the cache and the unloading of unused assets.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

// The root is shared by the whole process, so it is pointed back at the real assets after each
// test.
class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override { Resources::SetRoot(KETTLEMOOR_TEST_DATA); }
    void TearDown() override { Resources::SetRoot(KETTLEMOOR_ASSETS_DIR); }
};

// A path and the words expected after "because" in the error.
struct RefusedCase {
    const char* path;
    const char* reason;
};

class ResourcesRefusalTest : public ResourcesTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ResourcesRefusalTest, PathThatCouldLeaveTheRootIsRefusedWithAnError) {
    const RefusedCase& c = GetParam();
    // The full message is compared, so each path must be refused for its own reason and not merely
    // refused.
    const std::string expected = std::string("Resources: refused the path \"") + c.path + "\" because " + c.reason;
    {
        LogCapture log;
        EXPECT_FALSE(Resources::LoadText(c.path));
        EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << expected;
        EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    }
    {
        LogCapture log;
        EXPECT_EQ(Resources::Load<TextAsset>(c.path), nullptr);
        EXPECT_TRUE(Resources::LoadAll<TextAsset>(c.path).empty());
        // One error from Load and one from LoadAll; both refuse the path before looking for
        // assets.
        EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    }
}

// The last case would resolve to the root itself and not leave it: any ".." part is refused,
// wherever the path would end.
INSTANTIATE_TEST_SUITE_P(Paths, ResourcesRefusalTest,
                         ::testing::Values(RefusedCase{"../x", "it contains \"..\""},
                                           RefusedCase{"/etc/passwd", "it is absolute"},
                                           RefusedCase{"a\\b", "it contains a backslash"},
                                           RefusedCase{"", "it is empty"},
                                           RefusedCase{"Settings/../../x", "it contains \"..\""},
                                           RefusedCase{"Text/..", "it contains \"..\""}));

TEST_F(ResourcesTest, TextPrefersJsonThenTxtAndMissingIsQuietlyNothing) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadText("Text/Hello"), "{\"greeting\": \"hello\"}\n");
    EXPECT_EQ(Resources::LoadText("Text/Notes"), "plain words\n");
    EXPECT_EQ(Resources::LoadText("Text/Both"), "{\"from\": \"json\"}\n");
    EXPECT_EQ(Resources::LoadText("Text/Sub/Deep"), "deep\n");
    EXPECT_FALSE(Resources::LoadText("Text/Missing"));
    EXPECT_FALSE(Resources::LoadText("Text"));  // a folder is not a file
    // A missing asset is an ordinary answer, so nothing at all is logged.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ResourcesTest, TextAssetIsCachedByPathUntilUnusedAndUnloaded) {
    // While an engine exists, unloading waits for the next tick; the checks before and after Tick
    // depend on this object.
    Engine engine;
    std::shared_ptr<TextAsset> a = Resources::Load<TextAsset>("Text/Notes");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "Notes");
    EXPECT_EQ(a->text, "plain words\n");
    EXPECT_EQ(Resources::Load<TextAsset>("Text/Notes"), a);
    // A weak pointer watches the asset without keeping it alive, leaving the cache as its sole
    // owner.
    std::weak_ptr<TextAsset> dropped = Resources::Load<TextAsset>("Text/Hello");
    EXPECT_FALSE(dropped.expired());  // the cache holds it

    auto op = Resources::UnloadUnusedAssets();
    EXPECT_FALSE(op->isDone());
    EXPECT_FALSE(dropped.expired());
    engine.Tick(1.0f / 60);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_TRUE(dropped.expired());
    // Held by the test, so kept and still the cached one.
    EXPECT_EQ(Resources::Load<TextAsset>("Text/Notes"), a);
}

TEST_F(ResourcesTest, UnloadWithoutEngineIsDoneAtOnceAndSweepsChains) {
    // An asset whose only holder is another cached asset goes in the same sweep.
    struct Holder {
        std::shared_ptr<TextAsset> inner;
    };
    // The loader itself calls Load, so loading has to work while another load is under way.
    Resources::RegisterLoader<Holder>({".json"}, [](const std::filesystem::path&, const std::string&) {
        return std::make_shared<Holder>(Holder{Resources::Load<TextAsset>("Text/Notes")});
    });
    std::weak_ptr<Holder> holder = Resources::Load<Holder>("Text/Hello");
    // The inner asset has two owners, the cache and the holder. It becomes unused when the holder
    // goes, so a sweep that looked at each asset once could leave it behind.
    std::weak_ptr<TextAsset> inner = holder.lock()->inner;
    auto op = Resources::UnloadUnusedAssets();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(holder.expired());
    EXPECT_TRUE(inner.expired());
}

struct Number {
    int value = 0;
};

TEST_F(ResourcesTest, RegisteredLoaderServesItsExtensionsOnceAndLoadAllInPathOrder) {
    static int calls = 0;  // the loader outlives the test
    // Reset because the static keeps its count if the test is repeated in one process.
    calls = 0;
    Resources::RegisterLoader<Number>({".num"}, [](const std::filesystem::path& file, const std::string& path) {
        ++calls;
        auto text = Resources::ReadFile(file);
        // The loader gets both the real file and the game path without extension: for
        // "Numbers/Seven" the part after the slash is "Seven", giving "Seven.num".
        EXPECT_EQ(file.filename().string(), path.substr(path.rfind('/') + 1) + ".num");
        return text ? std::make_shared<Number>(Number{std::stoi(*text)}) : nullptr;
    });
    auto seven = Resources::Load<Number>("Numbers/Seven");
    ASSERT_NE(seven, nullptr);
    EXPECT_EQ(seven->value, 7);
    EXPECT_EQ(Resources::Load<Number>("Numbers/Seven"), seven);
    EXPECT_EQ(calls, 1);
    // The same path as another kind is a separate asset; a .txt is not a Number.
    EXPECT_EQ(Resources::Load<Number>("Numbers/Ignored"), nullptr);
    EXPECT_NE(Resources::Load<TextAsset>("Numbers/Ignored"), nullptr);

    auto all = Resources::LoadAll<Number>("Numbers");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], seven);  // "Numbers/Seven" < "Numbers/Three"
    EXPECT_EQ(all[1]->value, 3);
    // "Seven" came from the cache, so LoadAll ran the loader just for "Three".
    EXPECT_EQ(calls, 2);
    // Listing goes into subfolders and names "Text/Both" once, although both a .json and a .txt
    // can serve it.
    EXPECT_EQ(Resources::ListAssets(typeid(TextAsset), "Text"),
              (std::vector<std::string>{"Text/Both", "Text/Hello", "Text/Notes", "Text/Sub/Deep"}));
}

TEST_F(ResourcesTest, KindWithoutLoaderIsAnError) {
    // The type is local to this test, so no other code can have registered a loader for it.
    struct Unregistered {};
    LogCapture log;
    EXPECT_EQ(Resources::Load<Unregistered>("Text/Hello"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Resources: no loader is registered for the kind of asset asked for \"Text/Hello\""));
}

}  // namespace
