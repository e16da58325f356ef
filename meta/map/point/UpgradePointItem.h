#pragma once

#include <string>

#include "app/event/UpgradeEvent.h"
#include "app/localization/LocalizeSpriteHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/base/MonoBase.h"
#include "framework/event/IEventHandler.h"

class WorldStageDataInfo;

/// The three looks of a stage's upgrade marker.
enum class UpgradePointItemEnum : int { One = 0, Two = 1, Three = 2 };

/// The pool name of a look's template: "UpgradePointItem_One" and so on; empty for an unknown value.
std::string UpgradePointItemPoolName(UpgradePointItemEnum type);

/// The pooled drawing of a stage's upgrade marker: the stage's upgrade progress, a tap opens its upgrades.
class UpgradePointItem : public MonoBase, public IEventHandler<Kettlemoor::UpgradeEvent> {
    KM_COMPONENT(UpgradePointItem)
    static constexpr const char* TypeFullName = "UpgradePointItem";

    engine::Ref<engine::Button> BtnUpgrade;
    engine::Ref<engine::Text> TxtUpgrade;
    engine::Ref<LocalizeSpriteHandler> SpIcon;
    std::string StrIcon;

    int StageId() const { return mStageId; }
    void Init(int stageId);
    void Reset();
    void OnClickUpgrade();
    void OnNotify(Kettlemoor::UpgradeEvent& msg) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshUpgradeText();
    int mStageId = 0;
    const WorldStageDataInfo* mStageDataInfo = nullptr;
    bool mIsAddClickEvent = false;
};
