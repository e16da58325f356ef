#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/config/GlobalConfig.h"
#include "data/tables/ConfigEnums.h"
#include "data/tables/FormAudio.h"
#include "data/tables/FormCombo.h"
#include "data/tables/FormCustomer.h"
#include "data/tables/FormCustomerAvatar.h"
#include "data/tables/FormDaily.h"
#include "data/tables/FormEndlessRewardBox.h"
#include "data/tables/FormFailureConditions.h"
#include "data/tables/FormGuide.h"
#include "data/tables/FormGuideStep.h"
#include "data/tables/FormKeyTask.h"
#include "data/tables/FormPassCheck.h"
#include "data/tables/FormProp.h"
#include "data/tables/FormReward.h"
#include "data/tables/FormShop.h"
#include "data/tables/FormStage.h"
#include "data/tables/FormTask.h"
#include "data/tables/FormTurnTable.h"
#include "data/tables/FormUnlockLevels.h"
#include "data/tables/FormWorld.h"

namespace Kettlemoor {

/// The configuration that does not depend on a stage: the global configuration and the common
/// tables, loaded once at start-up. A table that failed to load answers as one without rows.
class CommonFormManager {
public:
    /// Loads the global configuration and every common table, in a fixed order; a failed load
    /// leaves that field null and the later ones load all the same.
    static void Init();
    /// The tables a new player's save records are made from (the global configuration, worlds,
    /// props, pass check, daily rewards, unlock gates, tasks) that failed to load in the last Init,
    /// by resource path. A save written from them would be wrong for good, so a start with any of
    /// them missing must write nothing.
    static const std::vector<std::string>& UnreadSaveTables() { return _unreadSaveTables; }

    static const GlobalConfig* GlobalConfigAgent() { return _globalConfig.get(); }

    // Worlds and stages
    static const WorldData* GetWorldData(int worldId);
    static const WorldData* GetPrevWorldData(int worldId);
    static const WorldData* GetNextWorldData(int worldId);
    static const std::vector<WorldData>* GetWorldDataList();
    static int GetFirstWorldId();
    static int GetLastWorldId();
    static const StageData* GetStageData(int stageId);
    /// The first stage whose StageInfoDataPath equals the text exactly.
    static const StageData* GetStageData(const std::string& stageInfoDataName);
    static const std::vector<StageData>* GetStageDataList();

    // Customers, failure conditions, combos
    static const FailureConditionData* GetFailureConditionsData(int failureConditionsId);
    static const CustomerData* GetCustomerData(int customerId);
    static const CustomerData* GetVipCustomerData();
    static const std::vector<CustomerAvatarData>* GetAvatarDataList();
    static const CustomerAvatarData* GetAvatarData(int id);
    static const FormCombo* GetFormCombo() { return mFormCombo.get(); }
    static const ComboData* GetComboData(int comboLevel);
    /// The largest ComboCount over the rows, starting from 0.
    static int GetMaxCombo();

    // Props, rewards, shop
    static const std::vector<PropData>* GetPropDataList();
    static const PropData* GetPropData(int id);
    static const FormReward* FormRewardAgent() { return _formReward.get(); }
    static const RewardData* GetRewardData(int rewardId);
    static const ShopItemData* GetShopItemData(int id);
    static const FormShop* GetFormShop() { return mFormShop.get(); }

    // Progression: key tasks and unlock gates
    /// The first key-task group with a task not in keyTaskIdList (the completed tasks), or null.
    static const KeyTaskData* GetKeyTaskData(const std::vector<int>& keyTaskIdList);
    static const std::vector<UnlockLevelsData>* GetUnlockLevelsDataList();
    static const UnlockLevelsData* GetUnlockLevelsData(int id);
    static const UnlockLevelsData* GetPrevUnlockLevelsData(int id);
    static const UnlockLevelsData* GetNextUnlockLevelsData(int id);
    static const UnlockLevelsData* GetUnlockLevelsDataByLevelId(int levelId);
    static const UnlockLevelsData* GetUnlockLevelsDataByStageId(int stageId);
    static const TaskData* GetTaskData(int taskId);

    // Reward features
    static const ::FormPassCheck* FormPassCheck() { return _formPassCheck.get(); }
    static const PassCheckData* GetPassCheckData(int id);
    static const std::vector<PassCheckData>* GetPassCheckDataList();
    static bool IsLastPassCheckData(int id);
    static bool IsFirstPassCheckData(int id);
    static const FormDaily* FormDailyAgent() { return _formDaily.get(); }
    static const std::vector<DailyData>* GetDailyDataList();
    static const DailyData* GetDailyData(int id);
    static bool IsLastDailyData(const DailyData* data);
    static const TurnTableData* GetTurnTableData(int id);
    static const FormTurnTable* GetFormTurnTable() { return mFormTurnTable.get(); }
    static const FormEndlessRewardBox* FormEndlessRewardBoxAgent() { return _formEndlessRewardBox.get(); }

    // Guides and audio
    static const GuideDataBase* GetGuideData(GuideTriggerEnum triggerEnum);
    static const GuideDataBase* GetGuideData(int guideId);
    static const GuideDataBase* GetGuideData(UIGuideEnum uiGuideEnum);
    static const GuideDataBase* GetGuideData(int stageId, int levelId, GuideTriggerEnum guideTriggerEnum);
    static const GuideStepDataBase* GetGuideStepData(int guideStepDataId);
    /// The whole guide tables, for their load check; null before they load.
    static const FormGuide* GetFormGuide() { return mFormGuide.get(); }
    static const FormGuideStep* GetFormGuideStep() { return mFormGuideStep.get(); }
    static const AudioData* GetAudioData(const std::string& audioKey);

private:
    inline static std::vector<std::string> _unreadSaveTables;
    inline static std::unique_ptr<GlobalConfig> _globalConfig;
    inline static std::unique_ptr<FormWorld> mFormWorld;
    inline static std::unique_ptr<FormStage> mFormStage;
    inline static std::unique_ptr<FormFailureConditions> mFormFailureConditions;
    inline static std::unique_ptr<FormCustomer> mFormCustomer;
    inline static std::unique_ptr<FormCustomerAvatar> mFormCustomerAvatar;
    inline static std::unique_ptr<FormProp> mFormProp;
    inline static std::unique_ptr<FormReward> _formReward;
    inline static std::unique_ptr<FormCombo> mFormCombo;
    inline static std::unique_ptr<FormKeyTask> mFormKeyTask;
    inline static std::unique_ptr<FormUnlockLevels> mFormUnlockLevels;
    inline static std::unique_ptr<FormTask> mFormTask;
    inline static std::unique_ptr<::FormPassCheck> _formPassCheck;
    inline static std::unique_ptr<FormDaily> _formDaily;
    inline static std::unique_ptr<FormShop> mFormShop;
    inline static std::unique_ptr<FormTurnTable> mFormTurnTable;
    inline static std::unique_ptr<FormGuide> mFormGuide;
    inline static std::unique_ptr<FormGuideStep> mFormGuideStep;
    inline static std::unique_ptr<FormAudio> mFormAudio;
    inline static std::unique_ptr<FormEndlessRewardBox> _formEndlessRewardBox;
};

}  // namespace Kettlemoor
