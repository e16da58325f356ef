/*
 * A debug window that edits the player's save while the game runs: currencies, upgrade levels,
 * unlocked levels and energy, plus a full erase. Showing it caches the current save record and
 * lets each section fill its widgets and bind its listeners; hiding it removes those listeners
 * again. Text fields only store a parsed number, which a button then applies, while the dropdowns
 * for upgrade levels write to the record as soon as they change. Upgrade edits raise an event and
 * unlocks rebuild the world map, so that what is on screen follows the save.
 */
#include "tools/debug/UIDebug.h"

#include <algorithm>
#include <charconv>

#include "app/economy/EconomyTip.h"
#include "app/economy/PlayerEnergyManager.h"
#include "app/event/RefreshEnergySystemEvent.h"
#include "app/event/UpgradeEvent.h"
#include "app/ui/UIManager.h"
#include "data/registry/CommonFormManager.h"
#include "data/registry/StageFormManager.h"
#include "data/save/CurrencyLocalData.h"
#include "data/save/DataManager.h"
#include "data/save/KeyTaskLocalData.h"
#include "data/save/LocalData.h"
#include "data/save/StageLocalData.h"
#include "data/save/StageLocalDataManager.h"
#include "data/world/WorldDataInfo.h"
#include "data/world/WorldDataManager.h"
#include "data/world/WorldLevelDataInfo.h"
#include "data/world/WorldStageDataInfo.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "framework/event/EventManager.h"
#include "meta/map/WorldMapController.h"
#include "meta/map/WorldMapManager.h"

using Kettlemoor::CommonFormManager;

UIDebug::UIDebug() = default;
UIDebug::~UIDebug() = default;

// Accepts text only if the whole of it is a decimal int, and leaves out untouched otherwise. "-5"
// gives -5, while "", "12a", " 5", "+5" and a number too large for int all return false. Callers
// can therefore ignore the result and simply keep their last good value.
bool UIDebug::ParseDecimal(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = first + text.size();
    int value = 0;
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last) return false;
    out = value;
    return true;
}

// ---------------------------------------------------------------- life cycle

void UIDebug::Awake(const WindowParams& paramList) {
    Window::Awake(paramList);
    if (ObjPanel) mMainPanel = ObjPanel->GetComponent<UIDebugPanel>();
    UIDebugPanel* panel = Panel();
    if (!panel) {
        // Without the view nothing is bound, and the sections later find Panel() null and skip
        // their widgets.
        engine::Log::Error("UIDebug: the panel has no UIDebugPanel view");
        return;
    }
    AddButtonClickListener(panel->BtnClose.Get(), [this] { OnClickClose(); });
    AddButtonClickListener(panel->BtnDeletAll.Get(), [this] { OnClickDeleteAll(); });
}

void UIDebug::OnShow(const WindowParams& paramList) {
    Window::OnShow(paramList);
    // Must come before the sections, which read their first values from this record. It is fetched
    // on each show, so the window does not go on using a record from an earlier one.
    mLocalData = DataManager::CurrentLocalData();
    InitCurrency();
    InitUpgrade();
    InitUnlock();
    InitEnergy();
}

// Undoes the binding done in OnShow. The sections bind anew on each show, so without this a second
// show would leave two listeners on each widget, and one click on add energy would fill two
// points.
void UIDebug::OnDisable() {
    // Only the sections' listeners: close and delete all stay bound from creation.
    if (UIDebugPanel* panel = Panel()) {
        for (engine::Button* b :
             {panel->BtnCoinSave.Get(), panel->BtnDiamondSave.Get(), panel->BtnUnlockLevel_Default.Get(),
              panel->BtnUnlockLevel_All.Get(), panel->BtnUnlockLevel_Key.Get(), panel->BtnReduceEnergy.Get(),
              panel->BtnAddEnergy.Get(), panel->BtnRecoveryAllEnergy.Get(), panel->BtnEnterInfiniteEnergy.Get(),
              panel->BtnStopInfiniteEnergy.Get()})
            if (b) b->onClick().RemoveListeners(this);
        for (engine::InputField* f : {panel->InputCoin.Get(), panel->InputDiamond.Get(), panel->InputLevelId.Get(),
                                      panel->InputInfiniteTime.Get()})
            if (f) f->onEndEdit().RemoveListeners(this);
        for (engine::Dropdown* d : {panel->Dropdown_UpgradeStageId.Get(), panel->Dropdown_UpgradeItemSelected.Get(),
                                    panel->Dropdown_UpgradeLevel.Get(), panel->Dropdown_UpgradeAllStage.Get()})
            if (d) d->onValueChanged().RemoveListeners(this);
    }
    Window::OnDisable();
}

