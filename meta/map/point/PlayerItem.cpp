/*
 * Places the marker on a node's first shown mark and walks it from one node to the next at
 * constant speed. Move snaps the marker to its start through SetIconPos, which also stores the
 * destination's level data, and then starts the tween. A tap hands the stored data to the world
 * map manager and opens the level selection panel, so a tap before any placement only logs an
 * error.
 */
#include "meta/map/point/PlayerItem.h"

#include <cmath>
#include <optional>

#include "app/ui/UIManager.h"
#include "engine/Log.h"
#include "engine/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/ui/ConStrUI.h"
#include "meta/map/WorldMapManager.h"
#include "meta/map/point/LevelPointItem.h"

KM_REGISTER_COMPONENT(PlayerItem, engine::MonoBehaviour, TransIconRoot, Speed, BtnSelecte)

namespace {

/// Where the marker stands on a node item: its first shown mark.
std::optional<engine::Vector3> FirstActiveRankPos(LevelPointItem* item) {
    for (const engine::Ref<RankItem>& rank : item->RankItemList)
        if (RankItem* r = rank.Get(); r && r->gameObject()->activeSelf()) return r->TransCached()->position();
    return std::nullopt;
}

}  // namespace

void PlayerItem::Start() {
    if (!BtnSelecte) return;
    engine::Ref<PlayerItem> self(this);
    BtnSelecte->onClick().AddListener([self] {
        if (self) self->OnClickSelected();
    });
}

void PlayerItem::OnDestroy() {
    if (engine::Button* b = BtnSelecte.Get()) b->onClick().RemoveAllListeners();
}

void PlayerItem::SetIconPos(LevelPointItem* levelPointItem, const WorldLevelDataInfo* levelDataInfo,
                            std::function<void()> callback) {
    if (!levelPointItem) return;
    mLevelDataInfo = levelDataInfo;
    Show();
    // With no shown mark the marker stays where it was, but the data is stored and the callback
    // still runs.
    if (std::optional<engine::Vector3> pos = FirstActiveRankPos(levelPointItem)) TransCached()->SetPosition(*pos);
    if (callback) callback();
}

void PlayerItem::Move(LevelPointItem* fromPoint, LevelPointItem* toPoint, std::function<void()> callback) {
    // A missing node counts as an instant arrival, so whatever waits on the callback goes on.
    if (!fromPoint || !toPoint) {
        if (callback) callback();
        return;
    }
    engine::Transform* self = TransCached();
    engine::Tween::KillByTarget(self);
    // The stored data is already the destination's, so a tap during the walk selects the level
    // ahead.
    SetIconPos(fromPoint, toPoint->LevelDataInfo(), nullptr);
    const engine::Vector3 target = FirstActiveRankPos(toPoint).value_or(toPoint->TransCached()->position());
    // Speed is in map units: measure the way in the marker's parent space.
    engine::Transform* parent = self->parent();
    const engine::Vector3 from = parent ? parent->InverseTransformPoint(self->position()) : self->position();
    const engine::Vector3 to = parent ? parent->InverseTransformPoint(target) : target;
    const float distance = (to - from).magnitude();
    // At Speed 300 a way of 600 units takes 2 seconds; a Speed of 0 or less gives duration 0
    // instead of a division by zero.
    const float duration = Speed > 0 ? distance / Speed : 0;
    engine::Tween::Move(self, target, duration).SetEase(engine::Ease::Linear).OnComplete([callback] {
        if (callback) callback();
    });
}

void PlayerItem::OnClickSelected() {
    if (!mLevelDataInfo) {
        engine::Log::Error("没有获取到关卡数据信息");
        return;
    }
    if (WorldMapManager* manager = WorldMapManager::Instance()) manager->CurSelectedLevelDataInfo = mLevelDataInfo;
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIRootType::TopWindow, ConStrUI::LevelSelectedPanel);
}
