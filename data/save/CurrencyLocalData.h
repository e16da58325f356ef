#pragma once

#include "data/save/LocalDataBase.h"

/// Coins and diamonds held. Every assignment raises the matching change event.
class CurrencyLocalData : public TopLocalData<CurrencyLocalData> {
public:
    static constexpr const char* Key = "currency_localdata";
    static constexpr bool MarkOnRead = true;

    int Coin() const { return mCoin; }
    /// Stores, raises ResCoinChangeEvent (also when the value is unchanged), then marks dirty.
    void SetCoin(int value);
    int Diamond() const { return mDiamond; }
    /// Stores, raises ResDiamondChangeEvent, then marks dirty.
    void SetDiamond(int value);

protected:
    void Init() override;

private:
    int mCoin = 0;
    int mDiamond = 0;

    KM_JSON_NAMED_FRIEND(CurrencyLocalData, (Coin, mCoin), (Diamond, mDiamond))
};
