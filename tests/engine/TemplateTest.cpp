// Templates: loading with internal references, life-cycle order, error reporting, copying live
// objects with remapped references, placement under a parent, and the save/load round trip.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Template.h"

using namespace engine;

namespace {
// Builds object trees from template text or from live objects and checks structure, references and
// call order. TemplateProbe carries one field for each kind of reference and notes in Awake what
// it could see through them, which shows whether the tree was finished before any of it woke. Its
// life-cycle calls go to a static event list that SetUp clears. Load and Parse give a shared
// Template, Instantiate turns one into objects, and SaveTemplate writes a tree back to text.
// LogCapture is created before the call under test so that its messages are caught.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}
}  // namespace

/// A transform subclass standing in for the rectangle transform.
class TemplateWideTransform : public Transform {
    KM_COMPONENT(TemplateWideTransform)
    float width = 0;
};
// Registered with Transform as its base, and with width as the only field it adds.
KM_REGISTER_COMPONENT(TemplateWideTransform, Transform, width)

class TemplateProbe : public MonoBehaviour {
    KM_COMPONENT(TemplateProbe)
    int speed = 1;
    std::string label;
    Ref<GameObject> target;
    Ref<Transform> targetTransform;
    Ref<TemplateProbe> other;
    std::vector<Ref<GameObject>> list;
    Ref<TemplateWideTransform> wide;

    // What Awake saw.
    std::string awakeTarget;
    // Starts at -1, a value that no speed in these tests has, so "no other" cannot be mistaken for
    // a probe at its default speed of 1.
    int awakeOtherSpeed = -1;

protected:
    void Awake() override {
        awakeTarget = target ? target->name() : "null";
        // Reads a field of another object, not just the reference, so the test can tell whether
        // that object's values were already loaded.
        awakeOtherSpeed = other ? other->speed : -1;
        Events().push_back(name() + ":Awake");
    }
    void OnEnable() override { Events().push_back(name() + ":OnEnable"); }
    void Start() override { Events().push_back(name() + ":Start"); }
};
// The two awake fields are not listed: they are results of Awake, not template data.
KM_REGISTER_COMPONENT(TemplateProbe, MonoBehaviour, speed, label, target, targetTransform, other, list, wide)

/// Not registered: cannot be copied or written.
class TemplateUnlisted : public MonoBehaviour {};

namespace {

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(KETTLEMOOR_TEST_DATA);
        Events().clear();
    }
    void TearDown() override { Resources::SetRoot(KETTLEMOOR_ASSETS_DIR); }

    // Returns null when the path leads nowhere, so tests assert on the result before using it.
    static GameObject* Child(GameObject* go, const char* path) {
        Transform* t = go->transform()->Find(path);
        return t ? t->gameObject() : nullptr;
    }

    Engine engine;
};

