/*
 * Fills the shop window from the shop table and hands a chosen row to the buy dialog. Awake
 * fetches the view, the atlas and the table, so it has to run before OnShow. The first show that
 * finds the table starts a coroutine that builds the list, and later shows refresh the items
 * already made.
 */
#include "meta/shop/UIShop.h"

#include "app/economy/RewardManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/tables/FormShop.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Template.h"
#include "meta/shop/PurchaseItem.h"
#include "meta/shop/ShopItem.h"

using namespace Kettlemoor;

// A row not marked for the shop is ordinary and is passed over silently. A missing prop, or one
// that grants nothing, is a data error and is logged with the row's id.
bool UIShop::IsSellable(const ShopItemData& row) {
    if (!row.ShowInShop) return false;
    const PropData* prop = CommonFormManager::GetPropData(row.PropId);
    if (!prop) {
        engine::Log::Error("商店道具没有道具数据，商品 Id：" + std::to_string(row.Id));
        return false;
    }
    if (!RewardManager::CanGrantProp(*prop)) {
        // Nothing could be granted for it: a row that only takes money is not offered.
        engine::Log::Error("商店道具没有可发放的奖励，商品 Id：" + std::to_string(row.Id));
        return false;
    }
    return true;
}

void UIShop::Awake(const WindowParams& paramList) {
    DialogWindow::Awake(paramList);
    if (engine::GameObject* view = ObjPanel.Get()) mMainPanel = view->GetComponent<UIShopPanel>();
    UIShopPanel* panel = mMainPanel.Get();
    if (!panel) {
        engine::Log::Error("UIShop: the view has no UIShopPanel");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    mShopItemAtlas = engine::SpriteAtlas::Load(AtlasPath);
    // An atlas that loaded but reports itself missing is dropped, so the single null test in
    // GetSprite covers both cases.
    if (mShopItemAtlas && mShopItemAtlas->missing()) mShopItemAtlas.reset();
    BindDialogView(panel->ObjMask.Get(), panel->AnimatorController.Get());
    mFormShop = CommonFormManager::GetFormShop();
    // The row template stays out of the list.
    if (engine::GameObject* prefab = panel->ObjItemPrefab.Get()) prefab->SetActive(false);
}

void UIShop::OnShow(const WindowParams& paramList) {
    DialogWindow::OnShow(paramList);
    UIShopPanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (LocalizeStringHandler* title = panel->StrTitle.Get()) title->Init(0)->SetText("key_itemshop9");
    if (PurchaseItem* dialog = panel->PurchaseItemAgent.Get()) dialog->gameObject()->SetActive(false);
    // Clears the pick of the previous showing, so SelectedRow gives null until OpenBuyPanel runs
    // again.
    mCurSeletedShopItemData.reset();
    RefreshUI();
    OnAnimePanelShow(nullptr);
}

namespace {

// The rows come by value because the coroutine goes on after RefreshUI has returned; shop and list
// are plain pointers and must outlive it.
engine::Routine BuildRows(UIShop* shop, std::vector<ShopItemData> rows, std::vector<engine::Ref<ShopItem>>* list) {
    UIShopPanel* panel = shop->MainPanel();
    int walked = 0;
    for (const ShopItemData& row : rows) {
        if (UIShop::IsSellable(row) && panel && panel->ObjItemPrefab && panel->TransItemContent) {
            engine::GameObject* go = engine::Instantiate(panel->ObjItemPrefab.Get(), panel->TransItemContent.Get());
            if (go) {
                go->transform()->SetLocalScale({1, 1, 1});
                go->SetActive(true);
                if (ShopItem* item = go->GetComponent<ShopItem>()) {
                    item->Init(shop, &row);
                    list->emplace_back(item);
                }
            }
        }
        // Counts rows walked, not items made, so skipped rows use up the frame's share too. With 3
        // per frame, 7 rows pause after the third and the sixth.
        if (++walked % UIShop::RowsPerFrame == 0) co_await engine::WaitForNextFrame();
    }
}

}  // namespace

void UIShop::RefreshUI() {
    UIShopPanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (!mBuildStarted) {
        if (!mFormShop) {
            engine::Log::Error("没有获取到商店表");
            return;
        }
        // Set before the coroutine starts, so a show during the build takes the refresh path below
        // instead of adding the rows a second time. Without a table it stays false.
        mBuildStarted = true;
        panel->StartCoroutine(BuildRows(this, mFormShop->DataList, &mShopItemList));
        return;
    }
    // While the build is still running this reaches just the items made so far.
    for (auto& ref : mShopItemList)
        if (ShopItem* item = ref.Get()) item->RefreshUI();
}

std::vector<ShopItem*> UIShop::Items() const {
    std::vector<ShopItem*> out;
    for (auto& ref : mShopItemList)
        if (ShopItem* item = ref.Get()) out.push_back(item);
    return out;
}

engine::SpritePtr UIShop::GetSprite(const std::string& name) const {
    if (!mShopItemAtlas) {
        engine::Log::Error("没有获取到商品 UI 图集");
        return nullptr;
    }
    return mShopItemAtlas->GetSprite(name);
}

void UIShop::OpenBuyPanel(const ShopItemData* row) {
    if (!row) return;
    // The dialog is given a pointer to this copy, not to the caller's row. It holds until the next
    // OnShow resets the selection, and another pick overwrites it in place.
    mCurSeletedShopItemData = *row;
    if (UIShopPanel* panel = mMainPanel.Get())
        if (PurchaseItem* dialog = panel->PurchaseItemAgent.Get()) dialog->Init(this, &*mCurSeletedShopItemData);
}

void UIShop::OnClickClose() { HideAndClose(); }
