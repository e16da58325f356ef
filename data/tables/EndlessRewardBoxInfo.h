#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