namespace {

// The three overloads skip a widget that the panel lacks. The owner is the tag by which OnDisable
// finds the listeners again, so it must be the window itself.
void Bind(engine::Button* button, const void* owner, std::function<void()> action) {
    if (button) button->onClick().AddListener(std::move(action), owner);
}
void Bind(engine::InputField* field, const void* owner, std::function<void(std::string)> action) {
    if (field) field->onEndEdit().AddListener(std::move(action), owner);
}
void Bind(engine::Dropdown* list, const void* owner, std::function<void(int)> action) {
    if (list) list->onValueChanged().AddListener(std::move(action), owner);
}

}  // namespace

// ---------------------------------------------------------------- currencies

void UIDebug::InitCurrency() {
    CurrencyLocalData* currency = mLocalData ? mLocalData->CurrencyLocalDataAgent() : nullptr;
    mCoinCount = currency ? currency->Coin() : 0;
    mDiamondCount = currency ? currency->Diamond() : 0;
    UIDebugPanel* panel = Panel();
    if (!panel) return;
    if (panel->InputCoin) panel->InputCoin->SetTextWithoutNotify(std::to_string(mCoinCount));
    if (panel->InputDiamond) panel->InputDiamond->SetTextWithoutNotify(std::to_string(mDiamondCount));
    Bind(panel->InputCoin.Get(), this, [this](const std::string& t) { OnCoinEndEdit(t); });
    Bind(panel->InputDiamond.Get(), this, [this](const std::string& t) { OnDiamondEndEdit(t); });
    Bind(panel->BtnCoinSave.Get(), this, [this] { OnClickCoinSave(); });
    Bind(panel->BtnDiamondSave.Get(), this, [this] { OnClickDiamondSave(); });
}

// Text that does not parse leaves the count alone, so a save after typing "12a" writes the last
// number that was accepted, not 0.
void UIDebug::OnCoinEndEdit(const std::string& text) { ParseDecimal(text, mCoinCount); }
void UIDebug::OnDiamondEndEdit(const std::string& text) { ParseDecimal(text, mDiamondCount); }

void UIDebug::OnClickCoinSave() {
    if (CurrencyLocalData* currency = mLocalData ? mLocalData->CurrencyLocalDataAgent() : nullptr)
        currency->SetCoin(mCoinCount);
}

void UIDebug::OnClickDiamondSave() {
    if (CurrencyLocalData* currency = mLocalData ? mLocalData->CurrencyLocalDataAgent() : nullptr)
        currency->SetDiamond(mDiamondCount);
}

// ---------------------------------------------------------------- upgrades

int UIDebug::RecordedMaxLevel(int stageId, int itemId) const {
    auto stage = mDicUpgradeMaxLv.find(stageId);
    if (stage == mDicUpgradeMaxLv.end()) return 0;
    auto item = stage->second.find(itemId);
    return item == stage->second.end() ? 0 : item->second;
}

// Turns a dropdown entry, counted from 0, into a level from 1 up to the item's highest. With a
// highest level of 3, entry 0 gives 1, entry 2 gives 3 and entry 4 also gives 3. The highest is
// raised to at least 1 because clamp needs its upper bound not to lie below the lower one.
int UIDebug::CappedLevel(const UpgradeData& item, int entry) const {
    const int highest = std::max(RecordedMaxLevel(mUpgradeStageId, item.ItemId), 1);
    return std::clamp(entry + 1, 1, highest);
}

