#pragma once
// Value shapes of the save texts that plain containers do not give: a dictionary written in the
// order its entries were added (older saves hold their level records in that order), and a
// member that is written but never read back.

#include <charconv>
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Json.h"

/// Integer-keyed dictionary that keeps insertion order; entries keep their address while they live.
template <class K, class V>
class Dictionary {
    static_assert(std::is_integral_v<K>, "save dictionaries are keyed by integers");

public:
    using Entry = std::pair<K, V>;

    Dictionary() = default;
    Dictionary(const Dictionary& other) : mEntries(other.mEntries) { Reindex(); }
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) {
            mEntries = other.mEntries;
            Reindex();
        }
        return *this;
    }
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary&&) noexcept = default;

    V* Find(const K& key) {
        const auto found = mIndex.find(key);
        return found == mIndex.end() ? nullptr : found->second;
    }
    const V* Find(const K& key) const { return const_cast<Dictionary*>(this)->Find(key); }
    bool ContainsKey(const K& key) const { return mIndex.count(key) != 0; }

    /// Adds the entry at the end; a key already present is refused (false) and nothing changes.
    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) return false;
        mEntries.emplace_back(key, std::move(value));
        mIndex.emplace(key, &mEntries.back().second);
        return true;
    }

    size_t Count() const { return mEntries.size(); }
    bool Empty() const { return mEntries.empty(); }
    void Clear() {
        mEntries.clear();
        mIndex.clear();
    }

    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

private:
    void Reindex() {
        mIndex.clear();
        for (Entry& entry : mEntries) mIndex.emplace(entry.first, &entry.second);
    }

    std::list<Entry> mEntries;
    std::map<K, V*> mIndex;
};

template <class K, class V>
struct engine::Json::Adapter<Dictionary<K, V>> {
    template <class J>
    static bool Read(const J& json, Dictionary<K, V>& out, Detail::ReadContext& context) {
        if (!json.is_object()) return context.Expected("object", json);
        Dictionary<K, V> fresh;
        for (auto it = json.begin(); it != json.end(); ++it) {
            const std::string& name = it.key();
            K key{};
            const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), key);
            if (ec != std::errc() || end != name.data() + name.size() || name.empty()) {
                return context.Fail("key \"" + name + "\" is not an integer");
            }
            Detail::PathScope scope(context, "[" + name + "]");
            V value{};
            if (!Detail::Read(it.value(), value, context)) return false;
            fresh.TryAdd(key, std::move(value));
        }
        out = std::move(fresh);
        return true;
    }
    static nlohmann::ordered_json Write(const Dictionary<K, V>& value) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        for (const auto& [key, entry] : value) object.emplace(std::to_string(key), Detail::Write(entry));
        return object;
    }
};

/// A member written with its record and ignored when a text is read (it keeps its constructed value).
template <class T>
class WriteOnly {
public:
    constexpr WriteOnly() = default;
    constexpr WriteOnly(T value) : mValue(std::move(value)) {}  // NOLINT: reads like the value
    constexpr const T& Get() const { return mValue; }

private:
    T mValue{};
};

template <class T>
struct engine::Json::Adapter<WriteOnly<T>> {
    template <class J>
    static bool Read(const J&, WriteOnly<T>&, Detail::ReadContext&) {
        return true;
    }
    static nlohmann::ordered_json Write(const WriteOnly<T>& value) { return Detail::Write(value.Get()); }
};
