/*
 * Loads the record through Utils::LoadConfigAsset, which needs no DataList and builds no index.
 */
#include "data/config/TurnTableConfig.h"

#include "data/config/Utils.h"

std::unique_ptr<TurnTableConfig> TurnTableConfig::Load(const std::string& path) {
    return Utils::LoadConfigAsset<TurnTableConfig>(path);
}
