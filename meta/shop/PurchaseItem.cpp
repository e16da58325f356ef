/*
 * Runs a purchase from choosing the quantity to granting the prop. Init copies the row and its
 * prop and resets the quantity, and the add and reduce buttons then move it within its limits.
 * OnClickBuy makes its checks first, and only then takes the money, grants and closes. Closing
 * stores a callback and starts the hide animation; the hide event runs that callback, which
 * deactivates the object.
 */
#include "meta/shop/PurchaseItem.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "app/economy/EconomyTip.h"
#include "app/economy/PropUtils.h"
#include "app/economy/RewardManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/UIShop.h"

using namespace Kettlemoor;

KM_REGISTER_COMPONENT(PurchaseItem, UIMonoBase, AnimatorController, BtnClose, ImgItemIcon, TxtItemCount, TxtBuyCount,
                      BtnAdd, BtnReduce, ObjCoinIcon, ObjDiamondIcon, TxtCost, BtnBuy, StrTitle, StrItemName)

namespace {

// Lets the sums be made in 64 bits and tested before they are cast to int.
bool InIntRange(int64_t v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

void Bind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    // Earlier listeners go first, so one click runs one action.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener(std::move(action));
}

}  // namespace

void PurchaseItem::Awake() {
    UIMonoBase::Awake();
    Bind(BtnClose.Get(), [this] { OnClickClose(); });
    Bind(BtnAdd.Get(), [this] { OnClickAdd(); });
    Bind(BtnReduce.Get(), [this] { OnClickReduce(); });
    Bind(BtnBuy.Get(), [this] { OnClickBuy(); });
    EventManager::Instance()->AddListening<PurchaseAnimeShowEvent>(this);
    EventManager::Instance()->AddListening<PurchaseAnimeHideEvent>(this);
}

void PurchaseItem::OnDestroy() {
    EventManager::Instance()->RemoveListening<PurchaseAnimeShowEvent>(this);
    EventManager::Instance()->RemoveListening<PurchaseAnimeHideEvent>(this);
    for (engine::Button* b : {BtnClose.Get(), BtnAdd.Get(), BtnReduce.Get(), BtnBuy.Get()})
        if (b) b->onClick().RemoveAllListeners();
    UIMonoBase::OnDestroy();
}

void PurchaseItem::Init(UIShop* shop, const ShopItemData* row) {
    // Must come before the animator test at the end, which fails on an inactive object.
    gameObject()->SetActive(true);
    mUIShop = shop;
    if (!row) {
        engine::Log::Error("没有获取到商店道具数据");
        return;
    }
    mShopItemData = *row;
    // Cleared first: if the new row's prop is not found, the previous row's prop must not stay and
    // be granted in its place.
    mPropData.reset();
    if (const PropData* prop = CommonFormManager::GetPropData(row->PropId)) mPropData = *prop;
    // Each opening starts again at one, set before RefreshUI prints it.
    mBuyCount = 1;
    RefreshUI();
    mAnimeShowCallback = nullptr;
    engine::Animator* animator = AnimatorController.Get();
    if (animator && animator->isActiveAndEnabled() && animator->isInitialized())
        animator->SetInteger(engine::Animator::StringToHash("show"), 1);
}

void PurchaseItem::RefreshUI() {
    if (!mShopItemData) return;
    if (LocalizeStringHandler* title = StrTitle.Get()) title->Init(0)->SetText("key_itemshop1");
    // The amount shown here is that of a single purchase; RefreshCount alone follows mBuyCount.
    ShopItem::ShowRow(mUIShop, *mShopItemData, mPropData ? &*mPropData : nullptr, StrItemName.Get(), "_0",
                      TxtItemCount.Get(), ImgItemIcon.Get(), ObjCoinIcon.Get(), ObjDiamondIcon.Get());
    RefreshCount();
}

void PurchaseItem::RefreshCount() {
    if (!mShopItemData) return;
    if (engine::Text* count = TxtBuyCount.Get()) count->SetText(std::to_string(mBuyCount));
    // The cast comes before the product: a price of 30,000,000 times 99 is 2,970,000,000, which no
    // longer fits an int.
    if (engine::Text* cost = TxtCost.Get())
        cost->SetText(std::to_string(static_cast<int64_t>(mShopItemData->Price) * mBuyCount));
}

void PurchaseItem::OnClickAdd() {
    // At 99, min(100, 99) leaves the count at 99; OnClickReduce stops at 1 in the same way.
    mBuyCount = std::min(mBuyCount + 1, MaxBuyCount);
    RefreshCount();
}

