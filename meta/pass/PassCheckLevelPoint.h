#pragma once

#include "data/tables/PassCheckData.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIMonoBase.h"
#include "meta/pass/PassCheckSlider.h"

class UIPassCheck;

/// The level marker of a level-pass row: the row's level count and the bar toward the next row.
class PassCheckLevelPoint : public UIMonoBase {
    KM_COMPONENT(PassCheckLevelPoint)
    engine::Ref<engine::Text> TxtLevel;
    engine::Ref<PassCheckSlider> Slider;

    void Init(const PassCheckData& data, const UIPassCheck* uiPassCheck);
};
