#pragma once
// The player's stock of in-game props: spending, adding and selling them for coins or diamonds.
// Every sale is reported to the channel analytics as a props-change record.

#include <functional>
#include <string>

#include "framework/singleton/Singleton.h"

class PropLocalData;
class PropLocalDataManager;
class ShopItemData;

namespace Kettlemoor {

class PropManager : public Singleton<PropManager> {
public:
    static constexpr const char* TypeFullName = "Kettlemoor.PropManager";

    /// The prop's stock record, or null.
    PropLocalData* GetPropLocalData(int propId);
    /// Takes useCount from the stock, then calls callback. A count of 0 or less, a prop without stock
    /// record or a stock below useCount: an error line, no change, no callback. True when used.
    bool UseProp(int propId, int useCount, const std::function<void()>& callback);
    /// Adds to the prop's stock; a prop without a stock record gets one first.
    void AddProp(int propId, int propCount);
    /// Pays the row's price once in its currency, reports the purchase (source followed by "/钻石购买"
    /// or "/金币购买") and adds Count of the prop. Too little currency: the currency's tip and false.
    bool BuyProp(const ShopItemData* shopItemData, const std::string& source);

    /// Where the running level's id comes from (level play sets it while a level runs); -1 outside a level.
    void SetRunningLevelIdSource(std::function<int()> source) { mRunningLevelIdSource = std::move(source); }
    int RunningLevelId() const { return mRunningLevelIdSource ? mRunningLevelIdSource() : -1; }

private:
    friend class Singleton<PropManager>;
    PropManager() = default;

    /// The prop record set of the data manager's save root (read each time, so a reload is followed).
    static PropLocalDataManager* PropLocalDataManagerAgent();

    std::function<int()> mRunningLevelIdSource;
};

}  // namespace Kettlemoor
