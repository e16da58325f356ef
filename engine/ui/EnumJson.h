/*
 * Generates the two free functions through which nlohmann/json converts an enumeration, both
 * driven by a table of value and name pairs given where the macro is used. The library finds them
 * by argument-dependent lookup, so the macro has to be expanded at namespace scope, in the
 * namespace that holds the enumeration or its enclosing class. A failed read leaves as an
 * exception before the target is assigned.
 */
#pragma once
// Enumerations in templates: written by name ("Filled"), read by name or by number.
//   KM_ENUM_JSON(Image::Type, {Image::Type::Simple, "Simple"}, {Image::Type::Sliced, "Sliced"})
// An unknown name or a value of the wrong kind is a read error the template loader reports.

#include <nlohmann/json.hpp>
#include <string>
#include <utility>

// The table is searched from the front both ways, so if one value has two names the first is
// written and both are read. A value outside the table is written as its integer, and reading
// casts an integer without consulting the table, so an unlisted 7 is written as 7 and comes back
// as 7. Names must match exactly, including case, and a number such as 1.0 is no integer to the
// library and ends in the throw. The pairs are variadic because the preprocessor splits them at
// the commas inside their braces.
#define KM_ENUM_JSON(E, ...)                                                                         \
    template <class J>                                                                               \
    void to_json(J& j, const E& e) {                                                                 \
        static const std::pair<E, const char*> names[] = {__VA_ARGS__};                              \
        for (const auto& n : names)                                                                  \
            if (n.first == e) {                                                                      \
                j = n.second;                                                                        \
                return;                                                                              \
            }                                                                                        \
        j = static_cast<int>(e);                                                                     \
    }                                                                                                \
    template <class J>                                                                               \
    void from_json(const J& j, E& e) {                                                               \
        static const std::pair<E, const char*> names[] = {__VA_ARGS__};                              \
        if (j.is_number_integer()) {                                                                 \
            e = static_cast<E>(j.template get<int>());                                               \
            return;                                                                                  \
        }                                                                                            \
        if (j.is_string()) {                                                                         \
            const std::string s = j.template get<std::string>();                                     \
            for (const auto& n : names)                                                              \
                if (s == n.second) {                                                                 \
                    e = n.first;                                                                     \
                    return;                                                                          \
                }                                                                                    \
        }                                                                                            \
        throw nlohmann::json::other_error::create(501, "unknown value for " #E ": " + j.dump(), &j); \
    }
