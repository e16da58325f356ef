#pragma once
// Shared shape of the configuration tables: the rows in file order plus an index by one key.

#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "data/config/ExcelDataBase.h"
#include "engine/Log.h"

namespace Kettlemoor::Detail {

inline std::string KeyText(int key) { return std::to_string(key); }
inline const std::string& KeyText(const std::string& key) { return key; }

}  // namespace Kettlemoor::Detail

/// A table of Row records indexed by Row::*KeyField. The first row with a key wins; a later row
/// with the same key is reported and left out of the index, but stays in DataList.
/// The index holds positions, not pointers, so a copied table never points into another one.
template <class Row, class Key, Key Row::*KeyField>
class KeyedForm : public ExcelDataBase {
public:
    std::vector<Row> DataList;

    void Init() override {
        mDicData.clear();
        for (std::size_t i = 0; i < DataList.size(); ++i) Index(i);
    }

    Row* FindData(const Key& key) { return Lookup(key); }
    const Row* FindData(const Key& key) const { return const_cast<KeyedForm*>(this)->Lookup(key); }

protected:
    /// Adds row i under its key; false (with the duplicate message) when the key is taken.
    bool Index(std::size_t i) {
        const Key& key = DataList[i].*KeyField;
        if (mDicData.count(key) != 0) {
            ReportDuplicate(DataList[i]);
            return false;
        }
        mDicData.emplace(key, i);
        return true;
    }

    virtual void ReportDuplicate(const Row& row) const {
        if constexpr (std::is_same_v<Key, std::string>) {
            engine::Log::Error("已存在当前 Key：" + Kettlemoor::Detail::KeyText(row.*KeyField));
        } else {
            engine::Log::Error("已存在当前 Id：" + Kettlemoor::Detail::KeyText(row.*KeyField));
        }
    }

    std::size_t IndexedCount() const { return mDicData.size(); }

    std::unordered_map<Key, std::size_t> mDicData;

private:
    Row* Lookup(const Key& key) {
        const auto found = mDicData.find(key);
        if (found == mDicData.end() || found->second >= DataList.size()) return nullptr;
        return &DataList[found->second];
    }
};

/// The usual table: keyed by the row's Id.
template <class Row>
using IdForm = KeyedForm<Row, int, &Row::Id>;