// Fills the stage list and selects its first entry, which in turn fills the item list and the
// shown level. Entries are added in the order of the stage rows, so a dropdown index is also an
// index into mStageDataList.
void UIDebug::InitUpgrade() {
    mStageDataList = CommonFormManager::GetStageDataList();
    UIDebugPanel* panel = Panel();
    engine::Dropdown* stages = panel ? panel->Dropdown_UpgradeStageId.Get() : nullptr;
    if (!stages) return;
    stages->ClearOptions();
    std::vector<std::string> entries;
    if (mStageDataList)
        for (const StageData& row : *mStageDataList) entries.push_back(std::to_string(row.Id) + ":" + row.StageName);
    stages->AddOptions(entries);
    Bind(stages, this, [this](int i) { OnStageSelected(i); });
    Bind(panel->Dropdown_UpgradeItemSelected.Get(), this, [this](int i) { OnItemSelected(i); });
    Bind(panel->Dropdown_UpgradeLevel.Get(), this, [this](int i) { OnLevelSelected(i); });
    Bind(panel->Dropdown_UpgradeAllStage.Get(), this, [this](int i) { OnAllLevelSelected(i); });
    // Set without notice and followed by a direct call, so the first stage is loaded exactly once,
    // even if the dropdown already stood at 0.
    stages->SetValueWithoutNotify(0);
    if (!entries.empty()) OnStageSelected(0);
}

// Loads the upgrade rows of a stage and derives two things from them: the items to offer and the
// highest level of each item. The forms object owns the rows that mUpgradeDataList points into, so
// the list has to be cleared and refilled whenever the forms are replaced.
void UIDebug::OnStageSelected(int index) {
    if (!mStageDataList || index < 0 || index >= static_cast<int>(mStageDataList->size())) return;
    mUpgradeStageId = (*mStageDataList)[static_cast<size_t>(index)].Id;
    mStageForms = std::make_unique<Kettlemoor::StageFormManager>(mUpgradeStageId);
    const std::vector<UpgradeData>* rows = mStageForms->GetUpgradeDataList();
    UIDebugPanel* panel = Panel();
    engine::Dropdown* items = panel ? panel->Dropdown_UpgradeItemSelected.Get() : nullptr;
    if (items) items->ClearOptions();
    mUpgradeDataList.clear();
    std::map<int, int>& highest = mDicUpgradeMaxLv[mUpgradeStageId];
    std::vector<std::string> notes;
    if (rows) {
        for (const UpgradeData& row : *rows) {
            // Only the level 1 row of a shown item makes an entry, so an item with rows for levels
            // 1, 2 and 3 appears once. Row pointer and note are pushed together, which keeps the
            // dropdown index valid as an index into mUpgradeDataList.
            if (row.CanShow && row.Level == 1) {
                mUpgradeDataList.push_back(&row);
                notes.push_back(row.Note);
            }
            // Runs for hidden rows too, and rows may come in any order: levels 1, 3, 2 still
            // record 3.
            auto found = highest.find(row.ItemId);
            if (found == highest.end() || row.Level > found->second) highest[row.ItemId] = row.Level;
        }
    }
    if (items) {
        items->AddOptions(notes);
        items->SetValueWithoutNotify(0);
    }
    if (rows && !rows->empty()) OnItemSelected(0);
}

namespace {

// Lets callers loop over an optional list without testing it. The empty list is static because a
// reference is returned, and a local one would be gone by then.
const std::vector<int>& Targets(const std::optional<std::vector<int>>& list) {
    static const std::vector<int> none;
    return list ? *list : none;
}

}  // namespace

// Shows the saved level of the chosen item, read from its first target alone; the other targets
// are taken to share it, as the setters below write one level to all of them.
void UIDebug::OnItemSelected(int index) {
    if (index < 0 || index >= static_cast<int>(mUpgradeDataList.size()) || mUpgradeStageId <= 0) return;
    StageLocalDataManager* stages = mLocalData ? mLocalData->StageLocalDataManagerAgent() : nullptr;
    StageLocalData* entry = stages ? stages->GetData(mUpgradeStageId, true) : nullptr;
    if (!entry) return;
    const UpgradeData& item = *mUpgradeDataList[static_cast<size_t>(index)];
    const std::vector<int>& targets = Targets(item.TargetIdList);
    // An item without targets has no level of its own to show.
    int level = 1;
    if (!targets.empty())
        level = item.UpgradeType == UpgradeEnum::Food ? entry->GetFoodLevel(targets.front())
                                                      : entry->GetContentLevel(targets.front());
    UIDebugPanel* panel = Panel();
    if (panel && panel->Dropdown_UpgradeLevel)
        panel->Dropdown_UpgradeLevel->SetValueWithoutNotify(std::max(level - 1, 0));
}

