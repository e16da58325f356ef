#pragma once
// What stations, methods and foods reach of the running level: its stage's tables, upgrade data, stage
// row, save record and food pool. Each answers null when there is nothing to reach.

class StageData;
class StageLocalData;
class LevelUpgradeInfo;
class FoodPool;
class StageManager;
namespace Kettlemoor {
class StageFormManager;
}

namespace StageContext {

const Kettlemoor::StageFormManager* Tables();
LevelUpgradeInfo* Upgrades();
const StageData* StageRow();
/// The running stage's save record, made when missing.
StageLocalData* SaveRecord();
FoodPool* Pool();
StageManager* Stage();

}  // namespace StageContext
