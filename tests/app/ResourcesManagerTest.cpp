// The resources front end: recycling of window views and UI items, clearing over frames, and the
// loaders' failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/tables/AudioData.h"
#include "engine/audio/AudioClip.h"
#include "framework/pool/BaseFactory.h"
#include "level/customer/RoleRender.h"
#include "level/station/Content.h"
#include "tests/app/UIShellFixture.h"

using namespace uishell;
using engine::LogLevel;

namespace {

class ResourcesManagerTest : public UIShellFixture {
protected:
    void SetUp() override {
        UIShellFixture::SetUp();
        // The panel and the item must exist as files before a test asks for them by these names.
        WritePanel("UIGamePanel");
        WriteItem("UITestItem");
        resources = ResourcesManager::Instance();
        ASSERT_NE(resources, nullptr);
    }
    // Counts the objects waiting in the pool under this name, not those handed out. The cast is
    // unchecked, so the type must belong to a factory derived from BaseFactory.
    int Queued(FactoryType type, const std::string& name) const {
        return static_cast<BaseFactory*>(resources->GetFactoryManager()->GetFactory(type))->QueuedCount(name);
    }

    ResourcesManager* resources = nullptr;
};

TEST_F(ResourcesManagerTest, ViewsAreRecycledThroughThePanelPool) {
    // Nothing has been recycled yet, so two requests in a row have to give two different objects.
    engine::GameObject* first = resources->GetUIPanel("UIGamePanel");
    engine::GameObject* second = resources->GetUIPanel("UIGamePanel");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);

    engine::GameObject* shelf = engine::GameObject::Create("Shelf");
    first->transform()->SetParent(shelf->transform());
    // Switched on explicitly, so that the inactive state checked afterwards can only come from
    // recycling.
    first->SetActive(true);
    resources->RecycleUIPanel("UIGamePanel", first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->transform()->parent(), shelf->transform());  // a view keeps its parent
    // The recycled view is preferred to building a new one, and it comes back already active.
    engine::GameObject* again = resources->GetUIPanel("UIGamePanel");
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->activeSelf());
}

TEST_F(ResourcesManagerTest, ClearingAPanelDropsItsPooledViews) {
    engine::GameObject* view = resources->GetUIPanel("UIGamePanel");
    resources->RecycleUIPanel("UIGamePanel", view);
    // The handle turns false once its object is destroyed. It is taken before the clear, because
    // the raw pointer could not be asked afterwards.
    engine::Ref<engine::GameObject> pooled(view);
    resources->ClearUIPanel("UIGamePanel");
    // The pool forgets the view at once, while the object itself is checked only after a frame has
    // run.
    EXPECT_EQ(Queued(FactoryType::UIPanel, "UIGamePanel"), 0);
    Tick();
    EXPECT_FALSE(pooled);
    engine::GameObject* fresh = resources->GetUIPanel("UIGamePanel");
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, pooled.Get());
}

TEST_F(ResourcesManagerTest, UIItemsMoveOnlyWhenGivenAParent) {
    engine::GameObject* holder = engine::GameObject::Create("Holder");
    engine::GameObject* item = resources->GetUIItem("UITestItem", holder->transform());
    ASSERT_NE(item, nullptr);
    // Without a parent argument the item is only hidden and stays under the holder. The later
    // recycle passes one and moves it.
    resources->RecycleUIItem("UITestItem", item);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_EQ(item->transform()->parent(), holder->transform());

    engine::GameObject* other = engine::GameObject::Create("Other");
    engine::GameObject* reused = resources->GetUIItem("UITestItem");
    EXPECT_EQ(reused, item);
    resources->RecycleUIItem("UITestItem", reused, other->transform());
    EXPECT_EQ(reused->transform()->parent(), other->transform());
}

TEST_F(ResourcesManagerTest, AClearOverFramesDestroysOneObjectPerFrameThenUnloads) {
    // Both items are taken before either is returned; recycling the first one earlier would make
    // the second request hand out the same object again.
    engine::GameObject* a = resources->GetUIItem("UITestItem");
    engine::GameObject* b = resources->GetUIItem("UITestItem");
    resources->RecycleUIItem("UITestItem", a);
    resources->RecycleUIItem("UITestItem", b);
    engine::Ref<engine::GameObject> first(a), second(b);
    resources->AsyncClearFactory(FactoryType::UIItem);
    EXPECT_EQ(Queued(FactoryType::UIItem, "UITestItem"), 0);  // the pool is empty at once
    // Starting the clear destroys nothing yet. The frames then take the objects in the order they
    // were recycled: a in the first, b in the second.
    EXPECT_TRUE(first && second);
    Tick();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    Tick();
    EXPECT_FALSE(second);
    // A get meanwhile makes a new object from the template again.
    EXPECT_NE(resources->GetUIItem("UITestItem"), nullptr);
}

TEST_F(ResourcesManagerTest, LoadersHandBackTheComponentAtOnce) {
    // The path handed to the loader is relative and has no extension: "Stations/Grill" is found
    // under Prefabs/Stage, and "Customers/Ann" under Prefabs/Character. The component listed in
    // the file is what the callback receives.
    Write("Prefabs/Stage/Stations/Grill.json", R"({"name": "Grill", "components": [{"type": "Content"}]})");
    Write("Prefabs/Character/Customers/Ann.json", R"({"name": "Ann", "components": [{"type": "RoleRender"}]})");
    Content* station = nullptr;
    // No frame is run before the result is read, so the callback must be called before the loader
    // returns, despite the name. That is also why capturing a local by reference works here.
    resources->LoadContentAsync("Stations/Grill", [&station](Content* c) { station = c; });
    ASSERT_NE(station, nullptr);
    // The suffix shows that the caller got an instance and not the template itself.
    EXPECT_EQ(station->gameObject()->name(), "Grill(Clone)");
    RoleRender* role = nullptr;
    resources->LoadCharacter("Customers/Ann", [&role](RoleRender* r) { role = r; });
    EXPECT_NE(role, nullptr);
}

TEST_F(ResourcesManagerTest, LoadersReportWhatTheyCannotHave) {
    // Shared by the three cases below. On failure these two loaders never call back, not even with
    // null, so a caller waiting for an answer gets none.
    bool called = false;
    resources->LoadCharacter("Customers/Nobody", [&called](RoleRender*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有找到角色，AssetPath：Customers/Nobody"));

    resources->LoadContentAsync("Stations/Nothing", [&called](Content*) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "没有获取到对象：Stations/Nothing"));

    // A station object without a station behaviour is taken but not handed back.
    Write("Prefabs/Stage/Stations/Plain.json", R"({"name": "Plain"})");
    resources->LoadContentAsync("Stations/Plain", [&called](Content*) { called = true; });
    EXPECT_FALSE(called);

    AudioData row;
    row.AudioName = "NoSuchSound";
    // Sound loading behaves differently from the loaders above: a missing clip is still answered,
    // with null. The flag tells that answer apart from no answer at all.
    bool answered = false;
    resources->GetAudioClip(row, [&answered](std::shared_ptr<engine::AudioClip> clip) {
        answered = true;
        EXPECT_EQ(clip, nullptr);
    });
    EXPECT_TRUE(answered);

    // An empty template pointer gives a null object and a logged error.
    EXPECT_EQ(resources->CreateObj(std::shared_ptr<engine::Template>()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "预制体为 Null！！！"));
}

}  // namespace