// Writes one capped level to all targets of the selected item. The upgrade type decides whether
// the main targets are food or content, while the two side lists have a fixed kind each.
void UIDebug::OnLevelSelected(int index) {
    UIDebugPanel* panel = Panel();
    engine::Dropdown* items = panel ? panel->Dropdown_UpgradeItemSelected.Get() : nullptr;
    // A missing dropdown gives -1, which the range check below turns away.
    const int itemIndex = items ? items->value() : -1;
    if (index < 0 || itemIndex < 0 || itemIndex >= static_cast<int>(mUpgradeDataList.size()) || mUpgradeStageId <= 0)
        return;
    StageLocalDataManager* stages = mLocalData ? mLocalData->StageLocalDataManagerAgent() : nullptr;
    StageLocalData* entry = stages ? stages->GetData(mUpgradeStageId, true) : nullptr;
    if (!entry) return;
    const UpgradeData& item = *mUpgradeDataList[static_cast<size_t>(itemIndex)];
    const int level = CappedLevel(item, index);
    for (int id : Targets(item.TargetIdList)) {
        if (item.UpgradeType == UpgradeEnum::Food)
            entry->SetFoodLevel(id, level);
        else
            entry->SetContentLevel(id, level);
    }
    for (int id : Targets(item.TargetContentIdList)) entry->SetContentLevel(id, level);
    for (int id : Targets(item.TargetFoodIdList)) entry->SetFoodLevel(id, level);
    // Raised once after all writes, so listeners see the finished set of levels.
    EventManager::Instance()->TriggerEvent<Kettlemoor::UpgradeEvent>()->Data(mUpgradeStageId).Trigger();
}

// Applies one entry to all the items listed for the stage, capping each by its own highest level.
// For entry 3, an item that goes up to 5 gets level 4 and one that stops at 2 gets level 2. Unlike
// in OnLevelSelected, the side targets do not follow the chosen entry.
void UIDebug::OnAllLevelSelected(int index) {
    if (index < 0 || mUpgradeStageId <= 0) return;
    StageLocalDataManager* stages = mLocalData ? mLocalData->StageLocalDataManagerAgent() : nullptr;
    StageLocalData* entry = stages ? stages->GetData(mUpgradeStageId, false) : nullptr;
    if (!entry) return;
    for (const UpgradeData* item : mUpgradeDataList) {
        const int level = CappedLevel(*item, index);
        for (int id : Targets(item->TargetIdList)) {
            if (item->UpgradeType == UpgradeEnum::Food)
                entry->SetFoodLevel(id, level);
            else
                entry->SetContentLevel(id, level);
        }
        // The item's side targets go to its highest level; never level 0.
        const int highest = std::max(RecordedMaxLevel(mUpgradeStageId, item->ItemId), 1);
        for (int id : Targets(item->TargetContentIdList)) entry->SetContentLevel(id, highest);
        for (int id : Targets(item->TargetFoodIdList)) entry->SetFoodLevel(id, highest);
    }
    EventManager::Instance()->TriggerEvent<Kettlemoor::UpgradeEvent>()->Data(mUpgradeStageId).Trigger();
}

// ---------------------------------------------------------------- unlock

void UIDebug::InitUnlock() {
    UIDebugPanel* panel = Panel();
    if (!panel) return;
    Bind(panel->InputLevelId.Get(), this, [this](const std::string& t) { OnLevelIdEndEdit(t); });
    Bind(panel->BtnUnlockLevel_Default.Get(), this, [this] { OnUnlockLevel(UnlockLevelType::Default); });
    Bind(panel->BtnUnlockLevel_All.Get(), this, [this] { OnUnlockLevel(UnlockLevelType::All); });
    Bind(panel->BtnUnlockLevel_Key.Get(), this, [this] { OnUnlockLevel(UnlockLevelType::Key); });
}

void UIDebug::OnLevelIdEndEdit(const std::string& text) { ParseDecimal(text, mLevelId); }

