// Every template under assets/UI/ loads cleanly, every element of its views and widgets is bound, and
// every animated view has its relay beside its animator, answering each clip event its controller
// calls. Later templates are held to the same bar by being placed there.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/ui/UIManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/TypeRegistry.h"
#include "engine/anim/Animator.h"
#include "engine/render/SortingLayers.h"
#include "framework/base/MonoBase.h"
#include "framework/listview/UIViewBase.h"
#include "framework/ui/UIMonoBase.h"

using namespace engine;

namespace {

/// Elements a widget may leave empty by design ("Type.field").
const std::set<std::string> kOptionalElements = {
    "RewardItem.TxtCount",  // a reward item without a count shows only its picture
    // Lists that take their cells from the UI-item pool have no cell template.
    "DailyItemListController.m_GridPrefab",
    "TaskItemListController.m_GridPrefab",
    "PassCheckListController.m_GridPrefab",
};

/// Says "bound" for every object: a reference field writes null only when it is empty.
class AnyPath : public FieldSaveContext {
public:
    std::optional<std::string> PathOf(const GameObject* object) const override {
        return object ? std::optional<std::string>("bound") : std::nullopt;
    }
};

/// Remembers the object a reference field points at.
class RecordPath : public FieldSaveContext {
public:
    std::optional<std::string> PathOf(const GameObject* object) const override {
        seen = object;
        return std::nullopt;
    }
    mutable const GameObject* seen = nullptr;
};

bool IsReferenceValue(const nlohmann::json& j) { return j.is_null() || j.is_string(); }

/// The names of the fields that are references or lists of references and are empty (or hold an empty entry).
std::vector<std::string> UnboundElements(const Component& component) {
    std::vector<std::string> out;
    const TypeInfo* type = component.GetTypeInfo();
    if (!type) return out;
    const AnyPath ctx;
    type->ForEachField([&](const FieldInfo& field) {
        if (kOptionalElements.count(type->name + "." + field.name)) return;
        const nlohmann::json value = field.write(component, ctx);
        if (value.is_null()) {
            out.push_back(field.name);
        } else if (value.is_array()) {
            // Only lists of references count (a list of numbers is not an element).
            bool references = true, empty = value.empty();
            for (const auto& entry : value) {
                references = references && IsReferenceValue(entry);
                empty = empty || entry.is_null();
            }
            if (references && empty) out.push_back(field.name + " (list)");
        }
    });
    return out;
}

std::vector<GameObject*> TreeOf(GameObject* root) {
    std::vector<GameObject*> out{root};
    for (size_t i = 0; i < out.size(); ++i)
        for (Transform* child : out[i]->transform()->children()) out.push_back(child->gameObject());
    return out;
}

class ViewTemplateTest : public ::testing::Test {
protected:
    void SetUp() override { SortingLayers::Reset(); }
    Engine e;
};

TEST_F(ViewTemplateTest, EveryUITemplateIsCompleteAndItsAnimationsReachTheirRelays) {
    const std::vector<std::string> paths = Resources::ListAssets(typeid(Template), "UI");
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        LogCapture log;
        std::shared_ptr<Template> tmpl = Template::Load(path);
        ASSERT_NE(tmpl, nullptr);
        GameObject* root = Instantiate(tmpl);
        ASSERT_NE(root, nullptr);
        root->SetActive(true);  // window templates are kept inactive; their behaviours wake up now
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << "unknown components or unreadable fields";
        EXPECT_EQ(log.Count(LogLevel::Warning), 0u) << "references that name nothing";
        for (const LogLine& line : log.Lines())
            if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;

        const std::string name = tmpl->name();
        const bool isWindow = path.rfind("UI/Panel/", 0) == 0;
        const bool isItem = path.rfind("UI/Item/", 0) == 0;
        if (isWindow) {
            EXPECT_EQ(name, path.substr(path.find_last_of('/') + 1)) << "a window template is named as its window";
            const Component* view = root->GetComponentByTypeName(name);
            EXPECT_NE(view, nullptr) << "the window's view " << name << " sits on the panel's root";
        }
        int widgets = 0;
        for (GameObject* go : TreeOf(root)) {
            for (const auto& c : go->components()) {
                // Widgets, the list views' controllers and cells, and items that follow the stage (cake, glow).
                const bool widget = dynamic_cast<UIMonoBase*>(c.get()) ||
                                    dynamic_cast<EFramework::UIViewBase*>(c.get()) || dynamic_cast<MonoBase*>(c.get());
                if (!widget) continue;
                ++widgets;
                const std::string type = c->GetTypeInfo() ? c->GetTypeInfo()->name : "?";
                for (const std::string& field : UnboundElements(*c))
                    ADD_FAILURE() << go->name() << ": " << type << "." << field << " is not bound";

                // An animated view: the relay sits beside its animator and answers every clip event.
                const FieldInfo* animField =
                    c->GetTypeInfo() ? c->GetTypeInfo()->FindField("AnimatorController") : nullptr;
                if (!animField) continue;
                RecordPath target;
                animField->write(*c, target);
                Animator* animator = target.seen ? target.seen->GetComponent<Animator>() : nullptr;
                ASSERT_NE(animator, nullptr) << type << ".AnimatorController";
                ASSERT_TRUE(animator->isInitialized()) << "the animator has no controller";
                bool showEnd = false;
                for (const AnimationClip& clip : animator->runtimeAnimatorController()->clips()) {
                    // An item's clips end in a call of the item itself (its end moves it on or back).
                    if (type != name) {
                        EXPECT_FALSE(clip.events.empty()) << type << ": clip " << clip.name << " reports nothing";
                    }
                    for (const AnimationEvent& ev : clip.events) {
                        showEnd = showEnd || ev.functionName == "OnAnimePanelShowCallback";
                        EXPECT_GE(AnimationEvents::Send(animator->gameObject(), ev), 1)
                            << clip.name << " calls " << ev.functionName << ", which nothing answers";
                    }
                }
                // A window's view raises its window's show and hide events through a relay.
                if (!isWindow || type != name) continue;
                bool relay = false;
                for (const auto& other : animator->gameObject()->components())
                    relay =
                        relay || (other->GetTypeInfo() && other->GetTypeInfo()->name.rfind("AnimatorHandler_", 0) == 0);
                EXPECT_TRUE(relay) << type << ": no AnimatorHandler_ beside its animator";
                EXPECT_TRUE(showEnd) << type << ": no clip reports the end of the show";
            }
        }
        if (isWindow || isItem) {
            EXPECT_GT(widgets, 0) << "a window or item carries its view";
        }
        Destroy(root);
        e.Tick(1.0f / 60);
    }
}

TEST_F(ViewTemplateTest, AnUnboundElementIsFound) {
    // The check itself: a mask view whose blocker is not set.
    LogCapture log;
    auto tmpl = Template::Parse(R"({"name": "UIMaskPanel", "components": [{"type": "RectTransform"},
        {"type": "UIMaskPanel", "ObjMask": null}]})",
                                "test");
    ASSERT_NE(tmpl, nullptr);
    GameObject* root = Instantiate(tmpl);
    const Component* view = root->GetComponentByTypeName("UIMaskPanel");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UnboundElements(*view), std::vector<std::string>{"ObjMask"});
}

TEST_F(ViewTemplateTest, TheShippedManagerHasItsSevenRoots) {
    GameObject* go = Instantiate(Template::Load("UI/UIManager"));
    ASSERT_NE(go, nullptr);
    auto* manager = go->GetComponent<UIManager>();
    ASSERT_NE(manager, nullptr);
    for (int type = 0; type <= 6; ++type) EXPECT_NE(manager->GetRoot(static_cast<UIRootType>(type)), nullptr) << type;
}

}  // namespace
