/*
 * Generates to_json and from_json for each math type from one list of member names, so writing and
 * reading stay in step. nlohmann finds them by argument-dependent lookup, and every member read
 * goes through one helper that decides what counts as absent.
 */
#pragma once
// JSON forms of the math types, as templates and records store them: {"x":1.0,"y":2.0} and so on.
// Absent members keep their current value.

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

namespace detail {
template <class J>
void ReadMember(const J& j, const char* key, float& out) {
    // An explicit null counts as absent too: {"x":null,"y":2} read into (1, 5) gives (1, 2). A
    // string value makes get throw.
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) out = it->template get<float>();
}
}  // namespace detail

#define KM_MATH_JSON(Type, ...)                                                                            \
    template <class J>                                                                                     \
    void to_json(J& j, const Type& v) {                                                                    \
        j = J::object();                                                                                   \
        KM_MATH_JSON_WRITE(__VA_ARGS__)                                                                    \
    }                                                                                                      \
    template <class J>                                                                                     \
    void from_json(const J& j, Type& v) {                                                                  \
        if (!j.is_object()) throw nlohmann::json::type_error::create(302, #Type " must be an object", &j); \
        KM_MATH_JSON_READ(__VA_ARGS__)                                                                     \
    }

// KM_FOR_EACH is expanded only where KM_MATH_JSON is used, so its include can follow these
// definitions.
#define KM_MATH_JSON_WRITE(...) KM_FOR_EACH(KM_MATH_JSON_W1, __VA_ARGS__)
// The name serves as both field and key, x giving j["x"] = v.x, so renaming a field changes the
// stored format.
#define KM_MATH_JSON_W1(m) j[#m] = v.m;
#define KM_MATH_JSON_READ(...) KM_FOR_EACH(KM_MATH_JSON_R1, __VA_ARGS__)
#define KM_MATH_JSON_R1(m) detail::ReadMember(j, #m, v.m);

}  // namespace engine

#include "engine/Preprocessor.h"

namespace engine {
KM_MATH_JSON(Vector2, x, y)
KM_MATH_JSON(Vector3, x, y, z)
KM_MATH_JSON(Vector4, x, y, z, w)
KM_MATH_JSON(Quaternion, x, y, z, w)
KM_MATH_JSON(Color, r, g, b, a)
KM_MATH_JSON(Rect, x, y, width, height)
}  // namespace engine