// Compares with a tolerance because world positions and angles pass through float arithmetic and
// need not come out exact.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(TemplateTest, LoadsTreeWithReferencesResolvedBeforeAwakeInHierarchyOrder) {
    LogCapture log;
    std::shared_ptr<Template> tmpl = Template::Load("Templates/Tree");
    ASSERT_NE(tmpl, nullptr);
    // Compares the pointers, not the contents: the second Load must return the very same Template.
    EXPECT_EQ(Template::Load("Templates/Tree"), tmpl);  // parsed once, then cached
    EXPECT_EQ(tmpl->objectCount(), 4u);

    GameObject* root = Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.Lines().empty());
    // Only the copied root gets the "(Clone)" suffix; its children keep their names, so paths such
    // as "Child/Grandchild" still work.
    EXPECT_EQ(root->name(), "Root(Clone)");
    EXPECT_EQ(root->tag(), "Respawn");
    EXPECT_EQ(root->scene(), engine.activeScene());
    ExpectNear(root->transform()->localPosition(), {0, 1, 0});
    ExpectNear(root->transform()->localScale(), {2, 2, 2});
    GameObject* child = Child(root, "Child");
    GameObject* grandchild = Child(root, "Child/Grandchild");
    GameObject* sleeper = Child(root, "Sleeper");
    ASSERT_TRUE(child && grandchild && sleeper);
    EXPECT_EQ(grandchild->tag(), "Player");
    EXPECT_EQ(grandchild->layer(), 5);
    EXPECT_FALSE(sleeper->activeSelf());

    auto* rootProbe = root->GetComponent<TemplateProbe>();
    auto* childProbe = child->GetComponent<TemplateProbe>();
    ASSERT_TRUE(rootProbe && childProbe);
    EXPECT_EQ(rootProbe->speed, 4);
    EXPECT_EQ(rootProbe->label, "root");
    EXPECT_EQ(rootProbe->target, grandchild);
    EXPECT_EQ(rootProbe->other, childProbe);  // component reference: that object's TemplateProbe
    ASSERT_EQ(rootProbe->list.size(), 3u);
    EXPECT_EQ(rootProbe->list[0], root);
    EXPECT_EQ(rootProbe->list[1], grandchild);
    EXPECT_EQ(rootProbe->list[2], child);
    EXPECT_EQ(childProbe->target, root);
    EXPECT_EQ(childProbe->other, rootProbe);
    EXPECT_EQ(grandchild->GetComponent<TemplateProbe>()->targetTransform, child->transform());

    // Awake saw the finished tree: references set and the other objects' fields read.
    EXPECT_EQ(rootProbe->awakeTarget, "Grandchild");
    // 2 is the child's speed. The root wakes first, so the child's fields must have been read
    // before any Awake ran; the child in turn sees the root's 4.
    EXPECT_EQ(rootProbe->awakeOtherSpeed, 2);
    EXPECT_EQ(childProbe->awakeOtherSpeed, 4);
    // Awake and OnEnable run as a pair for each object before the next object wakes. Sleeper is
    // missing because it is inactive.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Root(Clone):Awake", "Root(Clone):OnEnable", "Child:Awake",
                                                  "Child:OnEnable", "Grandchild:Awake", "Grandchild:OnEnable"}));

    // The inactive object wakes when activated; its disabled behaviour wakes but is not enabled.
    Events().clear();
    sleeper->SetActive(true);
    // Two probes sit on this object: the enabled one gives Awake and OnEnable, the disabled one
    // only Awake.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Sleeper:Awake", "Sleeper:OnEnable", "Sleeper:Awake"}));
    auto sleepers = sleeper->GetComponents<TemplateProbe>();
    ASSERT_EQ(sleepers.size(), 2u);
    EXPECT_EQ(sleepers[0]->other, rootProbe);
    EXPECT_FALSE(sleepers[1]->enabled());

    Events().clear();
    engine.Tick(1.0f / 60);
    // Sleeper appears once although it has two probes, because the disabled one gets no Start.
    EXPECT_EQ(Events(),
              (std::vector<std::string>{"Root(Clone):Start", "Child:Start", "Grandchild:Start", "Sleeper:Start"}));
}

TEST_F(TemplateTest, ReportsUnknownTypeUnknownFieldBadValueAndDanglingPath) {
    LogCapture log;
    auto tmpl = Template::Load("Templates/Errors");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Template \"Templates/Errors\": unknown component type \"NoSuchType\" "
                             "on the root; the component is skipped"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Template \"Templates/Errors\": component type \"TemplateProbe\" has no field \"speedd\"; "
                             "it is ignored"));
    // Type and field names are checked while loading. Bad values and dangling paths are reported
    // only by Instantiate, which is why the log is cleared and counted again below.
    EXPECT_EQ(log.Lines().size(), 2u);

    log.Clear();
    GameObject* root = Instantiate(tmpl);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.ContainsSubstring(
        LogLevel::Error, "Template \"Templates/Errors\": field \"TemplateProbe.speed\" could not be read: "));
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Template \"Templates/Errors\": reference \"Missing/Path\" of "
                             "\"TemplateProbe.target\" names no object; it stays empty"));
    EXPECT_EQ(log.Lines().size(), 2u);
    // The rest of the object is built: the good field read, the bad ones at their defaults.
    auto* probe = root->GetComponent<TemplateProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->label, "kept");
    // 1 is the member's initializer: a value that cannot be read leaves the field as constructed.
    EXPECT_EQ(probe->speed, 1);
    EXPECT_EQ(probe->target, nullptr);
    // The transform and the probe; the unknown component left nothing behind.
    EXPECT_EQ(root->components().size(), 2u);
}