// Marks levels up to the target as passed, as far as the type asks for, then completes stage gates
// and moves the latest level. Records above the target are not touched. Returns false only when
// the save records or the world data are missing; finding no level to unlock is still a success,
// with a warning.
bool UIDebug::UnlockLevels(LocalData& data, int target, UnlockLevelType type) {
    StageLocalDataManager* stages = data.StageLocalDataManagerAgent();
    KeyTaskLocalData* keys = data.KeyTaskLocalDataAgent();
    WorldDataManager* worlds = WorldDataManager::Instance();
    if (!stages || !keys || !worlds) {
        engine::Log::Error("UIDebug: no save records or world data to unlock levels in");
        return false;
    }
    // No gate holds the target: every sub-level lies outside one.
    const UnlockLevelsData* gate = CommonFormManager::GetUnlockLevelsDataByLevelId(target);
    // Both ends belong to the gate: for a range of 5 to 10, level 4 lies outside while 5 and 10
    // lie inside.
    auto outsideGate = [gate](int id) { return !gate || id < gate->UnlockLevelId_Min || id > gate->UnlockLevelId_Max; };

    int latest = 0;
    bool overshot = false;
    worlds->Seek([&](WorldDataInfo* world) {
        world->SeekStageDataInfo(
            [&](WorldStageDataInfo* stage) {
                const int stageId = stage->StageId();
                StageLocalData* entry = stages->GetData(stageId, true);
                if (!entry) return false;
                stage->SeekLevelDataInfo([&](WorldLevelDataInfo* point) {
                    bool nextPassed = false;
                    const std::vector<const LevelData*>& subs = point->LevelDataList;
                    // Goes from the last sub-level down, so that passing one can carry over to
                    // those before it. With sub-levels 11, 12 and 13, target 12, type Key and a
                    // key on 12 only, 13 is skipped, 12 passes by its key and 11 passes because 12
                    // did.
                    for (size_t k = subs.size(); k-- > 0;) {
                        const LevelData* sub = subs[k];
                        if (!sub) continue;
                        if (sub->Id > target) {
                            overshot = true;
                            // Goes on instead of stopping, because the lower sub-levels of the
                            // same point come next and may still be within the target.
                            continue;
                        }
                        // Counts sub-levels that are seen but not passed as well, so the latest
                        // level can be one the type left unpassed.
                        latest = std::max(latest, sub->Id);
                        // The first sub-level of a point within the target passes for all three
                        // types. Beyond it, All takes everything, Key takes those with a key, and
                        // Default takes those with a key outside the target's gate.
                        const bool pass = k == 0 || nextPassed || type == UnlockLevelType::All ||
                                          (type == UnlockLevelType::Key && sub->HasKey) ||
                                          (type == UnlockLevelType::Default && sub->HasKey && outsideGate(sub->Id));
                        if (!pass) {
                            nextPassed = false;
                            continue;
                        }
                        LevelLocalData& record = entry->GetLevelLocalData(sub->Id);
                        // Must run before the record is marked as passed. A level that was passed
                        // earlier adds no key, so repeating the same unlock does not raise the
                        // count again.
                        if (sub->HasKey && !record.IsLevelPassed()) keys->SetKeyCount(keys->KeyCount() + 1);
                        record.SetIsLevelPassed(true);
                        record.SetEnterLevelCount(1);
                        nextPassed = true;
                    }
                    return overshot;
                });
                // The gate of a stage completes once every point's first level is passed, overshot or not.
                bool allFirstPassed = true;
                // Looks for one point whose first level is not passed, and a missing record counts
                // as not passed. Points without a first level are ignored.
                stage->SeekLevelDataInfo([&](WorldLevelDataInfo* point) {
                    const LevelData* first = point->FirstLevelData();
                    if (!first) return false;
                    const LevelLocalData* record = entry->FindLevelLocalData(first->Id);
                    if (!record || !record->IsLevelPassed()) allFirstPassed = false;
                    return !allFirstPassed;
                });
                const UnlockLevelsData* stageGate = CommonFormManager::GetUnlockLevelsDataByStageId(stageId);
                if (allFirstPassed && stageGate) {
                    entry->SetUnlockDataId_TaskCompleted(stageGate->Id);
                    const UnlockLevelsData* next = CommonFormManager::GetNextUnlockLevelsData(stageGate->Id);
                    // A world opens only when the next gate lies in a different world, and an
                    // already opened one is not added a second time.
                    if (next && next->WorldId != stageGate->WorldId && !data.IsWorldOpened(next->WorldId))
                        data.AddNewOpenedWorldId(next->WorldId);
                }
                return overshot;
            },
            true);
        return overshot;
    });
    // Nothing at or below the target was found, so the stored latest level is left alone instead
    // of being set to 0.
    if (latest <= 0) {
        engine::Log::Warning("UIDebug: no level at or below " + std::to_string(target) + "; the latest level stays " +
                             std::to_string(stages->LatestLevelId()));
        return true;
    }
    stages->SetLatestLevelId(latest);
    return true;
}

