/*
 * Drives a booster button shown before a level: locked, in stock, out of stock or selected. Init
 * resolves the prop id from the config, sets the lock and shows the stock. A click then selects
 * the booster, or opens the purchase window when there is none in stock. Selecting spends nothing;
 * UseProp does that later and records the effect in the run's global data. LockProp and ShowUnlock
 * let a guide lock the button and open it again after a short delay.
 */
#include "level/widget/UIPropItem.h"

#include <string>

#include "app/economy/PropManager.h"
#include "app/economy/PropUtils.h"
#include "app/event/GuidePropEvent.h"
#include "app/game/GameManager.h"
#include "app/ui/UIManager.h"
#include "app/window/UIPropPurchase.h"
#include "data/config/GlobalConfig.h"
#include "data/registry/CommonFormManager.h"
#include "data/save/DataManager.h"
#include "data/save/GlobalData.h"
#include "data/save/PropLocalData.h"
#include "data/tables/PropData.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ConStrUI.h"
#include "level/LevelGuideEntry.h"

KM_REGISTER_COMPONENT(UIPropItem, UIMonoBase, PropType, ObjLock, ObjUnLock, ObjPropCount, ObjSelectedProp, ObjAddProp,
                      TxtPropCount, mBtnProp)

using Kettlemoor::CommonFormManager;

namespace {

const char* PropTypeName(LevelExternalPropEnum type) {
    switch (type) {
        case LevelExternalPropEnum::SuperCook:
            return "SuperCook";
        case LevelExternalPropEnum::DoubleCoins:
            return "DoubleCoins";
        case LevelExternalPropEnum::FastCooking:
            return "FastCooking";
        case LevelExternalPropEnum::None:
            return "None";
    }
    return "None";
}

// Tolerates unset references, so a layout may leave out any of the optional objects.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool active) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(active);
}

}  // namespace

void UIPropItem::Awake() {
    UIMonoBase::Awake();
    // The serialized button wins; otherwise the one on this same object is used.
    if (!mBtnProp) mBtnProp = GetComponent<engine::Button>();
    if (engine::Button* button = mBtnProp.Get()) button->onClick().AddListener([this] { OnClickProp(); });
}

void UIPropItem::OnDestroy() {
    // The click listener captures this, so it must not outlive the widget.
    if (engine::Button* button = mBtnProp.Get()) button->onClick().RemoveAllListeners();
    UIMonoBase::OnDestroy();
}

// Maps the booster type to its configured prop id; -1 stands for no config or no matching type,
// and Row() turns it into null.
int UIPropItem::ConfigPropId() const {
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    if (!config) return -1;
    switch (PropType) {
        case LevelExternalPropEnum::SuperCook:
            return config->SupperCookPropId;
        case LevelExternalPropEnum::DoubleCoins:
            return config->DoubleCoinsPropId;
        case LevelExternalPropEnum::FastCooking:
            return config->FastCookingPropId;
        default:
            return -1;
    }
}

// Shop entry offered when the stock is empty, a separate id from the prop's own.
int UIPropItem::ConfigShopId() const {
    const GlobalConfig* config = CommonFormManager::GlobalConfigAgent();
    if (!config) return -1;
    switch (PropType) {
        case LevelExternalPropEnum::SuperCook:
            return config->SupperCookShopId;
        case LevelExternalPropEnum::DoubleCoins:
            return config->DoubleCoinsShopId;
        case LevelExternalPropEnum::FastCooking:
            return config->FastCookingShopId;
        default:
            return -1;
    }
}

const PropData* UIPropItem::Row() const { return mPropId == -1 ? nullptr : CommonFormManager::GetPropData(mPropId); }

int UIPropItem::Stock() const {
    const PropLocalData* record = Kettlemoor::PropManager::Instance()->GetPropLocalData(mPropId);
    // A prop without a saved record counts as zero in stock.
    return record ? record->RemainCount() : 0;
}

// Keeps the two looks opposite and the flag in step with them; OnClickProp decides by the flag
// alone.
void UIPropItem::SetLockLook(bool locked) {
    SetActive(ObjLock, locked);
    SetActive(ObjUnLock, !locked);
    mIsLock = locked;
}

void UIPropItem::RefreshStock() {
    const int stock = Stock();
    // The count and the add sign exclude each other: a stock of 3 shows the text 3, a stock of 0
    // only the add sign.
    if (stock <= 0) {
        SetActive(ObjAddProp, true);
        SetActive(ObjPropCount, false);
        return;
    }
    SetActive(ObjPropCount, true);
    if (engine::Text* text = TxtPropCount.Get()) text->SetText(std::to_string(stock));
    SetActive(ObjAddProp, false);
}

// Can run again for another level. It needs an id, a table row and a saved record; if one is
// missing it logs and returns with the lock and selection left as they were.
void UIPropItem::Init(int levelId) {
    // With type None the id is not looked up, so whatever mPropId already holds is used.
    if (PropType != LevelExternalPropEnum::None) mPropId = ConfigPropId();
    if (mPropId == -1) {
        engine::Log::Error(std::string("没有获取到局外道具的 Id，PropType：") + PropTypeName(PropType));
        return;
    }
    const PropData* row = Row();
    if (!row || !Kettlemoor::PropManager::Instance()->GetPropLocalData(mPropId)) {
        engine::Log::Error("没有获取到道具的相关数据，PropId：" + std::to_string(mPropId));
        return;
    }
    // The unlocked branch clears the lock as well: a booster locked for a guide is selectable again.
    SetLockLook(!(Utils::IsPropOpen(mPropId) && levelId >= row->OpenLevelId));
    // A selection does not carry over from an earlier Init.
    mSelected = false;
    SetActive(ObjSelectedProp, false);
    if (mIsLock) {
        // A lock with a stock badge reads as a booster in hand; the window may show another level's.
        SetActive(ObjPropCount, false);
        SetActive(ObjAddProp, false);
        return;
    }
    RefreshStock();
}