TEST_F(TemplateTest, MalformedOrMisshapenTextIsAnErrorAndNoTemplate) {
    LogCapture log;
    EXPECT_EQ(Template::Load("Templates/Broken"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template \"Templates/Broken\": malformed JSON at byte 37"))
        << (log.Lines().empty() ? "" : log.Lines().front().text);
    EXPECT_EQ(Template::Parse("[1, 2]", "Inline"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template \"Inline\": the root is not a JSON object"));
    EXPECT_EQ(Template::Parse("", "Empty"), nullptr);
    // A number past the double range used to escape the loader as an exception and end the game.
    EXPECT_EQ(Template::Parse(R"({"layer": 1e999})", "Huge"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Template \"Huge\": malformed JSON: number overflow parsing '1e999'"));
    // The empty pointer is given its full type so that the shared_ptr overload is chosen. It
    // yields an error and null rather than a crash.
    EXPECT_EQ(Instantiate(std::shared_ptr<Template>()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Instantiate: the template is null"));
    // None of the failed calls above left an object in the scene.
    EXPECT_EQ(engine.activeScene()->rootCount(), 0);

    // A bad child or component entry is skipped; its siblings are built.
    log.Clear();
    auto tmpl =
        Template::Parse(R"({"name": "R", "components": [7, {"speed": 2}], "children": [3, {"name": "Ok"}]})", "Inline");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_EQ(tmpl->objectCount(), 2u);
    // One error each for the component 7, the component without a type and the child 3. The two
    // objects counted are R and Ok.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Template \"Inline\": a child of \"\" is not a JSON object; it is skipped"));
}

TEST_F(TemplateTest, TransformSubclassReplacesTheTransformAndKeepsItsValues) {
    auto tmpl = Template::Load("Templates/Wide");
    ASSERT_NE(tmpl, nullptr);
    GameObject* root = Instantiate(*tmpl);
    // The cast succeeds only if the object's own transform is of the subclass, not if one was
    // merely added beside it.
    auto* wide = dynamic_cast<TemplateWideTransform*>(root->transform());
    ASSERT_NE(wide, nullptr);
    EXPECT_FLOAT_EQ(wide->width, 3);
    ExpectNear(wide->localPosition(), {5, 0, 0});
    GameObject* item = Child(root, "Item");
    ASSERT_NE(item, nullptr);
    // The child hangs from the new transform, so replacing it must not leave children attached to
    // the old one.
    EXPECT_EQ(item->transform()->parent(), wide);
    // The reference is typed as the subclass and still matches the item's transform, so it points
    // at the replacement.
    EXPECT_EQ(root->GetComponent<TemplateProbe>()->wide, item->transform());
    EXPECT_EQ(root->components().size(), 2u);  // the replaced transform is gone
}

TEST_F(TemplateTest, PlacesUnderParentKeepingLocalOrWorldValues) {
    auto tmpl = Template::Load("Templates/Tree");
    Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetLocalPosition({10, 0, 0});

    // By default the template's values count as local: (0, 1, 0) under a parent at (10, 0, 0) ends
    // up at world (10, 1, 0).
    GameObject* local = Instantiate(*tmpl, parent);
    EXPECT_EQ(local->transform()->parent(), parent);
    ExpectNear(local->transform()->position(), {10, 1, 0});

    // With true the world placement is kept instead: the root stays at (0, 1, 0), so its local x
    // becomes 0 - 10 = -10.
    GameObject* world = Instantiate(*tmpl, parent, true);
    EXPECT_EQ(world->transform()->parent(), parent);
    ExpectNear(world->transform()->position(), {0, 1, 0});
    ExpectNear(world->transform()->localPosition(), {-10, 1, 0});

    // An explicit position is a world position even with a parent. Taken as local, x would be 13.
    GameObject* placed = Instantiate(*tmpl, Vector3{3, 4, 5}, Quaternion::Euler({0, 0, 90}), parent);
    EXPECT_EQ(placed->transform()->parent(), parent);
    ExpectNear(placed->transform()->position(), {3, 4, 5});
    ExpectNear(placed->transform()->eulerAngles(), {0, 0, 90});
}

TEST_F(TemplateTest, CopyOfLiveObjectRemapsInternalReferencesAndKeepsExternalOnes) {
    GameObject* outside = GameObject::Create("Outside");
    auto* outsideProbe = outside->AddComponent<TemplateProbe>();
    Transform* holder = GameObject::Create("Holder")->transform();
    holder->SetLocalPosition({1, 2, 3});
    GameObject* original = GameObject::Create("Unit", holder);
    original->transform()->SetLocalPosition({1, 0, 0});
    GameObject* part = GameObject::Create("Part", original->transform());
    GameObject* hidden = GameObject::Create("Hidden", original->transform());
    hidden->SetActive(false);
    hidden->SetTag("Finish");

    auto* probe = original->AddComponent<TemplateProbe>();
    probe->speed = 9;
    probe->target = part;
    // Points outside the tree to be copied, unlike target, so the two must be treated differently.
    probe->other = outsideProbe;
    // Mixes inside and outside objects in one list, so each element has to be decided by itself.
    probe->list = {part, outside, original};
    auto* partProbe = part->AddComponent<TemplateProbe>();
    partProbe->other = probe;
    partProbe->targetTransform = original->transform();
    partProbe->SetEnabled(false);
    // Unregistered on purpose: the copy must go on without it and leave a warning.
    part->AddComponent<TemplateUnlisted>();

    LogCapture log;
    // Adding the probes above has already logged events; they are dropped so that only the copy's
    // calls remain.
    Events().clear();
    GameObject* copy = Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Instantiate \"Unit\": a component of an unregistered type on \"Part\" is not copied"));
    EXPECT_EQ(copy->name(), "Unit(Clone)");
    EXPECT_EQ(copy->transform()->parent(), nullptr);
    // The copy has no parent, so the original's world position (1, 2, 3) + (1, 0, 0) = (2, 2, 3)
    // becomes its own.
    ExpectNear(copy->transform()->position(), {2, 2, 3});  // the original's world placement
    GameObject* copyPart = Child(copy, "Part");
    GameObject* copyHidden = Child(copy, "Hidden");
    ASSERT_TRUE(copyPart && copyHidden);
    EXPECT_FALSE(copyHidden->activeSelf());
    EXPECT_EQ(copyHidden->tag(), "Finish");

    auto* copyProbe = copy->GetComponent<TemplateProbe>();
    auto* copyPartProbe = copyPart->GetComponent<TemplateProbe>();
    ASSERT_TRUE(copyProbe && copyPartProbe);
    EXPECT_NE(copyProbe, probe);
    EXPECT_EQ(copyProbe->speed, 9);
    EXPECT_EQ(copyProbe->target, copyPart);
    EXPECT_EQ(copyProbe->other, outsideProbe);
    // The inside references now name the copy's objects, while the outside one is unchanged and
    // stays in its place.
    EXPECT_EQ(copyProbe->list, (std::vector<Ref<GameObject>>{copyPart, outside, copy}));
    EXPECT_EQ(copyPartProbe->other, copyProbe);
    EXPECT_EQ(copyPartProbe->targetTransform, copy->transform());
    EXPECT_FALSE(copyPartProbe->enabled());
    EXPECT_EQ(copyPart->GetComponent<TemplateUnlisted>(), nullptr);
    // The copy's references were already set when it woke, just as with a loaded template.
    EXPECT_EQ(copyProbe->awakeTarget, "Part");
    // Awake runs for the enabled and the disabled behaviour; OnEnable only for the enabled one.
    EXPECT_EQ(Events(), (std::vector<std::string>{"Unit(Clone):Awake", "Unit(Clone):OnEnable", "Part:Awake"}));
    // The original is untouched.
    EXPECT_EQ(probe->target, part);
    EXPECT_EQ(partProbe->other, probe);

    // The typed form copies the component's object and hands back the copy's component.
    TemplateProbe* typed = Instantiate(partProbe, holder);
    ASSERT_NE(typed, nullptr);
    EXPECT_NE(typed, partProbe);
    EXPECT_EQ(typed->gameObject()->name(), "Part(Clone)");
    EXPECT_EQ(typed->gameObject()->transform()->parent(), holder);
    // Only Part was copied this time. The probe on Unit, remapped in the full copy above, is now
    // external, so the reference still names the original.
    EXPECT_EQ(typed->other, probe);  // outside the copied tree now
}

