/*
 * Loads the stage-independent configuration into static fields and answers lookups on it by key,
 * by neighbour or by scan. Init has to run first, because until then the tables are null and
 * lookups come back as null, 0 or a fixed bool. The helpers FindRow, Rows and Neighbour give null
 * for a missing table, so a caller cannot tell that from an unknown id. Returned pointers lead
 * into the tables themselves; a second Init replaces the tables, and pointers kept from before it
 * must not be used.
 */
#include "data/registry/CommonFormManager.h"

#include <algorithm>

#include "data/config/Utils.h"
#include "engine/Log.h"

namespace Kettlemoor {
namespace {

// A std::string built during static initialisation, so Init must not be called from another file's
// static initialiser.
const std::string kCommonFolder = "Settings/Common/Json/";

template <class T>
void Load(std::unique_ptr<T>& field, const char* name) {
    // The assignment also covers failure: LoadFormData returns null then, so a repeated Init drops
    // the old table and does not keep stale rows.
    field = Utils::LoadFormData<T>(kCommonFolder + name);
}

// The return type is taken from the table's own FindData, so one helper serves tables keyed by int
// and, for audio, by string.
template <class Table, class Id>
auto FindRow(const std::unique_ptr<Table>& table, const Id& id) -> decltype(table->FindData(id)) {
    return table ? table->FindData(id) : nullptr;
}

// A loaded table without rows gives a pointer to an empty vector; null means that the table is not
// there.
template <class Table>
auto Rows(const std::unique_ptr<Table>& table) -> const decltype(table->DataList)* {
    return table ? &table->DataList : nullptr;
}

/// The row before (step -1) or after (step +1) the first row with that id, or null.
template <class Row>
const Row* Neighbour(const std::vector<Row>* rows, int id, int step) {
    if (!rows) return nullptr;
    // Neighbours are taken by position in the file and not by id: with rows 1, 5, 3 the row after
    // 5 is 3. A scan is used because the result has to be a position in the list.
    const auto found = std::find_if(rows->begin(), rows->end(), [id](const Row& row) { return row.Id == id; });
    if (found == rows->end()) return nullptr;
    // Signed arithmetic matters here: step -1 from the first row must give -1, which the range
    // check rejects, where an unsigned index would wrap round to a huge value.
    const auto index = static_cast<long long>(found - rows->begin()) + step;
    if (index < 0 || index >= static_cast<long long>(rows->size())) return nullptr;
    return &(*rows)[static_cast<std::size_t>(index)];
}

// Guards the front() and back() calls below, which are undefined on an empty vector, and names the
// query that could not be answered.
bool HasRows(const char* tableName, std::size_t count, const char* query) {
    if (count != 0) return true;
    engine::Log::Error(std::string(tableName) + " has no rows; " + query + " has no answer");
    return false;
}

}  // namespace

// Each load stands alone, so one failure does not stop the rest. The check of the save tables
// comes last because it looks at the fields that the loads have just set.
void CommonFormManager::Init() {
    _globalConfig = Utils::LoadGlobalConfig("Settings/GlobalConfig");
    Load(mFormWorld, "FormWorld");
    Load(mFormStage, "FormStage");
    Load(mFormFailureConditions, "FormFailureConditions");
    Load(mFormCustomer, "FormCustomer");
    Load(mFormCustomerAvatar, "FormCustomerAvatar");
    Load(mFormProp, "FormProp");
    Load(_formReward, "FormReward");
    Load(mFormCombo, "FormCombo");
    Load(mFormKeyTask, "FormKeyTask");
    Load(mFormUnlockLevels, "FormUnlockLevels");
    Load(mFormTask, "FormTask");
    Load(_formPassCheck, "FormPassCheck");
    Load(_formDaily, "FormDaily");
    Load(mFormShop, "FormShop");
    Load(mFormGuide, "FormGuide");
    Load(mFormGuideStep, "FormGuideStep");
    Load(mFormAudio, "FormAudio");
    Load(mFormTurnTable, "FormTurnTable");
    Load(_formEndlessRewardBox, "FormEndlessRewardBox");

    // Cleared first so that the list describes this run alone and a repeated Init does not add the
    // same paths twice.
    _unreadSaveTables.clear();
    // No capture is needed, since _unreadSaveTables is a static member.
    const auto unread = [](bool loaded, const std::string& path) {
        if (!loaded) _unreadSaveTables.push_back(path);
    };
    // The test is on the pointer: a table that loaded with an empty DataList counts as read and is
    // not listed. The paths must match those passed to the loads above, as they are written out a
    // second time here.
    unread(_globalConfig != nullptr, "Settings/GlobalConfig");
    unread(mFormWorld != nullptr, kCommonFolder + "FormWorld");
    unread(mFormProp != nullptr, kCommonFolder + "FormProp");
    unread(_formPassCheck != nullptr, kCommonFolder + "FormPassCheck");
    unread(_formDaily != nullptr, kCommonFolder + "FormDaily");
    unread(mFormUnlockLevels != nullptr, kCommonFolder + "FormUnlockLevels");
    unread(mFormTask != nullptr, kCommonFolder + "FormTask");
}

// ---------------------------------------------------------------------------------------------
// Worlds and stages
// ---------------------------------------------------------------------------------------------

const WorldData* CommonFormManager::GetWorldData(int worldId) { return FindRow(mFormWorld, worldId); }

// Null for the first world as well as for an unknown id.
const WorldData* CommonFormManager::GetPrevWorldData(int worldId) { return Neighbour(GetWorldDataList(), worldId, -1); }

// Null for the last world as well as for an unknown id.
const WorldData* CommonFormManager::GetNextWorldData(int worldId) { return Neighbour(GetWorldDataList(), worldId, +1); }

const std::vector<WorldData>* CommonFormManager::GetWorldDataList() { return Rows(mFormWorld); }

// Returns 0 both for a missing table and for an empty one. Only the empty case logs here, because
// a failed load has already written its own error line.
int CommonFormManager::GetFirstWorldId() {
    if (!mFormWorld || !HasRows("FormWorld", mFormWorld->DataList.size(), "GetFirstWorldId")) return 0;
    return mFormWorld->DataList.front().Id;
}

// Last means the last row in the file, which is the highest id only if the rows are sorted that
// way.
int CommonFormManager::GetLastWorldId() {
    if (!mFormWorld || !HasRows("FormWorld", mFormWorld->DataList.size(), "GetLastWorldId")) return 0;
    return mFormWorld->DataList.back().Id;
}

const StageData* CommonFormManager::GetStageData(int stageId) { return FindRow(mFormStage, stageId); }

// Lookup by id does not help with a path, so the rows are scanned in file order.
const StageData* CommonFormManager::GetStageData(const std::string& stageInfoDataName) {
    if (!mFormStage) return nullptr;
    for (const StageData& row : mFormStage->DataList) {
        if (row.StageInfoDataPath == stageInfoDataName) return &row;
    }
    return nullptr;
}

const std::vector<StageData>* CommonFormManager::GetStageDataList() { return Rows(mFormStage); }

// ---------------------------------------------------------------------------------------------
// Customers, failure conditions, combos
// ---------------------------------------------------------------------------------------------

const FailureConditionData* CommonFormManager::GetFailureConditionsData(int failureConditionsId) {
    return FindRow(mFormFailureConditions, failureConditionsId);
}

const CustomerData* CommonFormManager::GetCustomerData(int customerId) { return FindRow(mFormCustomer, customerId); }

const CustomerData* CommonFormManager::GetVipCustomerData() {
    return mFormCustomer ? mFormCustomer->FindVipCustomerData() : nullptr;
}

const std::vector<CustomerAvatarData>* CommonFormManager::GetAvatarDataList() { return Rows(mFormCustomerAvatar); }

const CustomerAvatarData* CommonFormManager::GetAvatarData(int id) { return FindRow(mFormCustomerAvatar, id); }

const ComboData* CommonFormManager::GetComboData(int comboLevel) { return FindRow(mFormCombo, comboLevel); }

// Looks at each row, so the order of the table does not matter: counts 3, 9, 5 give 9. A missing
// or empty table gives 0.
int CommonFormManager::GetMaxCombo() {
    int best = 0;
    if (!mFormCombo) return best;
    for (const ComboData& row : mFormCombo->DataList) best = std::max(best, row.ComboCount);
    return best;
}

// ---------------------------------------------------------------------------------------------
// Props, rewards, shop
// ---------------------------------------------------------------------------------------------

const std::vector<PropData>* CommonFormManager::GetPropDataList() { return Rows(mFormProp); }

const PropData* CommonFormManager::GetPropData(int id) { return FindRow(mFormProp, id); }

const RewardData* CommonFormManager::GetRewardData(int rewardId) { return FindRow(_formReward, rewardId); }

const ShopItemData* CommonFormManager::GetShopItemData(int id) { return FindRow(mFormShop, id); }

// ---------------------------------------------------------------------------------------------
// Key tasks and unlock gates
// ---------------------------------------------------------------------------------------------

const KeyTaskData* CommonFormManager::GetKeyTaskData(const std::vector<int>& keyTaskIdList) {
    if (!mFormKeyTask) return nullptr;
    // Worked on as a copy because finished groups use up their ids below, while the caller's list
    // must stay as it is.
    std::vector<int> remaining = keyTaskIdList;
    for (const KeyTaskData& group : mFormKeyTask->DataList) {
        if (!group.TaskIdList) {
            // Without its task list a group cannot be worked on; it counts as complete.
            engine::Log::Error("FormKeyTask row Id " + std::to_string(group.Id) +
                               " has no TaskIdList; counted as complete");
            // Skipping the group takes nothing out of remaining, so later groups still see all the
            // ids left so far.
            continue;
        }
        const std::vector<int>& tasks = *group.TaskIdList;
        // A group is open as soon as one of its tasks is not among the remaining ids. An empty
        // task list has no such task and therefore counts as complete.
        const bool open = std::any_of(tasks.begin(), tasks.end(), [&](int id) {
            return std::find(remaining.begin(), remaining.end(), id) == remaining.end();
        });
        if (open) return &group;
        // Each finished group consumes one entry per task, so an id shared by two groups must be
        // completed twice. With groups {1, 2} and {2, 3} and completed ids 1, 2, 3, the first
        // group removes 1 and 2, and the second is returned because 2 is gone.
        for (int id : tasks) {
            const auto found = std::find(remaining.begin(), remaining.end(), id);
            // The id can be gone already when one group lists it twice, and erasing end() would be
            // undefined.
            if (found != remaining.end()) remaining.erase(found);
        }
    }
    // Reached when each group is complete, which gives callers the same null as a missing table.
    return nullptr;
}

const std::vector<UnlockLevelsData>* CommonFormManager::GetUnlockLevelsDataList() { return Rows(mFormUnlockLevels); }

const UnlockLevelsData* CommonFormManager::GetUnlockLevelsData(int id) { return FindRow(mFormUnlockLevels, id); }

const UnlockLevelsData* CommonFormManager::GetPrevUnlockLevelsData(int id) {
    return Neighbour(GetUnlockLevelsDataList(), id, -1);
}

const UnlockLevelsData* CommonFormManager::GetNextUnlockLevelsData(int id) {
    return Neighbour(GetUnlockLevelsDataList(), id, +1);
}

// Gates are tried in file order, so if two of them contain the level the earlier row wins.
const UnlockLevelsData* CommonFormManager::GetUnlockLevelsDataByLevelId(int levelId) {
    if (!mFormUnlockLevels) return nullptr;
    for (const UnlockLevelsData& gate : mFormUnlockLevels->DataList) {
        if (FormExtension::Contains(gate, levelId)) return &gate;
    }
    return nullptr;
}

// Returns the first gate of the stage; further gates with the same StageId are reached through
// GetNextUnlockLevelsData or the list.
const UnlockLevelsData* CommonFormManager::GetUnlockLevelsDataByStageId(int stageId) {
    if (!mFormUnlockLevels) return nullptr;
    for (const UnlockLevelsData& gate : mFormUnlockLevels->DataList) {
        if (gate.StageId == stageId) return &gate;
    }
    return nullptr;
}

const TaskData* CommonFormManager::GetTaskData(int taskId) { return FindRow(mFormTask, taskId); }

// ---------------------------------------------------------------------------------------------
// Reward features
// ---------------------------------------------------------------------------------------------

const PassCheckData* CommonFormManager::GetPassCheckData(int id) { return FindRow(_formPassCheck, id); }

const std::vector<PassCheckData>* CommonFormManager::GetPassCheckDataList() { return Rows(_formPassCheck); }

// Without rows any id counts as the last one, and IsFirstPassCheckData answers true in the same
// way. IsLastDailyData differs: it answers false when it has no rows.
bool CommonFormManager::IsLastPassCheckData(int id) {
    if (!_formPassCheck || _formPassCheck->DataList.empty()) return true;
    return id == _formPassCheck->DataList.back().Id;
}

bool CommonFormManager::IsFirstPassCheckData(int id) {
    if (!_formPassCheck || _formPassCheck->DataList.empty()) return true;
    return id == _formPassCheck->DataList.front().Id;
}

const std::vector<DailyData>* CommonFormManager::GetDailyDataList() { return Rows(_formDaily); }

const DailyData* CommonFormManager::GetDailyData(int id) { return FindRow(_formDaily, id); }

// Compares ids and not addresses, so a copy of the last row is recognised too. Null data gives
// false without an error line.
bool CommonFormManager::IsLastDailyData(const DailyData* data) {
    if (!_formDaily || !data) return false;
    if (!HasRows("FormDaily", _formDaily->DataList.size(), "IsLastDailyData")) return false;
    return data->Id == _formDaily->DataList.back().Id;
}

const TurnTableData* CommonFormManager::GetTurnTableData(int id) {
    return mFormTurnTable ? mFormTurnTable->GetData(id) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Guides and audio
// ---------------------------------------------------------------------------------------------

const GuideDataBase* CommonFormManager::GetGuideData(GuideTriggerEnum triggerEnum) {
    return mFormGuide ? mFormGuide->FindData(triggerEnum) : nullptr;
}

const GuideDataBase* CommonFormManager::GetGuideData(int guideId) { return FindRow(mFormGuide, guideId); }

// The enum value is used directly as the guide id, so renumbering UIGuideEnum changes which row is
// found.
const GuideDataBase* CommonFormManager::GetGuideData(UIGuideEnum uiGuideEnum) {
    return GetGuideData(static_cast<int>(uiGuideEnum));
}

// Passes all three values to the table's own search, since the index by id cannot answer this
// query.
const GuideDataBase* CommonFormManager::GetGuideData(int stageId, int levelId, GuideTriggerEnum guideTriggerEnum) {
    return mFormGuide ? mFormGuide->FindData(stageId, levelId, guideTriggerEnum) : nullptr;
}

const GuideStepDataBase* CommonFormManager::GetGuideStepData(int guideStepDataId) {
    return FindRow(mFormGuideStep, guideStepDataId);
}

const AudioData* CommonFormManager::GetAudioData(const std::string& audioKey) { return FindRow(mFormAudio, audioKey); }

}  // namespace Kettlemoor