// The selected mark replaces the count badge, and a second click brings the count back. The stock
// itself does not change here.
void UIPropItem::ToggleSelected() {
    mSelected = !mSelected;
    SetActive(ObjPropCount, !mSelected);
    SetActive(ObjSelectedProp, mSelected);
}

void UIPropItem::OnClickProp() {
    const PropData* row = Row();
    if (mIsLock) {
        // During a guide a tap on a locked booster is ignored, so no tip appears over the guide.
        if (LevelGuideEntry::Current().IsInGuide()) return;
        if (GameManager* game = GameManager::Current())
            game->ShowTip("key_tips4", std::to_string(row ? row->Level : 0));
        return;
    }
    if (!row) return;
    // With nothing in stock the click leads to the shop entry. The selection happens only in the
    // purchase callback, so closing the window without buying leaves the booster unselected.
    if (Stock() <= 0) {
        UIManager* ui = UIManager::Current();
        Window* window = ui ? ui->OpenWindow(UIRootType::TopWindow, ConStrUI::PropPurchasePanel, true,
                                             {ConfigShopId(), std::string(kPurchaseSource)})
                            : nullptr;
        // The cast also catches a null window, so a failed opening and a window of another type
        // end in the same log entry.
        auto* purchase = dynamic_cast<Kettlemoor::UIPropPurchase*>(window);
        if (!purchase) {
            engine::Log::Error(std::string("The booster button could not open ") + ConStrUI::PropPurchasePanel);
            return;
        }
        // The window's callbacks hold a reference that is checked when they run, not a bare this,
        // so they do nothing once it no longer resolves to the widget.
        engine::Ref<UIPropItem> self(this);
        purchase->RegisterPurchaseCallback([self] {
            if (UIPropItem* item = self.Get()) item->ToggleSelected();
        });
        purchase->RegisterPanelCloseCallback([self] {
            if (UIPropItem* item = self.Get()) item->RefreshStock();
        });
        return;
    }
    ToggleSelected();
    // Tells a running guide that the booster was tapped. Deselecting sends it too, whereas the
    // purchase path returns earlier and sends nothing.
    if (LevelGuideEntry::Current().IsInGuide())
        EventManager::Instance()->TriggerEvent<Kettlemoor::GuidePropEvent>()->Data(PropType).Trigger();
}

// Spends one unit of a selected booster and, when the prop manager calls back, marks its effect
// for the run. An unselected button does nothing, so it can be called on each button in turn.
void UIPropItem::UseProp(const std::function<void(const PropData&)>& callback) {
    if (!mSelected) return;
    const PropData* row = Row();
    if (!row) return;
    // Row and type are copied into the callback, which then reads neither the table nor this
    // widget.
    const PropData used = *row;
    const LevelExternalPropEnum type = PropType;
    Kettlemoor::PropManager::Instance()->UseProp(mPropId, 1, [&callback, used, type] {
        // The caller's callback comes before the run data is looked up, so it still gets its call
        // when there is no run data to mark.
        if (callback) callback(used);
        DataManager* data = DataManager::Current();
        GlobalData* run = data ? data->GlobalDataAgent() : nullptr;
        GlobalData::LevelExternalPropsInfo* props = run ? run->GetLevelExternalPropsInfo() : nullptr;
        if (!props) return;
        switch (type) {
            case LevelExternalPropEnum::SuperCook:
                props->UseSuperCookerProp = true;
                break;
            case LevelExternalPropEnum::DoubleCoins:
                props->UseDoubleCoinsProp = true;
                break;
            case LevelExternalPropEnum::FastCooking: {
                props->UseFastCookingProp = true;
                int reduce = 0;
                // The reduction is written only if the prop's value parses as an integer;
                // otherwise the flag is set and the earlier reduction stays.
                if (Utils::TryGetPropIntValue(used, reduce)) props->InitReduceCookTime = reduce;
                break;
            }
            case LevelExternalPropEnum::None:
                break;
        }
    });
}

void UIPropItem::LockProp(int levelId) {
    const PropData* row = Row();
    // Locks when the opening level equals the given one or lies above it. With OpenLevelId 5,
    // level 5 locks the button although Init may have just unlocked it there, while level 6 leaves
    // it alone.
    if (row && row->OpenLevelId >= levelId) SetLockLook(true);
}

// The button keeps its locked look for half a second before it opens and the callback runs. A
// second call within that time replaces the stored callback.
void UIPropItem::ShowUnlock(std::function<void()> callback) {
    mGuideCallback = std::move(callback);
    StartCoroutine(UnlockAfterDelay());
}

engine::Routine UIPropItem::UnlockAfterDelay() {
    co_await engine::WaitForSeconds(0.5f);
    SetLockLook(false);
    // Moved out and cleared before the call, so a callback that calls ShowUnlock again does not
    // have its new callback wiped.
    std::function<void()> callback = std::move(mGuideCallback);
    mGuideCallback = nullptr;
    if (callback) callback();
}
