/*
 * Fills the upgrade window for one stage and carries out purchases. OnShow takes the stage id,
 * loads that stage's data and atlas, then builds a sorted list of showable items, which DrawCards
 * pairs with the panel's cards by index. A tapped card calls OpenLevelUpPanel, which remembers the
 * selection; OnClickUpgrade takes the coins and ItemUpgrade raises the level of that remembered
 * item. Levels and the recommendation are asked from UpgradeManager, so a purchase must be written
 * there before the cards are redrawn. The coin counter follows ResCoinChangeEvent between OnShow
 * and OnDisable.
 */
#include "meta/upgrade/UIUpgrade.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/economy/EconomyTip.h"
#include "app/economy/UpgradeManager.h"
#include "app/event/GuideOpenedUpgradePanelEvent.h"
#include "app/event/UpgradeEvent.h"
#include "data/save/DataManager.h"
#include "data/upgrade/LevelUpgradeInfo.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "framework/event/EventManager.h"
#include "meta/hud/UIShowResItem.h"
#include "meta/upgrade/UILevelUp.h"
#include "meta/upgrade/UIUpgradeItem.h"

using namespace Kettlemoor;

namespace {

// A missing level and a level without rows both give -1. Used as the passed level, -1 locks an
// item whose OpenLevelId is 0 or more.
int FirstRowId(const WorldLevelDataInfo* node) {
    const LevelData* row = node ? node->FirstLevelData() : nullptr;
    return row ? row->Id : -1;
}

}  // namespace

// Listening is registered with this object's address, so it must end before the object does, even
// if OnDisable did not run first.
UIUpgrade::~UIUpgrade() { EventManager::Instance()->RemoveListening<ResCoinChangeEvent>(this); }

UILevelUp* UIUpgrade::LevelUp() const {
    UIUpgradePanel* panel = mMainPanel.Get();
    return panel ? panel->LevelUpAgent.Get() : nullptr;
}

void UIUpgrade::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (!mMainPanel && ObjPanel) mMainPanel = ObjPanel->GetComponent<UIUpgradePanel>();
    UIUpgradePanel* panel = mMainPanel.Get();
    // Without a panel the close button is not wired. The window still exists, so the methods below
    // check the panel again before they draw.
    if (!panel) {
        engine::Log::Error("UIUpgrade: the view has no UIUpgradePanel");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
}

void UIUpgrade::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
    const int* stageId = GetParam<int>(paramList, 0);
    if (!stageId) return;  // shown again with what it had
    mStageId = *stageId;
    // The selection belongs to the stage shown before; if kept, ItemUpgrade could apply a purchase
    // to an item of that stage.
    mCurSelectedUpgradeInfo.reset();
    mCurSelectedUpgradeItem.Reset();
    if (LocalData* localData = DataManager::CurrentLocalData())
        if (StageLocalDataManager* stages = localData->StageLocalDataManagerAgent()) stages->GetData(mStageId, true);
    WorldDataManager* world = WorldDataManager::Instance();
    mLevelUpgradeInfo = world->GetLevelUpgradeInfo(mStageId);
    mStageDataInfo = world->GetWorldStageDataInfo(mStageId);
    const StageData* stage = mStageDataInfo ? mStageDataInfo->StageDataAgent() : nullptr;
    // Dropped before loading, so a stage with no atlas name or a missing atlas ends up with none
    // instead of the previous stage's pictures.
    mUpgradeAtlas.reset();
    if (stage && !stage->UpgradeAtlas.empty()) {
        mUpgradeAtlas = engine::SpriteAtlas::Load(stage->UpgradeAtlas);
        if (mUpgradeAtlas && mUpgradeAtlas->missing()) mUpgradeAtlas.reset();
    }
    // Must be known before InitRefreshUpgradeContent, because DrawCards compares each item's
    // OpenLevelId with it.
    mStageFirstLevelId = FirstRowId(mStageDataInfo ? mStageDataInfo->FirstLevelDataInfo() : nullptr);
    RefreshUI();
    InitRefreshUpgradeContent();
    EventManager::Instance()->AddListening<ResCoinChangeEvent>(this);
    // Sent last, when the cards have been filled, so that a listener can already find its card
    // through GetUpgradeItem.
    EventManager::Instance()->TriggerEvent<GuideOpenedUpgradePanelEvent>()->Data(mStageId).Trigger();
}

void UIUpgrade::OnDisable() {
    Window::OnDisable();
    EventManager::Instance()->RemoveListening<ResCoinChangeEvent>(this);
}

void UIUpgrade::OnNotify(ResCoinChangeEvent&) { RefreshCoins(); }

// Missing save data counts as 0 coins, so the counter still gets a number.
int UIUpgrade::Coins() const {
    const LocalData* localData = DataManager::CurrentLocalData();
    const CurrencyLocalData* currency = localData ? localData->CurrencyLocalDataAgent() : nullptr;
    return currency ? currency->Coin() : 0;
}

