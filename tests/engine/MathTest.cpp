/*
 * Checks the engine's quaternion, matrix, rectangle, bounds, scalar and colour math against values
 * worked out by hand and against properties such as an inverse undoing its operation. The helpers
 * at the top compare with a tolerance and put both values into the failure text. The tests share
 * no mutable state, and several walk a table of cases, so a new case is usually one more row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Math.h"

using namespace engine;

namespace {

// Default tolerance for comparing vectors and for the matrix inverses, where trigonometry and
// division leave small rounding errors.
constexpr float kTol = 1e-4f;

/// Same rotation, whatever the sign of the quaternion.
::testing::AssertionResult SameRotation(const Quaternion& a, const Quaternion& b, float degrees = 1e-2f) {
    // q and -q describe the same rotation and have angle 0 between them, so comparing by angle
    // accepts both, where comparing components would reject one.
    const float angle = Quaternion::Angle(a, b);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " and " << b << " differ by " << angle << " degrees";
}

::testing::AssertionResult Near(const Vector3& a, const Vector3& b, float eps = kTol) {
    if (Approximately(a, b, eps)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " != " << b;
}

::testing::AssertionResult SameAngles(const Vector3& a, const Vector3& b, float eps = 1e-2f) {
    // DeltaAngle measures round the circle, so 359.995 and 0 differ by 0.005 and count as equal; a
    // plain subtraction would see almost 360.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(Mathf::DeltaAngle(a[i], b[i])) > eps)
            return ::testing::AssertionFailure() << "angles " << a << " != " << b;
    return ::testing::AssertionSuccess();
}

}  // namespace

// --- Quaternion ---------------------------------------------------------------------------------

TEST(MathQuaternion, RotatesInTheDocumentedSense) {
    struct Case {
        Quaternion q;
        Vector3 in, out;
    };
    // The 120 degree turn about (1,1,1) passes the axes round, x to y to z to x, so right becomes
    // up. A zero axis has no direction, and the vector must come back unchanged.
    const Case cases[] = {
        {Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},  // CCW on screen, y up
        {Quaternion::Euler(0, 0, -90), Vector3::right(), Vector3::down()},
        {Quaternion::Euler(90, 0, 0), Vector3::up(), Vector3::forward()},
        {Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        {Quaternion::AngleAxis(180, Vector3{0, 0, 5}), Vector3{1, 2, 3}, Vector3{-1, -2, 3}},  // axis normalised
        {Quaternion::AngleAxis(120, Vector3{1, 1, 1}), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(45, Vector3::zero()), Vector3{1, 2, 3}, Vector3{1, 2, 3}},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(c.q * c.in, c.out)) << "q = " << c.q;
}

TEST(MathQuaternion, ComposeAppliesRightOperandFirst) {
    const Quaternion a = Quaternion::AngleAxis(90, Vector3::forward());
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::right());
    // b takes up to forward, which a leaves alone; the other order gives left.
    EXPECT_TRUE(Near((a * b) * Vector3::up(), Vector3::forward()));
    // Here a acts first and takes up to left. Left lies on the axis b turns about, so b leaves it
    // there.
    EXPECT_TRUE(Near((b * a) * Vector3::up(), Vector3::left()));

    // Euler is Z first, then X, then Y.
    const Quaternion composed = Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                                Quaternion::AngleAxis(60, Vector3::forward());
    EXPECT_TRUE(SameRotation(Quaternion::Euler(30, 45, 60), composed, 1e-3f));
    EXPECT_TRUE(SameRotation(Quaternion::Euler(Vector3{30, 45, 60}), composed, 1e-3f));
}

TEST(MathQuaternion, InverseUndoesRotation) {
    const Quaternion q = Quaternion::Euler(30, 45, 60);
    const Vector3 v{1, -2, 0.5f};
    EXPECT_TRUE(Near(q.Inverse() * (q * v), v));
    EXPECT_TRUE(Approximately(q * Quaternion::Inverse(q), Quaternion::identity()));
    // Not unit length: still the algebraic inverse.
    const Quaternion big{0, 0, 2, 0};
    // The squared length is 4, so the inverse is (0, 0, -0.5, 0), the conjugate divided by 4. The
    // conjugate alone, (0, 0, -2, 0), would give a product with w = 4 instead of 1.
    EXPECT_TRUE(Approximately(big * big.Inverse(), Quaternion::identity()));
    EXPECT_TRUE(Approximately(Quaternion::Normalize(big), Quaternion{0, 0, 1, 0}));
    // A zero quaternion has no length to divide by; it becomes the identity instead of NaN values.
    EXPECT_EQ(Quaternion::Normalize(Quaternion{0, 0, 0, 0}), Quaternion::identity());
}

TEST(MathQuaternion, AngleAndSlerp) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::AngleAxis(90, Vector3::forward());
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(b, Quaternion{-b.x, -b.y, -b.z, -b.w}), 0.0f, 1e-3f);
    // A quaternion stores half the angle, so the dot product for a 90 degree turn is cos 45, about
    // 0.7071.
    EXPECT_NEAR(Quaternion::Dot(a, b), std::sqrt(0.5f), 1e-6f);

    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::AngleAxis(45, Vector3::forward())));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, b, 2.0f), b));  // t clamped
    // The negated end is the same rotation: still the short way round.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::AngleAxis(45, Vector3::forward())));
    // Nearly equal ends take the lerp path and stay unit length.
    const Quaternion tiny = Quaternion::AngleAxis(0.01f, Vector3::up());
    // The dot product of a quaternion with itself is its squared length, so the root is the length
    // being checked.
    EXPECT_NEAR(std::sqrt(Quaternion::Dot(Quaternion::Slerp(a, tiny, 0.3f), Quaternion::Slerp(a, tiny, 0.3f))), 1.0f,
                1e-6f);
}

TEST(MathQuaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in;
        Vector3 expected;  // what eulerAngles() reports
    };
    // Negative inputs wrap, -30 to 330. With x at 120 the same rotation is reported as x = 60 with
    // y and z turned by 180. In gimbal lock y and z turn about one axis: at x = 90 they subtract,
    // so y 0 and z 30 give 330, and at x = -90 they add, so 30 and 20 give 50.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{0, 0, 90}, {0, 0, 90}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 200, 350}, {10, 200, 350}},
        {{89, 10, 20}, {89, 10, 20}},
        {{120, 0, 0}, {60, 180, 180}},
        {{0, 0, -1e-5f},
         {0, 0,
          0}},  // would round up to 360 without the wrap guard  // x beyond 90 comes back as the equivalent triple
        // Gimbal lock: z is folded into y.
        {{90, 0, 0}, {90, 0, 0}},
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 0, 30}, {90, 330, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
        {{270, 0, 0}, {270, 0, 0}},
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::Euler(c.in);
        const Vector3 e = q.eulerAngles();
        EXPECT_TRUE(SameAngles(e, c.expected)) << "Euler" << c.in;
        // SameAngles would accept 360 in place of 0, so the half-open range 0 to 360 needs its own
        // check.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << "Euler" << c.in;
            EXPECT_LT(e[i], 360.0f) << "Euler" << c.in;
        }
        // Feeding the reported angles back must give the same rotation, also in the rows where
        // they differ from the input.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q)) << "Euler" << c.in << " -> " << e;
    }
}

// --- Matrix4x4 ----------------------------------------------------------------------------------

TEST(MathMatrix, TrsMapsPointsAndVectors) {
    const Vector3 pos{3, -1, 2};
    const Quaternion rot = Quaternion::Euler(0, 0, 90);
    const Vector3 scale{2, 3, 1};
    const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);

    // Scale, then rotate, then move: (1,1,0) -> (2,3,0) -> (-3,2,0) -> (0,1,2).
    EXPECT_TRUE(Near(m.MultiplyPoint(Vector3{1, 1, 0}), Vector3{0, 1, 2}));
    // The bottom row of a TRS matrix is 0, 0, 0, 1, so w stays 1 and skipping the divide gives the
    // same point.
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(Vector3{1, 1, 0}), Vector3{0, 1, 2}));
    // A vector ignores the translation: this is the point result (0,1,2) minus the position
    // (3,-1,2).
    EXPECT_TRUE(Near(m.MultiplyVector(Vector3{1, 1, 0}), Vector3{-3, 2, 0}));
    EXPECT_TRUE(Near(m.GetPosition(), pos));
    EXPECT_TRUE(Near(m.lossyScale(), scale));
    // Column lengths alone would give (2, 3, 1), since a length cannot be negative; the mirrored x
    // axis has to get its sign back.
    EXPECT_TRUE(Near(Matrix4x4::TRS(pos, rot, Vector3{-2, 3, 1}).lossyScale(), Vector3{-2, 3, 1}));

    // Column-major layout: the translation is column 3.
    EXPECT_EQ(m.m[12], pos.x);
    EXPECT_TRUE(Approximately(m.GetColumn(3), Vector4{pos, 1}));
    Matrix4x4 c = m;
    // Clears the translation and keeps rotation and scale, so the point now maps to what
    // MultiplyVector gave above.
    c.SetColumn(3, Vector4{0, 0, 0, 1});
    EXPECT_TRUE(Near(c.MultiplyPoint(Vector3{1, 1, 0}), Vector3{-3, 2, 0}));

    // Products apply the right operand first.
    const Matrix4x4 parent = Matrix4x4::TRS(Vector3{1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one() * 0.5f);
    const Vector3 p{0.5f, 2, -1};
    EXPECT_TRUE(Near((parent * m).MultiplyPoint(p), parent.MultiplyPoint(m.MultiplyPoint(p))));
}

TEST(MathMatrix, InverseRoundTrips) {
    const Matrix4x4 trs = Matrix4x4::TRS(Vector3{3, -1, 2}, Quaternion::Euler(30, 45, 60), Vector3{2, 0.5f, 3});
    // Both orders are checked, because matrix products do not commute in general.
    EXPECT_TRUE(Approximately(trs * trs.inverse(), Matrix4x4::identity(), kTol));
    EXPECT_TRUE(Approximately(trs.inverse() * trs, Matrix4x4::identity(), kTol));
    const Vector3 p{1, 2, 3};
    EXPECT_TRUE(Near(trs.inverse().MultiplyPoint(trs.MultiplyPoint(p)), p));

    // A projective matrix (bottom row not 0,0,0,1) exercises the general path and the w divide.
    Matrix4x4 proj = trs;
    proj.SetRow(3, Vector4{0.1f, 0.2f, 0.3f, 1.0f});
    EXPECT_TRUE(Approximately(proj * proj.inverse(), Matrix4x4::identity(), kTol));
    // For p the bottom row gives w = 0.1 + 0.4 + 0.9 + 1 = 2.4, so the divide really changes the
    // point, and the round trip depends on it in both directions.
    EXPECT_TRUE(Near(proj.inverse().MultiplyPoint(proj.MultiplyPoint(p)), p));

    // The y scale of 0 makes the determinant 0. The result is the zero matrix, which callers can
    // test for, instead of infinities.
    EXPECT_EQ(Matrix4x4::Scale(Vector3{1, 0, 1}).inverse(), Matrix4x4::zero());  // singular
}

// --- Rect, Bounds -------------------------------------------------------------------------------

TEST(MathRect, ContainsIsHalfOpen) {
    const Rect r{10, 20, 30, 40};  // x 10..40, y 20..60
    struct Case {
        Vector2 p;
        bool inside;
    };
    // The lower edges belong to the rectangle and the upper ones do not: (10,20) is inside, while
    // x = 40 and y = 60 are outside. Two rectangles that share an edge therefore do not both claim
    // a point on it.
    const Case cases[] = {
        {{10, 20}, true},  {{39.99f, 59.99f}, true}, {{25, 40}, true},      {{40, 30}, false},
        {{20, 60}, false}, {{9.99f, 30}, false},     {{20, 19.99f}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p;

    // Negative sizes run backwards from the origin: 40 - 30 = 10 and 60 - 40 = 20. The origin
    // corner (40,60) is thus the upper one and lies outside.
    const Rect flipped{40, 60, -30, -40};  // the same area, spanned from the other corner
    EXPECT_EQ(flipped.min(), (Vector2{10, 20}));
    EXPECT_TRUE(flipped.Contains(Vector2{10, 20}));
    EXPECT_FALSE(flipped.Contains(Vector2{40, 60}));

    EXPECT_EQ(Rect::MinMaxRect(10, 20, 40, 60), r);
    EXPECT_EQ(r.center(), (Vector2{25, 40}));
    EXPECT_EQ(r.max(), (Vector2{40, 60}));
}

TEST(MathRect, OverlapsNeedsSharedInterior) {
    const Rect r{0, 0, 10, 10};
    struct Case {
        Rect other;
        bool overlaps;
    };
    // Touching is not overlapping: {10,0,5,5} begins exactly where r ends, and {10,10,1,1} meets
    // it at a corner. Starting at 9.9 leaves a shared strip of 0.1, which is enough.
    const Case cases[] = {
        {{5, 5, 10, 10}, true}, {{2, 2, 2, 2}, true},    {{-5, -5, 20, 20}, true},   {{10, 0, 5, 5}, false},
        {{0, -5, 5, 5}, false}, {{10, 10, 1, 1}, false}, {{9.9f, 9.9f, 1, 1}, true}, {{20, 20, 1, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(r.Overlaps(c.other), c.overlaps) << c.other;
        // The answer must not depend on which rectangle is asked.
        EXPECT_EQ(c.other.Overlaps(r), c.overlaps) << c.other;
    }
}

TEST(MathBounds, EncapsulateAndContains) {
    // The second value is the half size, so this box runs from -1 to 1 on each axis.
    Bounds b{Vector3::zero(), Vector3::one()};
    EXPECT_TRUE(b.Contains(Vector3{1, -1, 1}));  // faces are inside
    EXPECT_FALSE(b.Contains(Vector3{1.01f, 0, 0}));
    // Only the upper x face moves. x then spans -1 to 3, which puts the centre at 1 and makes the
    // size 4.
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.min(), (Vector3{-1, -1, -1}));
    EXPECT_EQ(b.max(), (Vector3{3, 1, 1}));
    EXPECT_EQ(b.size(), (Vector3{4, 2, 2}));
    EXPECT_EQ(b.center, (Vector3{1, 0, 0}));
}

// --- Mathf --------------------------------------------------------------------------------------

TEST(MathMathf, SmoothDampConvergesWithoutOvershoot) {
    float value = 0.0f, velocity = 0.0f;
    const float dt = 1.0f / 60.0f;
    // velocity is carried from call to call and must belong to this one motion. 180 steps of 1/60
    // make 3 seconds, ten times the smoothing time, which is ample to settle.
    for (int i = 0; i < 180; ++i) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, dt);
        ASSERT_LE(value, 10.0f) << "frame " << i;
    }
    EXPECT_NEAR(value, 10.0f, 1e-2f);
    EXPECT_NEAR(velocity, 0.0f, 0.1f);

    // Speed cap: one frame moves at most maxSpeed * dt.
    velocity = 0.0f;
    float capped = 0.0f;
    for (int i = 0; i < 10; ++i) {
        const float before = capped;
        capped = Mathf::SmoothDamp(capped, 100.0f, velocity, 0.1f, dt, 5.0f);
        // The limit is 5 / 60, about 0.083 per frame; the small addition allows for float
        // rounding.
        EXPECT_LE(capped - before, 5.0f * dt + 1e-4f);
    }

    // A zero step changes nothing (and does not divide by zero).
    velocity = 3.0f;
    // The velocity has to survive as well, so that a motion resumes after a frame of zero length
    // as if nothing had happened.
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.3f, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 3.0f);
}

TEST(MathMathf, WrappingAndRounding) {
    // The result stays within 0 to 3 for negative input too: -0.5 wraps to 2.5, where a plain
    // remainder would give -0.5.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-0.5f, 3.0f), 2.5f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
    // The value turns back at 3, so 4 is one step into the way back: 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    // Halves go to the even neighbour, so 2.5 gives 2 while 3.5 gives 4.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(-1.6f), -2);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
    // An empty range would divide by zero; the result is defined as 0.
    EXPECT_EQ(Mathf::InverseLerp(2.0f, 2.0f, 5.0f), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    // A step larger than the remaining distance lands on the target instead of passing it.
    EXPECT_EQ(Mathf::MoveTowards(0.0f, 1.0f, 5.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(1.5f, 0, 1), 1.0f);  // mixed types clamp as float
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.0001f));
}

// --- Color --------------------------------------------------------------------------------------

TEST(MathColor, FromHexParsesBothLengths) {
    struct Case {
        std::string text;
        Color32 expected;
    };
    // The rows cover an optional '#', upper and lower case digits, and an optional fourth pair for
    // alpha, which is 255 when left out.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},
        {"#ff800040", {255, 128, 0, 64}},
        {"00Aa11", {0, 170, 17, 255}},
        {"#00000000", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const std::optional<Color> parsed = Color::FromHex(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        // Converting back to bytes makes an exact comparison possible, free of float tolerance.
        EXPECT_EQ(Color32(*parsed), c.expected) << c.text << " -> " << *parsed;
    }
    EXPECT_TRUE(Approximately(*Color::FromHex("#FFFFFF"), Color::white()));
}

TEST(MathColor, FromHexRejectsMalformedText) {
    // Covers 0, 5, 7 and 9 digits, and texts whose length would pass but which hold a letter
    // beyond F, a second '#' or a blank.
    for (const char* text : {"", "#", "#12345", "#1234567", "#123456789", "#GG0000", "##123456", "#12 456", "red"})
        EXPECT_FALSE(Color::FromHex(text).has_value()) << '"' << text << '"';
}

TEST(MathColor, Color32ConversionClampsAndRounds) {
    // Out-of-range channels are clamped, 1.5 to 255 and -0.2 to 0; 0.5 * 255 = 127.5 rounds up to
    // 128, where truncation would give 127.
    EXPECT_EQ(Color32(Color{1.5f, -0.2f, 0.5f, 1.0f}), (Color32{255, 0, 128, 255}));
    const Color back = Color32{255, 0, 51, 102};
    // 51 / 255 = 0.2 and 102 / 255 = 0.4, so these bytes have simple float values.
    EXPECT_TRUE(Approximately(back, Color{1.0f, 0.0f, 0.2f, 0.4f}));
    // Alpha is blended like the other channels and stays 1 because both ends are opaque.
    EXPECT_TRUE(Approximately(Color::Lerp(Color::black(), Color::white(), 0.25f), Color{0.25f, 0.25f, 0.25f, 1}));
    // The product is taken channel by channel, alpha included, so white leaves the other colour
    // unchanged.
    EXPECT_EQ(Color::white() * (Color{0.5f, 1, 0, 0.5f}), (Color{0.5f, 1, 0, 0.5f}));
}
