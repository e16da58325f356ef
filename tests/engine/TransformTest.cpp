// Re-parenting and world/local conversions.
#include <gtest/gtest.h>

#include "engine/Engine.h"

using namespace engine;

namespace {

// Builds small hierarchies of game objects on a live Engine and checks what each change of parent,
// placement or order does to the transforms. A test sets local values on a parent and a child,
// then reads back world values, or the reverse. GoogleTest constructs a fresh fixture for each
// test, so the Engine exists before the first Create call.
class TransformTest : public ::testing::Test {
protected:
    Engine engine;
};

// The tolerance is absolute and applies per axis, because 90 degree rotations leave small float
// residues. EXPECT rather than ASSERT lets one failure show all three axes.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST_F(TransformTest, WorldValuesFollowRotatedScaledParent) {
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = GameObject::Create("C", parent)->transform();
    child->SetLocalPosition({1, 0, 0});
    // (1,0,0) scaled by 2 -> (2,0,0), rotated 90 about z -> (0,2,0), moved -> (10,2,0).
    ExpectNear(child->position(), {10, 2, 0});
    ExpectNear(child->lossyScale(), {2, 2, 2});
    ExpectNear(child->eulerAngles(), {0, 0, 90});
    // The child's own world position maps to its origin: minus the parent's (10,0,0) gives
    // (0,2,0), turned back (2,0,0), halved (1,0,0), minus the child's local (1,0,0) gives zero.
    ExpectNear(child->InverseTransformPoint({10, 2, 0}), {0, 0, 0});
    // The world offset (0,4,0) turns back to (4,0,0), and the parent's scale of 2 halves it.
    child->SetPosition({10, 4, 0});
    ExpectNear(child->localPosition(), {2, 0, 0});
}

struct ReparentCase {
    // True recomputes the local values so that the world placement holds; false keeps the local
    // values and lets the object move.
    bool worldPositionStays;
    Vector3 expectedLocal;
    Vector3 expectedWorld;
    Vector3 expectedLocalScale;
};

class ReparentTest : public TransformTest, public ::testing::WithParamInterface<ReparentCase> {};

TEST_P(ReparentTest, KeepsWorldPlacementOrLocalValues) {
    const ReparentCase& c = GetParam();
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetLocalPosition({5, 5, 0});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    Transform* t = GameObject::Create("T")->transform();
    t->SetLocalPosition({7, 5, 0});
    t->SetLocalScale({4, 4, 1});
    t->SetParent(parent, c.worldPositionStays);
    ExpectNear(t->localPosition(), c.expectedLocal);
    ExpectNear(t->position(), c.expectedWorld);
    ExpectNear(t->localScale(), c.expectedLocalScale);
    EXPECT_EQ(t->parent(), parent);
    EXPECT_EQ(parent->GetChild(0), t);
}

// In the first case the world offset (2,0) turns back by 90 to (0,-2) and halves to (0,-1), while
// scale 4 over 2 leaves 2.
INSTANTIATE_TEST_SUITE_P(
    Modes, ReparentTest,
    ::testing::Values(
        // World (7,5) relative to parent at (5,5), turned 90 and doubled: local (1,-1)... rotated back.
        ReparentCase{true, {0, -1, 0}, {7, 5, 0}, {2, 2, 1}},
        // Local (7,5) kept: world = (5,5) + R90 * (14,10) = (5-10, 5+14).
        ReparentCase{false, {7, 5, 0}, {-5, 19, 0}, {4, 4, 1}}));

TEST_F(TransformTest, SiblingOrderAndRootOrder) {
    Transform* p = GameObject::Create("P")->transform();
    Transform* a = GameObject::Create("A", p)->transform();
    Transform* b = GameObject::Create("B", p)->transform();
    Transform* c = GameObject::Create("C", p)->transform();
    // The order becomes C, A, B, which puts A at index 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    a->SetSiblingIndex(5);  // clamped to the end
    EXPECT_EQ(p->GetChild(2), a);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(p->Find("B"), b);
    b->SetParent(nullptr);
    EXPECT_EQ(p->childCount(), 2);
    EXPECT_EQ(engine.activeScene()->GetRootGameObjects().back(), b->gameObject());
}

TEST_F(TransformTest, RefusesToParentUnderOwnDescendant) {
    Transform* a = GameObject::Create("A")->transform();
    Transform* b = GameObject::Create("B", a)->transform();
    // The refused call must leave both links as they were, since a cycle would make a walk up the
    // parents endless.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
}

TEST_F(TransformTest, ReparentUnderInactiveParentDeactivatesInHierarchy) {
    GameObject* p = GameObject::Create("P");
    p->SetActive(false);
    GameObject* c = GameObject::Create("C");
    // Only the parent is inactive; the child's own flag is untouched, so detaching it makes it
    // active again.
    c->transform()->SetParent(p->transform());
    EXPECT_FALSE(c->activeInHierarchy());
    c->transform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
}

}  // namespace