void UIUpgrade::RefreshCoins() {
    UIUpgradePanel* panel = mMainPanel.Get();
    if (UIShowResItem* counter = panel ? panel->CoinItem.Get() : nullptr) counter->RefreshResMsg(Coins());
}

void UIUpgrade::RefreshUI() {
    UIUpgradePanel* panel = mMainPanel.Get();
    if (!panel) return;
    if (LocalizeSpriteHandler* title = panel->SPTitle.Get()) title->Init()->SetSprite("upgrade_title");
    // The dialog may still be open from an earlier showing, with another item's rows in it.
    if (UILevelUp* dialog = LevelUp()) dialog->HideNow();
    RefreshCoins();
    const StageData* stage = mStageDataInfo ? mStageDataInfo->StageDataAgent() : nullptr;
    if (engine::Image* flag = panel->ImgCountry.Get(); flag && stage) {
        // The flag comes from the stage's own atlas, so OnShow has to load the atlas before it
        // calls RefreshUI.
        flag->SetSprite(GetSprite(stage->NationalFlag));
        flag->SetNativeSize();
    }
}

// The order matters: InitUpgradeInfoDatas sets mUnlockedLevelId, which InitRecommendInfo passes
// on, and the drawing at the end needs both the item list and the recommended id.
void UIUpgrade::InitRefreshUpgradeContent() {
    InitUpgradeInfoDatas();
    UpgradeManager::Instance()->InitUpgradeLocalData(mStageId);
    InitRecommendInfo();
    InitRefreshUpgradeItem();
}

void UIUpgrade::InitUpgradeInfoDatas() {
    mCanUpgradeInfoList.clear();
    WorldDataManager* world = WorldDataManager::Instance();
    // The lookup with true is preferred for mPassedLevelId, and the one with false stands in when
    // it finds nothing. mUnlockedLevelId comes from the lookup with false in either case. If both
    // fail, the list stays empty and no card is drawn.
    const WorldLevelDataInfo* latest = world->GetLatestLevelDataInfo(mStageId, true);
    if (!latest) latest = world->GetLatestLevelDataInfo(mStageId, false);
    if (!latest) {
        engine::Log::Error("没有获取到当前场景内第一关的信息");
        return;
    }
    mPassedLevelId = FirstRowId(latest);
    mUnlockedLevelId = FirstRowId(world->GetLatestLevelDataInfo(mStageId, false));
    if (!mLevelUpgradeInfo) return;
    mLevelUpgradeInfo->Seek([this](const UpgradeInfo& item) {
        if (item.CanShow) mCanUpgradeInfoList.push_back(item);
    });
    // The position in this list decides which card shows an item. Sorting by ItemId keeps that
    // pairing steady, and items with equal ids stay in the order Seek gave them.
    std::stable_sort(mCanUpgradeInfoList.begin(), mCanUpgradeInfoList.end(),
                     [](const UpgradeInfo& a, const UpgradeInfo& b) { return a.ItemId < b.ItemId; });
}

void UIUpgrade::InitRecommendInfo() {
    mCurRecommendUpgradeId =
        UpgradeManager::Instance()->GetRecommendUpgradeId(mStageId, mUnlockedLevelId, mLevelUpgradeInfo);
}

void UIUpgrade::InitRefreshUpgradeItem() {
    UIUpgradePanel* panel = mMainPanel.Get();
    if (!panel) return;
    for (const LateRef<UIUpgradeItem>& ref : panel->UpgradeItemList)
        if (UIUpgradeItem* card = ref.Get()) {
            // The owner has to be set before Refresh, since the card asks it for its picture and
            // for whether the item is new.
            card->SetOwner(this);
            card->Hide();
        }
    DrawCards(true);
}

void UIUpgrade::RefreshUpgradeItem() { DrawCards(false); }

void UIUpgrade::DrawCards(bool popIn) {
    UIUpgradePanel* panel = mMainPanel.Get();
    if (!panel) return;
    // With 8 cards and 5 items only the first 5 cards are drawn and the rest stay hidden; with
    // more items than cards the surplus items are not shown.
    const size_t count = std::min(panel->UpgradeItemList.size(), mCanUpgradeInfoList.size());
    for (size_t i = 0; i < count; ++i) {
        UIUpgradeItem* card = panel->UpgradeItemList[i].Get();
        if (!card) continue;
        const UpgradeInfo& item = mCanUpgradeInfoList[i];
        const int curLevel = GetUpgradeTargetLevel(item.UpgradeType, item.TargetIdList, item.MaxLevel());
        // Card 0 starts at once and card 3 after 0.3 seconds. Show comes before Refresh because it
        // switches the picture holder on, which Refresh must be able to switch off again for a
        // locked card.
        if (popIn) card->Show(static_cast<float>(i) * CardInterval);
        // Reaching the opening level is enough: with mPassedLevelId 12, an item with OpenLevelId
        // 12 is open and one with 13 is locked.
        const bool isLock = mPassedLevelId < item.OpenLevelId;
        const bool isMaxLevel = curLevel == item.MaxLevel();
        // A recommended id of 0 or less means no recommendation, so no card gets the mark.
        const bool isRecommend = mCurRecommendUpgradeId > 0 && item.ContainsUpgradeId(mCurRecommendUpgradeId);
        // Items available from the stage's first level open directly; only later ones get the
        // delayed box.
        const bool isShowUnlockAnime = item.OpenLevelId > mStageFirstLevelId;
        // A card that cannot be drawn stays hidden rather than showing a stale item.
        if (!card->Refresh(&item, curLevel, isLock, isMaxLevel, isRecommend, isShowUnlockAnime)) card->Hide();
    }
}

