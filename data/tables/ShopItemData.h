#pragma once

#include <string>

#include "data/tables/ConfigEnums.h"
#include "engine/Json.h"

/// One shop offer.
class ShopItemData {
public:
    int Id = 0;
    std::string Note;
    int PropId = 0;
    /// Icon sprite in the shop's item atlas.
    std::string Path;
    int Count = 0;
    CurrencyEnum CurrencyType = CurrencyEnum::Coin;
    int Price = 0;
    bool ShowInShop = false;
};
KM_JSON(ShopItemData, Id, Note, PropId, Path, Count, CurrencyType, Price, ShowInShop)
