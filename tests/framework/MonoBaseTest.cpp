// Placement helpers of the world-space behaviour base and the transform utilities.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "framework/base/MonoBase.h"
#include "framework/base/MonoRecyclable.h"
#include "framework/base/TransformExtension.h"

using namespace engine;

namespace {

// Checks placement through a behaviour's own setters and through the transform utilities, in world
// and in local space. Parents are moved and scaled so the two spaces give different numbers, and a
// setter that used the wrong one would show. Placed also counts its updates, which ties the base
// class's update step to the engine's ticks.
class Placed : public MonoRecyclable {
public:
    int updates = 0;

protected:
    void Update() override {
        MonoRecyclable::Update();  // calling the base step is harmless
        ++updates;
    }
};

// Compares by component with a tolerance, since values converted through a parent's scale need not
// come back bit for bit.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class MonoBaseTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(MonoBaseTest, PerAxisSettersKeepTheOtherAxes) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* go = GameObject::Create("Child", parent->transform());
    auto* b = go->AddComponent<Placed>();

    b->SetWorldPosition(Vector3(1, 2, 3));
    b->SetWorldPosY(5);
    ExpectNear(b->GetWorldPosition(), Vector3(1, 5, 3));
    b->SetLocalPosZ(7);
    EXPECT_NEAR(b->GetLocalPosZ(), 7, 1e-4f);
    // World (1, 5, 3) under a parent at x 10 with scale 2 is local x (1 - 10) / 2 = -4.5 and y 5 /
    // 2 = 2.5. Setting local z must not disturb either.
    ExpectNear(Vector3(b->GetLocalPosX(), b->GetLocalPosY(), 0), Vector3(-4.5f, 2.5f, 0));

    b->SetScaleX(3);
    ExpectNear(b->GetScale(), Vector3(3, 1, 1));  // the local scale, not the parent's

    b->SetLocalRotation(Vector3(0, 0, 30));
    // Changing one angle must carry the others over, so z stays at 30 while y becomes 45.
    b->SetLocalRotationY(45);
    EXPECT_NEAR(b->GetLocalRotationZ(), 30, 1e-3f);
    EXPECT_NEAR(b->GetLocalRotationY(), 45, 1e-3f);
    b->SetRotationZ(90);
    EXPECT_NEAR(b->GetRotationZ(), 90, 1e-3f);
}

TEST_F(MonoBaseTest, ShowHideParentAndCachedLookups) {
    GameObject* go = GameObject::Create("Thing");
    auto* b = go->AddComponent<Placed>();
    EXPECT_EQ(b->ObjCached(), go);
    EXPECT_EQ(b->TransCached(), go->transform());
    b->Hide();
    EXPECT_FALSE(go->activeSelf());
    b->Show();
    EXPECT_TRUE(go->activeSelf());

    GameObject* p = GameObject::Create("P");
    p->transform()->SetPosition(Vector3(5, 5, 0));
    b->SetWorldPosition(Vector3(1, 1, 1));
    b->SetParent(p->transform());
    // Reparenting keeps the world position; the local one absorbs the parent's offset.
    ExpectNear(b->GetWorldPosition(), Vector3(1, 1, 1));

    // A second child is needed for index 1 to exist, as the first would otherwise stay at 0.
    GameObject::Create("Sibling", p->transform());
    b->SetSiblingIndex(1);
    EXPECT_EQ(go->transform()->GetSiblingIndex(), 1);

    engine.Tick(0.1f);
    engine.Tick(0.1f);
    EXPECT_EQ(b->updates, 2) << "a subclass that calls the base step stays in the frame loop";
}

TEST_F(MonoBaseTest, TransformExtension) {
    GameObject* p = GameObject::Create("P");
    p->transform()->SetPosition(Vector3(1, 2, 3));
    p->transform()->SetLocalScale(Vector3(2, 2, 2));
    GameObject* t = GameObject::Create("T");
    t->transform()->SetPosition(Vector3(4, 4, 4));
    t->transform()->SetLocalEulerAngles(Vector3(0, 0, 20));

    // With false the object keeps its place in the world, although the new parent is moved and
    // scaled.
    TransformExtension::ChangeParent(t->transform(), p->transform(), false);
    ExpectNear(t->transform()->position(), Vector3(4, 4, 4));
    EXPECT_EQ(t->transform()->parent(), p->transform());

    // The parent is already the right one, but true still resets local position, rotation and
    // scale.
    TransformExtension::ChangeParent(t->transform(), p->transform(), true);
    ExpectNear(t->transform()->localPosition(), Vector3(0, 0, 0));
    ExpectNear(t->transform()->localEulerAngles(), Vector3(0, 0, 0));
    ExpectNear(t->transform()->localScale(), Vector3(1, 1, 1));

    t->transform()->SetLocalPosition(Vector3(1, 2, 3));
    TransformExtension::ResetPositionZ(t->transform());
    ExpectNear(t->transform()->localPosition(), Vector3(1, 2, 0));
    TransformExtension::SetPositionY(t->transform(), -1);
    // y is set in world space. The others follow from local (1, 0) under the parent: x is 1 + 2 *
    // 1 = 3 and z is 3 + 2 * 0 = 3.
    ExpectNear(t->transform()->position(), Vector3(3, -1, 3));

    t->transform()->SetLocalScale(Vector3(5, 5, 5));
    TransformExtension::Reset(t->transform());
    ExpectNear(t->transform()->localPosition(), Vector3(0, 0, 0));
    ExpectNear(t->transform()->localScale(), Vector3(1, 1, 1));

    // A null transform is ignored by these three helpers; the test passes if the calls simply
    // return.
    TransformExtension::Reset(nullptr);
    TransformExtension::ResetPositionZ(nullptr);
    TransformExtension::ChangeParent(nullptr, p->transform(), true);
}

}  // namespace