TEST_F(TemplateTest, SavedTreeLoadsBackEqual) {
    auto tmpl = Template::Load("Templates/Tree");
    GameObject* root = Instantiate(*tmpl);
    GameObject* outside = GameObject::Create("Outside");
    root->GetComponent<TemplateProbe>()->list.push_back(outside);  // outside the tree: written as null
    // Changes the live object after loading, so the saved text must come from the object's present
    // state and not from the template.
    Child(root, "Child")->transform()->SetLocalEulerAngles({0, 30, 0});

    const std::string saved = SaveTemplate(root);
    auto json = nlohmann::json::parse(saved);
    // The three inside references are written as paths from the root. The outside object has no
    // such path, but its null keeps the list at four entries.
    EXPECT_EQ(json["components"][1]["list"], nlohmann::json::parse(R"(["", "Child/Grandchild", "Child", null])"));
    // The second child is Sleeper, and index 2 is its second probe, after the transform and the
    // first probe.
    EXPECT_EQ(json["children"][1]["components"][2]["enabled"], false);

    LogCapture log;
    auto reloaded = Template::Parse(saved, "Saved");
    ASSERT_NE(reloaded, nullptr);
    GameObject* again = Instantiate(*reloaded);
    // The null entry reads back without a warning, unlike a path that names no object.
    EXPECT_TRUE(log.Lines().empty());
    // Instantiate added another "(Clone)" to the saved name, so the names are made equal before
    // the texts are compared.
    again->SetName(root->name());
    // Comparing whole texts is strict: any field, reference, order or number changed by the round
    // trip makes it fail.
    EXPECT_EQ(SaveTemplate(again), saved);
    EXPECT_EQ(again->GetComponent<TemplateProbe>()->list[3], nullptr);
}

}  // namespace