void PurchaseItem::OnClickReduce() {
    mBuyCount = std::max(mBuyCount - 1, 1);
    RefreshCount();
}

bool PurchaseItem::OnClickBuy() {
    if (!mShopItemData) return false;
    const ShopItemData& row = *mShopItemData;
    // Tested before any payment, so nothing is charged for a prop that cannot be granted.
    if (!mPropData || !RewardManager::CanGrantProp(*mPropData)) {
        engine::Log::Error("商店道具没有可发放的奖励，Id：" + std::to_string(row.Id));
        return false;
    }
    const PropData& prop = *mPropData;
    // Currencies grant Value × Count per purchase; the other kinds grant Count units, which the reward
    // path turns into energy or seconds by the prop's Value.
    int64_t perPurchase = row.Count;
    if (prop.PropType == PropEnum::Diamond || prop.PropType == PropEnum::Coin) {
        int value = 0;
        if (!Utils::TryGetPropIntValue(prop, value)) return false;
        // A coin prop with Value 100 and Count 5 gives 500 per purchase, so a quantity of 3 grants
        // 1500.
        perPurchase *= value;
    }
    const int64_t cost = static_cast<int64_t>(row.Price) * mBuyCount;
    const int64_t grant = perPurchase * mBuyCount;
    // Used for the range test alone; GrantProp still receives grant. Energy with Value 5, Count 2
    // and quantity 3 has grant 6 and perUnitGrant 30.
    int64_t perUnitGrant = grant;
    if (prop.PropType == PropEnum::Energy || prop.PropType == PropEnum::InfiniteEnergy) {
        int value = 0;
        if (!Utils::TryGetPropIntValue(prop, value)) return false;
        perUnitGrant = grant * value;
    }
    // A cost of 0 is allowed, a grant of 0 is not. This comes before the balance is touched, and
    // it is what makes the int casts below lossless.
    if (!InIntRange(cost) || !InIntRange(grant) || !InIntRange(perUnitGrant) || cost < 0 || grant <= 0) {
        engine::Log::Error("商品价格或数量超出范围，Id：" + std::to_string(row.Id) + "，数量：" +
                           std::to_string(mBuyCount));
        return false;
    }

    LocalData* data = DataManager::CurrentLocalData();
    CurrencyLocalData* currency = data ? data->CurrencyLocalDataAgent() : nullptr;
    if (!currency) return false;
    if (row.CurrencyType == CurrencyEnum::Diamond) {
        if (currency->Diamond() < cost) {
            Economy::ShowTip("key_tips3");
            return false;
        }
        currency->SetDiamond(currency->Diamond() - static_cast<int>(cost));
    } else if (row.CurrencyType == CurrencyEnum::Coin) {
        if (currency->Coin() < cost) {
            Economy::ShowTip("key_upgrade5");
            return false;
        }
        currency->SetCoin(currency->Coin() - static_cast<int>(cost));
    } else {
        // A row with any other currency is refused with nothing taken or granted.
        return false;
    }
    // The checks in this method are all behind and the price is paid; the shop is redrawn only
    // after both balance and prop have changed.
    RewardManager::Instance()->GrantProp(prop, static_cast<int>(grant), "道具商店购买");
    if (mUIShop) mUIShop->RefreshUI();
    OnClickClose();
    return true;
}

void PurchaseItem::OnClickClose() {
    // The callback may run much later, when the hide animation ends, so it holds a Ref to the
    // object and checks it then.
    engine::Ref<engine::GameObject> self = gameObject();
    Hide([self] {
        if (engine::GameObject* go = self.Get()) go->SetActive(false);
    });
}

void PurchaseItem::Hide(std::function<void()> callback) {
    // Stored before the trigger, since both ways out of this method rely on OnNotify finding it.
    mAnimeHideCallback = std::move(callback);
    engine::Animator* animator = AnimatorController.Get();
    if (animator && animator->isActiveAndEnabled() && animator->isInitialized()) {
        animator->SetTrigger(engine::Animator::StringToHash("hide"));
        return;
    }
    // No clip to wait for: the end is now.
    PurchaseAnimeHideEvent event;
    // Called directly on this dialog instead of being sent through EventManager, so other
    // listeners hear nothing.
    OnNotify(event);
}

void PurchaseItem::OnNotify(PurchaseAnimeShowEvent&) {
    if (auto callback = std::exchange(mAnimeShowCallback, nullptr)) callback();
}

void PurchaseItem::OnNotify(PurchaseAnimeHideEvent&) {
    // The member is emptied before the call, so a callback runs once and may itself store a new
    // one.
    if (auto callback = std::exchange(mAnimeHideCallback, nullptr)) callback();
}
