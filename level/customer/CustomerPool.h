#pragma once

#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

class CustomerAvatarData;
class RoleRender;

/// Chooses avatar looks (favouring looks not on stage) and hands avatars out of and back into the
/// character pool. One per level scene.
class CustomerPool {
public:
    static constexpr int WEIGHT_MIN = 1;
    static constexpr int WEIGHT_MAX = 99;

    /// Avatar id → weight; a look with an avatar out on stage weighs WEIGHT_MIN.
    std::map<int, int> mDicAvatarTypeWeight;

    /// A weighted draw among the ids (an id listed twice counts twice); -1 for none or an empty list.
    int GetRandomAvatarId(const std::vector<int>* customerAvatarIdList);
    /// Takes an avatar of the look and calls back at once (with null without a row; not at all when
    /// the template is missing).
    void Create(const CustomerAvatarData* avatarData, std::function<void(RoleRender*)> onLoaded);
    /// Gives the avatar back and restores its look's weight.
    void Recycle(RoleRender* role, const CustomerAvatarData* avatarData);
    /// Resets the avatar and puts it back into the character pool under its asset path.
    void Recycle(RoleRender* role);
    /// Puts one avatar of every look into the character pool, then calls back.
    void Preload(std::function<void()> onLoadedCallback);
    /// Empties the character pool.
    void Clear(bool isAsync);

    /// True the first time a problem of a customer row is met in this level (so its line is written once).
    bool FirstReport(int customerId, int problem) { return mReportedRowProblems.emplace(customerId, problem).second; }

private:
    std::set<std::pair<int, int>> mReportedRowProblems;
};
