/*
 * Loads the record through Utils::LoadConfigAsset, which needs no DataList and builds no index.
 */
#include "data/config/OnlineRewardConfig.h"

#include "data/config/Utils.h"

std::unique_ptr<OnlineRewardConfig> OnlineRewardConfig::Load(const std::string& path) {
    return Utils::LoadConfigAsset<OnlineRewardConfig>(path);
}
