#pragma once
// Base of every save record, and the shared rules for reading and writing one record under its
// preference key.
//
// A top-level record (one per key) derives from TopLocalData<Self> and names its key:
//   class CurrencyLocalData : public TopLocalData<CurrencyLocalData> {
//   public:
//     static constexpr const char* Key = "currency_localdata";
//     static constexpr bool MarkOnRead = true;   // sets mIsInitLoadData when read from the store
//   };
// Setters store the value and call SetDirty; the data manager's save pass writes dirty records.

#include <memory>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/Prefs.h"

class LocalDataBase {
public:
    virtual ~LocalDataBase() = default;

protected:
    /// New-player values; empty here.
    virtual void Init() {}

public:
    /// Flags the data manager, so that its next save pass runs.
    virtual void SetDirty();

protected:
    /// The record's text came from the store. Never stored.
    bool mIsInitLoadData = false;

    friend class LocalDataStore;
};

/// Reading and writing record texts in the preferences store.
class LocalDataStore {
public:
    /// Where a loaded record came from.
    enum class Source { Store, NewPlayer };

    /// The record read from the text under key. A missing or empty key gives a new player's record
    /// (constructor, then Init, which marks it dirty). A text that cannot be read, or a row that holds no
    /// text (an integer, NULL), is first copied to key + ".corrupt" with an error line, then also gives a
    /// new player's record. A record read from
    /// the store is left clean, so an unchanged record is not written back.
    template <class T>
    static std::unique_ptr<T> Load(std::string_view key, bool markOnRead, Source* source = nullptr) {
        std::string text, error;
        if (!ReadText(key, text, error)) {
            BackUpCorrupt(key, text, error);
        } else if (!text.empty()) {
            auto record = std::make_unique<T>();
            if (ReadObject(text, *record, error)) {
                static_cast<LocalDataBase&>(*record).mIsInitLoadData = markOnRead;
                if (source) *source = Source::Store;
                return record;
            }
            BackUpCorrupt(key, text, error);
        }
        auto record = std::make_unique<T>();
        static_cast<LocalDataBase&>(*record).Init();
        if (source) *source = Source::NewPlayer;
        return record;
    }

    /// The text under key (empty when missing). False for a row that holds something else (an integer,
    /// NULL), with what can be kept of it in text (the number's digits; nothing for NULL) and the reason.
    static bool ReadText(std::string_view key, std::string& text, std::string& error);

    /// Reads an object text over record; false with the reason when it is not one.
    template <class T>
    static bool ReadObject(const std::string& text, T& record, std::string& error) {
        const auto json = nlohmann::ordered_json::parse(text, nullptr, /*allow_exceptions=*/false,
                                                        /*ignore_comments=*/true);
        if (json.is_discarded()) {
            error = "malformed JSON";
            return false;
        }
        if (!json.is_object()) {
            error = "not a JSON object";
            return false;
        }
        return engine::Json::FromJson(json, record, &error);
    }

    /// Keeps a text that could not be read under key + ".corrupt" and logs it.
    static void BackUpCorrupt(std::string_view key, const std::string& text, const std::string& error);

    /// Clears the initial-load mark of a record that is about to be written.
    static void ClearInitLoadMark(LocalDataBase& record) { record.mIsInitLoadData = false; }
    static bool InitLoadMark(const LocalDataBase& record) { return record.mIsInitLoadData; }
};

/// Base of the top-level records: their own dirty mark, their load and their save.
template <class T>
class TopLocalData : public LocalDataBase {
public:
    void SetDirty() override {
        LocalDataBase::SetDirty();
        mIsDirty = true;
    }
    bool IsDirty() const { return mIsDirty; }
    /// True when the record's text was read from the store (for the kinds that carry the mark).
    bool IsInitLoadData() const { return mIsInitLoadData; }

    /// The record as the store holds it (see LocalDataStore::Load).
    static std::unique_ptr<T> LoadLocalData() { return LocalDataStore::Load<T>(T::Key, T::MarkOnRead); }

    /// Writes the whole record under its key when it is dirty; nothing otherwise.
    void SaveLocalData() {
        if (!mIsDirty) return;
        mIsDirty = false;
        mIsInitLoadData = false;
        engine::Prefs::SetString(T::Key, engine::Json::Serialize(static_cast<const T&>(*this)));
    }

private:
    bool mIsDirty = false;
};
