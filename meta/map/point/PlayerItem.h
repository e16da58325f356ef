#pragma once

#include <functional>

#include "engine/ui/Button.h"
#include "framework/base/MonoBase.h"

class LevelPointItem;
class WorldLevelDataInfo;

/// The player's marker on the map: it stands on a node and walks to the next one.
class PlayerItem : public MonoBase {
    KM_COMPONENT(PlayerItem)
    static constexpr const char* TypeFullName = "PlayerItem";

    engine::Ref<engine::Transform> TransIconRoot;
    /// Map units per second.
    float Speed = 300;
    engine::Ref<engine::Button> BtnSelecte;

    const WorldLevelDataInfo* LevelDataInfo() const { return mLevelDataInfo; }
    void SetIconPos(LevelPointItem* levelPointItem, const WorldLevelDataInfo* levelDataInfo,
                    std::function<void()> callback);
    void Move(LevelPointItem* fromPoint, LevelPointItem* toPoint, std::function<void()> callback);
    void OnClickSelected();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    const WorldLevelDataInfo* mLevelDataInfo = nullptr;
};
