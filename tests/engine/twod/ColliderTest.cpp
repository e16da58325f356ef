// 2D collider point tests and the Physics2D point queries.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/twod/Collider2D.h"

using namespace engine;

namespace {

class ColliderTest : public ::testing::Test {
protected:
    template <class T>
    T* Make(Vector3 position, float degrees = 0, Vector3 scale = {1, 1, 1}) {
        GameObject* go = GameObject::Create("C");
        go->transform()->SetPosition(position);
        go->transform()->SetEulerAngles({0, 0, degrees});
        go->transform()->SetLocalScale(scale);
        return go->AddComponent<T>();
    }
    Engine engine;
};

struct PointCase {
    Vector2 point;
    bool inside;
};

TEST_F(ColliderTest, BoxFollowsRotationAndScaleOfItsTransform) {
    // A 2×1 box scaled to 4×1, turned 90°: it now spans x ±0.5, y ±2 around (10, 0).
    auto* box = Make<BoxCollider2D>({10, 0, 5}, 90, {2, 1, 1});
    box->size = {2, 1};
    const PointCase cases[] = {{{10, 0}, true},     {{10.4f, 1.9f}, true}, {{10, 2.0f}, true},    {{10, 2.1f}, false},
                               {{11.9f, 0}, false}, {{10.6f, 0}, false},   {{9.55f, -1.9f}, true}};
    for (const auto& c : cases) EXPECT_EQ(box->OverlapPoint(c.point), c.inside) << c.point;
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.min().x, 9.5f, 1e-4f);
    EXPECT_NEAR(b.max().y, 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(b.center.z, 5);

    // Offset moves the shape in local units (scaled and turned with it).
    box->offset = {1, 0};  // local +x is world +y, scaled by 2
    EXPECT_TRUE(box->OverlapPoint({10, 3.9f}));
    EXPECT_FALSE(box->OverlapPoint({10, -0.5f}));
}

TEST_F(ColliderTest, CircleRadiusScalesByTheLargerAxisAndStaysRound) {
    auto* circle = Make<CircleCollider2D>({0, 0, 0}, 0, {-3, 1, 1});  // mirrored, 3 wide
    circle->radius = 1;
    circle->offset = {1, 0};  // mirrored: centre at x = -3
    EXPECT_NEAR(circle->WorldRadius(), 3, 1e-5f);
    EXPECT_TRUE(circle->OverlapPoint({-3, 2.9f}));  // round, not squashed by the y scale of 1
    EXPECT_TRUE(circle->OverlapPoint({-6, 0}));
    EXPECT_FALSE(circle->OverlapPoint({-5.2f, 2.2f}));
    EXPECT_FALSE(circle->OverlapPoint({1, 0}));
    EXPECT_NEAR(circle->bounds().extents.x, 3, 1e-5f);
}

TEST_F(ColliderTest, ConcavePolygonLeavesItsNotchOut) {
    // A U shape: 0..3 wide, 0..3 high, with the notch x 1..2, y 1..3 cut out.
    auto* poly = Make<PolygonCollider2D>({100, 0, 0}, 0, {2, 2, 1});
    poly->points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    const PointCase cases[] = {
        {{101, 1}, true},      // left arm
        {{105, 5}, true},      // right arm, top
        {{103, 4}, false},     // inside the notch
        {{103, 1}, true},      // the bottom bar under the notch
        {{103, 2}, true},      // on the notch's bottom edge
        {{106.1f, 1}, false},  // beyond the right edge
        {{99.9f, 1}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(poly->OverlapPoint(c.point), c.inside) << c.point;
    // A hole as a second path is cut out by the even-odd rule.
    poly->points = {{0, 0}, {3, 0}, {3, 3}, {0, 3}};
    poly->SetPath(1, {{1, 1}, {2, 1}, {2, 2}, {1, 2}});
    EXPECT_EQ(poly->pathCount(), 2);
    EXPECT_FALSE(poly->OverlapPoint({103, 3}));
    EXPECT_TRUE(poly->OverlapPoint({101, 3}));
    EXPECT_NEAR(poly->bounds().max().x, 106, 1e-4f);
}

TEST_F(ColliderTest, OverlapPointQueriesSkipInactiveDisabledAndMaskedColliders) {
    auto* a = Make<BoxCollider2D>({0, 0, 0});
    auto* b = Make<CircleCollider2D>({0.2f, 0, 0});
    auto* c = Make<BoxCollider2D>({0, 0, 0});
    auto* far = Make<BoxCollider2D>({50, 0, 0});
    (void)far;
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}), a);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}), (std::vector<Collider2D*>{a, b, c}));

    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(Physics2D::OverlapPointAll({0.1f, 0}), std::vector<Collider2D*>{c});

    c->gameObject()->SetLayer(5);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}, 1 << 5), c);
    EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0}, 1 << 0), nullptr);

    DestroyImmediate(c->gameObject());
    EXPECT_TRUE(Physics2D::OverlapPointAll({0.1f, 0}).empty());
}

}  // namespace