// Uses the last level id that parsed. The map is set up again afterwards, if there is one, because
// it was built from the records as they were before.
void UIDebug::OnUnlockLevel(UnlockLevelType type) {
    if (!mLocalData) return;
    UnlockLevels(*mLocalData, mLevelId, type);
    WorldMapManager* map = WorldMapManager::Instance();
    if (WorldMapController* controller = map ? map->MapController() : nullptr) controller->Init();
}

// ---------------------------------------------------------------- energy

void UIDebug::InitEnergy() {
    // Reset together with the text below, so that the field and the value used by the button agree
    // on each show.
    mInfiniteTime = 0;
    UIDebugPanel* panel = Panel();
    if (!panel) return;
    if (panel->InputInfiniteTime) panel->InputInfiniteTime->SetTextWithoutNotify("0");
    Bind(panel->BtnReduceEnergy.Get(), this, [this] { OnClickReduceEnergy(); });
    Bind(panel->BtnAddEnergy.Get(), this, [this] { OnClickAddEnergy(); });
    Bind(panel->BtnRecoveryAllEnergy.Get(), this, [this] { OnClickRecoveryAllEnergy(); });
    Bind(panel->InputInfiniteTime.Get(), this, [this](const std::string& t) { OnInfiniteTimeEndEdit(t); });
    Bind(panel->BtnEnterInfiniteEnergy.Get(), this, [this] { OnClickEnterInfiniteEnergy(); });
    Bind(panel->BtnStopInfiniteEnergy.Get(), this, [this] { OnClickStopInfiniteEnergy(); });
}

void UIDebug::OnInfiniteTimeEndEdit(const std::string& text) { ParseDecimal(text, mInfiniteTime); }

// Energy is spent only if the manager's check passes; otherwise a tip is shown and nothing
// changes.
void UIDebug::OnClickReduceEnergy() {
    Kettlemoor::PlayerEnergyManager* energy = Kettlemoor::PlayerEnergyManager::Instance();
    if (energy->CheckEnergy()) {
        energy->ReduceEnergy();
        return;
    }
    Kettlemoor::Economy::ShowTip("能量值不足");
}

void UIDebug::OnClickAddEnergy() { Kettlemoor::PlayerEnergyManager::Instance()->FillEnergy(1); }
void UIDebug::OnClickRecoveryAllEnergy() { Kettlemoor::PlayerEnergyManager::Instance()->FillAllEnergy(); }

void UIDebug::OnClickEnterInfiniteEnergy() {
    // The time is the last value that parsed, or 0 if nothing was entered since the window was
    // shown.
    Kettlemoor::PlayerEnergyManager::Instance()->StartInfiniteEnergy(mInfiniteTime);
    EventManager::Instance()->TriggerEvent<Kettlemoor::RefreshEnergySystemEvent>()->Data().Trigger();
}

void UIDebug::OnClickStopInfiniteEnergy() { Kettlemoor::PlayerEnergyManager::Instance()->StopInfiniteEnergy(); }

// ---------------------------------------------------------------- delete all, close

void UIDebug::OnClickDeleteAll() {
    // The data manager must not write a record back after the erase, this frame or on the way out.
    if (DataManager* manager = DataManager::Current()) manager->StopSaving();
    engine::Prefs::DeleteAll();
    engine::Prefs::Save();
    engine::Prefs::HoldWrites();
    // Quitting may not take effect at once. With no record, the currency, upgrade and unlock
    // handlers do nothing if they are used until then.
    mLocalData = nullptr;
    engine::Application::Quit();
}

void UIDebug::OnClickClose() {
    if (UIManager* ui = UIManager::Current()) ui->CloseWindow(UIRootType::TopWindow, this, true, false);
}