void UIUpgrade::OnClickClose() { UpgradeManager::Instance()->CloseUpgradePanel(this); }

engine::SpritePtr UIUpgrade::GetSprite(const std::string& name) const {
    if (!mUpgradeAtlas) {
        engine::Log::Error("没有获取到升级 UI 图集");
        return nullptr;
    }
    return mUpgradeAtlas->GetSprite(name);
}

int UIUpgrade::GetUpgradeTargetLevel(UpgradeEnum upgradeType, const std::vector<int>& upgradeTargetIdList,
                                     int targetMaxLevel) const {
    return UpgradeManager::Instance()->GetUpgradeTargetLevel(mLevelUpgradeInfo, upgradeType, upgradeTargetIdList,
                                                             targetMaxLevel);
}

bool UIUpgrade::IsNewUpgradeItem(int itemId) const {
    return UpgradeManager::Instance()->IsNewUpgradeItem(mStageId, itemId);
}

void UIUpgrade::AddNewUpgradeItem(int itemId) { UpgradeManager::Instance()->AddNewUpgradeItem(mStageId, itemId); }

void UIUpgrade::OpenLevelUpPanel(UIUpgradeItem* upgradeItem, const UpgradeData* prevData, const UpgradeData* newData,
                                 engine::SpritePtr sprite) {
    mCurSelectedUpgradeItem = upgradeItem;
    mCurSelectedUpgradeInfo.reset();
    // A copy, because the redraw after a purchase overwrites the card's own info while ItemUpgrade
    // is still using the selected one.
    if (upgradeItem && upgradeItem->UpgradeInfoAgent) mCurSelectedUpgradeInfo = *upgradeItem->UpgradeInfoAgent;
    if (UILevelUp* dialog = LevelUp()) dialog->ShowLevelUp(this, prevData, newData, std::move(sprite));
}

void UIUpgrade::OnClickUpgrade(const UpgradeData* row) {
    if (!row) return;
    LocalData* localData = DataManager::CurrentLocalData();
    CurrencyLocalData* currency = localData ? localData->CurrencyLocalDataAgent() : nullptr;
    // A price equal to the balance is accepted and leaves 0; 120 coins and a price of 100 leave
    // 20. A negative price is refused, as it would add coins, and missing currency data ends in
    // the same tip.
    if (currency && row->CostCoin >= 0 && currency->Coin() >= row->CostCoin) {
        currency->SetCoin(currency->Coin() - row->CostCoin);
        ItemUpgrade(row);
        engine::Log::Info("TODO，显示升级特效");
        return;
    }
    Economy::ShowTip("key_upgrade5");
}

void UIUpgrade::ItemUpgrade(const UpgradeData* row) {
    if (!mCurSelectedUpgradeItem || !row || !mCurSelectedUpgradeInfo) return;
    const UpgradeInfo& item = *mCurSelectedUpgradeInfo;
    UpgradeManager* upgrades = UpgradeManager::Instance();
    upgrades->AddUpgradeItem(&item);
    const int level = GetUpgradeTargetLevel(item.UpgradeType, item.TargetIdList, item.MaxLevel());
    // Capped at the top level: level 2 of 5 becomes 3, while level 5 of 5 stays 5.
    upgrades->SetLevel(&item, mStageId, std::min(level + 1, item.MaxLevel()));
    // The new level is stored by now, so the recommendation is worked out afresh first and the
    // redraw then shows both. UpgradeEvent follows once the window is up to date.
    InitRecommendInfo();
    RefreshUpgradeItem();
    EventManager::Instance()->TriggerEvent<UpgradeEvent>()->Data(mStageId).Trigger();
}

UIUpgradeItem* UIUpgrade::GetUpgradeItem(int itemId) const {
    UIUpgradePanel* panel = mMainPanel.Get();
    if (!panel) return nullptr;
    for (const LateRef<UIUpgradeItem>& ref : panel->UpgradeItemList) {
        UIUpgradeItem* card = ref.Get();
        // A card that has not been refreshed yet holds no info and is passed over.
        if (card && card->UpgradeInfoAgent && card->UpgradeInfoAgent->ItemId == itemId) return card;
    }
    return nullptr;
}

// A dialog without its button also gives the zero vector, so a caller cannot tell that case from a
// button at the origin.
engine::Vector3 UIUpgrade::GetLevelUpBtnPos() const {
    UILevelUp* dialog = LevelUp();
    engine::Button* button = dialog ? dialog->BtnLevelUp.Get() : nullptr;
    return button ? button->transform()->position() : engine::Vector3{};
}
