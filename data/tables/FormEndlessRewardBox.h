#pragma once

#include "data/config/KeyedForm.h"

#include "engine/Json.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One row of the reward-box chain: up to four box texts, "n=rewardId:item,rewardId:item"
/// (n 0 for a free box, anything else for an advertisement box).
class EndlessRewardBoxData {
public:
  int Id = 0;
  std::string RewardBox_1_Info;
  std::string RewardBox_2_Info;
  std::string RewardBox_3_Info;
  std::string RewardBox_4_Info;
};
KM_JSON(EndlessRewardBoxData, Id, RewardBox_1_Info, RewardBox_2_Info, RewardBox_3_Info, RewardBox_4_Info)

/// One parsed box.
class EndlessRewardBoxInfo {
public:
  /// The box's reward ids in text order, each once.
  std::vector<int> RewardIdList;

  bool IsFree() const { return mIsFree; }
  /// Reward id -> name of the UI item that shows it (the first name given for an id).
  const std::map<int, std::string>& DicPrefabPath() const { return mDicPrefabPath; }
  /// The UI item name for that reward, or null.
  const std::string* GetPrefabPath(int rewardId) const;

  /// Parses one box text. Items that cannot be read are left out and described in problems;
  /// nullopt (with the reason in problems) when no usable box remains.
  static std::optional<EndlessRewardBoxInfo> Parse(std::string_view text, std::vector<std::string>& problems);

private:
  bool mIsFree = false;
  std::map<int, std::string> mDicPrefabPath;
};

class FormEndlessRewardBox : public IdForm<EndlessRewardBoxData> {
public:
  /// The whole chain of boxes in order (rebuilt by Init).
  std::vector<EndlessRewardBoxInfo> RewardDataInfoList;

  void Init() override;
  /// The box at that position of the chain, or null.
  const EndlessRewardBoxInfo* GetEndlessRewardBoxInfo(int index) const;
};
KM_JSON(FormEndlessRewardBox, DataList)
