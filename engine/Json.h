#pragma once
// Mapping of the game's records to JSON by exact member name.
//
//   struct FoodData { int Id = 0; std::string Name; float Speed = 1.5f; std::vector<int> Toppings; };
//   KM_JSON(FoodData, Id, Name, Speed, Toppings)        // namespace scope, same namespace as the type
//
//   class Save { KM_JSON_FRIEND(Save, coins_, Levels) ... };            // inside the class: private members
//   struct Boss : Enemy { int Rage = 0; };
//   KM_JSON_DERIVED(Boss, Enemy, Rage)               // base members are written (and read) first
//   class Chef : public Cook { KM_JSON_DERIVED_FRIEND(Chef, Cook, knives_) ... };
//
//   std::optional<FoodData> food = engine::Json::Deserialize<FoodData>(text, &error);
//   bool ok = engine::Json::Populate(text, existing, &error);   // absent members keep their values
//   std::string text = engine::Json::Serialize(food);            // compact, declaration order
//
// Reading never throws: a malformed text or a type mismatch gives nullopt/false and an error naming
// the member path ("FoodData.Speed: expected number, got string"). Rules, chosen to read what the
// game's C# tools wrote:
//   - members absent from the text, or present as null, keep their value (std::optional: null is nullopt);
//   - unknown members are ignored; a present list or map replaces the old one, a present record is
//     read into the existing one;
//   - enums are integers; maps with integer keys are objects keyed by the decimal number ({"1":5});
//   - an integer reads into a float, but a fraction never reads into an integer and a string never
//     reads into a number;
//   - floats are written in their shortest round-trip form with a decimal point (0.1f is "0.1", 1.0f is "1.0").
// Texts nested deeper than MaxDepth are refused (see ParseText).
// Supported members: bool, integers, float/double, std::string, enums, std::vector, std::list,
// std::map/std::unordered_map (string, integer or enum keys), std::optional, mapped records and
// nlohmann::json / nlohmann::ordered_json values (passed through as they are, null included), and
// any type given an engine::Json::Adapter specialisation.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <list>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// ---------------------------------------------------------------------------------------------
// Mapping macros
// ---------------------------------------------------------------------------------------------

// KM_JSON_PP_FOR_EACH(macro, a, b, c) expands to macro(a) macro(b) macro(c). Each rescan level
// multiplies the number of expansions, so the nesting below handles well over 300 members.
#define KM_JSON_PP_PARENS ()
#define KM_JSON_PP_EXPAND(...) \
    KM_JSON_PP_EXPAND4(KM_JSON_PP_EXPAND4(KM_JSON_PP_EXPAND4(KM_JSON_PP_EXPAND4(__VA_ARGS__))))
#define KM_JSON_PP_EXPAND4(...) \
    KM_JSON_PP_EXPAND3(KM_JSON_PP_EXPAND3(KM_JSON_PP_EXPAND3(KM_JSON_PP_EXPAND3(__VA_ARGS__))))
#define KM_JSON_PP_EXPAND3(...) \
    KM_JSON_PP_EXPAND2(KM_JSON_PP_EXPAND2(KM_JSON_PP_EXPAND2(KM_JSON_PP_EXPAND2(__VA_ARGS__))))
#define KM_JSON_PP_EXPAND2(...) \
    KM_JSON_PP_EXPAND1(KM_JSON_PP_EXPAND1(KM_JSON_PP_EXPAND1(KM_JSON_PP_EXPAND1(__VA_ARGS__))))
#define KM_JSON_PP_EXPAND1(...) __VA_ARGS__
#define KM_JSON_PP_FOR_EACH(macro, ...) __VA_OPT__(KM_JSON_PP_EXPAND(KM_JSON_PP_FOR_EACH_STEP(macro, __VA_ARGS__)))
#define KM_JSON_PP_FOR_EACH_STEP(macro, first, ...) \
    macro(first) __VA_OPT__(KM_JSON_PP_FOR_EACH_AGAIN KM_JSON_PP_PARENS(macro, __VA_ARGS__))
#define KM_JSON_PP_FOR_EACH_AGAIN() KM_JSON_PP_FOR_EACH_STEP

#define KM_JSON_DETAIL_MEMBER(member) kmVisit(#member, kmSelf.member);

// The generated visitor is a template constrained to exactly Type, so a derived record never
// picks up its base's mapping by conversion.
#define KM_JSON_DETAIL_VISITOR(prefix, Type, VisitBase, ...)                                                       \
    template <class KmSelf, class KmVisit>                                                                         \
    requires std::is_same_v<std::remove_const_t<KmSelf>, Type> prefix void KmJsonVisitMembers(KmSelf& kmSelf,      \
                                                                                              KmVisit&& kmVisit) { \
        (void)kmSelf;                                                                                              \
        (void)kmVisit;                                                                                             \
        VisitBase KM_JSON_PP_FOR_EACH(KM_JSON_DETAIL_MEMBER, __VA_ARGS__)                                          \
    }

#define KM_JSON_DETAIL_NAME(prefix, Type) \
    prefix constexpr const char* KmJsonTypeName(::engine::Json::Detail::Tag<Type>) noexcept { return #Type; }

#define KM_JSON_DETAIL_BASE(Base) ::engine::Json::Detail::VisitBase<Base>(kmSelf, kmVisit);

/// Maps Type's members by name. Namespace scope, after the type, in the type's own namespace.
#define KM_JSON(Type, ...)      \
    KM_JSON_DETAIL_NAME(, Type) \
    KM_JSON_DETAIL_VISITOR(, Type, , __VA_ARGS__)

/// KM_JSON for use inside the class body (reaches private members).
#define KM_JSON_FRIEND(Type, ...)     \
    KM_JSON_DETAIL_NAME(friend, Type) \
    KM_JSON_DETAIL_VISITOR(friend, Type, , __VA_ARGS__)

/// Maps a derived record: Base's mapped members first, then the listed ones. Namespace scope.
#define KM_JSON_DERIVED(Type, Base, ...) \
    KM_JSON_DETAIL_NAME(, Type)          \
    KM_JSON_DETAIL_VISITOR(, Type, KM_JSON_DETAIL_BASE(Base), __VA_ARGS__)

/// KM_JSON_DERIVED for use inside the class body.
#define KM_JSON_DERIVED_FRIEND(Type, Base, ...) \
    KM_JSON_DETAIL_NAME(friend, Type)           \
    KM_JSON_DETAIL_VISITOR(friend, Type, KM_JSON_DETAIL_BASE(Base), __VA_ARGS__)

#define KM_JSON_DETAIL_NAMED_MEMBER(pair) KM_JSON_DETAIL_NAMED_MEMBER_I pair
#define KM_JSON_DETAIL_NAMED_MEMBER_I(name, member) kmVisit(#name, kmSelf.member);

/// KM_JSON_FRIEND for members stored under another name: KM_JSON_NAMED_FRIEND(Wallet, (Coin, mCoin), ...)
/// writes and reads mCoin as "Coin" (private fields behind accessors keep the game's member names).
#define KM_JSON_NAMED_FRIEND(Type, ...)                                 \
    KM_JSON_DETAIL_NAME(friend, Type)                                   \
    template <class KmSelf, class KmVisit>                              \
    requires std::is_same_v<std::remove_const_t<KmSelf>, Type>          \
    friend void KmJsonVisitMembers(KmSelf& kmSelf, KmVisit&& kmVisit) { \
        (void)kmSelf;                                                   \
        (void)kmVisit;                                                  \
        KM_JSON_PP_FOR_EACH(KM_JSON_DETAIL_NAMED_MEMBER, __VA_ARGS__)   \
    }

namespace engine::Json {

/// Specialise for a value type written as one JSON value of its own rather than as a record (a date
/// as text, say). Read reports a mismatch with context.Fail(...) and may read nested values with
/// Detail::Read; Write may write nested values with Detail::Write.
///   template <> struct engine::Json::Adapter<Date> {
///     template <class J> static bool Read(const J& json, Date& out, Detail::ReadContext& context);
///     static nlohmann::ordered_json Write(const Date& value);
///   };
template <class T>
struct Adapter {
    static constexpr bool Unspecialised = true;
};

// ---------------------------------------------------------------------------------------------
// Parsing outside text
// ---------------------------------------------------------------------------------------------

/// The deepest nesting of arrays and objects a text from outside the program may have. `1`, `[]` and
/// `{}` are depth 0, 1 and 1; `{"DataList":[[1]]}` is depth 3. A text whose arrays and objects nest 512
/// deep is read; 513 is refused. Parsed values are copied, compared, written and compiled by recursion,
/// so an unbounded text would overflow the stack.
inline constexpr int MaxDepth = 512;

/// Whether `//` and `/* */` comments may appear in a text.
enum class Comments { Refused, Allowed };

/// Why ParseText refused a text.
struct ParseFailure {
    std::string message;   // "malformed JSON: ..." or "nested deeper than 512 levels at byte N"
    std::size_t byte = 0;  // 1-based position of the fault
    bool tooDeep = false;
};

/// The one parse for every text read from outside (tables, templates, scenes, saves, host messages):
/// false with the reason when the text is malformed or nested deeper than MaxDepth. Never throws
/// a parse error; `out` is left unchanged on failure.
bool ParseText(std::string_view text, nlohmann::json& out, ParseFailure& failure,
               Comments comments = Comments::Refused);
bool ParseText(std::string_view text, nlohmann::ordered_json& out, ParseFailure& failure,
               Comments comments = Comments::Refused);

/// 0-based offset of the first array or object of text opened deeper than maxDepth, outside strings and
/// comments (ended as the parser ends them); npos when there is none. Where ParseText reports a refusal.
std::size_t FindTooDeep(std::string_view text, int maxDepth = MaxDepth);

/// The nesting depth of a parsed value, counted as for MaxDepth, found without recursion; stops
/// counting once it passes `limit`.
int Depth(const nlohmann::json& value, int limit = MaxDepth);

/// True for types with an Adapter specialisation.
template <class T>
concept HasAdapter = !requires {
    Adapter<T>::Unspecialised;
};

// ---------------------------------------------------------------------------------------------
// Traits
// ---------------------------------------------------------------------------------------------
namespace Detail {

template <class T>
struct Tag {};

// Stop ordinary lookup here; the mapping functions are found only by argument-dependent lookup.
void KmJsonVisitMembers() = delete;
void KmJsonTypeName() = delete;

struct ProbeVisitor {
    template <class M>
    void operator()(const char*, M&) const {}
};

template <class T>
concept Mapped = requires(T& value) {
    KmJsonVisitMembers(value, ProbeVisitor{});
    { KmJsonTypeName(Tag<std::remove_const_t<T>>{}) } -> std::convertible_to<const char*>;
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsSequence : std::false_type {};
template <class T, class A>
struct IsSequence<std::vector<T, A>> : std::true_type {};
template <class T, class A>
struct IsSequence<std::list<T, A>> : std::true_type {};

template <class T>
struct IsMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};

template <class T>
struct IsOrderedMap : std::false_type {};
template <class K, class V, class C, class A>
struct IsOrderedMap<std::map<K, V, C, A>> : std::true_type {};

template <class T>
struct IsJsonValue : std::false_type {};
template <>
struct IsJsonValue<nlohmann::json> : std::true_type {};
template <>
struct IsJsonValue<nlohmann::ordered_json> : std::true_type {};

template <class T>
concept IntegerLike = std::is_integral_v<T> && !std::is_same_v<T, bool>;

template <class>
inline constexpr bool AlwaysFalse = false;

}  // namespace Detail

/// True for types given a mapping with one of the KM_JSON macros.
template <class T>
concept IsMapped = Detail::Mapped<T>;

/// The name a mapped record was declared with (used at the root of error paths).
template <IsMapped T>
constexpr const char* TypeName() noexcept {
    return KmJsonTypeName(Detail::Tag<std::remove_const_t<T>>{});
}

namespace Detail {

template <class Base, class Self, class Visit>
void VisitBase(Self& self, Visit& visit) {
    static_assert(IsMapped<Base>, "KM_JSON_DERIVED: the base record needs its own KM_JSON mapping");
    using BaseRef = std::conditional_t<std::is_const_v<Self>, const Base&, Base&>;
    KmJsonVisitMembers(static_cast<BaseRef>(self), visit);
}

// ---------------------------------------------------------------------------------------------
// Non-template helpers (Json.cpp)
// ---------------------------------------------------------------------------------------------

/// ParseText with comments allowed (as the game's C# reader allows them); false and a message on error.
bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error);

/// Compact text with shortest round-trip numbers; floats always carry a decimal point or exponent.
std::string Dump(const nlohmann::ordered_json& value);

/// A float as the double that prints as the float's shortest form (0.1f becomes 0.1, not 0.10000000149011612).
double ShortestFloat(float value);

/// Readable name of a JSON value's kind for error messages.
const char* KindName(nlohmann::json::value_t type);

// ---------------------------------------------------------------------------------------------
// Reading
// ---------------------------------------------------------------------------------------------

/// Where the reader is ("Level.Menu[1].Speed") and the first error met.
struct ReadContext {
    std::string path;
    std::string error;

    bool Fail(const std::string& message) {
        error = path.empty() ? message : path + ": " + message;
        return false;
    }
    template <class J>
    bool Expected(const char* what, const J& got) {
        return Fail(std::string("expected ") + what + ", got " + KindName(got.type()));
    }
};

/// Appends a path segment for as long as it lives.
class PathScope {
public:
    PathScope(ReadContext& context, std::string_view segment) : context_(context), saved_(context.path.size()) {
        context_.path += segment;
    }
    ~PathScope() { context_.path.resize(saved_); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    ReadContext& context_;
    std::size_t saved_;
};

template <class J, class T>
bool Read(const J& json, T& out, ReadContext& context);

template <IntegerLike T, class J>
bool ReadInteger(const J& json, T& out, ReadContext& context) {
    if (!json.is_number_integer()) return context.Expected("integer", json);
    if (json.is_number_unsigned()) {
        const auto value = *json.template get_ptr<const typename J::number_unsigned_t*>();
        if (!std::in_range<T>(value)) {
            return context.Fail("integer " + std::to_string(value) + " is out of range [" +
                                std::to_string(std::numeric_limits<T>::min()) + ", " +
                                std::to_string(std::numeric_limits<T>::max()) + "]");
        }
        out = static_cast<T>(value);
    } else {
        const auto value = *json.template get_ptr<const typename J::number_integer_t*>();
        if (!std::in_range<T>(value)) {
            return context.Fail("integer " + std::to_string(value) + " is out of range [" +
                                std::to_string(std::numeric_limits<T>::min()) + ", " +
                                std::to_string(std::numeric_limits<T>::max()) + "]");
        }
        out = static_cast<T>(value);
    }
    return true;
}

template <class T, class J>
bool ReadFloat(const J& json, T& out, ReadContext& context) {
    if (!json.is_number()) return context.Expected("number", json);
    double value = 0.0;
    if (json.is_number_float()) {
        value = *json.template get_ptr<const typename J::number_float_t*>();
    } else if (json.is_number_unsigned()) {
        value = static_cast<double>(*json.template get_ptr<const typename J::number_unsigned_t*>());
    } else {
        value = static_cast<double>(*json.template get_ptr<const typename J::number_integer_t*>());
    }
    if (!std::isfinite(value)) return context.Fail("number is out of range");
    if constexpr (std::is_same_v<T, float>) {
        // Text just above the largest float ("3.4028235e+38") still names it; only what would round to
        // infinity is out of range.
        constexpr double largest = static_cast<double>(std::numeric_limits<float>::max());
        constexpr double limit = largest + 0x1p103;  // halfway from the largest float to 2^128
        if (std::fabs(value) >= limit) return context.Fail("number is out of range");
        if (std::fabs(value) > largest) value = std::copysign(largest, value);
    }
    out = static_cast<T>(value);
    return true;
}

template <class T, class J>
bool ReadRecord(const J& json, T& out, ReadContext& context) {
    if (context.path.empty()) context.path = TypeName<T>();
    if (!json.is_object()) return context.Expected("object", json);
    bool ok = true;
    KmJsonVisitMembers(out, [&](const char* name, auto& member) {
        if (!ok) return;
        const auto found = json.find(name);
        if (found == json.end()) return;
        PathScope scope(context, std::string(".") + name);
        ok = Read(*found, member, context);
    });
    return ok;
}

template <class C, class J>
bool ReadSequence(const J& json, C& out, ReadContext& context) {
    if (!json.is_array()) return context.Expected("array", json);
    C fresh;
    std::size_t index = 0;
    for (const auto& element : json) {
        PathScope scope(context, "[" + std::to_string(index++) + "]");
        typename C::value_type value{};
        if (!Read(element, value, context)) return false;
        fresh.push_back(std::move(value));
    }
    out = std::move(fresh);
    return true;
}

template <class K>
bool ReadKey(const std::string& text, K& key, ReadContext& context) {
    if constexpr (std::is_same_v<K, std::string>) {
        key = text;
        return true;
    } else if constexpr (std::is_enum_v<K>) {
        std::underlying_type_t<K> raw{};
        if (!ReadKey(text, raw, context)) return false;
        key = static_cast<K>(raw);
        return true;
    } else if constexpr (IntegerLike<K>) {
        const char* end = text.data() + text.size();
        const auto [ptr, ec] = std::from_chars(text.data(), end, key);
        if (ec == std::errc::result_out_of_range) return context.Fail("key \"" + text + "\" is out of range");
        if (ec != std::errc() || ptr != end || text.empty()) {
            return context.Fail("key \"" + text + "\" is not an integer");
        }
        return true;
    } else {
        static_assert(AlwaysFalse<K>, "engine::Json: map keys must be std::string, integers or enums");
    }
}

template <class M, class J>
bool ReadMap(const J& json, M& out, ReadContext& context) {
    if (!json.is_object()) return context.Expected("object", json);
    M fresh;
    for (auto it = json.begin(); it != json.end(); ++it) {
        typename M::key_type key{};
        if (!ReadKey(it.key(), key, context)) return false;
        PathScope scope(context, "[" + it.key() + "]");
        typename M::mapped_type value{};
        if (!Read(it.value(), value, context)) return false;
        fresh.insert_or_assign(std::move(key), std::move(value));
    }
    out = std::move(fresh);
    return true;
}

/// Reads json into out; false with context.error set on a mismatch (out may then be half-read).
template <class J, class T>
bool Read(const J& json, T& out, ReadContext& context) {
    if constexpr (IsOptional<T>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type value{};
        if (!Read(json, value, context)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsJsonValue<T>::value) {
        out = T(json);
        return true;
    } else {
        if (json.is_null()) return true;  // null reads as absent
        if constexpr (HasAdapter<T>) {
            return Adapter<T>::Read(json, out, context);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!json.is_boolean()) return context.Expected("boolean", json);
            out = *json.template get_ptr<const typename J::boolean_t*>();
            return true;
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!ReadInteger(json, raw, context)) return false;
            out = static_cast<T>(raw);
            return true;
        } else if constexpr (IntegerLike<T>) {
            return ReadInteger(json, out, context);
        } else if constexpr (std::is_floating_point_v<T>) {
            return ReadFloat(json, out, context);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!json.is_string()) return context.Expected("string", json);
            out = *json.template get_ptr<const typename J::string_t*>();
            return true;
        } else if constexpr (IsMapped<T>) {
            return ReadRecord(json, out, context);
        } else if constexpr (IsSequence<T>::value) {
            return ReadSequence(json, out, context);
        } else if constexpr (IsMap<T>::value) {
            return ReadMap(json, out, context);
        } else {
            static_assert(AlwaysFalse<T>, "engine::Json: unsupported member type (map the record with KM_JSON)");
        }
    }
}

/// Reads into a copy and commits only on success, so a failed read leaves target untouched.
template <class J, class T>
bool ReadInto(const J& json, T& target, std::string* error) {
    static_assert(std::is_copy_constructible_v<T>, "engine::Json: populated types must be copyable");
    try {
        T copy = target;
        ReadContext context;
        if (!Read(json, copy, context)) {
            if (error) *error = context.error;
            return false;
        }
        target = std::move(copy);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = std::string("unexpected failure: ") + e.what();
        return false;
    }
}

template <class T>
bool ParseFor(std::string_view text, nlohmann::ordered_json& json, std::string* error) {
    std::string message;
    if (Parse(text, json, message)) return true;
    if (error) {
        if constexpr (IsMapped<T>) {
            *error = std::string(TypeName<T>()) + ": " + message;
        } else {
            *error = message;
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Writing
// ---------------------------------------------------------------------------------------------

template <class T>
nlohmann::ordered_json Write(const T& value);

template <class M>
nlohmann::ordered_json WriteMap(const M& map) {
    using Key = typename M::key_type;
    std::vector<const typename M::value_type*> entries;
    entries.reserve(map.size());
    for (const auto& entry : map) entries.push_back(&entry);
    if constexpr (!IsOrderedMap<M>::value) {
        // Unordered maps are written sorted so the same data always gives the same text.
        std::sort(entries.begin(), entries.end(), [](auto* a, auto* b) { return a->first < b->first; });
    }
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const auto* entry : entries) {
        if constexpr (std::is_same_v<Key, std::string>) {
            object.emplace(entry->first, Write(entry->second));
        } else if constexpr (std::is_enum_v<Key>) {
            object.emplace(std::to_string(static_cast<std::underlying_type_t<Key>>(entry->first)),
                           Write(entry->second));
        } else if constexpr (IntegerLike<Key>) {
            object.emplace(std::to_string(entry->first), Write(entry->second));
        } else {
            static_assert(AlwaysFalse<Key>, "engine::Json: map keys must be std::string, integers or enums");
        }
    }
    return object;
}

template <class T>
nlohmann::ordered_json Write(const T& value) {
    if constexpr (HasAdapter<T>) {
        return Adapter<T>::Write(value);
    } else if constexpr (IsOptional<T>::value) {
        return value ? Write(*value) : nlohmann::ordered_json(nullptr);
    } else if constexpr (IsJsonValue<T>::value) {
        return nlohmann::ordered_json(value);
    } else if constexpr (std::is_same_v<T, bool>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Write(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IntegerLike<T>) {
        if constexpr (std::is_signed_v<T>) {
            return nlohmann::ordered_json(static_cast<std::int64_t>(value));
        } else {
            return nlohmann::ordered_json(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        return nlohmann::ordered_json(ShortestFloat(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        return nlohmann::ordered_json(static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        return nlohmann::ordered_json(value);
    } else if constexpr (IsMapped<T>) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        KmJsonVisitMembers(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
        return object;
    } else if constexpr (IsSequence<T>::value) {
        nlohmann::ordered_json array = nlohmann::ordered_json::array();
        for (const auto& element : value) array.push_back(Write(element));
        return array;
    } else if constexpr (IsMap<T>::value) {
        return WriteMap(value);
    } else {
        static_assert(AlwaysFalse<T>, "engine::Json: unsupported member type (map the record with KM_JSON)");
    }
}

}  // namespace Detail

// ---------------------------------------------------------------------------------------------
// Public operations
// ---------------------------------------------------------------------------------------------

/// A new T read from text: absent members keep the constructor defaults. nullopt and *error on failure.
template <class T>
std::optional<T> Deserialize(std::string_view text, std::string* error = nullptr) {
    try {
        nlohmann::ordered_json json;
        if (!Detail::ParseFor<T>(text, json, error)) return std::nullopt;
        T value{};
        Detail::ReadContext context;
        if (!Detail::Read(json, value, context)) {
            if (error) *error = context.error;
            return std::nullopt;
        }
        return value;
    } catch (const std::exception& e) {
        if (error) *error = std::string("unexpected failure: ") + e.what();
        return std::nullopt;
    }
}

/// Reads text over target: absent members keep their current values. On failure returns false,
/// sets *error and leaves target unchanged.
template <class T>
bool Populate(std::string_view text, T& target, std::string* error = nullptr) {
    try {
        nlohmann::ordered_json json;
        if (!Detail::ParseFor<T>(text, json, error)) return false;
        return Detail::ReadInto(json, target, error);
    } catch (const std::exception& e) {
        if (error) *error = std::string("unexpected failure: ") + e.what();
        return false;
    }
}

/// Compact JSON text; record members in declaration order.
template <class T>
std::string Serialize(const T& value) {
    return Detail::Dump(Detail::Write(value));
}

/// Populate from an already parsed value (either JSON flavour); same rules as Populate.
template <class T>
bool FromJson(const nlohmann::ordered_json& json, T& target, std::string* error = nullptr) {
    return Detail::ReadInto(json, target, error);
}
template <class T>
bool FromJson(const nlohmann::json& json, T& target, std::string* error = nullptr) {
    return Detail::ReadInto(json, target, error);
}

/// The JSON value Serialize would write.
template <class T>
nlohmann::ordered_json ToJson(const T& value) {
    return Detail::Write(value);
}

}  // namespace engine::Json
